#pragma once
// Shared pieces of the legibility tables: charts typed into the input
// windows of a started program, and where the pictures go.
#include "common/KestruneTestSupport.h"

#include <QString>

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

} // namespace legibility_test
