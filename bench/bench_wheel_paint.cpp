// A full paint of the example chart's dual wheel on a 1000 x 1000 client,
// on the recording surface and into a QImage, each beside a bare paint of
// 1000 lines on the same kind of surface in the same run. Goals: at most
// 10 ms on the recording surface and 25 ms into the image; each benchmark
// reports its ratio to the bare lines. The paint lays out and draws both
// rings (the "columns" counter counts their point glyphs); a crowded dual
// wheel (a stellium against the transits a day later) has the same goals,
// on the recording surface and into an image of the window's first
// placement (384 x 360, where most of its columns look for a clear spot;
// there the goal is 15 ms), and the ring layout alone, both rings, is timed
// on its own. The goals are checked on the paints' medians ("paint_ms");
// the program prints whether each holds and ends with status 1 when one
// does not. Without benchmark flags of its own it measures three times,
// the repetitions interleaved.
#include "app/Registration.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"
#include "wheels/RingLayout.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"

#include "GoalReporter.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

constexpr QSize kClient(1000, 1000);
constexpr double kRecordingGoalMs = 10;
constexpr double kImageGoalMs = 25;
constexpr double kFirstPlacementGoalMs = 15;

struct Birth {
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    bool pm;
    const char* zone;
    const char* longDeg;
    const char* longMin;
    const char* latDeg;
    const char* latMin;
};

void PrepareDualWheel(const Birth& natal, const Birth& diurnal);

void PrepareExampleDualWheel()
{
    PrepareDualWheel({"5", "12", "1959", "10", "43", false, "6", "87", "39", "41", "51"},
                     {"2", "29", "2000", "11", "50", true, "5", "74", "00", "40", "43"});
}

// 4 Feb 1962 at 11 P.M. in New York: seven bodies in Aquarius; the
// transits a day later.
void PrepareCrowdedDualWheel()
{
    PrepareDualWheel({"2", "4", "1962", "11", "00", true, "5", "74", "00", "40", "43"},
                     {"2", "5", "1962", "11", "00", true, "5", "74", "00", "40", "43"});
}

void PrepareDualWheel(const Birth& natal, const Birth& diurnal)
{
    core::ResetState();
    core::ResetConfig();
    wheels::ResetWheelState();
    core::State().AppPath = QStringLiteral(KESTRUNE_PROGRAM_DIR);
    core::LoadOptions();
    core::FillNameTables(core::State(), core::Option(15));
    core::SetEphemerisPath(core::State().AppPath);
    core::InputSnapshot in;
    auto& n = in.natal;
    n.txtName = QStringLiteral("Ann Example");
    n.txtMonth = QLatin1String(natal.month);
    n.txtDay = QLatin1String(natal.day);
    n.txtYear = QLatin1String(natal.year);
    n.txtBirthHour = QLatin1String(natal.hour);
    n.txtBirthMinute = QLatin1String(natal.minute);
    n.optAM = !natal.pm;
    n.optPM = natal.pm;
    n.txtTZ = QLatin1String(natal.zone);
    n.txtLongDeg = QLatin1String(natal.longDeg);
    n.txtLongMin = QLatin1String(natal.longMin);
    n.txtLatDeg = QLatin1String(natal.latDeg);
    n.txtLatMin = QLatin1String(natal.latMin);
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QLatin1String(diurnal.month);
    d.txtDiurnalDay = QLatin1String(diurnal.day);
    d.txtDiurnalYear = QLatin1String(diurnal.year);
    d.txtDiurnalHour = QLatin1String(diurnal.hour);
    d.txtDiurnalMinute = QLatin1String(diurnal.minute);
    d.txtDiurnalTZ = QLatin1String(diurnal.zone);
    d.optDiurnalAM = !diurnal.pm;
    d.optDiurnalPM = diurnal.pm;
    d.txtDiurnalLongDeg = QLatin1String(diurnal.longDeg);
    d.txtDiurnalLongMin = QLatin1String(diurnal.longMin);
    d.txtDiurnalLatDeg = QLatin1String(diurnal.latDeg);
    d.txtDiurnalLatMin = QLatin1String(diurnal.latMin);
    core::SetInputSnapshotProvider([in] { return in; });
    core::ComputeCharts();
    core::SetInputSnapshotProvider(nullptr);
    wheels::SetUpNatalVsTransitWheel(wheels::SecondPerson{});
    wheels::CopyWheelChart();
    core::Config().WheelScaleHalf = wheels::WheelScaleFor(kClient.width(), kClient.height());
}

