/*
 * Holds the one WheelState that the set-ups, the window and the paint share, and registers the
 * hooks through which core resets parts of it at its own moments.
 */
#include "wheels/WheelState.h"

#include "core/CoreState.h"
#include "core/StateHooks.h"

namespace wheels {

WheelState& Wheel()
{
    static WheelState s;
    return s;
}

// Assigns into the same object, so references obtained from Wheel() stay valid; the random source
// is seeded anew.
void ResetWheelState()
{
    Wheel() = WheelState{};
}

void RegisterStateHooks()
{
    using core::StateHook;
    const QString owner = QStringLiteral("wheels");
    core::AddStateHook(StateHook::StartupFlags, owner, [] { Wheel().WheelTestMode = 0; });
    // Sizes and zeroes the arrays in one step; 33 elements make indexes 0 to 32 usable.
    core::AddStateHook(StateHook::SharedArrays, owner, [] {
        WheelState& w = Wheel();
        for (std::vector<double>* a : {&w.OuterLongitude, &w.OuterAttachAngle, &w.InnerAttachAngle, &w.RingAttachAngle})
            a->assign(33, 0.0);
        w.SavedOuterLongitude.assign(core::kPointArraySize, 0.0);
    });
    core::AddStateHook(StateHook::ChartRequest, owner, [] {
        WheelState& w = Wheel();
        w.WheelHeader1 = QStringList(8, QString());
        w.WheelHeader2 = QStringList(8, QString());
        w.DualWheelSwitched = 0;
    });
    core::AddStateHook(StateHook::NatalChartComputed, owner,
                       [] { Wheel().OuterHouseText = core::State().NatalHouseText; });
    core::AddStateHook(StateHook::NoSecondPerson, owner, [] { Wheel().DualWheelSwitched = 0; });
}

} // namespace wheels
