#include "wheels/Registration.h"

#include "wheels/windows/KestLine.h"

namespace wheels {

void RegisterWheelWindowsAndServices()
{
    RegisterSynastryLinesWindow();
}

} // namespace wheels