void BareLines(platform::Surface& s)
{
    wheels::SetScreenWheelScale(s, 225);
    for (int i = 0; i < 1000; ++i) {
        const double a = i * 0.36 * M_PI / 180;
        s.Line(40 * std::cos(a), 40 * std::sin(a), 217 * std::cos(a), 217 * std::sin(a), Qt::black);
    }
}

// Milliseconds of one call: the best mean of five rounds of at least 30 ms
// each, so that a busy machine disturbs the figure less.
double MeanMs(const std::function<void()>& fn)
{
    using Clock = std::chrono::steady_clock;
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        int calls = 0;
        const auto start = Clock::now();
        Clock::duration spent{};
        do {
            fn();
            ++calls;
            spent = Clock::now() - start;
        } while (spent < std::chrono::milliseconds(30));
        const double mean = std::chrono::duration<double, std::milli>(spent).count() / calls;
        if (round == 0 || mean < best)
            best = mean;
    }
    return best;
}

// Point glyphs of one screen paint: both rings' columns.
int ColumnsOfOnePaint()
{
    platform::RecordingSurface s(kClient);
    wheels::PaintWheel(s, wheels::WheelTarget::Screen);
    int n = 0;
    for (const platform::SurfaceOp& op : s.ops) {
        if (op.kind == platform::SurfaceOp::Text && op.text.size() == 1 && op.fontSize == core::Option(72) &&
            op.text.at(0).unicode() >= 224 && op.text.at(0).unicode() <= 239)
            ++n;
    }
    return n;
}

void Report(benchmark::State& state, double paintMs, double linesMs, double goalMs)
{
    state.counters["paint_ms"] = paintMs;
    state.counters["bare_1000_lines_ms"] = linesMs;
    state.counters["ratio_to_lines"] = linesMs > 0 ? paintMs / linesMs : 0;
    state.counters["goal_ms"] = goalMs;
}

void BM_WheelPaintRecording(benchmark::State& state)
{
    PrepareExampleDualWheel();
    auto paint = [] {
        platform::RecordingSurface s(kClient);
        wheels::PaintWheel(s, wheels::WheelTarget::Screen);
        benchmark::DoNotOptimize(s.ops.size());
    };
    auto lines = [] {
        platform::RecordingSurface s(kClient);
        BareLines(s);
        benchmark::DoNotOptimize(s.ops.size());
    };
    for (auto _ : state)
        paint();
    Report(state, MeanMs(paint), MeanMs(lines), kRecordingGoalMs);
    state.counters["columns"] = ColumnsOfOnePaint();
}
BENCHMARK(BM_WheelPaintRecording)->Unit(benchmark::kMillisecond);

void BM_CrowdedDualWheelPaintRecording(benchmark::State& state)
{
    PrepareCrowdedDualWheel();
    auto paint = [] {
        platform::RecordingSurface s(kClient);
        wheels::PaintWheel(s, wheels::WheelTarget::Screen);
        benchmark::DoNotOptimize(s.ops.size());
    };
    auto lines = [] {
        platform::RecordingSurface s(kClient);
        BareLines(s);
        benchmark::DoNotOptimize(s.ops.size());
    };
    for (auto _ : state)
        paint();
    Report(state, MeanMs(paint), MeanMs(lines), kRecordingGoalMs);
    state.counters["columns"] = ColumnsOfOnePaint();
}
BENCHMARK(BM_CrowdedDualWheelPaintRecording)->Unit(benchmark::kMillisecond);

