#pragma once
// The hourglass pointer while long work runs.
namespace platform {

void ShowBusyPointer();
void RestorePointer();
bool BusyPointerShown();

class BusyPointer {
public:
    BusyPointer() { ShowBusyPointer(); }
    ~BusyPointer() { RestorePointer(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace platform
