#pragma once
// What the legibility checks read of the wheels' and the dial's last paint
// on a MeasuringSurface: the rules for their texts (which circles and lines
// a text must keep clear of) and their columns as the column measures take
// them (ColumnChecks.h), each column's house and degree worked out from the
// chart itself.
#include "legibility/ColumnChecks.h"
#include "legibility/LegibilityCheck.h"

namespace dial {
struct DialDrawnEntry;
struct DialDrawnRecord;
}

namespace legibility {

// --- The chart wheels --------------------------------------------------
// No inner circle of the frame and no line runs through a text; a cusp
// label may stand on its cusp's spoke where the spoke meets the outer
// circle.
Rules WheelRules(const MeasuringSurface& s);
// A point's name as the findings give it ("Sun", "Asc"); empty past the
// wheel's points.
QString WheelPointName(int point);
// The house (1 to 12) the drawn chart puts the longitude in; 0 for none.
int WheelHouseOf(double longitude);
// The drawn direction (degrees) of house h's first spoke, for the wheel
// the surface holds (on paper the frame is drawn a little flatter).
double WheelSpokeAngle(const MeasuringSurface& s, int h);
// The point's own degree as drawn: as far into its house's sector as the
// point is into the house.
double WheelOwnAngle(const MeasuringSurface& s, int house, double longitude);
// The widest plain digit other than "1" of a text as drawn: a single digit
// (its ink) or each of a pair written as one text (measured alone in the
// pair's font); 0 for any other text.
double WidestPlainDigit(MeasuringSurface& s, const TextMark& t);
// The text drawn with exactly this ink.
const TextMark* TextWithInk(const MeasuringSurface& s, const QRectF& ink);
// The columns of the last paint (their digits measured on the surface).
ColumnRecord WheelColumns(MeasuringSurface& s);

// --- The 90-degree dial ------------------------------------------------
// Each takes what the paint drew (the window's LastDrawn(), or the record a
// paint target filled).
// Every circle of the frame and every line is a barrier to every text; a
// leader only to the texts of other entries.
Rules DialRules(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn);
// The general rule's report on the dial (the pseudo-cusp labels may stand
// on the rim without the dial's face).
Report CheckDial(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn);
// The entry drawn with the text's ink, if any.
const dial::DialDrawnEntry* EntryOf(const dial::DialDrawnRecord& drawn, const TextMark& t);
// A drawn line lies along the entry's leader.
bool OnLeader(const dial::DialDrawnEntry& e, const LineMark& l);
bool SameBox(const QRectF& a, const QRectF& b);
// The widest digit (other than a 1) among an entry's texts, a column
// written tight counting half of each two-digit text; 0 for an entry
// without one (a numbered entry's symbol alone).
double DigitWidthOf(const MeasuringSurface& s, const dial::DialDrawnEntry& e);
// The entries of a paint, from what it drew.
ColumnRecord DialColumns(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn);

} // namespace legibility
