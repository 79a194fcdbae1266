#pragma once
// The natal report: the natal page of the Data window first (which fills
// the natal aspect grid), then in the report store a title page, the
// program's opening texts and the chart's own paragraphs: the rising sign,
// the ten planets in their signs and houses, and the aspects of the grid,
// each read from the interpretation texts of the program folder. The title
// page serves the transit report too.
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// Reports > Natal Report: builds the whole report and shows the Report
// window at its first page.
void mnuReportNatal_Click();

// The title page for Reports().ReportTitle and the natal person: 5 empty
// lines, the title, an empty line, the name in capitals, 2 empty lines,
// the birth-data line in capitals, filler lines (option 131 - option 129 -
// 11 - the personal lines, at most 1,000) and the personal lines, each
// centred. Call LoadPersonalNameLines and set ReportTitle first.
void WriteReportTitlePage();
// The title line: "NATAL REPORT FOR" after 32 blanks.
QString NatalReportTitle();

// The body, from the natal chart in the shared state and the natal aspect
// grid, with the progress window open while the aspects are read.
void WriteNatalReportBody();

// The full sign names in capitals, signs 1 to 12 ("ARIES" .. "PISCES"),
// empty outside.
QString SignFullName(int sign);
// The sign of a longitude, Int(longitude / 30) + 1.
int SignOfLongitude(double longitude);
// The key of the rising sign, "ARIES rising" ..; empty outside 1 to 12.
QString RisingKey(int sign);
// "SIGN_ARI.TXT" .. "SIGN_PIS.TXT" from SignAbbrevText; empty outside 1 to 12.
QString SignFileName(int sign);
// "HOUSE_1.TXT" .. "HOUSE_12.TXT"; empty outside 1 to 12.
QString HouseFileName(int house);
// The house of a point from NatalHouseText (its first two characters);
// 0 when they hold no number.
int NatalHouseOfPoint(int point);

// The points of the sign and house paragraphs, in their order: Sun, Moon,
// then Mercury to Pluto.
const std::vector<int>& NatalReportPoints();

// The aspect words of codes 2 to 6 under options 140 (sextile, trine) and
// 141 (square, opposite): "blending with", "harmonizing with" or
// "discordant to" when the option is 0, else the aspect's name.
QString NatalAspectWords(int code, float option140, float option141);

// The pairs of grid positions (i, e), i < e, whose aspects are read:
// planets and the Ascendant when option 145 is 0, else every pair up to
// the MC; and the number of first positions (10 or 14).
struct GridPair {
    int i;
    int e;
};
std::vector<GridPair> NatalAspectPairs(float option145);
int NatalAspectFirstPoints(float option145);
// "Sun blending with Moon": GridPointName(i), the words, GridPointName(e).
QString AspectSectionKey(int i, int e, const QString& words);
// "Sun.TXT": GridPointName(i) + ".TXT".
QString AspectFileName(int i);

} // namespace reports
