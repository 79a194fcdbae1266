// A whole chart request (checks, reading, natal, diurnal and progressed runs,
// no windows, the page services doing nothing) beside the bare Swiss
// Ephemeris calls those three runs make; the library's files stay open
// between requests, as they do in the program. BM_ChartRequestBesideBare
// runs the two in turn in every iteration, so that both meet the same
// machine, and the program ends by printing their ratio against its goal
// (at most 1.05); it ends with status 1 when the goal is missed.
#include "app/Registration.h"
#include "common/ExampleBirthData.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include "GoalReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <swephexp.h>

namespace {

core::InputSnapshot Input()
{
    core::InputSnapshot in;
    in.natal = testing_support::ExampleNatalInput();
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QStringLiteral("3");
    d.txtDiurnalDay = QStringLiteral("7");
    d.txtDiurnalYear = QStringLiteral("2024");
    d.txtDiurnalHour = QStringLiteral("12");
    d.txtDiurnalMinute = QStringLiteral("30");
    d.txtDiurnalTZ = QStringLiteral("-1");
    d.optDiurnalAM = false;
    d.optDiurnalPM = true;
    d.txtDiurnalLongDeg = QStringLiteral("18");
    d.txtDiurnalLongMin = QStringLiteral("04");
    d.optDiurnalEast = true;
    d.optDiurnalWest = false;
    d.txtDiurnalLatDeg = QStringLiteral("59");
    d.txtDiurnalLatMin = QStringLiteral("20");
    return in;
}

void Prepare()
{
    core::ResetState();
    core::ResetConfig();
    core::State().AppPath = QStringLiteral(KESTRUNE_PROGRAM_DIR);
    core::State().HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
    core::SetEphemerisPath(core::State().AppPath);
    const core::InputSnapshot in = Input();
    core::SetInputSnapshotProvider([in] { return in; });
}

void BM_ChartRequest(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        core::ComputeCharts();
        benchmark::DoNotOptimize(core::State().ProgLongitude[14]);
    }
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_ChartRequest)->Unit(benchmark::kMicrosecond);

constexpr double kRatioGoal = 1.05;

// One run's library calls: the day, delta T, bodies 0 to 15 but 13 and 14
// (mean apogee) with the two flag sets, the houses, the obliquity; the
// files stay open.
double BareRun(int y, int m, int d, double hour, double lat, double lon, double progJd)
{
    char serr[AS_MAXCH];
    double xx[6], cusps[13], ascmc[10];
    double jd = swe_julday(y, m, d, hour, SE_GREG_CAL);
    double t = jd + swe_deltat(jd);
    if (progJd > 0) {
        jd = progJd;
        t = progJd + swe_deltat(progJd);
    }
    double sum = 0;
    for (int body = 0; body <= 15; ++body) {
        if (body == SE_EARTH || body == SE_OSCU_APOG)
            continue;
        swe_calc(t, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
        sum += xx[0];
        swe_calc(t, body, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL, xx, serr);
        sum += xx[1];
    }
    swe_houses(jd, lat, lon, 'P', cusps, ascmc);
    swe_calc(t, SE_ECL_NUT, 0, xx, serr);
    return sum + cusps[1] + ascmc[2] + xx[0];
}

// The three runs of the example request.
double BareRequest()
{
    const double natalJd = 2436701.196527778;
    const double diurnalJd = 2460376.9791666665;
    const double progJd = natalJd + (diurnalJd - natalJd) / 365.25;
    double v = BareRun(1959, 5, 12, 16 + 43 / 60.0, 41.85, -87.65, 0);
    v += BareRun(2024, 3, 7, 11.5, 59.333333, 18.066667, 0);
    v += BareRun(2024, 3, 7, 11.5, 41.85, -87.65, progJd);
    return v;
}

void BM_BareLibraryCalls(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareRequest());
    core::CloseEphemerisFiles();
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_BareLibraryCalls)->Unit(benchmark::kMicrosecond);

// The request and the bare calls in turn; their times apart in counters.
void BM_ChartRequestBesideBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Prepare();
    BareRequest();   // the files open once, and stay open for both sides
    Clock::duration request{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        core::ComputeCharts();
        benchmark::DoNotOptimize(core::State().ProgLongitude[14]);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(BareRequest());
        const auto t2 = Clock::now();
        request += t1 - t0;
        bare += t2 - t1;
    }
    core::CloseEphemerisFiles();
    const double n = static_cast<double>(state.iterations());
    const double requestMs = std::chrono::duration<double, std::milli>(request).count() / n;
    const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / n;
    state.counters["request_ms"] = requestMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? requestMs / bareMs : 0;
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_ChartRequestBesideBare)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::RegisterStateHooks();   // the chart request clears the wheel's state as in the program
    // The first page's services do nothing here, so that the request is
    // timed without its page (and without telling of a page it misses); no
    // window is registered, and nothing may wait for a click.
    for (const char* page : {"BeginNatalDataPage", "ListNatalPositions", "ListNatalAspectGrid", "ShowDataPage"})
        platform::RegisterService(QLatin1String(page), [] {});
    platform::MessageCapture boxes;
    benchmark::Initialize(&argc, argv);
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.Median("BM_ChartRequestBesideBare", "ratio");
    std::printf("\nchart request %.3f ms, its bare library calls with the files open %.3f ms\n",
                reporter.Median("BM_ChartRequestBesideBare", "request_ms"),
                reporter.Median("BM_ChartRequestBesideBare", "bare_ms"));
    const bool met = bench_goals::CheckGoal("chart request / bare library calls", ratio, kRatioGoal, " x");
    return bench_goals::ExitStatus(met, ratio >= 0);
}
