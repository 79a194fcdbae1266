// Large names and city files as the user meets them: the Names window shown
// for a names file of 100,000 records, and the Cities window for a city file
// of 200,000 lines, each read from the disk (the file was changed since it
// was last shown), and the Names window shown again with the file unchanged.
// Goals: the Names window at most 0.5 s and at most 80 MB more memory than
// with an empty names file; the Cities window at most 0.5 s. The memory is
// measured once per run, before the timed benchmarks, as the process's
// resident memory (its peak while the window was made, and what it holds
// once the window is shown).
#include "GoalReporter.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/Geograph.h"
#include "core/windows/LongList.h"
#include "core/windows/Names.h"
#include "platform/Fonts.h"
#include "platform/WindowManagerRules.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <type_traits>
#include <string>

namespace {

constexpr int kNameRecords = 100000;
constexpr int kCityLines = 200000;
constexpr double kShowGoalMs = 500;
constexpr double kMemoryGoalMb = 80;

QTemporaryDir* g_folder = nullptr;
QString g_bigNames, g_emptyNames, g_bigCities;

// A fixed sequence of numbers, so that every run reads the same files.
struct Sequence {
    quint32 state = 12345;
    quint32 next(quint32 below)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    }
};

const char* const kGiven[] = {"Anna", "Bernd", "Chloé", "Dmitri", "Eleanor", "François", "Grace", "Håkon",
                              "Isabel", "Jürgen", "Kateřina", "Luis", "Margaret", "Nuño", "Olivia", "Pádraig"};
const char* const kFamily[] = {"Abbott", "Bäcker", "Castillo", "Dubois", "Evans", "Fitzgerald-Worthington",
                               "García", "Hoffmann", "Ivanova", "Jones", "Kowalski", "Løvland", "Martin",
                               "Nakamura", "O'Brien", "Peña"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QByteArray NamesFileBytes(int records)
{
    Sequence s;
    QByteArray out;
    out.reserve(records * 80);
    char line[256];
    for (int i = 0; i < records; ++i) {
        const char* given = kGiven[s.next(16)];
        const char* family = kFamily[s.next(16)];
        const int n = std::snprintf(line, sizeof line, "%s %s %d,%02u %s %u,%u.%02u,%c,%d,%s%u.%02u,%s%u.%02u,%s\r\n",
                                    given, family, i, s.next(28) + 1, kMonths[s.next(12)], 1900 + s.next(120),
                                    s.next(12) + 1, s.next(60), s.next(2) ? 'A' : 'P', int(s.next(25)) - 12,
                                    s.next(2) ? "-" : "", s.next(180), s.next(60), s.next(2) ? "-" : "",
                                    s.next(90), s.next(60), s.next(3) ? "" : "someone@example.com");
        out.append(line, n);
    }
    return out;
}

QByteArray CityFileBytes(int lines)
{
    Sequence s;
    QByteArray out;
    out.reserve(lines * 40);
    char line[256];
    for (int i = 0; i < lines; ++i) {
        const int n = std::snprintf(line, sizeof line, "%s Town %d,Region %u,%03u%c%02u,%02u%c%02u,%d\r\n",
                                    kFamily[s.next(16)], i, s.next(500), s.next(180), s.next(2) ? 'W' : 'E',
                                    s.next(60), s.next(90), s.next(2) ? 'N' : 'S', s.next(60), int(s.next(25)) - 12);
        out.append(line, n);
    }
    return out;
}

QString Write(const QString& name, const QByteArray& bytes)
{
    const QString path = g_folder->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::printf("could not write %s\n", qPrintable(path));
    return path;
}

// The file as a changed one: a new modification time, so that a program
// that keeps what it read must read it again.
void Touch(const QString& path)
{
    static qint64 step = 0;
    QFile f(path);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1).addSecs(++step), QFileDevice::FileModificationTime);
}

