// Large names and city files as the user meets them: the Names window shown
// for a names file of 100,000 records, and the Cities window for a city file
// of 200,000 lines, each read from the disk (the file was changed since it
// was last shown), and the Names window shown again with the file unchanged.
// Goals: the Names window at most 0.5 s and at most 80 MB more memory than
// with an empty names file; the Cities window at most 0.5 s. The memory is
// measured once per run, before the timed benchmarks, as the process's
// resident memory (its peak while the window was made, and what it holds
// once the window is shown).
//
// Those figures come from a warm process: it has read the files and made the
// windows before. What the user waits for after starting the program is the
// first showing, so each sample of the "fresh process" benchmarks is a child
// process (this program run again with --first-showing) that shows one window
// once for one file and prints the time and its peak resident memory. Goals:
// the Names window's first showing for 100,000 records at most 0.2 s more than
// for the shipped names file, and the Cities window's first showing for
// 200,000 lines at most 0.2 s. A names file of 1,000,000 records (about
// 50 MB) is timed the same way when KESTRUNE_BENCHMARK_MILLION_NAMES=1 asks for
// it (its goals: at most 1 s and 250 MB resident at the peak).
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QListWidget>
#include <QProcess>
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
constexpr int kMillionRecords = 1000000;
constexpr double kFirstShowingAboveShippedGoalMs = 200;
constexpr double kCitiesFirstShowingGoalMs = 200;
constexpr double kMillionFirstShowingGoalMs = 1000;
constexpr double kMillionPeakGoalMb = 250;
// The hidden command line of a child process: --first-showing names|cities FILE.
const char* const kFirstShowingFlag = "--first-showing";

QTemporaryDir* g_folder = nullptr;
QString g_bigNames, g_emptyNames, g_bigCities, g_shippedNames, g_millionNames;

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

// One first showing in this process, which has shown no window of its own
// and read no names or city file: the window for the file, made, shown and
// painted once. Before it a plain list is shown and painted, as the main
// window is in the program, so that what Qt does for any first window is not
// counted. Prints "first-showing <ms> <peak MB> <rows>"; status 2 for a
// command line it does not know, 3 for a file that is not there (an empty
// window is no measurement).
int ShowFirstInThisProcess(const QString& window, const QString& path)
{
    if ((window != QLatin1String("names") && window != QLatin1String("cities")) || path.isEmpty())
        return 2;
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "no file %s\n", qPrintable(path));
        return 3;
    }
    {
        QListWidget plain;
        for (int i = 0; i < 50; ++i)
            plain.addItem(QStringLiteral("line %1").arg(i));
        plain.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(plain.grab());
    }
    core::State().AppPath = QFileInfo(path).absolutePath();
    const bool names = window == QLatin1String("names");
    (names ? core::Config().NamesFilePath : core::Config().CityFilePath) = path;
    QElapsedTimer timer;
    timer.start();
    const int rows = names ? Show<Names>() : Show<Geograph>();
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("first-showing %.3f %.3f %d\n", ms, StatusMb("VmHWM:"), rows);
    std::fflush(stdout);
    Flush();
    return 0;
}

struct FirstShowing {
    double ms = -1;       // the window made, shown and painted
    double peakMb = -1;   // the child's peak resident memory
    int rows = -1;
    QString error;        // why it was not measured
};

// One first showing in a child process.
FirstShowing ShowFirstInFreshProcess(const char* window, const QString& path)
{
    FirstShowing shown;
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(kFirstShowingFlag), QString::fromLatin1(window), path});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        shown.error = QStringLiteral("the child process did not end: ") + child.errorString();
        return shown;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        shown.error = QStringLiteral("the child process failed with status %1").arg(child.exitCode());
        return shown;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() == 4 && f[0] == "first-showing") {
            shown.ms = f[1].toDouble();
            shown.peakMb = f[2].toDouble();
            shown.rows = f[3].toInt();
            return shown;
        }
    }
    shown.error = QStringLiteral("the child process printed no first showing");
    return shown;
}

