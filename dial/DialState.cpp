#include "dial/DialState.h"

namespace dial {

DialState& Dial()
{
    static DialState s;
    return s;
}

void ResetDialState()
{
    Dial() = DialState{};
}

} // namespace dial