void Flush()
{
    platform::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The window made, shown and painted once.
template <class Window>
int Show()
{
    Window* w = platform::Form<Window>();
    platform::ShowRestored(w);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(w->grab());
    if constexpr (std::is_same_v<Window, Names>)
        return w->NamesOnFile->count();
    else
        return w->CitiesOnFile->count();
}

void BM_NamesWindowShownForChangedFile(benchmark::State& state)
{
    core::Config().NamesFilePath = g_bigNames;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Flush();
        Touch(g_bigNames);
        state.ResumeTiming();
        rows = Show<Names>();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_NamesWindowShownForChangedFile)->Unit(benchmark::kMillisecond)->Iterations(2);

// Waits (outside the timing) until the file's last change is older than
// what a program keeping files may take for settled.
void Settle(const QString& path)
{
    for (;;) {
        const QFileInfo fi(path);
        const QDateTime newest = std::max(fi.fileTime(QFileDevice::FileModificationTime),
                                          fi.fileTime(QFileDevice::FileMetadataChangeTime));
        if (newest.msecsTo(QDateTime::currentDateTime()) > 3500)
            return;
        QThread::msleep(100);
    }
}

void BM_NamesWindowShownAgain(benchmark::State& state)
{
    core::Config().NamesFilePath = g_bigNames;
    Flush();
    Settle(g_bigNames);
    Show<Names>();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Flush();
        state.ResumeTiming();
        rows = Show<Names>();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_NamesWindowShownAgain)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CitiesWindowShownForChangedFile(benchmark::State& state)
{
    core::Config().CityFilePath = g_bigCities;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Flush();
        Touch(g_bigCities);
        state.ResumeTiming();
        rows = Show<Geograph>();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CitiesWindowShownForChangedFile)->Unit(benchmark::kMillisecond)->Iterations(2);

// Resident memory now and at its peak since the peak was last reset, in MB.
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return -1;
}
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct MemoryFigures {
    double peakMb = -1;   // the peak while the window was made, above the empty file's
    double heldMb = -1;   // held once it is shown, above the empty file's
};

MemoryFigures MeasureNamesWindowMemory()
{
    core::Config().NamesFilePath = g_emptyNames;
    Show<Names>();
    Flush();
    Show<Names>();
    const double emptyHeld = StatusMb("VmRSS:");
    Flush();
    ResetPeak();
    const double before = StatusMb("VmRSS:");
    core::Config().NamesFilePath = g_bigNames;
    const int rows = Show<Names>();
    MemoryFigures m;
    m.heldMb = StatusMb("VmRSS:") - emptyHeld;
    m.peakMb = StatusMb("VmHWM:") - std::min(before, emptyHeld);
    std::printf("Names window with %d records: %.1f MB held, %.1f MB at the peak, above an empty names file\n", rows,
                m.heldMb, m.peakMb);
    Flush();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Three measurements, interleaved, unless the caller chose otherwise.
    std::vector<char*> args = bench_goals::ArgumentsWithRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;

    QApplication app(argc, argv);
    platform::RegisterProgramFonts(QStringLiteral(KESTRUNE_PROGRAM_DIR));
    QTemporaryDir folder;
    g_folder = &folder;
    core::State().AppPath = folder.path();
    core::RegisterNameAndPlaceLists();
    g_emptyNames = Write(QStringLiteral("EMPTY.FIL"), QByteArray());
    g_bigNames = Write(QStringLiteral("BIG.FIL"), NamesFileBytes(kNameRecords));
    g_bigCities = Write(QStringLiteral("BIG.LL"), CityFileBytes(kCityLines));

    const MemoryFigures memory = MeasureNamesWindowMemory();

    benchmark::Initialize(&count, args.data());
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double names = reporter.Median("BM_NamesWindowShownForChangedFile", "time_ms");
    const double again = reporter.Median("BM_NamesWindowShownAgain", "time_ms");
    const double cities = reporter.Median("BM_CitiesWindowShownForChangedFile", "time_ms");
    std::printf("Goals (medians):\n");
    bool met = bench_goals::CheckGoal("  Names window, 100,000 records, file changed", names, kShowGoalMs, " ms");
    met = bench_goals::CheckGoal("  Names window, 100,000 records, file unchanged", again, kShowGoalMs, " ms") && met;
    met = bench_goals::CheckGoal("  Names window, 100,000 records, memory at the peak", memory.peakMb, kMemoryGoalMb,
                                 " MB") && met;
    met = bench_goals::CheckGoal("  Names window, 100,000 records, memory held", memory.heldMb, kMemoryGoalMb, " MB") &&
          met;
    met = bench_goals::CheckGoal("  Cities window, 200,000 lines, file changed", cities, kShowGoalMs, " ms") && met;
    Flush();
    platform::RemoveProgramFonts();
    return bench_goals::ExitStatus(met, names >= 0 && again >= 0 && cities >= 0 && memory.peakMb >= 0);
}
