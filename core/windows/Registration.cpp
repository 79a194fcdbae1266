#include "core/windows/Registration.h"

#include "core/windows/InputD1.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
    RegisterInputWindows();
}

} // namespace core
