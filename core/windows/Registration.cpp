#include "core/windows/Registration.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
}

} // namespace core
