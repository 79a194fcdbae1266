#pragma once
// The chart wheels' shared state: what the wheel set-ups copy in and the
// ring arrays that start-up sizes.
#include <QStringList>
#include <array>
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

    // --- Ring layout, glyph columns and cusp labels ---------------------
    // Shared with the 90-degree dial, which writes each of them before it
    // reads it. Ring tables: house 1..12 (element 0 unused), 15-degree
    // sectors 1..25.
    std::array<int, 121> CuspLabelSpots{};        // 0..119 set, 120 never
    std::array<int, 13> OuterSectorStart{};
    std::array<int, 13> InnerSectorStart{};
    std::array<int, 13> RingSectorStart{};
    std::array<int, 26> OuterRadiusTable{};
    std::array<int, 26> InnerRadiusTable{};
    std::array<int, 26> RingRadiusTable{};
    std::array<double, 13> HouseBodyCount{};
    std::array<int, 201> SlotTaken{};             // the first 12 x SlotsPerHouse are the ring
    int SlotsPerHouse = 0;
    int HouseOrdinal = 0;
    int TrialSlot = 0;
    double SlotWidth = 0;
    double LayoutHouse = 0;
    double LayoutSlot = 0;
    double CuspOffset = 0;
    double GlyphAngle = 0;
    double GlyphRadius = 0;
    double TextCursorX = 0;
    double TextCursorY = 0;
    double NumberToPrint = 0;
    double CuspLabelAngle = 0;
    int GlyphStepX = 0;
    int GlyphStepY = 0;
    int DigitStepX = 0;
    int DigitStepY = 0;
    // Whether each point got a column in the last layout of its ring
    // (points 0..32, like the attach angles); aspect lines skip the others.
    std::vector<int> RingPlaced = std::vector<int>(33, 0);
    std::vector<int> OuterPlaced = std::vector<int>(33, 0);
    std::vector<int> InnerPlaced = std::vector<int>(33, 0);
    // --- end of ring layout block ----------------------------------------
};

WheelState& Wheel();
void ResetWheelState();

} // namespace wheels
