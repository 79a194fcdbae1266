/*
 * Reads text files of the program folder and copies a whole file or one keyed section to the Data
 * page or into the report store. Both outputs share ReadLines, which turns a missing, unreadable
 * or blank file into a sentence for the user. The Data page shows that sentence at once; a report
 * run collects them in g_reportFileProblems, so BeginReportFileChecks has to come before the run's
 * first append and TellReportFileProblems after its last.
 */
#include "reports/TextReaders.h"

#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace reports {
namespace {

// Skips blanks only, not tabs. The view points into line's own text, so line must outlive it.
QStringView WithoutLeadingBlanks(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return QStringView(line).mid(i);
}

// The files a report could not use, each once, told when the report is
// done.
QStringList g_reportFileProblems;

bool HoldsText(const QStringList& lines)
{
    for (const QString& line : lines) {
        // trimmed() drops all white space, so a file of nothing but blanks and tabs counts as
        // empty.
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

// The lines of a text file; nullopt with *why saying what is wrong: it is
// missing, cannot be read (the system's reason) or holds no text.
std::optional<QStringList> ReadLines(const QString& path, QString* why)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        *why = QStringLiteral("Cannot find the file called %1.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    QString error;
    auto lines = platform::ReadTextLines(path, &error);
    if (!lines) {
        *why = QStringLiteral("The file %1 could not be read (%2).").arg(QDir::toNativeSeparators(path), error);
        return std::nullopt;
    }
    if (!HoldsText(*lines)) {
        *why = QStringLiteral("The file %1 is empty: it holds no text to show.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return lines;
}

std::optional<QStringList> ReadForDataPage(const QString& path)
{
    QString why;
    auto lines = ReadLines(path, &why);
    if (!lines)
        platform::ShowMessage(why, QStringLiteral("Warning!"), platform::MsgIcon::Stop);
    return lines;
}

std::optional<QStringList> ReadForReport(const QString& path)
{
    QString why;
    auto lines = ReadLines(path, &why);
    // The whole sentence is compared, so a file that many sections ask for is listed once.
    if (!lines && !g_reportFileProblems.contains(why))
        g_reportFileProblems << why;
    return lines;
}

void AppendIndented(const QString& line)
{
    pages::AppendLine(QStringLiteral("  ") + line);
}

} // namespace

QString ProgramTextFile(const QString& name)
{
    if (!platform::IsBareFileName(name))
        return QString();
    return platform::ResolvePath(core::State().AppPath, name);
}

bool IsKeyLine(const QString& line, const QString& key)
{
    return WithoutLeadingBlanks(line).startsWith(key, Qt::CaseInsensitive);
}

bool IsEndMarkerLine(const QString& line)
{
    const QStringView rest = WithoutLeadingBlanks(line);
    return rest == QLatin1String("*") || rest == QLatin1String("[]");
}

void AppendTextFileToDataPage()
{
    platform::BusyPointer busy;
    const auto lines = ReadForDataPage(Reports().TextFilePath);
    if (!lines)
        return;
    for (const QString& line : *lines)
        AppendIndented(line);
}

void AppendKeyedSectionToDataPage()
{
    platform::BusyPointer busy;
    const auto lines = ReadForDataPage(Reports().TextFilePath);
    if (!lines)
        return;
    const QString key = Reports().TextSectionKey;
    qsizetype i = 0;
    // This search goes on to the end of the file however many empty lines it meets, unlike the one
    // in AppendKeyedSectionToReport.
    while (i < lines->size() && !IsKeyLine(lines->at(i), key))
        ++i;
    if (i == lines->size())
        return;
    AppendIndented(lines->at(i));
    for (++i; i < lines->size() && !IsEndMarkerLine(lines->at(i)); ++i)
        AppendIndented(lines->at(i));
}

void AppendTextFileToReport(const QString& path)
{
    const auto lines = ReadForReport(path);
    if (!lines)
        return;
    for (const QString& line : *lines)
        AppendReportText(line);
}

void AppendKeyedSectionToReport(const QString& key, const QString& path)
{
    const auto lines = ReadForReport(path);
    if (!lines)
        return;
    int emptyRun = 0;
    qsizetype i = 0;
    for (; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        // Only a line without a single character counts as empty here; a line of blanks sets the
        // run back to 0.
        if (line.isEmpty()) {
            // The tenth empty line in a row ends the search with nothing appended; nine and then
            // some text start the count anew.
            if (++emptyRun == 10)
                return;
            continue;
        }
        emptyRun = 0;
        if (IsKeyLine(line, key))
            break;
    }
    if (i == lines->size())
        return;
    AppendReportText(lines->at(i));
    for (++i; i < lines->size(); ++i) {
        // Empty lines inside the section are copied and no longer counted. If the file ends before
        // a marker, the loop runs out and no closing empty line is added.
        if (IsEndMarkerLine(lines->at(i))) {
            AppendReportBlankLine();
            return;
        }
        AppendReportText(lines->at(i));
    }
}

void BeginReportFileChecks()
{
    g_reportFileProblems.clear();
}

void TellReportFileProblems()
{
    if (g_reportFileProblems.isEmpty())
        return;
    constexpr int kShown = 10;
    // With 13 problems the box lists the first 10 and then "... and 3 more like these."; with 10
    // or fewer, mid() gives them all.
    QStringList shown = g_reportFileProblems.mid(0, kShown);
    if (g_reportFileProblems.size() > kShown)
        shown << QStringLiteral("... and %1 more like these.").arg(g_reportFileProblems.size() - kShown);
    // The list is emptied once shown holds its copy, so the next call does not tell the same files
    // again.
    g_reportFileProblems.clear();
    platform::ShowMessage(QStringLiteral("The report leaves out the text of these files:\n\n") +
                              shown.join(QLatin1Char('\n')),
                          QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
}

} // namespace reports
