#pragma once
// The chart wheels' shared state: what the wheel set-ups copy in, what the
// wheel window copies from them when it loads, the flags of one paint and
// the ring arrays that start-up sizes. The wheel's scale (WheelScaleHalf),
// its chart style and its placement live in core::Config().
#include <QStringList>
#include <array>
#include <random>
#include <vector>

namespace wheels {

// Cusp arrays keep the chart core's layout: elements 1..12 MC first.
using WheelCuspArray = std::array<double, 14>;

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
};

WheelState& Wheel();
void ResetWheelState();

} // namespace wheels
