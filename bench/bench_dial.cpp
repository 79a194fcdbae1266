// The dial as its user feels it, on the dual dial of planet list 1 for the
// example chart against a later moment, in a 1000 x 1000-pixel drawing
// area: one pointer step (Left, as the window runs it, until the drawing
// area has shown it: the key, then the repaint of what the key changed,
// delivered as the event loop delivers it) and one full paint of the same
// dial into the window's image, in one run; then a full paint of the dual
// dial of the longest list the dial takes, for a chart that crowds it.
// Goals: a full paint takes at most 5 ms, a step at most 1 ms, and the
// longest list's paint at most 300 ms. The program prints the figures and
// whether each goal holds, and ends with status 1 when one does not.
// The "whole area" pair repaints the whole drawing area after the call
// (the kept image and the pointer on the widget), as an uncovered window
// does; it is shown for information only. The drawing surfaces keep their
// fonts and text measures program-wide, so the measured paints, like a
// window's repaints, find them kept from the setup's first paint.
//
// Without benchmark flags of its own the program measures three times,
// the repetitions of the benchmarks interleaved, so that a load on the
// machine falls on both alike; the goals are read from the repetitions or,
// under --benchmark_report_aggregates_only, from their medians.
#include "common/PaintCounter.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "dial/DialData.h"
#include "dial/DialState.h"
#include "dial/windows/wheels_90.h"
#include "platform/Fonts.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include "GoalReporter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

wheels_90* g_window = nullptr;

// Counts the drawing area's paints, so that a step is timed until the area
// has shown it.
testing_support::PaintCounter g_paints;

// The dial's list: planet list 1 as the program folder has it, or as
// long a list as the dial takes: the twelve bodies, then each of them
// again under the names of its midpoints with the later ones (a list's
// number is its point; the name only labels it), then the Sun again, so
// that some houses hold dozens of entries.
void UseList(bool longList)
{
    QStringList list(1, QString());
    if (longList) {
        static const char* names[] = {"Sun",     "Moon",    "Mercury", "Venus", "Mars", "Jupiter",
                                      "Saturn",  "Uranus",  "Neptune", "Pluto", "Node", "Chiron"};
        for (int i = 0; i < 12; ++i)
            list << QStringLiteral("%1%2").arg(i, -6).arg(QLatin1String(names[i]));
        for (int i = 0; i < 12 && list.size() <= core::kDialMaxPoints; ++i)
            for (int j = i + 1; j < 12 && list.size() <= core::kDialMaxPoints; ++j)
                list << QStringLiteral("%1%2/%3").arg(i, -6).arg(QLatin1String(names[i]), QLatin1String(names[j]));
        while (list.size() <= core::kDialMaxPoints)
            list << QStringLiteral("%1Sun again %2").arg(0, -6).arg(list.size());
    } else {
        const auto lines = platform::ReadTextLines(core::State().AppPath + QStringLiteral("/planet_list1.txt"));
        for (const QString& l : lines.value_or(QStringList()))
            if (!l.isEmpty())
                list << l;
    }
    core::Config().DialPointList = list;
    core::Config().DialPointCount = static_cast<int>(list.size()) - 1;
    dial::ComputeDialPositions();
    dial::ShowDualDial();   // no window hooks: the data only
}

// A moment and its place as the input windows leave them (the hour, the
// minute and A.M. or P.M. as typed; the rest as the program keeps it).
struct Moment {
    int day, month, year;
    float zone, time;
    bool am, pm;
    const char *amPm, *date, *hour, *minute;
    float longitude;
    const char* longDir;
    float latitude;
    const char* latDir;
};

