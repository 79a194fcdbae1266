#pragma once
// Atlas lookups: the answer of the atlas turned into the coordinate texts
// and the zone, the DOS atlas run as a child program, and the turning of an
// accepted answer into the texts of an input window's place boxes.
#include <QString>

namespace core {

// Whole degrees, the direction letter and whole minutes ("74W0", "40N43")
// from arc seconds (positive: positiveLetter). The seconds are rounded to
// the nearest minute, a half minute to the even one; 60 minutes carry.
QString AtlasCoordinateText(qint64 arcSeconds, QChar positiveLetter, QChar negativeLetter);

// The zone in hours (west positive) from the atlas's standard zone (units
// of 1/900 hour) and the clock code: 1 and 2 one daylight hour, 3 two.
// localMeanTime: a code outside 0 to 3, the zone left as the atlas gave it.
struct AtlasZoneAnswer {
    float zone = 0;
    bool localMeanTime = false;
};
AtlasZoneAnswer AtlasZoneFromClockCode(int zoneUnits, int clockCode);

// The hour handed to the atlas: 12-hour box and A.M./P.M. to 0..23.
int AtlasHour24(int hour12, bool am);

// The file whose presence makes the atlas window the lookup, in the program
// folder, and the atlas data folder it names on its second line after the
// first five characters ("PATH=atlas"); a relative folder lies in the
// program folder. "" when the file has fewer than two lines.
QString AtlasIniPath();
bool AtlasIniPresent();
QString AtlasDataPathFromIni();

// Runs ATLAS.EXE of the atlas folder and reads its answer into the shared
// answer variables (AtlasResultOk 0 on cancel or failure; AtlasAnswer 6
// accepted, 7 rejected).
void LookupDosAtlas();

// The boxes of an input window filled from an accepted answer. ok is false
// when the answer cannot fill them all (no direction letter, a longitude
// above 180, an empty text); then nothing is to be written.
struct AtlasPlaceFill {
    bool ok = false;
    QString zone;
    QString longDeg, longMin;
    bool west = true;
    QString latDeg, latMin;
    bool north = true;
};
AtlasPlaceFill AtlasAnswerToFill(const QString& longitudeText, const QString& latitudeText, float zone);

// A number as a plain text with "." (5, -10, 5.5); never "-0".
QString PlainNumberText(double value);

} // namespace core
