#pragma once
// The readers of the interpretation and keyword texts of the program
// folder: a whole file or one keyed section, onto the Data page (each line
// after two blanks, a missing, unreadable or empty file told in a message)
// or into the report store (lines unchanged; such files are gathered and
// told once when the report is done).
//
// A keyed section starts at its key line: a line that, without its leading
// blanks, begins with the key, letters compared without regard to case
// (words may follow: "SUN in Aries" starts the section "SUN in"). It runs
// to the first end-marker line after it, a line that without its leading
// blanks is exactly "*" or "[]", or to the end of the file. The first
// section of a key wins. For the report reader, 10 empty lines in a row
// before the key is found end the search.
#include <QString>
#include <QStringList>

namespace reports {

// The full path of a text file of the program folder, found without regard
// to case; empty when name is not a bare file name.
QString ProgramTextFile(const QString& name);

// Whether line is a key line for key, or an end-marker line.
bool IsKeyLine(const QString& line, const QString& key);
bool IsEndMarkerLine(const QString& line);

// The whole of Reports().TextFilePath onto the current Data page.
void AppendTextFileToDataPage();
// The section Reports().TextSectionKey of Reports().TextFilePath onto the
// current Data page, the marker left out.
void AppendKeyedSectionToDataPage();

// The whole file into the report store.
void AppendTextFileToReport(const QString& path);
// The section into the report store, an empty line in place of the marker
// that ends it.
void AppendKeyedSectionToReport(const QString& key, const QString& path);

// A report run: the files it could not use are gathered from the first
// call and told in one box by the second (nothing when all were fine).
void BeginReportFileChecks();
void TellReportFileProblems();

} // namespace reports
