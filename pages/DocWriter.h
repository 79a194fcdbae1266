#pragma once
// The saved data file (.DOC, plain text despite the name): the data lines
// with a page-break line (a lone form feed) after every page of
// linesPerPage lines, and one more at the end unless the data holds page
// breaks of its own. A page length of 0 or less puts no automatic breaks.
#include <QString>
#include <QStringList>

namespace pages {

// The lines of the file, page-break lines included.
QStringList DocFileLines(const QStringList& dataLines, int linesPerPage);

// Writes the file (CR LF after every line); false with *error on failure,
// the old file left as it was.
bool WriteDocFile(const QString& path, const QStringList& dataLines, int linesPerPage, QString* error = nullptr);

// The name Save As proposes for a chart's name: its first word cut to 8
// characters, then ".DOC"; path separators and control characters are
// left out, so the proposal is always a bare file name.
QString ProposedDocFileName(const QString& natalName);

} // namespace pages
