#pragma once
// The synastry page: the aspects between two people's natal charts (the
// Natal chart set is the first person, the Transit chart set the second
// person, whose name is the caption of InputD1's "2nd Person" box) as a
// list under the orbs of SYNASTRY.ORB, a 16 x 16 grid under the orbs of
// options 55 to 58, and a grid of declination parallels.
#include "pages/Aspects.h"

#include <QString>
#include <QStringList>

namespace pages {

// One list line: first point i (Natal), aspect, second point j (Transit),
// the deviation of `found` (ClassifyAspect under the synastry orbs) signed
// by the forward rule and written with one decimal.
// longitudeDifference = NatalLongitude(i) - TransitLongitude(j).
QString SynastryAspectLine(int i, int j, double longitudeDifference, const AspectResult& found);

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

// The three parts of the page, appended to the page begun by the caller.
// The list reads SYNASTRY.ORB into TransitOrb and classifies each pair with
// ClassifyAspect.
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
