// The subsystems' hooks into the chart core's moments, as the program adds
// them (the test programs add them at their start, as main() does).
#include "app/Registration.h"
#include "common/TestSupport.h"
#include "core/ChartRequest.h"
#include "core/CoreState.h"
#include "core/StateHooks.h"
#include "core/Startup.h"
#include "dial/DialState.h"
#include "pages/PageState.h"
#include "wheels/WheelState.h"

#include <gtest/gtest.h>

using core::StateHook;

TEST(StateHooks, EachSubsystemHasOneHookPerMomentInLayerOrderHoweverOftenItRegisters)
{
    // Whole-program tests register everything once per test (and the test
    // program once at its start): the hooks must neither pile up nor change
    // their order.
    app::RegisterStateHooks();
    app::RegisterStateHooks();
    // QStringList compares element by element in order, so these expectations catch a missing
    // owner, one listed twice and two that have swapped places.
    const QStringList all = {"pages", "wheels", "dial"};
    EXPECT_EQ(core::StateHookOwners(StateHook::StartupFlags), all);
    EXPECT_EQ(core::StateHookOwners(StateHook::SharedArrays), QStringList({"wheels", "dial"}));
    EXPECT_EQ(core::StateHookOwners(StateHook::NewInput), QStringList{"pages"});
    EXPECT_EQ(core::StateHookOwners(StateHook::InputMenu), QStringList{"pages"});
    for (StateHook h : {StateHook::ChartRequest, StateHook::NatalChartComputed, StateHook::NoSecondPerson})
        EXPECT_EQ(core::StateHookOwners(h), QStringList{"wheels"});
}

TEST(StateHooks, StartUpClearsAndSizesWhatThePagesWheelsAndDialKeep)
{
    testing_support::ResetAllState();
    // Non-zero values are planted in the pages, the wheels, the dial and the core, so a zero found
    // afterwards shows that ClearStartupFlags reached that one.
    pages::Page().DataLineCount = 5;
    pages::Page().MoreMenuShown = 1;
    wheels::Wheel().WheelTestMode = 1;
    dial::Dial().DialTestMode = 1;
    core::State().UpdateMode = 1;
    core::ClearStartupFlags();
    EXPECT_EQ(pages::Page().DataLineCount, 0);
    EXPECT_EQ(pages::Page().MoreMenuShown, 0);
    EXPECT_EQ(wheels::Wheel().WheelTestMode, 0);
    EXPECT_EQ(dial::Dial().DialTestMode, 0);
    EXPECT_EQ(core::State().UpdateMode, 0);

    // The planted arrays have the wrong length and hold 1.0. Comparing whole vectors checks length
    // and content together: growing 5 elements to 33 with zeros would still fail, because the
    // first five would keep their 1.0.
    wheels::Wheel().OuterLongitude.assign(5, 1.0);
    wheels::Wheel().SavedOuterLongitude.assign(3, 1.0);
    dial::Dial().DialAttachAngle.assign(2, 1.0);
    core::PrepareSharedState(QStringLiteral("/nonexistent"), 0);
    EXPECT_EQ(wheels::Wheel().OuterLongitude, std::vector<double>(33, 0.0));
    EXPECT_EQ(wheels::Wheel().SavedOuterLongitude, std::vector<double>(core::kPointArraySize, 0.0));
    EXPECT_EQ(dial::Dial().DialAttachAngle, std::vector<double>(33, 0.0));
    // This array is not altered beforehand, so only its length and zeros after the call are
    // checked.
    EXPECT_EQ(dial::Dial().DialOuterLongitude, std::vector<double>(33, 0.0));
}

TEST(StateHooks, ANewInputEmptiesTheDataBuffers)
{
    testing_support::ResetAllState();
    // The lists and their counters are separate fields, so both are filled and both are checked;
    // an emptied list with a counter still at 1 would fail.
    pages::Page().DataLines = QStringList{"old"};
    pages::Page().DataLineCount = 1;
    pages::Page().PageLines = QStringList{"old"};
    pages::Page().PageLineCount = 1;
    // The moment is run directly, without going through the input code.
    core::RunStateHooks(StateHook::NewInput);
    EXPECT_TRUE(pages::Page().DataLines.isEmpty());
    EXPECT_EQ(pages::Page().DataLineCount, 0);
    EXPECT_TRUE(pages::Page().PageLines.isEmpty());
    EXPECT_EQ(pages::Page().PageLineCount, 0);
}
