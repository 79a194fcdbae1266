#pragma once
// Shared pieces of the legibility tables: charts typed into the input
// windows of a started program, and where the pictures go.
#include "common/KestruneTestSupport.h"
#include "wheels/KestLine.h"

#include <QKeyCombination>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace legibility_test {

struct Moment {
    int month = 1, day = 1, year = 2000;
    int hour = 12, minute = 0;
    bool pm = true;
    const char* zone = "0";       // hours west of Greenwich
    int longDeg = 0, longMin = 0;
    bool east = false;
    int latDeg = 0, latMin = 0;
    bool south = false;
};

struct ChartCase {
    const char* key;              // used in picture names
    const char* name;
    Moment natal;
    Moment diurnal;
    const char* houseItem = nullptr;   // a Houses menu item, or none for the options' system
};

// The charts of the tables: the example chart, the 1962 stellium, a polar
// chart in Porphyry houses, and two with a crowded house (the Taurus
// stellium of May 2000 and the Capricorn stellium of January 2020), and two
// whose stelliums straddle a cusp.
const ChartCase* Charts(int* count);

// Types the chart into the input windows, presses OK and, when the case
// names one, chooses its house system (which computes the charts again).
void RequestChart(kestrune_test::MainWindowRun& run, const ChartCase& c);

// build/test-output/legible/, created on first use.
QString PictureDir();

// The chart wheels the tables draw: the single wheel in the American and
// the European style, the dual wheel and the dual wheel switched.
enum class WheelDrawing { American, European, Dual, Switched };
// Sets the wheels up for the drawing from the computed charts, as its
// menu item does.
void SetUpWheelDrawing(WheelDrawing d);
// The wheel window's client area as it opens with no saved placement,
// on a screen of the given available area (none: the test platform's own
// screen, 800 x 600, where the window opens at its smallest).
QSize WheelFirstPlacementClient(std::optional<QRect> screen);

// Unloads the dial window and forgets its placement, so that the next dial
// opens as a new user's first one does.
void ForgetDialPlacement();

// The synastry strips' inputs from the computed charts: the natal chart
// against the diurnal chart as a second person's.
wheels::KestLineInputs SynastryInputs();

// A key pressed on the target, its window shown and active, as a user
// does.
void Press(QWidget* window, QWidget* target, QKeyCombination key);

} // namespace legibility_test
