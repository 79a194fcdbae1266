// The dial's user-editable files together: OPTIONS.OPT (sizes, colours,
// fonts, slots per house, places of the headers and the legend) and
// OPTIONS_90.OPT (the point list), the input split at its first NUL byte;
// the list part also serves as planet_list1.txt, the test dials' list.
// Any bytes load; the list's positions compute for a fixed birth and
// diurnal moment; the natal, dual and test dials paint on the screen and
// on paper without harm.
#include "FuzzSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "platform/RecordingSurface.h"
#include "wheels/WheelState.h"

#include <cstring>

namespace {

core::InputSnapshot Moments()
{
    core::InputSnapshot in;
    in.natal.txtBirthHour = QStringLiteral("10");
    in.natal.txtBirthMinute = QStringLiteral("43");
    in.natal.optAM = true;
    in.diurnal.txtDiurnalHour = QStringLiteral("11");
    in.diurnal.txtDiurnalMinute = QStringLiteral("50");
    in.diurnal.optDiurnalAM = false;
    return in;
}

void SetChart()
{
    const QString appPath = core::State().AppPath;
    core::ResetState();
    core::CoreState& s = core::State();
    s.AppPath = appPath;
    core::FillNameTables(s, 0);
    s.NatalName = QStringLiteral("Ann Example");
    s.NatalDay = 12;
    s.NatalMonth = 5;
    s.NatalYear = 1959;
    s.NatalZone = 6;
    s.NatalTime = 10.43f;
    s.NatalAmPmCopy = QStringLiteral("A.M.");
    s.NatalDateText = QStringLiteral("05/12/1959");
    s.NatalPlaceLongitude = 87.39f;
    s.NatalLongDir = QStringLiteral("West");
    s.NatalPlaceLatitude = 41.51f;
    s.NatalLatDir = QStringLiteral("North");
    s.DiurnalDay = 29;
    s.DiurnalMonth = 2;
    s.DiurnalYear = 2000;
    s.DiurnalZone = 5;
    s.DiurnalTime = 11.5f;
    s.DiurnalAmPm = QStringLiteral("P.M.");
    s.DiurnalDateText = QStringLiteral("02/29/2000");
    s.DiurnalPlaceLongitude = 74.0f;
    s.DiurnalLongDir = QStringLiteral("West");
    s.DiurnalPlaceLatitude = 40.43f;
    s.DiurnalLatDir = QStringLiteral("North");
}

// What the dial window takes over from the chart when it loads.
void LoadDialWindow()
{
    dial::DialState& d = dial::Dial();
    const core::CoreState& s = core::State();
    const int n = d.DialSetupCount;
    if (static_cast<int>(d.DialOuterLongitude.size()) < n + 1)
        d.DialOuterLongitude.resize(static_cast<size_t>(n + 1), 0.0);
    for (int i = 1; i <= n && static_cast<size_t>(i) < s.WorkLongitude.size(); ++i)
        d.DialOuterLongitude[static_cast<size_t>(i)] = s.WorkLongitude[static_cast<size_t>(i)];
    for (int k = 1; k <= 12; ++k)
        d.DialCusps[static_cast<size_t>(k)] = s.WorkCusps[static_cast<size_t>(k)];
    d.OuterRetroFlags = d.DialRetroFlags;
    d.DialSecondPassStart = dial::kDialSecondPassStart;
}

void Paint()
{
    core::Config().DialScaleHalf = dial::DialScaleForArea(1024, 768);
    platform::RecordingSurface screen(QSizeF(1024, 768));
    dial::DialPaintTarget onScreen{screen, false, {}, {}};
    dial::DialPaint(onScreen);
    fuzzing::Check(!screen.ops.isEmpty(), "the dial paints on the screen");
    platform::RecordingSurface paper(QSizeF(4960, 7016), 600);
    dial::DialPaintTarget onPaper{paper, true, {}, {}};
    dial::DialPaint(onPaper);
    fuzzing::Check(!paper.ops.isEmpty(), "the dial prints");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init(true);
    static const bool hooked = [] {
        dial::SetDialWindowHooks({LoadDialWindow, {}});
        return true;
    }();
    (void)hooked;
    const auto* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t optionsSize = end ? static_cast<size_t>(end - data) : size;
    const uint8_t* list = end ? end + 1 : data + size;
    const size_t listSize = end ? size - optionsSize - 1 : 0;
    fuzzing::WriteInput(QStringLiteral("OPTIONS.OPT"), data, optionsSize);
    fuzzing::WriteInput(QStringLiteral("OPTIONS_90.OPT"), list, listSize);
    fuzzing::WriteInput(dial::PlanetListFileName(1), list, listSize);

    core::ResetConfig();
    dial::ResetDialState();
    wheels::ResetWheelState();
    SetChart();
    core::LoadOptions();
    core::LoadDialPlanetList();
    core::SetInputSnapshotProvider(Moments);
    if (dial::ComputeDialPositions()) {
        dial::ShowNatalDial();
        Paint();
        dial::ShowDualDial();
        Paint();
    }
    dial::ShowSingleTestDial();
    if (dial::Dial().DialTestMode == 1) {
        Paint();
        dial::ShowDualTestDial();
        Paint();
    }
    core::SetInputSnapshotProvider(nullptr);
    return 0;
}
