/*
 * Gathers the registration calls of the core, pages, wheels, cosmodynes, reports and dial
 * namespaces into one function that makes them in a fixed order.
 */
#include "core/windows/Registration.h"
#include "pages/Synastry.h"
#include "pages/DataMenu.h"
#include "pages/windows/RegisterDataWindow.h"

#include "core/ChartRequest.h"
#include "core/windows/InputD1.h"
#include "core/windows/Names.h"
#include "core/windows/AtlasFilesEditors.h"

#include "core/windows/Kestrune.h"

#include "cosmodynes/Registration.h"
#include "dial/Registration.h"
#include "reports/Registration.h"
#include "wheels/Registration.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
    pages::RegisterDataWindowAndServices();
    RegisterInputWindows();
    // This one call covers the names, city and time-zone lists with their services, so none of
    // them needs a line of its own.
    RegisterNameAndPlaceLists();
    RegisterAtlasSelectorAndEditors();
    RegisterChartRequestServices();
    RegisterMainWindows();
    pages::RegisterPositionAndAspectPages();
    pages::RegisterSynastryAndCosmicStateServices();
    wheels::RegisterWheelWindowsAndServices();
    cosmodynes::RegisterCosmodynesServices();
    reports::RegisterReportWindowsAndServices();
    dial::RegisterDialWindowsAndServices();
}

} // namespace core
