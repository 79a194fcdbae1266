#pragma once
// The dial's data: the point list of a set-up with its symbol codes and
// legend, one ephemeris run per entry for the natal and the diurnal
// moment, the reduction below 90 degrees, the pseudo-cusps and
// pseudo-houses, the header blocks, and the set-ups that the Wheels menu
// and the dial window's list menu run before the dial window opens anew.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace dial {

// What the set-ups need of the windows; the registration fills it in, and
// without it the set-ups only prepare the data.
struct DialWindowHooks {
    std::function<void()> ReopenDialWindow;      // unload wheels_90 if open, then load and show it
    std::function<void()> UnloadSymbolsWindow;   // unload display_symbols if open
};
void SetDialWindowHooks(DialWindowHooks hooks);

// An entry of the point list: the body number (the number before the first
// blank, rounded to an integer with halves to even; 0 when there is no
// blank) and the legend name (the text after that blank, blanks kept; the
// whole entry when there is none).
struct DialEntry {
    int body = 0;
    QString name;
};
DialEntry ParseDialEntry(const QString& entry);
// The body number alone, as ParseDialEntry gives it.
int DialEntryBody(const QString& entry);
// The printed legend's name: the entry from its 7th character, trimmed.
QString PrintedLegendName(const QString& entry);

// A longitude reduced below 90 (90, 180 and 270 give 0). Any finite value
// ends in 0 to below 90; a value that is not finite gives 0.
double ReduceBelow90(double longitude);

// The hour of the 24-hour clock from the hour box's number and the A.M.
// button: A.M. 12 is 0, P.M. adds 12 unless the whole part is 12.
double DialClockHour(double hourBox, bool am);

// The symbol codes and the short legend of the list in use.
void BuildDialSymbols();
// The long legend with the full longitude of each entry (chart 1 or 2),
// as the symbols window's menus build it; also kept in DialLegendText.
QString BuildLongDialLegend(const std::vector<double>& longitudes);
// The legend turned into what a text box in SymbolControlFont shows: each
// line's leading symbol code through the glyph map, the rest as it stands.
QString LegendDisplayText(const QString& legend);

void SetDialPseudoCusps();
void AssignDialHouses();
// One ephemeris run over the list in use for the Calc moment; returns the
// entries the ephemeris could not give (their values stay as returned).
QStringList CalcDialListPositions();
// Sizes the arrays, builds codes and legend and computes both moments from
// the point list of the options. false (after a "Warning!" box) when the
// list is empty; nothing is changed then.
bool ComputeDialPositions();
void BuildNatalDialHeader();
void ShowNatalDial();
void ShowDualDial();
// The test dials' list: planet_list1.txt read into the dial state (no file
// is written). false (after a "Warning!" box naming the file) when it is
// missing, unreadable or empty; nothing is changed then.
bool LoadFullDialList();
void ShowSingleTestDial();
void ShowDualTestDial();
// The list menu: copies planet_list<n>.txt over OPTIONS_90.OPT, re-reads
// it and opens the same kind of dial. A list that is missing, unreadable or
// empty is named in a "Warning!" box and nothing changes.
void UseDialPlanetList(int n);

// The main window's dial items.
void mnuWheels_90_natal_Click();
void mnuWheels_90_natal_transit_Click();
void mnuWheelsTest90d_SingleWheel_Click();
void mnuWheelsTest90d_DualWheel_Click();

// "planet_list" + n + ".txt"
QString PlanetListFileName(int n);
// Non-empty lines of a list file; nullopt-like: ok false when it cannot be
// read, *error says why.
QStringList ReadPlanetListFile(const QString& fileName, bool* ok, QString* error);

} // namespace dial
