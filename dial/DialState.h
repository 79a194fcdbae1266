#pragma once
// The 90-degree dial's shared state that start-up sizes and clears.
#include <vector>

namespace dial {

struct DialState {
    std::vector<double> DialOuterLongitude = std::vector<double>(33, 0.0);
    std::vector<double> DialAttachAngle = std::vector<double>(33, 0.0);
    int DialTestMode = 0;
};

DialState& Dial();
void ResetDialState();

} // namespace dial
