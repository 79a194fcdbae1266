#pragma once
// The printed and saved page layout of a report: pages of L = option 131 -
// option 129 lines, then 4 empty lines and a footer ("Page n" after 37
// blanks; an empty line on page 1), B = option 132 (halves to even) empty
// lines at the head of every page but the first, the last page filled so
// that its footer stands where full pages have it. A page ends only when
// its count of lines equals L exactly, so a page length that is not whole
// puts every line on one page. The blank lines the options make are held
// at 1,000 each.
#include <QString>
#include <QStringList>

namespace reports {

struct ReportLayoutOptions {
    double BottomMargin = 0;   // option 129
    double PageLength = 0;     // option 131
    double TopLines = 0;       // option 132
};

// The options 129, 131 and 132 of the option table.
ReportLayoutOptions ReportLayoutFromOptions();

// The most blank lines one option makes at one place.
constexpr int kMaxLayoutBlankLines = 1000;

// The laid-out lines: a line holding a lone form feed (code 12) stands
// after every footer of a full page and, in a saved file, once more at the
// very end (withFinalFormFeed).
QStringList ReportLayoutLines(const QStringList& reportLines, const ReportLayoutOptions& options,
                              bool withFinalFormFeed);

// The printed pages of the laid-out lines (without the final form feed):
// a new sheet at every form feed, and when linesThatFit lines are on a
// sheet (0 or less: no limit); a sheet that would hold only empty lines
// at the end is left out, so a report ending on a page boundary leaves no
// blank sheet.
QList<QStringList> ReportPrintedSheets(const QStringList& reportLines, const ReportLayoutOptions& options,
                                       int linesThatFit);

// Writes the saved report (every line ending CR LF) through a temporary
// file; false with *error when it cannot be written, the old file as it was.
bool WriteReportFile(const QString& path, const QStringList& reportLines, const ReportLayoutOptions& options,
                     QString* error = nullptr);

// The name Save As proposes for a chart's name: the Data window's bare-name
// rule (the first word, at most 8 characters) with ".TXT".
QString ProposedReportFileName(const QString& natalName);

// Text centred on an 80-column line: (centre - Int(length / 2)) blanks
// before it, none when that is not above 0.
QString CentredText(const QString& text, int centre = 40);

// Rounds to a whole number, halves to even.
long long RoundHalfEven(double x);

} // namespace reports
