/*
 * Makes the dial reachable by name and by hook: two forms are registered as windows, four menu
 * handlers as services under string keys, and a pair of callbacks opens or unloads those windows.
 */
#include "dial/Registration.h"

#include "dial/DialData.h"
#include "dial/windows/display_symbols.h"
#include "dial/windows/wheels_90.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QWidget>

namespace dial {

void RegisterDialWindowsAndServices()
{
    platform::RegisterForm<wheels_90>();
    platform::RegisterForm<display_symbols>();
    // The hooks go by position: the first reopens the dial window, the second only unloads the
    // symbols window.
    SetDialWindowHooks({
        [] {
            platform::Unload(QStringLiteral("wheels_90"));
            // Fetched after the unload, so no pointer from before it is used; null skips the
            // showing.
            if (QWidget* w = platform::Window(QStringLiteral("wheels_90"))) {
                w->show();
                w->raise();
                w->activateWindow();
            }
        },
        [] { platform::Unload(QStringLiteral("display_symbols")); },
    });
    platform::RegisterService(QStringLiteral("Kestrune.mnuWheels_90_natal_Click"), mnuWheels_90_natal_Click);
    platform::RegisterService(QStringLiteral("Kestrune.mnuWheels_90_natal_transit_Click"),
                              mnuWheels_90_natal_transit_Click);
    platform::RegisterService(QStringLiteral("Kestrune.mnuWheelsTest90d_SingleWheel_Click"),
                              mnuWheelsTest90d_SingleWheel_Click);
    platform::RegisterService(QStringLiteral("Kestrune.mnuWheelsTest90d_DualWheel_Click"),
                              mnuWheelsTest90d_DualWheel_Click);
}

} // namespace dial
