#pragma once
// One ephemeris run: the planets, nodes, apogee, Chiron, obliquity, house
// cusps and sidereal time of one moment and place into the Work and Calc
// families, through the Swiss Ephemeris; and the later steps the chart
// calculation runs on the Work family (houses of the points, declinations
// of the computed angles).
#include "core/CoreState.h"

#include <QString>
#include <QStringList>

namespace core {

// The folders the ephemeris reads its data files from, as the library's
// path list: the program's "ephems" folder, then the system's data folder,
// each only when it holds an ephemeris file (a "*.se1" file): the library
// would look for every file in an empty folder first, in vain. The program
// folder is left out too when the list cannot name it (a ":" or ";" in it,
// or a list too long for the library); when no folder is left, the list is
// the system's folder, where the swe-basic-data package puts the files.
QString EphemerisPathList(const QString& appPath);
// Hands that list to the library (which closes its open files) and returns
// it. Start-up calls it.
QString SetEphemerisPath(const QString& appPath);
// Makes sure the list of the current AppPath is in use: handed to the
// library when the program folder changed, and when an ephemeris file was
// added to a folder of the path, taken from it or replaced (the library
// then reads the files afresh). The folders are watched, so an unchanged
// one is not listed again; the watch is looked at once in a user action
// (while an EphemerisFilesKept lives), and at every call outside one.
void EnsureEphemerisPath();
// Closes the library's open files; the next run opens them again. It runs
// at the program's exit (arranged when the first path list is handed).
void CloseEphemerisFiles();

// The library's data files stay open from the first run to the program's
// exit, and are closed when the path list changes or one of its files is
// replaced (EnsureEphemerisPath). One of these marks a
// user action (a chart request, a report's days, a dial's positions):
// while one lives, the path list is looked at once and stays as it is, so
// that every run of the action reads the same open files.
class EphemerisFilesKept {
public:
    EphemerisFilesKept();
    ~EphemerisFilesKept();
    EphemerisFilesKept(const EphemerisFilesKept&) = delete;
    EphemerisFilesKept& operator=(const EphemerisFilesKept&) = delete;
    // Whether one lives now.
    static bool Active();
    // The number of the user action that lives now, a new one each time
    // the first keeper begins; 0 while none lives. Answers of the library
    // kept under one number stay good while it is current.
    static int Action();
};

// One run from the Calc inputs (CalcYear, CalcMonth, CalcDay, CalcUtHour,
// CalcMinute, CalcPlaceLatitude, CalcPlaceLongitude), HouseSystem,
// ChartKind (1: the progressed run at ProgJulianDay) and options 15, 16
// and 49. Returns one line for every value the library could not give for
// this moment (the value is left at 0), naming the chart: chartName, or
// when it is empty the name of ChartKind; empty when everything was
// computed. A point that stands on a body the library could not give (its
// own, the node option 49 takes, the Sun or the Moon of the Part of
// Fortune) is marked unknown in WorkKnown.
// tellChiron false: a chart whose Chiron nothing uses (the transit
// interpretations) says nothing when Chiron is unknown.
// houses false: a chart whose cusps nothing uses (the transit report's
// days before its last) leaves the cusps, the ARMC and the sidereal time
// as they were and does not work out the points that stand on them (the
// Ascendant, the MC, a Part of Fortune); nothing is said of the cusps.
QStringList ComputePlanetsAndHouses(const QString& chartName = QString(), bool tellChiron = true,
                                    bool houses = true);

// The name a chart kind goes by in messages: "natal" (0), "progressed"
// (1), "transit" (3).
QString ChartKindName(int chartKind);

// The years for every day of which the library computes the planets, the
// nodes and the lunar apogee (Chiron has a shorter range of its own and is
// told about when it is missing), with the data files it finds now: the
// program's ephems folder, the system's, and its own built-in ephemeris.
// Found by asking the library, once per path list.
struct ComputableYearRange {
    int first = 0;
    int last = 0;
};
ComputableYearRange ComputableYears();
// Whether the library computes the cusps of a house system at a latitude
// (false where it puts Porphyry cusps in their place).
bool HouseSystemComputable(double julianDay, double latitude, const QString& houseSystem);
// The ephemeris file the library found damaged while those years were
// asked for ("" when none), and the message that names it.
QString DamagedEphemerisFile();
QString DamagedEphemerisText(const QString& path);

// The sidereal time text of an ARMC in degrees: "07h 05m 12s", every part
// truncated.
QString FormatSiderealTime(double armc);

// WorkHouseText from WorkLongitude and WorkCusps.
void AssignPlanetHouses();

// The house of a longitude by the chart's rule: the house whose arc (from
// its cusp up to, not including, the next cusp) holds L + 1/36000, reduced
// below 360. Cusps in cusp order (element 1 the MC's). CuspElementHolding
// gives the cusp element of that house, HouseHolding the house number
// (1 the first house); both give 0 when no arc holds it.
int CuspElementHolding(double longitude, const CuspArray& cusps);
int HouseHolding(double longitude, const CuspArray& cusps);

// WorkDeclination of points 13, 14 and 15 from their longitudes and
// CalcObliquity, as points on the ecliptic.
void ComputeAngleDeclinations();

// The latitude (degrees) of a point given in rectangular coordinates.
double ConvertRectangularToPolar(double x, double y, double z);

// Shows the one "Warning!" box for the lines a chart request or a report
// run collected from its ephemeris runs; nothing when there are none.
void ShowEphemerisWarning(const QStringList& lines);

// While one lives, ShowEphemerisWarning shows nothing and keeps the lines
// here instead, so that a run made inside another (the day's transit
// listing inside a chart request) is told in the outer run's one box.
class EphemerisWarningHold {
public:
    EphemerisWarningHold();
    ~EphemerisWarningHold();
    EphemerisWarningHold(const EphemerisWarningHold&) = delete;
    EphemerisWarningHold& operator=(const EphemerisWarningHold&) = delete;
    // The lines held so far, in the order they came.
    const QStringList& Lines() const { return lines_; }

private:
    friend void ShowEphemerisWarning(const QStringList& lines);
    QStringList lines_;
    EphemerisWarningHold* outer_ = nullptr;
};

} // namespace core