// Each iteration one child process.
void FirstShownInFreshProcess(benchmark::State& state, const char* window, const QString& path)
{
    FirstShowing shown;
    for (auto _ : state) {
        shown = ShowFirstInFreshProcess(window, path);
        if (shown.ms < 0) {
            state.SkipWithError(shown.error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(shown.ms / 1e3);
    }
    state.counters["rows"] = shown.rows;
    state.counters["peak_mb"] = shown.peakMb;
}

void BM_NamesFirstShownInFreshProcess(benchmark::State& state)
{
    FirstShownInFreshProcess(state, "names", g_bigNames);
}
BENCHMARK(BM_NamesFirstShownInFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ShippedNamesFirstShownInFreshProcess(benchmark::State& state)
{
    FirstShownInFreshProcess(state, "names", g_shippedNames);
}
BENCHMARK(BM_ShippedNamesFirstShownInFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_CitiesFirstShownInFreshProcess(benchmark::State& state)
{
    FirstShownInFreshProcess(state, "cities", g_bigCities);
}
BENCHMARK(BM_CitiesFirstShownInFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Registered in main only when asked for.
void BM_MillionNamesFirstShownInFreshProcess(benchmark::State& state)
{
    FirstShownInFreshProcess(state, "names", g_millionNames);
}

bool MillionNamesAsked()
{
    return qgetenv("KESTRUNE_BENCHMARK_MILLION_NAMES") == "1";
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
    core::RegisterNameAndPlaceLists();
    if (argc >= 2 && std::string(argv[1]) == kFirstShowingFlag) {
        const int status = ShowFirstInThisProcess(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
                                                  argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
        platform::RemoveProgramFonts();
        return status;
    }
    QTemporaryDir folder;
    g_folder = &folder;
    core::State().AppPath = folder.path();
    g_emptyNames = Write(QStringLiteral("EMPTY.FIL"), QByteArray());
    g_bigNames = Write(QStringLiteral("BIG.FIL"), NamesFileBytes(kNameRecords));
    g_bigCities = Write(QStringLiteral("BIG.LL"), CityFileBytes(kCityLines));
    g_shippedNames = folder.filePath(QStringLiteral("NAMES.FIL"));
    if (!QFile::copy(QStringLiteral(KESTRUNE_PROGRAM_DIR "/NAMES.FIL"), g_shippedNames))
        std::printf("could not copy the shipped names file to %s\n", qPrintable(g_shippedNames));
    if (MillionNamesAsked()) {
        g_millionNames = Write(QStringLiteral("MILLION.FIL"), NamesFileBytes(kMillionRecords));
        benchmark::RegisterBenchmark("BM_MillionNamesFirstShownInFreshProcess", BM_MillionNamesFirstShownInFreshProcess)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }

    const MemoryFigures memory = MeasureNamesWindowMemory();

    benchmark::Initialize(&count, args.data());
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double names = reporter.Median("BM_NamesWindowShownForChangedFile", "time_ms");
    const double again = reporter.Median("BM_NamesWindowShownAgain", "time_ms");
    const double cities = reporter.Median("BM_CitiesWindowShownForChangedFile", "time_ms");
    const double namesFresh = reporter.Median("BM_NamesFirstShownInFreshProcess", "time_ms");
    const double shippedFresh = reporter.Median("BM_ShippedNamesFirstShownInFreshProcess", "time_ms");
    const double namesAboveShipped = namesFresh >= 0 && shippedFresh >= 0 ? std::max(0.0, namesFresh - shippedFresh) : -1;
    const double citiesFresh = reporter.Median("BM_CitiesFirstShownInFreshProcess", "time_ms");
    std::printf("Goals (medians):\n");
    bool met = bench_goals::CheckGoal("  Names window, 100,000 records, file changed", names, kShowGoalMs, " ms");
    met = bench_goals::CheckGoal("  Names window, 100,000 records, file unchanged", again, kShowGoalMs, " ms") && met;
    met = bench_goals::CheckGoal("  Names window, 100,000 records, memory at the peak", memory.peakMb, kMemoryGoalMb,
                                 " MB") && met;
    met = bench_goals::CheckGoal("  Names window, 100,000 records, memory held", memory.heldMb, kMemoryGoalMb, " MB") &&
          met;
    met = bench_goals::CheckGoal("  Cities window, 200,000 lines, file changed", cities, kShowGoalMs, " ms") && met;
    met = bench_goals::CheckGoal("  Names window, 100,000 records, first showing in a fresh process, above the "
                                 "shipped names file",
                                 namesAboveShipped, kFirstShowingAboveShippedGoalMs, " ms") && met;
    met = bench_goals::CheckGoal("  Cities window, 200,000 lines, first showing in a fresh process", citiesFresh,
                                 kCitiesFirstShowingGoalMs, " ms") && met;
    bool measured = names >= 0 && again >= 0 && cities >= 0 && memory.peakMb >= 0 && namesAboveShipped >= 0 &&
                    citiesFresh >= 0;
    if (MillionNamesAsked()) {
        const double million = reporter.Median("BM_MillionNamesFirstShownInFreshProcess", "time_ms");
        const double millionPeak = reporter.Median("BM_MillionNamesFirstShownInFreshProcess", "peak_mb");
        met = bench_goals::CheckGoal("  Names window, 1,000,000 records, first showing in a fresh process", million,
                                     kMillionFirstShowingGoalMs, " ms") && met;
        met = bench_goals::CheckGoal("  Names window, 1,000,000 records, memory at the peak in a fresh process",
                                     millionPeak, kMillionPeakGoalMb, " MB") && met;
        measured = measured && million >= 0 && millionPeak >= 0;
    }
    Flush();
    platform::RemoveProgramFonts();
    return bench_goals::ExitStatus(met, measured);
}
