// A full paint of the example chart's dual wheel on a 1000 x 1000 client,
// on the recording surface and into a QImage, each beside a bare paint of
// 1000 lines on the same kind of surface in the same run. Goals: at most
// 10 ms on the recording surface and 25 ms into the image; each benchmark
// reports its ratio to the bare lines.
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

constexpr QSize kClient(1000, 1000);

void PrepareExampleDualWheel()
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
    n.txtMonth = QStringLiteral("5");
    n.txtDay = QStringLiteral("12");
    n.txtYear = QStringLiteral("1959");
    n.txtBirthHour = QStringLiteral("10");
    n.txtBirthMinute = QStringLiteral("43");
    n.txtTZ = QStringLiteral("6");
    n.txtLongDeg = QStringLiteral("87");
    n.txtLongMin = QStringLiteral("39");
    n.txtLatDeg = QStringLiteral("41");
    n.txtLatMin = QStringLiteral("51");
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QStringLiteral("2");
    d.txtDiurnalDay = QStringLiteral("29");
    d.txtDiurnalYear = QStringLiteral("2000");
    d.txtDiurnalHour = QStringLiteral("11");
    d.txtDiurnalMinute = QStringLiteral("50");
    d.txtDiurnalTZ = QStringLiteral("5");
    d.optDiurnalAM = false;
    d.optDiurnalPM = true;
    d.txtDiurnalLongDeg = QStringLiteral("74");
    d.txtDiurnalLongMin = QStringLiteral("00");
    d.txtDiurnalLatDeg = QStringLiteral("40");
    d.txtDiurnalLatMin = QStringLiteral("43");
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

// Mean milliseconds of one call, over enough calls to take a tenth of a second.
double MeanMs(const std::function<void()>& fn)
{
    using Clock = std::chrono::steady_clock;
    int calls = 0;
    const auto start = Clock::now();
    Clock::duration spent{};
    do {
        fn();
        ++calls;
        spent = Clock::now() - start;
    } while (spent < std::chrono::milliseconds(100));
    return std::chrono::duration<double, std::milli>(spent).count() / calls;
}

void Report(benchmark::State& state, double paintMs, double linesMs, double goalMs)
{
    state.counters["paint_ms"] = paintMs;
    state.counters["bare_1000_lines_ms"] = linesMs;
    state.counters["ratio_to_lines"] = linesMs > 0 ? paintMs / linesMs : 0;
    state.counters["goal_ms"] = goalMs;
    if (paintMs > goalMs)
        state.SetLabel("OVER GOAL");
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
    Report(state, MeanMs(paint), MeanMs(lines), 10);
}
BENCHMARK(BM_WheelPaintRecording)->Unit(benchmark::kMillisecond);

void BM_WheelPaintImage(benchmark::State& state)
{
    PrepareExampleDualWheel();
    QImage image(kClient, QImage::Format_RGB32);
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
    Report(state, MeanMs(paint), MeanMs(lines), 25);
}
BENCHMARK(BM_WheelPaintImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::RegisterProgramFonts(QStringLiteral(KESTRUNE_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RemoveProgramFonts();
    return 0;
}
