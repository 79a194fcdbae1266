#include "core/windows/Registration.h"
#include "pages/windows/RegisterDataWindow.h"

#include "core/ChartRequest.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
    pages::RegisterDataWindowAndServices();
    RegisterChartRequestServices();
}

} // namespace core
