#pragma once
// The chart wheels' shared state: what the wheel set-ups copy in and the
// ring arrays that start-up sizes.
#include <QStringList>
#include <vector>

namespace wheels {

struct WheelState {
    QStringList WheelHeader1 = QStringList(8, QString());   // lines 1..7
    QStringList WheelHeader2 = QStringList(8, QString());
    QString OuterHouseText;
    int WheelChartCount = 1;
    int WheelDual = 0;
    int WheelDrawingOuter = 1;
    int WheelTestMode = 0;
    int DualWheelSwitched = 0;

    // Ring arrays, sized at start-up (0 to 32 or 0 to 16)
    std::vector<double> OuterLongitude = std::vector<double>(33, 0.0);
    std::vector<double> OuterAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> InnerAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> RingAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> SavedOuterLongitude = std::vector<double>(17, 0.0);
};

WheelState& Wheel();
void ResetWheelState();

} // namespace wheels
