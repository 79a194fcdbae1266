// The dial as its user feels it: one pointer step (Left, as the window
// runs it: the dial again, then the three sectors) and one full paint into
// the kept image of a 1000 x 1000-pixel drawing area, in one run. The dual
// dial of planet list 1 for the example chart against a later moment.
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

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

wheels_90* g_window = nullptr;

void PrepareDualDial()
{
    core::ResetState();
    core::ResetConfig();
    dial::ResetDialState();
    core::CoreState& s = core::State();
    s.AppPath = QStringLiteral(KESTRUNE_PROGRAM_DIR);
    core::FillNameTables(s, 0);
    core::LoadOptions();
    s.NatalName = QStringLiteral("Ann Example");
    s.NatalDay = 12, s.NatalMonth = 5, s.NatalYear = 1959, s.NatalZone = 6, s.NatalTime = 10.43f;
    s.NatalAmPmCopy = QStringLiteral("A.M.");
    s.NatalDateText = QStringLiteral("05/12/1959");
    s.NatalPlaceLongitude = 87.39f, s.NatalLongDir = QStringLiteral("West");
    s.NatalPlaceLatitude = 41.51f, s.NatalLatDir = QStringLiteral("North");
    s.DiurnalDay = 7, s.DiurnalMonth = 3, s.DiurnalYear = 2024, s.DiurnalZone = -1, s.DiurnalTime = 12.3f;
    s.DiurnalAmPm = QStringLiteral("P.M.");
    s.DiurnalDateText = QStringLiteral("03/07/2024");
    core::InputSnapshot in;
    in.natal.txtBirthHour = QStringLiteral("10");
    in.natal.txtBirthMinute = QStringLiteral("43");
    in.diurnal.txtDiurnalHour = QStringLiteral("12");
    in.diurnal.txtDiurnalMinute = QStringLiteral("30");
    in.diurnal.optDiurnalAM = false;
    core::SetInputSnapshotProvider([in] { return in; });

    const auto lines = platform::ReadTextLines(s.AppPath + QStringLiteral("/planet_list1.txt"));
    QStringList list(1, QString());
    for (const QString& l : lines.value_or(QStringList()))
        if (!l.isEmpty())
            list << l;
    core::Config().DialPointList = list;
    core::Config().DialPointCount = static_cast<int>(list.size()) - 1;
    dial::ComputeDialPositions();
    dial::ShowDualDial();   // no window hooks: the data only

    platform::Unload(QStringLiteral("wheels_90"));
    g_window = platform::Form<wheels_90>();
    g_window->show();
    for (int i = 0; i < 3 && g_window->DrawingArea()->size() != QSize(1000, 1000); ++i) {
        g_window->resize(g_window->width() + 1000 - g_window->DrawingArea()->width(),
                         g_window->height() + 1000 - g_window->DrawingArea()->height());
        QApplication::processEvents();
    }
    g_window->Form_Paint();
}

void BM_DialPointerStep(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->Form_KeyDown(37);
        benchmark::DoNotOptimize(g_window->DialImage().constBits());
    }
    state.counters["area_px"] = g_window->DrawingArea()->width() * g_window->DrawingArea()->height();
}
BENCHMARK(BM_DialPointerStep)->Unit(benchmark::kMillisecond);

void BM_DialFullPaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->Form_Paint();
        benchmark::DoNotOptimize(g_window->DialImage().constBits());
    }
}
BENCHMARK(BM_DialFullPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::RegisterProgramFonts(QStringLiteral(KESTRUNE_PROGRAM_DIR));
    PrepareDualDial();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::Unload(QStringLiteral("wheels_90"));
    platform::RemoveProgramFonts();
    return 0;
}