// The charts the dial is drawn for: the example birth against a moment of
// 2024 (its place left unset), or five bodies in Aquarius within a few
// degrees (4 February 1962, noon at 0w10 51n30) against the next day.
void UseCharts(bool stellium)
{
    static const struct {
        const char* name;
        Moment natal, diurnal;
    } kCharts[] = {
        {"Ann Example",
         {12, 5, 1959, 6, 10.43f, true, false, "A.M.", "05/12/1959", "10", "43", 87.39f, "West", 41.51f, "North"},
         {7, 3, 2024, -1, 12.3f, false, false, "P.M.", "03/07/2024", "12", "30", 0, "", 0, ""}},
        {"Stellium 1962",
         {4, 2, 1962, 0, 12.0f, false, true, "P.M.", "02/04/1962", "12", "00", 0.10f, "West", 51.30f, "North"},
         {5, 2, 1962, 0, 12.0f, false, true, "P.M.", "02/05/1962", "12", "00", 0.10f, "West", 51.30f, "North"}},
    };
    const auto& c = kCharts[stellium ? 1 : 0];
    const Moment &n = c.natal, &d = c.diurnal;
    core::CoreState& s = core::State();
    s.NatalName = QString::fromLatin1(c.name);
    s.NatalDay = n.day, s.NatalMonth = n.month, s.NatalYear = n.year, s.NatalZone = n.zone, s.NatalTime = n.time;
    s.NatalAmPmCopy = QString::fromLatin1(n.amPm);
    s.NatalDateText = QString::fromLatin1(n.date);
    s.NatalPlaceLongitude = n.longitude, s.NatalLongDir = QString::fromLatin1(n.longDir);
    s.NatalPlaceLatitude = n.latitude, s.NatalLatDir = QString::fromLatin1(n.latDir);
    s.DiurnalDay = d.day, s.DiurnalMonth = d.month, s.DiurnalYear = d.year, s.DiurnalZone = d.zone;
    s.DiurnalTime = d.time;
    s.DiurnalAmPm = QString::fromLatin1(d.amPm);
    s.DiurnalDateText = QString::fromLatin1(d.date);
    s.DiurnalPlaceLongitude = d.longitude, s.DiurnalLongDir = QString::fromLatin1(d.longDir);
    s.DiurnalPlaceLatitude = d.latitude, s.DiurnalLatDir = QString::fromLatin1(d.latDir);
    core::InputSnapshot in;
    in.natal.txtBirthHour = QString::fromLatin1(n.hour);
    in.natal.txtBirthMinute = QString::fromLatin1(n.minute);
    in.natal.optAM = n.am, in.natal.optPM = n.pm;
    in.diurnal.txtDiurnalHour = QString::fromLatin1(d.hour);
    in.diurnal.txtDiurnalMinute = QString::fromLatin1(d.minute);
    in.diurnal.optDiurnalAM = d.am, in.diurnal.optDiurnalPM = d.pm;
    core::SetInputSnapshotProvider([in] { return in; });
}

void PrepareDualDial()
{
    core::ResetState();
    core::ResetConfig();
    dial::ResetDialState();
    core::CoreState& s = core::State();
    s.AppPath = QStringLiteral(KESTRUNE_PROGRAM_DIR);
    core::FillNameTables(s, 0);
    core::LoadOptions();
    UseCharts(false);

    UseList(false);

    platform::Unload(QStringLiteral("wheels_90"));
    g_window = platform::Form<wheels_90>();
    g_window->show();
    for (int i = 0; i < 3 && g_window->DrawingArea()->size() != QSize(1000, 1000); ++i) {
        g_window->resize(g_window->width() + 1000 - g_window->DrawingArea()->width(),
                         g_window->height() + 1000 - g_window->DrawingArea()->height());
        QApplication::processEvents();
    }
    g_window->DrawingArea()->installEventFilter(&g_paints);
    g_window->Form_Paint();
    QCoreApplication::sendPostedEvents();
}

constexpr double kStepGoalMs = 1.0;
constexpr double kPaintGoalMs = 5.0;
constexpr double kLongPaintGoalMs = 300.0;

void BM_DialPointerStep(benchmark::State& state)
{
    const int paints = g_window->FullPaintCount();
    int unshown = 0;
    for (auto _ : state) {
        const int areaPaints = g_paints.paints;
        g_window->Form_KeyDown(37);
        // The repaint the key asked for, as the event loop delivers it.
        QCoreApplication::sendPostedEvents();
        unshown += g_paints.paints == areaPaints ? 1 : 0;
    }
    // A step that painted the dial whole would measure the wrong thing, and
    // one the area never showed would leave out the half the user waits for.
    if (g_window->FullPaintCount() != paints)
        state.SkipWithError("a pointer step painted the dial whole instead of using the kept paint");
    else if (unshown > 0)
        state.SkipWithError("a pointer step was not shown by the drawing area's repaint");
    state.counters["area_px"] = g_window->DrawingArea()->width() * g_window->DrawingArea()->height();
}
BENCHMARK(BM_DialPointerStep)->Unit(benchmark::kMillisecond);

