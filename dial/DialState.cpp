/*
 * Keeps the dial's single shared state and registers the hooks that partly reset it.
 */
#include "dial/DialState.h"

#include "core/StateHooks.h"

namespace dial {

DialState& Dial()
{
    static DialState s;
    return s;
}

void ResetDialState()
{
    // Assigns in place: references from Dial() stay valid, but pointers into its vectors may not.
    Dial() = DialState{};
}

void RegisterStateHooks()
{
    const QString owner = QStringLiteral("dial");
    core::AddStateHook(core::StateHook::StartupFlags, owner, [] { Dial().DialTestMode = 0; });
    core::AddStateHook(core::StateHook::SharedArrays, owner, [] {
        Dial().DialOuterLongitude.assign(33, 0.0);
        Dial().DialAttachAngle.assign(33, 0.0);
    });
}

} // namespace dial
