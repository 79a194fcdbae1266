// The 366-day transit report after its input box (title page, PHILO.HLP,
// 366 days on the shipped transit texts, the Report window at its first
// page), with the progress window's updates and without them, beside the
// bare library calls of the 367 charts it stands on (the natal chart and
// 366 days); the library's files stay open between the runs, as they do in
// the program. BM_TransitReportBesideBare runs the report and the bare
// calls in turn in every iteration, so both meet the same machine; the
// program ends by printing the ratio against its goal (at most 1.4), and
// with status 1 when the goal is missed.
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

#include "GoalReporter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <chrono>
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

// The windows a report unloaded, deleted as the event loop would delete
// them (no event loop runs here, so they would pile up).
void DeleteUnloadedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        DeleteUnloadedWindows();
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

// The progress window alone, as a 366-day report drives it: loaded and
// cleared, told each day, unloaded (and deleted, as the event loop would).
void BM_ProgressWindowOf366Days(benchmark::State& state)
{
    Prepare();
    reports::StatusDlgProgress& progress = reports::StatusWindowProgress();
    for (auto _ : state) {
        progress.Open();
        for (qint32 d = 1; d <= 366; ++d)
            progress.Show(d, 366);
        progress.Close();
        DeleteUnloadedWindows();
    }
    platform::UnloadAll();
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_ProgressWindowOf366Days)->Unit(benchmark::kMillisecond);

constexpr double kRatioGoal = 1.4;

// One chart's library calls, as bench_chart_request's bare run makes them;
// the files stay open.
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
    return sum + cusps[1] + ascmc[2] + xx[0];
}

// The natal chart and the report's 366 days.
double Bare367Charts()
{
    double v = BareRun(1959, 5, 12, 16 + 43 / 60.0, 41.85, -87.65);
    for (int k = 0; k < 366; ++k)
        v += BareRun(2000, 3, 1 + k, 4 + 50 / 60.0, 40.716667, -74.0);   // days past the month's end roll on
    return v;
}

void BM_Bare367Charts(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bare367Charts());
    core::CloseEphemerisFiles();
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_Bare367Charts)->Unit(benchmark::kMillisecond);

// The report (with its progress window, as the user sees it) and the bare
// charts in turn; their times apart in counters.
void BM_TransitReportBesideBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Prepare();
    platform::MessageCapture boxes;
    reports::SetReportProgress(&reports::StatusWindowProgress());
    Clock::duration report{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        core::State().TransitDayNumber = g_firstDay;
        reports::WriteTransitReport(366);
        benchmark::DoNotOptimize(reports::Reports().ReportLineCount);
        DeleteUnloadedWindows();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(Bare367Charts());
        const auto t2 = Clock::now();
        report += t1 - t0;
        bare += t2 - t1;
    }
    core::CloseEphemerisFiles();
    const double n = static_cast<double>(state.iterations());
    const double reportMs = std::chrono::duration<double, std::milli>(report).count() / n;
    const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / n;
    state.counters["report_ms"] = reportMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? reportMs / bareMs : 0;
    state.counters["lines"] = reports::Reports().ReportLineCount;
    platform::UnloadAll();
    core::SetInputSnapshotProvider(nullptr);
}
BENCHMARK(BM_TransitReportBesideBare)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench_goals::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.Median("BM_TransitReportBesideBare", "ratio");
    std::printf("\n366-day report %.1f ms, its 367 charts' bare library calls with the files open %.1f ms\n",
                reporter.Median("BM_TransitReportBesideBare", "report_ms"),
                reporter.Median("BM_TransitReportBesideBare", "bare_ms"));
    const bool met = bench_goals::CheckGoal("366-day transit report / 367 bare charts", ratio, kRatioGoal, " x");
    return bench_goals::ExitStatus(met, ratio >= 0);
}
