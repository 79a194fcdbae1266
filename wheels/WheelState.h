#pragma once
#include "core/CoreState.h"
// The chart wheels' shared state: what the wheel set-ups copy in, what the
// wheel window copies from them when it loads, the flags of one paint and
// the ring arrays that start-up sizes. The wheel's scale (WheelScaleHalf),
// its chart style and its placement live in core::Config().
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <array>
#include <random>
#include <vector>

namespace wheels {

// Cusp arrays keep the chart core's layout: elements 1..12 MC first.
using WheelCuspArray = std::array<double, 14>;

// A glyph column as the last paint with real ink wrote it (device pixels):
// what the legibility checks and a reader of the drawing go by.
struct DrawnColumn {
    bool innerRing = false;
    int point = 0;
    int house = 0;            // the house the layout gives the point
    double longitude = 0;
    double ownAngle = 0;      // the point's own degree on its ring
    QList<QRectF> ink;        // each text of the column, the glyph first
    bool leader = false;      // a leader line from its own degree
    QList<QPointF> leaderLine;
    // False where its house had no room for it even in the smallest text:
    // it stands in its house all the same, written tight at the floor.
    bool fits = true;
    // Its house's columns were written with paired digits (see
    // ColumnInput::pairedDigits): the house had no room for them otherwise.
    bool pairedDigits = false;
};

struct WheelState {
    QStringList WheelHeader1 = QStringList(8, QString());   // lines 1..7
    QStringList WheelHeader2 = QStringList(8, QString());
    QString OuterHouseText;
    int WheelChartCount = 1;
    int WheelDual = 0;
    int WheelDrawingOuter = 1;
    int WheelTestMode = 0;
    int DualWheelSwitched = 0;

    // Chart 1 as the window copied it when it loaded (the drawing steps
    // read only these copies).
    WheelCuspArray WheelCusps{};
    QString OuterRetroFlags;

    // The window's life and the target of the paint in progress.
    int FormLoading = 0;          // 1 while the load places the window
    int WheelFullPagePrint = 0;   // 1 while the paint goes to a full printed page
    int HalfPagePrint = 0;        // 1 while the window is painted for a half-page print

    // The check marks of the Options menu ("3 Degree Orbs for Wheel Aspect
    // Lines", "Display sextiles"); both clear whenever the window opens.
    int OptionAspectLinesChecked = 0;
    int OptionDisplaySextilesChecked = 0;

    // Set by each paint for the glyph columns.
    int GlyphStepX = 0;
    int GlyphStepY = 0;
    int DigitStepX = 0;
    int DigitStepY = 0;

    // MeasureHouseSizes: the cusps of the paint and each house's arc, by
    // cusp element (1..12, MC first).
    WheelCuspArray DrawCusps{};
    WheelCuspArray DrawHouseSize{};

    // Ring arrays, sized at start-up (0 to 32 or 0 to 16)
    std::vector<double> OuterLongitude = std::vector<double>(33, 0.0);
    std::vector<double> OuterAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> InnerAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> RingAttachAngle = std::vector<double>(33, 0.0);
    std::vector<double> SavedOuterLongitude = std::vector<double>(17, 0.0);

    // The random source of the test wheels (seeded when the state is made;
    // tests seed it themselves).
    std::mt19937 RandomSource{std::random_device{}()};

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
    double FrameSliceAngle = 0;
    // Whether each point got a column in the last layout of its ring
    // (points 0..32, like the attach angles); aspect lines skip the others.
    std::vector<int> RingPlaced = std::vector<int>(33, 0);
    // Which points of the two charts the ephemeris gave (copied with them).
    core::PointKnownFlags OuterKnown = core::AllPointsKnown();
    core::PointKnownFlags InnerKnown = core::AllPointsKnown();
    std::vector<int> OuterPlaced = std::vector<int>(33, 0);
    std::vector<int> InnerPlaced = std::vector<int>(33, 0);
    // Chart 2 of a dual wheel as the window copied it when it loaded (the
    // 90-degree dial overwrites the chart core's InnerLongitude).
    std::vector<double> WheelInnerLongitude = std::vector<double>(17, 0.0);
    QString WheelInnerRetroFlags;
    // The columns of the last paint on a surface that knows its ink.
    std::vector<DrawnColumn> DrawnColumns;
    // --- end of ring layout block ----------------------------------------
};

WheelState& Wheel();
void ResetWheelState();

// Adds the wheels' hooks to core's moments (core/StateHooks.h): start-up
// clears the test mode and sizes the rings' arrays; a chart request empties
// both headers and clears the dual-wheel switch, and takes the natal house
// text for the outer ring; the switch is cleared too when the diurnal chart
// is the transit chart again.
void RegisterStateHooks();

} // namespace wheels
