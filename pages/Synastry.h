#pragma once
// The synastry page: the aspects between two people's natal charts (the
// Natal chart set is the first person, the Transit chart set the second
// person, whose name is the caption of InputD1's "2nd Person" box) as a
// list under the orbs of SYNASTRY.ORB, a 16 x 16 grid under the orbs of
// options 55 to 58, and a grid of declination parallels.
#include <QString>
#include <QStringList>
#include <array>

namespace pages {

// An orb table: element k is the orb of aspect code k + 1; element 0 unused.
using SynastryOrbTable = std::array<float, 17>;

// The result of classifying one pair (the SignOrAspect and Separation
// registers after the call).
struct SynastryClassification {
    int SignOrAspect = 1;     // aspect code, 1 when none
    double Separation = 0;    // folded separation minus the exact angle of the code
};

// The list's classification: separation = |LongitudeDifference|, folded to
// 0..180 here; windows of the sextile, square, trine, opposition (lower
// bound only), semi-sextile, semi-square, sesqui-square and quincunx in that
// order and the conjunction last, compared in single precision, the last
// window that holds winning.
SynastryClassification ClassifySynastryListPair(double separation, const SynastryOrbTable& orb);

// One list line: first point i (Natal), aspect, second point j (Transit),
// the deviation signed by the forward rule and written with one decimal.
// longitudeDifference = NatalLongitude(i) - TransitLongitude(j).
QString SynastryAspectLine(int i, int j, double longitudeDifference, const SynastryClassification& found);

// The grid's orb for person 1's point i and person 2's point j: option 55,
// option 56 when a lunar node takes part, option 57 when the Sun or the
// Moon takes part (57 wins over 56).
float SynastryGridOrb(int i, int j);
// The grid's aspect code for a pair (1 when none); separation unfolded.
int SynastryGridAspectCode(double separation, int i, int j);
// The five characters of a grid cell for the code ("---  " or the angle).
QString SynastryGridCell(int code);
// The five characters of a parallel-grid cell (orb 1 degree, fixed).
QString SynastryParallelCell(double declination1, double declination2);

// Row label of point i in both grids, and the grids' column header.
QString SynastryRowLabel(int i);
QString SynastryGridHeader();

// The second person's name (caption of InputD1.chk2ndPerson) and the text
// of the natal window's name box; empty when the window is not built in.
QString SecondPersonName();
QString NatalNameBoxText();

// Reads SYNASTRY.ORB from the program folder into the table, as every orb
// file is read: the first 7 characters of each line, up to the first empty
// line, only the elements read are overwritten. A missing or unreadable
// file is reported and leaves the table as it was; false then.
// (A stand-in until the shared orb-file loaders take this over.)
bool ReadSynastryOrbFileStandIn(SynastryOrbTable& table);

// The three parts of the page, appended to the page begun by the caller.
void ListSynastryAspects();
void ListSynastryAspectGrid(const QString& nameBoxText, const QString& secondName);
void ListSynastryParallelGrid();

// The whole synastry page: the second person's page begin, the title
// lines, the list, the aspect grid and the parallel grid, then the page is
// shown. The Data menu's "Transit Aspects to Natal" runs it when
// "2nd Person" is ticked.
void ListSynastryPages();

// Registers "ListSynastryPages".
void RegisterSynastryServices();
// The synastry and Cosmic State services together (start-up registration).
void RegisterSynastryAndCosmicStateServices();

} // namespace pages
