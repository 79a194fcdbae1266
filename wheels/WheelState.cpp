#include "wheels/WheelState.h"

namespace wheels {

WheelState& Wheel()
{
    static WheelState s;
    return s;
}

void ResetWheelState()
{
    Wheel() = WheelState{};
}

} // namespace wheels
