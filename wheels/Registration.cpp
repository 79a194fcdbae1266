#include "wheels/Registration.h"

namespace wheels {

void RegisterWheelWindowsAndServices()
{
}

} // namespace wheels
