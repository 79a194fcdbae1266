// A whole chart request (checks, reading, natal, diurnal and progressed runs,
// no windows and no page services) beside the bare Swiss Ephemeris calls
// those three runs make, so the two can be compared in one run.
#include "app/Registration.h"
#include "common/ExampleBirthData.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>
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

// One run's library calls: the day, delta T, bodies 0 to 15 but 13 and 14
// (mean apogee) with the two flag sets, the houses, the obliquity, close.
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
    swe_close();
    return sum + cusps[1] + ascmc[2] + xx[0];
}

void BM_BareLibraryCalls(benchmark::State& state)
{
    Prepare();
    const double natalJd = 2436701.196527778;
    const double diurnalJd = 2460376.9791666665;
    const double progJd = natalJd + (diurnalJd - natalJd) / 365.25;
    for (auto _ : state) {
        double v = BareRun(1959, 5, 12, 16 + 43 / 60.0, 41.85, -87.65, 0);
        v += BareRun(2024, 3, 7, 11.5, 59.333333, 18.066667, 0);
        v += BareRun(2024, 3, 7, 11.5, 41.85, -87.65, progJd);
        benchmark::DoNotOptimize(v);
    }
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_BareLibraryCalls)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::RegisterStateHooks();   // the chart request clears the wheel's state as in the program
    // No page or window is registered here: the chart request tells of each
    // one it misses, and nothing may wait for a click.
    platform::MessageCapture boxes;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
