#pragma once
// The dial's paint pipeline on the screen and on the printer: clear, scale,
// colours, frame, house numbers, house sizes, the ring steps (DialRings.h),
// the header blocks and, on paper, the numbered legend; and the pointer's
// turning and its three orb sectors.
#include "dial/DialDrawn.h"
#include "platform/InkBoard.h"
#include "platform/Surface.h"
#include "wheels/HeaderRoom.h"

#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace dial {

// The edges of the target the header blocks and the legend are placed
// against, in the dial's logical units (y up, so Height is negative).
struct DialPageFrame {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a paint has written so far is kept on a platform::InkBoard: the
// boxes every text's ink covers on the device (each column's numbers with
// the air they keep), the frame's inner circles, which text keeps off, and
// the lines of the frame. A surface that does not know ink (a recording)
// leaves the board empty, and everything stands where it is written.
//
// Writes a text at (x, y); a board living on the surface takes its ink.
void DialPrintTaken(platform::Surface& s, double x, double y, const QString& text);

struct DialRingWork;
struct DialRingWorkEnd {
    void operator()(DialRingWork* work) const;
};

struct DialPaintTarget {
    platform::Surface& surface;
    // The printer path (a full-page print) instead of the screen path.
    bool printer = false;
    // The ring layout names the list in the window's caption.
    std::function<void(const QString&)> setCaption;
    // Set by the pipeline's scale step.
    DialPageFrame frame;
    // Set up by the pipeline after its scale step.
    std::unique_ptr<platform::InkBoard> ink{};
    // How many texts stood on the board when the header lines were put on
    // it (-1: not yet): the header lines' room is measured on these.
    int headerBoardTexts = -1;
    // What the paint drew, for whoever looks at the drawing after it.
    DialDrawnRecord drawn{};
    // The ring steps' working state, from the first of them to the paint's
    // end (DialRings.cpp).
    std::unique_ptr<DialRingWork, DialRingWorkEnd> rings{};
};

// Screen text sizes follow the drawing's scale: an option's size holds from
// the scale the options were tuned for (1024 x 768 pixels showing 600 x 450
// units) up, and shrinks with the drawing below it, never under the legible
// floor of 7 points nor above the option's own size. The scale step sets
// the factor (1 on paper, where the options' sizes hold).
constexpr double kDialTunedPixelsPerUnit = 1024.0 / 600.0;
constexpr double kDialScreenFloorPoints = 7.0;
// The least a text of the window's picture comes out at on a printed page.
constexpr double kDialPaperFloorPoints = 6.0;
double DialTextSize(double optionPoints);
double DialTextScale();
void SetDialTextScale(double factor);
// The smallest half-extent of the screen scale that keeps the rim's side
// labels inside a drawing area of this width in pixels.
// With the area's height too, the half-extent also keeps the numerals
// above and below the rim, clear of it, inside the area.
double DialLabelFitScale(platform::Surface& s, double widthPixels, double heightPixels = 0);
// The half-extent the last screen scale step drew with: DialScaleHalf, or
// more where the rim's labels needed it (the pointer's arms follow it).
double DialDrawnScaleHalf();

// Half-extent S of the screen scale for a drawing area of this many pixels:
// 244 when it is taller than wide, else 225 / |h / w| (halves to even).
int DialScaleForArea(double widthPixels, double heightPixels);

// The whole pipeline. The screen path draws with S = DialScaleHalf; the
// printer path sets DialScaleHalf to 265 first. newPage (paper only) ends
// the page and starts the next, for a legend that does not fit below the
// dial (false when no page could be started).
void DialPaint(DialPaintTarget& target, const std::function<bool()>& newPage = {});

// Step 2: the logical scale (origin at the dial's centre, y up). On paper
// the units stay square: the dial keeps the top of the page and its
// width, and the page runs on below it.
void SetDialScale(DialPaintTarget& target);

// Frames, house numbers and house sizes.
void DialDrawDualFrame(platform::Surface& s);
void DialPrintDualFrame(platform::Surface& s);
void DialDrawSingleFrame(platform::Surface& s);
void DialPrintSingleFrame(platform::Surface& s);
void DialDrawHouseNumbers(platform::Surface& s);
void DialPrintHouseNumbers(platform::Surface& s);
void DialMeasureHouseSizes();

// Header blocks and the printed legend. Each header line (and on paper
// each line of PERSONAL.NAM) is cut to its room: it ends short of the
// dial's rim, of the frame's right edge and of the first boardTexts texts
// of the board (the scale labels round the rim, written before the header
// lines are put on the board; all of them for -1).
wheels::TextRoom DialHeaderRoom(platform::Surface& s, const DialPageFrame& f, bool printer,
                                const platform::InkBoard* board, int boardTexts = -1);
void DialDrawChartHeaders(platform::Surface& s, const DialPageFrame& f, const platform::InkBoard* board = nullptr,
                          int boardTexts = -1);
void DialPrintChartHeaders(platform::Surface& s, const DialPageFrame& f, const platform::InkBoard* board = nullptr,
                           int boardTexts = -1);
// The legend keeps its written columns while they fit across the page;
// the columns that do not continue below them, and on the next page
// (newPage) when the page is full, so that no entry is dropped.
void DialPrintNumberedLegend(platform::Surface& s, const DialPageFrame& f,
                             const std::function<bool()>& newPage = {});

// --- The pointer ---
// Screen y of the arms and ticks is multiplied by this.
constexpr double kDialScreenSquash = 0.9825;
constexpr double kDialPrinterSquash = 0.9625;
constexpr double kDialRadius = 217;
// The dual dial's inner circle: the outer ring's entries stand outside it,
// the inner ring's inside.
constexpr double kDialInnerRingRadius = 138;

// The pointer keys (key codes 37 Left, 38 Up, 39 Right, 40 Down): turns or
// resets the three arms; true when the arms and sectors are to be shown.
// Angles stay within 0 to 359 whatever the step.
bool DialPointerKey(int key);
// The orb as the sectors use it: within 1 to 179.
int DialEffectiveOrb(int orb);

struct DialPointerSector {
    int start = 0;   // screen degrees, drawn counter-clockwise to end
    int end = 0;
};
std::array<DialPointerSector, 3> DialPointerSectors(int angle1, int orb);
// The three sectors in merge-not-pen yellow over what is drawn.
void DrawDialPointerSectors(platform::Surface& s);
// The end point of an arm at a screen angle.
QPointF DialArmEnd(int angle);

} // namespace dial
