#pragma once
// The one place that formats degrees, signs, coordinates and padded numbers
// for the pages, wheels, dial and reports. Every text uses "." as the
// decimal point whatever the locale, and a negative zero is never printed.
//
// ROUNDING RULE for halves (used by every number this module formats):
// a value is rounded to the decimals shown with halves going AWAY FROM
// ZERO, the half being judged on the shortest decimal text that reads back
// as the same double (the number as the user or the file wrote it). So at
// two decimals 2.675 gives "2.68", 0.125 gives "0.13" and -0.125 gives
// "-0.13"; a result that shows only zeros carries no minus sign.
// (RoundTo2 of the angle math keeps its own rule, halves toward plus
// infinity, because the degree splitters depend on it.)
//
// All routines read only their arguments.
#include <QString>

namespace core {

// The sign abbreviations, three characters per sign from Aries to Pisces.
QString DefaultSignAbbrevText();   // "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS"

// The three-letter abbreviation of sign s (1 Aries .. 12 Pisces): the three
// characters from position 3s - 2 of signAbbrevText. A sign outside the
// table (13 for an angle of 360, or below 1) gives an empty text.
QString SignAbbreviation(int s, const QString& signAbbrevText = DefaultSignAbbrevText());

// The split of an angle in degrees (not negative: a longitude, a cusp or
// the absolute value of a declination).
struct SplitResult {
    double SplitWholeDegrees = 0;  // floor(SplitAngle)
    int SignOrAspect = 0;          // floor(SplitWholeDegrees / 30) + 1; 13 for 360
    int SplitDegrees = 0;          // whole degrees within the sign, 0 to 29
    int SplitMinutes = 0;          // rounded (capped at 59) or truncated arc minutes
    double SplitSeconds = 0;       // Dms: truncated arc seconds;
                                   // Rounded: the exact arc minutes with their fraction
};

// Minutes rounded (half a minute rounds up), capped at 59 with no carry
// into the degree or the sign: 29.995 gives 29 ARI 59.
SplitResult SplitDegreesRounded(double SplitAngle);
// Minutes and seconds truncated: 100.125 gives 10 CAN 07m 30s.
SplitResult SplitDegreesDms(double SplitAngle);

// A whole number with at least two digits ("00" pattern): 5 gives "05".
QString TwoDigits(int value);

// "DD SSS MM" of SplitAngle through SplitDegreesRounded (for example
// "15 ARI 30"; 360 gives "00  00" as the abbreviation of sign 13 is empty).
QString SignPositionText(double SplitAngle, const QString& signAbbrevText = DefaultSignAbbrevText());
// "DD SSS MMm SSs" through SplitDegreesDms (for example "10 CAN 07m 30s").
QString SignPositionDmsText(double SplitAngle, const QString& signAbbrevText = DefaultSignAbbrevText());

// Append the position text to the line being built (OutputLine) and
// return the split, which callers may read afterwards.
SplitResult AppendSignPosition(QString& OutputLine, double SplitAngle,
                               const QString& signAbbrevText = DefaultSignAbbrevText());
SplitResult AppendSignPositionDms(QString& OutputLine, double SplitAngle,
                                  const QString& signAbbrevText = DefaultSignAbbrevText());

// |value| (degrees + minutes / 100) formatted "##0.00" with its decimal
// point replaced by the lower-case first letter of the direction word
// (the first "," when the text holds no "."):
// (74.0, "West") gives "74w00", (-33.52, "South") gives "33s52".
QString FormatCoordinate(double value, const QString& directionWord);

// Number texts right-aligned by leading blanks. The text itself is never
// cut or changed; its value is read with the leading-number rule ("."
// only, so "12,5" reads as 12 and "-0,5" as 0).
QString PadToWidth2(const QString& text);        // 1 blank below 10
QString PadToWidth3(const QString& text);        // 2 below 10, 1 below 100
// Blanks: "-0," prefix 1; >= 10: 1; >= 0: 2; > -10: 1; otherwise 0.
QString PadToWidth3Signed(const QString& text);
// Blanks: "-0," prefix 2; >= 100: 1; >= 10: 2; >= 0: 3; > -10: 2; > -100: 1; otherwise 0.
QString PadToWidth4Signed(const QString& text);

// A number with exactly `decimals` decimals and at least minIntegerDigits
// integer digits (leading zeros added), rounded by the rule above.
// FormatFixed(5.5, 2) gives "5.50"; FormatFixed(-0.001, 2) gives "0.00".
QString FormatFixed(double value, int decimals, int minIntegerDigits = 1);
// The same number appended to out, with no text of its own (for lines
// built piece by piece in a long run).
void AppendFixed(QString& out, double value, int decimals, int minIntegerDigits = 1);

// A number formatted by a digit pattern made of "#", "0" and one optional
// ".": before the point, the digits from the first "0" on are the minimum
// number of integer digits (a pattern with no "0" there, like "##.#0",
// writes no integer digit for a value below 1: ".43"); after the point,
// the placeholders are the most decimals shown and a "0" placeholder fixes
// the least ("0.0#" shows 1 or 2; with no decimal shown the point is left
// out, and a text that would be empty is "0"). Examples: "#0.00" 9.05 -> "9.05",
// 10.4 -> "10.40"; "##0.0" 5 -> "5.0"; "#0" 7.5 -> "8"; "#00#.#0" 74.05 ->
// "074.05". Other characters in the pattern are not supported.
QString FormatNumberPattern(double value, const QString& pattern);

} // namespace core
