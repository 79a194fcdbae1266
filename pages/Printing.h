#pragma once
// What the print preview prints: the font size chosen from the longest
// lines, and the division of the lines into printed pages.
#include <QString>
#include <QStringList>
#include <vector>

namespace pages {

// 0 (12 points) unless a line is longer than longerThanFor10 characters
// (then at least 1, 10 points) or longer than longerThanFor8 (then 2, 8
// points). The longest lines decide.
int ChoosePrintFont(const QStringList& lines, int longerThanFor10, int longerThanFor8);
double PrintFontPoints(int printFontChoice);


// The printed pages. A line that is a lone form feed is not printed and
// starts a new page; after linesPerPage printed lines a new page starts
// (none when linesPerPage is 0 or less); a page also ends when the next
// line would not fit (linesThatFit, none when 0 or less). A new page is
// only started for a line that follows, and a page that would hold only
// empty (or blank) lines is left out, so no printed sheet is ever blank.
std::vector<QStringList> PaginatePrintLines(const QStringList& lines, int linesPerPage, int linesThatFit);

} // namespace pages
