#include "core/windows/Registration.h"

#include "core/windows/AtlasFilesEditors.h"

namespace core {

void RegisterAllWindowsAndServices()
{
    // Each subsystem adds its own registration call here.
    RegisterAtlasSelectorAndEditors();
}

} // namespace core
