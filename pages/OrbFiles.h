#pragma once
// The orb files (NATAL.ORB, TRANSIT.ORB, NAT2TRAN.ORB, PROG2TRAN.ORB,
// SYNASTRY.ORB) and the orb tables they fill. Line k of a file holds the
// orb of aspect code k + 1 in its first 7 characters (read with the options'
// number rule); the rest of the line describes it. Reading stops at the
// first empty line or the end of the file; lines past the sixteenth are
// ignored. A loader overwrites only the elements of the lines it read.
//
// A file that is missing or cannot be read leaves its table as it was and
// is reported in one message box; the same file is not reported again until
// the next user action begins (StartOrbUserAction) or it has loaded again,
// so a report that loads a file once per day, or a window that loads it at
// every paint, shows one message, not hundreds.
#include <QString>
#include <array>

namespace pages {

using OrbTable = std::array<float, 17>;

constexpr int kOrbLines = 16;

// Reads the orb file at path into table; false (table untouched beyond the
// lines read, nothing reported) when the file cannot be read.
bool ReadOrbFile(const QString& path, OrbTable& table, QString* error = nullptr);

// Reads the orb file and reports a failure as described above.
bool LoadOrbFile(const QString& path, OrbTable& table);

// The orb file of this name in the program folder.
QString OrbFileInProgramFolder(const QString& fileName);

void LoadNatalOrbs();        // NATAL.ORB into NatalOrb
void LoadProgressedOrbs();   // PROG2TRAN.ORB into ProgOrb
void LoadTransitOrbs();      // NAT2TRAN.ORB into TransitOrb
void LoadWheelOrbs();        // the file named by OrbFilePath into WheelOrb
// SYNASTRY.ORB into a table (the synastry list reads it into TransitOrb,
// the synastry lines window into WheelOrb).
void LoadSynastryOrbs(OrbTable& table);

// A menu choice, click or key press starts: a missing orb file may be
// reported again.
void StartOrbUserAction();

} // namespace pages