void BM_DialFullPaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->Form_Paint();
        benchmark::DoNotOptimize(g_window->DialImage().constBits());
    }
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_DialFullPaint)->Unit(benchmark::kMillisecond);

void BM_DialPointerStepShown(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->Form_KeyDown(37);
        g_window->DrawingArea()->repaint();
    }
}
BENCHMARK(BM_DialPointerStepShown)->Unit(benchmark::kMillisecond);

void BM_DialFullPaintShown(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->Form_Paint();
        g_window->DrawingArea()->repaint();
    }
}
BENCHMARK(BM_DialFullPaintShown)->Unit(benchmark::kMillisecond);

// The dual dial of the longest list (126 entries a ring) for the Aquarius
// stellium, whose crowded houses cost the most to lay out: a new moment or
// a resize lays out every entry again. The example and planet list 1 are
// back when it ends.
void BM_DialFullPaintLongList(benchmark::State& state)
{
    UseCharts(true);
    UseList(true);
    g_window->Form_Paint();
    const int entries = dial::Dial().DialSetupCount;
    for (auto _ : state) {
        g_window->Form_Paint();
        benchmark::DoNotOptimize(g_window->DialImage().constBits());
    }
    UseCharts(false);
    UseList(false);
    g_window->Form_Paint();
    QCoreApplication::sendPostedEvents();
    if (entries != core::kDialMaxPoints)
        state.SkipWithError("the longest list was not set up");
    state.counters["entries"] = entries;
}
BENCHMARK(BM_DialFullPaintLongList)->Unit(benchmark::kMillisecond);

// Prints the figures and the goals; false when a goal is missed or a
// figure is missing.
bool ReportGoals(const bench_goals::GoalReporter& r)
{
    const double step = r.Median("BM_DialPointerStep", "time_ms");
    const double paint = r.Median("BM_DialFullPaint", "time_ms");
    std::printf("\nDual dial of planet list 1, drawing area %d x %d pixels, wall time per call:\n",
                g_window->DrawingArea()->width(), g_window->DrawingArea()->height());
    const std::vector<double> steps = r.Values("BM_DialPointerStep", "time_ms");
    const std::vector<double> paints = r.Values("BM_DialFullPaint", "time_ms");
    for (size_t i = 0; i < steps.size() && i < paints.size(); ++i)
        std::printf("  measurement %zu: pointer step %.3f ms, full paint %.3f ms\n", i + 1, steps[i], paints[i]);
    const bool fast = bench_goals::CheckGoal("  pointer step", step, kStepGoalMs, " ms");
    const bool full = bench_goals::CheckGoal("  full paint", paint, kPaintGoalMs, " ms");
    const double longPaint = r.Median("BM_DialFullPaintLongList", "time_ms");
    const bool longFull = bench_goals::CheckGoal("  full paint of the longest list", longPaint, kLongPaintGoalMs, " ms");
    const double shownStep = r.Median("BM_DialPointerStepShown", "time_ms");
    const double shownPaint = r.Median("BM_DialFullPaintShown", "time_ms");
    if (shownStep >= 0 && shownPaint >= 0)
        std::printf("  with the whole drawing area repainted (information): step %.3f ms, full paint %.3f ms\n", shownStep,
                    shownPaint);
    return fast && full && longFull;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Three measurements, interleaved, unless the caller chose otherwise.
    std::vector<char*> args = bench_goals::ArgumentsWithRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;

    QApplication app(argc, argv);
    platform::RegisterProgramFonts(QStringLiteral(KESTRUNE_PROGRAM_DIR));
    PrepareDualDial();
    if (g_window->DrawingArea()->size() != QSize(1000, 1000) || dial::Dial().DialDual != 1 ||
        dial::Dial().DialSetupCount < 48) {
        std::printf("The dual dial of planet list 1 at 1000 x 1000 pixels could not be set up (area %d x %d, %d "
                    "entries).\n",
                    g_window->DrawingArea()->width(), g_window->DrawingArea()->height(), dial::Dial().DialSetupCount);
        return 1;
    }
    benchmark::Initialize(&count, args.data());
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool met = ReportGoals(reporter);
    const bool measured = reporter.Median("BM_DialPointerStep", "time_ms") >= 0 &&
                          reporter.Median("BM_DialFullPaint", "time_ms") >= 0;
    platform::Unload(QStringLiteral("wheels_90"));
    platform::RemoveProgramFonts();
    return bench_goals::ExitStatus(met, measured);
}
