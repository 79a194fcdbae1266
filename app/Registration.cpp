/*
 * Gathers the subsystems' registration calls into two plain sequences, one for the state hooks
 * alone and one for the whole program, which runs the first before any window or service is
 * registered. Neither passes on a result, so a caller learns nothing here of a registration that
 * failed.
 */
#include "app/Registration.h"

#include "core/ChartRequest.h"
#include "core/windows/AtlasFilesEditors.h"
#include "core/windows/InputD1.h"
#include "core/windows/Kestrune.h"
#include "core/windows/Names.h"
#include "cosmodynes/Registration.h"
#include "dial/DialState.h"
#include "dial/Registration.h"
#include "pages/DataMenu.h"
#include "pages/PageState.h"
#include "pages/Synastry.h"
#include "pages/windows/RegisterDataWindow.h"
#include "reports/Registration.h"
#include "wheels/Registration.h"
#include "wheels/WheelState.h"

namespace app {

// Callable without the windows: the chart request benchmark runs only this, so that a request
// still clears the wheel's state.
void RegisterStateHooks()
{
    pages::RegisterStateHooks();
    wheels::RegisterStateHooks();
    dial::RegisterStateHooks();
}

void RegisterAllWindowsAndServices()
{
    RegisterStateHooks();
    // Each subsystem adds its own registration call here.
    pages::RegisterDataWindowAndServices();
    core::RegisterInputWindows();
    // Must also work without the calls above it, since the names and cities benchmark makes this
    // call alone before showing those windows.
    core::RegisterNameAndPlaceLists();
    core::RegisterAtlasSelectorAndEditors();
    core::RegisterChartRequestServices();
    core::RegisterMainWindows();
    pages::RegisterPositionAndAspectPages();
    pages::RegisterSynastryAndCosmicStateServices();
    wheels::RegisterWheelWindowsAndServices();
    cosmodynes::RegisterCosmodynesServices();
    reports::RegisterReportWindowsAndServices();
    dial::RegisterDialWindowsAndServices();
}

} // namespace app
