// The dial's user-editable files together: OPTIONS.OPT (sizes, colours,
// fonts, slots per house, places of the headers and the legend) and
// OPTIONS_90.OPT (the point list), the input split at its first NUL byte;
// the list part also serves as planet_list1.txt, the test dials' list.
// Any bytes load; on the charts of a fixed birth and diurnal moment
// (computed once) the list's positions compute; the natal, dual and test
// dials paint on the screen and on paper without harm.
#include "common/ExampleBirthData.h"
#include "FuzzSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "core/ChartRequest.h"
#include "core/Startup.h"
#include "core/StateHooks.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "dial/DialRings.h"
#include "dial/DialState.h"
#include "platform/MessageBox.h"
#include "platform/RecordingSurface.h"
#include "wheels/WheelState.h"

#include <cstring>

namespace {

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

// The recording surface's text metrics; the drawing only counted, so that
// a long list draws quickly.
class CountingSurface : public platform::RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    long long drawn = 0;

protected:
    void DoClear(const QColor&) override { ++drawn; }
    void DoLine(double, double, double, double, const QColor&) override { ++drawn; }
    void DoBox(double, double, double, double, const QColor&, bool) override { ++drawn; }
    void DoCircle(double, double, double, const QColor&) override { ++drawn; }
    void DoArc(double, double, double, double, double, const QColor&, bool) override { ++drawn; }
    void DoText(double, double, const QString&) override { ++drawn; }
};

void Paint(bool paper)
{
    if (!paper) {
        core::Config().DialScaleHalf = dial::DialScaleForArea(1024, 768);
        CountingSurface screen(QSizeF(1024, 768));
        dial::DialPaintTarget onScreen{screen, false, {}, {}};
        dial::DialPaint(onScreen);
        fuzzing::Check(screen.drawn > 0, "the dial paints on the screen");
        return;
    }
    CountingSurface sheet(QSizeF(4960, 7016), 600);
    dial::DialPaintTarget onPaper{sheet, true, {}, {}};
    dial::DialPaint(onPaper);
    fuzzing::Check(sheet.drawn > 0, "the dial prints");
}

// The charts of the fixed birth and diurnal moment, computed once: the
// dial computes its own positions from the list and the input boxes, and
// what it draws depends on the options and the list alone.
const core::CoreState& ChartsOnce()
{
    static const core::CoreState charts = [] {
        const QString appPath = core::State().AppPath;
        core::ResetConfig();
        core::ResetState();
        core::State().AppPath = appPath;
        core::PrepareSharedState(appPath, 0);
        core::SetInputSnapshotProvider(testing_support::ExampleChartInputs);
        core::ComputeCharts();
        core::SetInputSnapshotProvider(nullptr);
        return core::State();
    }();
    return charts;
}

// The options, the dial's and the wheels' state as at start-up, on the
// fixed charts.
void FreshState(const core::CoreState& charts)
{
    core::ResetConfig();
    dial::ResetDialState();
    wheels::ResetWheelState();
    core::State() = charts;
    core::RunStateHooks(core::StateHook::SharedArrays);   // the wheels' and the dial's arrays, as at start-up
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
    // The ephemeris files stay open from input to input, as they do within
    // one user action: the folder and the files never change here, and
    // opening them again for every input cost more than the positions.
    static const core::EphemerisFilesKept filesKept;
    const core::CoreState& charts = ChartsOnce();
    const auto* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t optionsSize = end ? static_cast<size_t>(end - data) : size;
    const uint8_t* list = end ? end + 1 : data + size;
    const size_t listSize = end ? size - optionsSize - 1 : 0;
    // By the input's length: the computed dials or the test dials, the
    // single one shown and painted, or the single and then the dual shown
    // as the program does and the dual painted, on the screen or on paper.
    // Every pairing is searched, with one paint per input where two would
    // halve the inputs searched.
    const bool testDials = size % 2 == 1;
    const bool paper = size / 2 % 2 == 1;
    const bool paintDual = size / 4 % 2 == 1;
    fuzzing::WriteInput(QStringLiteral("OPTIONS.OPT"), data, optionsSize);
    fuzzing::WriteInput(QStringLiteral("OPTIONS_90.OPT"), list, listSize);
    if (testDials)
        fuzzing::WriteInput(dial::PlanetListFileName(1), list, listSize);

    // The messages of this input alone: kept from input to input they
    // would grow without end, and every input would then look to the
    // leak check like one that keeps memory.
    platform::MessageCapture boxes;
    // Each input leaves the state fresh for the next (below).
    static const bool fresh = [&] {
        FreshState(charts);
        return true;
    }();
    (void)fresh;
    core::LoadOptions();
    core::LoadDialPlanetList();
    fuzzing::Check(core::Config().DialPointCount <= core::kDialMaxPoints, "the list holds what the dial places");
    core::SetInputSnapshotProvider(testing_support::ExampleChartInputs);
    if (!testDials) {
        if (dial::ComputeDialPositions()) {
            dial::ShowNatalDial();
            if (paintDual)
                dial::ShowDualDial();
            Paint(paper);
        }
    } else {
        dial::ShowSingleTestDial();
        if (dial::Dial().DialTestMode == 1) {
            if (paintDual)
                dial::ShowDualTestDial();
            Paint(paper);
        }
    }
    core::SetInputSnapshotProvider(nullptr);
    // libFuzzer looks for leaks in every input that ends with more
    // allocations than it freed: the options, the list and the dials'
    // arrays of this input go with it. Left to the next input's reset,
    // every input that kept more of them than the one before ran twice
    // more (once again and once with the leak check), a fifth of the time
    // searched.
    FreshState(charts);
    return 0;
}
