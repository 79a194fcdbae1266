#include "dial/Registration.h"

namespace dial {

void RegisterDialWindowsAndServices()
{
}

} // namespace dial
