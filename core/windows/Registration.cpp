#include "core/windows/Registration.h"

#include "core/windows/Kestrune.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
    RegisterMainWindows();
}

} // namespace core