// The layout alone of both rings of the crowded wheel, from the inputs a
// paint gives it (its columns are not drawn).
void BM_RingLayoutBothRings(benchmark::State& state)
{
    PrepareCrowdedDualWheel();
    {
        platform::RecordingSurface s(kClient);
        wheels::PaintWheel(s, wheels::WheelTarget::Screen);   // leaves the house texts and sizes
    }
    const wheels::WheelState& w = wheels::Wheel();
    wheels::RingInput outer;
    outer.SlotsPerHouse = wheels::RingSlotsPerHouse(core::Option(167), wheels::Ring::Outer);
    outer.houseText = w.OuterHouseText;
    outer.cusps = w.DrawCusps;
    outer.houseSize = w.DrawHouseSize;
    wheels::RingInput inner = outer;
    inner.ring = wheels::Ring::Inner;
    inner.SlotsPerHouse = wheels::RingSlotsPerHouse(core::Option(168), wheels::Ring::Inner);
    inner.houseText = core::State().WorkHouseText;   // chart 2 among chart 1's cusps
    for (int i = 1; i <= 16; ++i) {
        outer.longitude[size_t(i)] = w.OuterLongitude[size_t(i)];
        inner.longitude[size_t(i)] = w.WheelInnerLongitude[size_t(i)];
    }
    int placed = 0;
    for (auto _ : state) {
        const wheels::RingLayout a = wheels::LayOutRing(outer);
        const wheels::RingLayout b = wheels::LayOutRing(inner);
        placed = int(a.entries.size() + b.entries.size());
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(BM_RingLayoutBothRings)->Unit(benchmark::kMicrosecond);

// A screen paint into an image of the client's size, beside the bare lines.
void PaintIntoImage(benchmark::State& state, QSize client, double goalMs = kImageGoalMs)
{
    core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
    QImage image(client, QImage::Format_RGB32);
    auto paint = [&] {
        platform::QtSurface s(image);
        wheels::PaintWheel(s, wheels::WheelTarget::Screen);
    };
    auto lines = [&] {
        platform::QtSurface s(image);
        BareLines(s);
    };
    for (auto _ : state)
        paint();
    Report(state, MeanMs(paint), MeanMs(lines), goalMs);
}

void BM_WheelPaintImage(benchmark::State& state)
{
    PrepareExampleDualWheel();
    PaintIntoImage(state, kClient);
}
BENCHMARK(BM_WheelPaintImage)->Unit(benchmark::kMillisecond);

// The crowded dual wheel into an image of the window's first placement
// (384 x 360), where most of its columns have to look for a clear spot:
// goal 15 ms.
void BM_CrowdedDualWheelPaintImageFirstPlacement(benchmark::State& state)
{
    PrepareCrowdedDualWheel();
    PaintIntoImage(state, QSize(384, 360), kFirstPlacementGoalMs);
}
BENCHMARK(BM_CrowdedDualWheelPaintImageFirstPlacement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args = bench_goals::ArgumentsWithRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    QApplication app(argc, argv);
    app::RegisterStateHooks();   // the chart request clears the wheel's state as in the program
    // No page or window is registered here: the chart request tells of each
    // one it misses, and nothing may wait for a click.
    platform::MessageCapture boxes;
    platform::RegisterProgramFonts(QStringLiteral(KESTRUNE_PROGRAM_DIR));
    benchmark::Initialize(&count, args.data());
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    platform::RemoveProgramFonts();
    const bench_goals::Verdict verdict = bench_goals::CheckGoals(
        reporter,
        {{"example dual wheel, recording surface", "BM_WheelPaintRecording", "paint_ms", kRecordingGoalMs, " ms"},
         {"crowded dual wheel, recording surface", "BM_CrowdedDualWheelPaintRecording", "paint_ms", kRecordingGoalMs,
          " ms"},
         {"example dual wheel into a 1000 x 1000 image", "BM_WheelPaintImage", "paint_ms", kImageGoalMs, " ms"},
         {"crowded dual wheel into a 384 x 360 image", "BM_CrowdedDualWheelPaintImageFirstPlacement", "paint_ms",
          kFirstPlacementGoalMs, " ms"}});
    return bench_goals::ExitStatus(verdict);
}
