#pragma once
// The orb files (NATAL.ORB, TRANSIT.ORB, NAT2TRAN.ORB, PROG2TRAN.ORB,
// SYNASTRY.ORB) and the orb tables they fill. Line k of a file holds the
// orb of aspect code k + 1 in its first 7 characters (read with the options'
// number rule); the rest of the line describes it. Reading stops at the
// first empty line or the end of the file; lines past the sixteenth are
// ignored. A loader overwrites only the elements of the lines it read.
//
// A file that is missing or cannot be read leaves its table as it was and
// is reported in one message box. A line whose first 7 characters hold no
// number, or a negative orb, gets the orb the program ships for that file
// and line instead; a file without one usable orb line gets all sixteen
// shipped orbs; either is told in one box naming the file, the lines and
// the orbs used. The same file is not reported again until the next user
// action begins (StartOrbUserAction) or it has loaded cleanly again, so a
// report that loads a file once per day, or a window that loads it at every
// paint, shows one message, not hundreds.
#include <QString>
#include <array>
#include <vector>

namespace pages {

using OrbTable = std::array<float, 17>;

constexpr int kOrbLines = 16;

// A line of an orb file that cannot be an orb: its number, its first 7
// characters, and whether they held a negative number (else none at all).
struct OrbLineFault {
    int Line = 0;
    QString Text;
    bool Negative = false;
};
struct OrbFileRead {
    int Lines = 0;                       // the lines read, at most 16
    std::vector<OrbLineFault> Faults;    // in line order
};

// Reads the orb file at path into table by the file's rule, each line's
// value as it stands (a word as 0, a negative orb as negative); false
// (table untouched beyond the lines read, nothing reported) when the file
// cannot be read. *read (when given) tells what was read.
bool ReadOrbFile(const QString& path, OrbTable& table, QString* error = nullptr, OrbFileRead* read = nullptr);

// The orbs the program ships in the file of that name (NATAL.ORB,
// TRANSIT.ORB, NAT2TRAN.ORB, PROG2TRAN.ORB, SYNASTRY.ORB, capitals
// ignored), built in so that no edit of the files can lose them; for any
// other orb file those of NATAL.ORB.
struct ShippedOrbTable {
    QString FileName;   // the shipped file the orbs are from
    OrbTable Orbs{};
};
ShippedOrbTable ShippedOrbsFor(const QString& path);

// Reads the orb file, replaces what cannot be used and reports a failure
// as described above; false when the file could not be read.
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
