#pragma once
// The position pages of the Data window (natal, progressed, transit or
// second person's positions with declinations and solstice points), the
// house-cusp table and the summary of the three charts side by side.
// Each listing copies the chart it lists into the Work family and sets
// ChartKind (0 natal, 1 progressed, 3 transit).
#include <QString>

namespace pages {

void ListNatalPositions();
void ListProgressedPositions();
void ListTransitPositions();
void ListHouseCusps();
void ListNatalPositionRows();
void ListWorkPositionRows();
void ListChartSummary();

// Rows of point `point` (LoopK).
void AppendPositionHead(int point);
void FinishNatalPositionRow(int point);
void FinishWorkPositionRow(int point);
void AppendSummaryRow(int point);

// The position pages' row order (Sun, Moon, Mercury to Pluto, North Node,
// point 13, Ascendant, MC, Chiron) and the summary's (the South Node after
// the North Node).
const int* PositionRowOrder(int* count);
const int* SummaryRowOrder(int* count);

// "dd N mm" / "dd S mm" of a declination: whole degrees of |declination|
// (also 30 and more) and rounded minutes; 0 counts as north.
QString DeclinationText(double declination);

// The name of a house system letter ("P" Placidus ...), empty for others.
QString HouseSystemName(const QString& letter);

// The header line of the progressed page: the natal data line with the
// date to which the chart is progressed.
QString ProgressedDataLine();

// The "2nd Person" box of the diurnal window: ticked, and its caption.
bool SecondPersonTicked();
QString SecondPersonCaption();

// The last footer line of the position pages.
QString PositionFooterLine();

} // namespace pages
