// The 366-day transit report after its input box (title page, PHILO.HLP,
// 366 days on the shipped transit texts, the Report window at its first
// page), with the progress window's updates and without them, beside 366
// bare runs of one day's ephemeris calls. After the runs it prints the two
// ratios: the report with progress should take at most 3 times the bare
// runs, without progress at most 2 times.
#include "common/ExampleBirthData.h"
#include "core/ChartRequest.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "core/OptionReaders.h"
#include "core/Startup.h"
#include "app/Registration.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportProgress.h"
#include "reports/ReportsState.h"
#include "reports/TransitReport.h"
#include "reports/windows/StatusProgress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

double g_firstDay = 0;

// The example chart computed once, the shipped options in use, every
// window and service registered.
void Prepare()
{
    static bool registered = false;
    if (!registered) {
        app::RegisterAllWindowsAndServices();
        registered = true;
    }
    core::ResetState();
    core::ResetConfig();
    core::Config().OptionValue = core::ShippedOptionValues();
    // A copy of the program folder: the run writes its Data page there.
    static QTemporaryDir folder;
    static bool copied = false;
    if (!copied) {
        const QDir src(QStringLiteral(KESTRUNE_PROGRAM_DIR));
        for (const QString& sub : {QString(), QStringLiteral("ephems")}) {
            QDir(folder.path()).mkpath(sub.isEmpty() ? QStringLiteral(".") : sub);
            const QDir from(src.filePath(sub));
            for (const QString& f : from.entryList(QDir::Files))
                QFile::copy(from.filePath(f), QDir(folder.path()).filePath(sub.isEmpty() ? f : sub + QLatin1Char('/') + f));
        }
        copied = true;
    }
    const QString app = folder.path();
    core::PrepareSharedState(app, core::Option(15));
    core::State().AppPath = app;
    core::SetEphemerisPath(app);
    const core::InputSnapshot in = testing_support::ExampleChartInputs();
    core::SetInputSnapshotProvider([in] { return in; });
    core::ComputeCharts();
    g_firstDay = core::State().TransitDayNumber;
}

void RunReport(benchmark::State& state, bool withProgress)
{
    Prepare();
    platform::MessageCapture boxes;   // nothing may wait for a click
    reports::SetReportProgress(withProgress ? &reports::StatusWindowProgress() : nullptr);
    for (auto _ : state) {
        core::State().TransitDayNumber = g_firstDay;
        reports::WriteTransitReport(366);
        benchmark::DoNotOptimize(reports::Reports().ReportLineCount);
    }
    state.counters["lines"] = reports::Reports().ReportLineCount;
    reports::SetReportProgress(&reports::StatusWindowProgress());
    platform::UnloadAll();
    core::SetInputSnapshotProvider(nullptr);
}

void BM_TransitReport366WithProgress(benchmark::State& state)
{
    RunReport(state, true);
}
BENCHMARK(BM_TransitReport366WithProgress)->Unit(benchmark::kMillisecond);

void BM_TransitReport366WithoutProgress(benchmark::State& state)
{
    RunReport(state, false);
}
BENCHMARK(BM_TransitReport366WithoutProgress)->Unit(benchmark::kMillisecond);

// One day's library calls, as bench_chart_request's bare run makes them.
double BareRun(int y, int m, int d, double hour, double lat, double lon)
{
    char serr[AS_MAXCH];
    double xx[6], cusps[13], ascmc[10];
    const double jd = swe_julday(y, m, d, hour, SE_GREG_CAL);
    const double t = jd + swe_deltat(jd);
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

void BM_Bare366Days(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        double v = 0;
        for (int k = 0; k < 366; ++k)
            v += BareRun(2000, 3, 1 + k, 4 + 50 / 60.0, 40.716667, -74.0);   // days past the month's end roll on
        benchmark::DoNotOptimize(v);
    }
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_Bare366Days)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean time per iteration to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.seconds["BM_Bare366Days"];
    if (bare > 0) {
        const double with = reporter.seconds["BM_TransitReport366WithProgress"] / bare;
        const double without = reporter.seconds["BM_TransitReport366WithoutProgress"] / bare;
        std::printf("report with progress / 366 bare runs:    %.2f (goal at most 3)\n", with);
        std::printf("report without progress / 366 bare runs: %.2f (goal at most 2)\n", without);
    }
    benchmark::Shutdown();
    return 0;
}
