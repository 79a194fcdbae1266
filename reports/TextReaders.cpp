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
#include <optional>

namespace reports {
namespace {

QStringView WithoutLeadingBlanks(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return QStringView(line).mid(i);
}

std::optional<QStringList> ReadLines(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return platform::ReadTextLines(path);
}

std::optional<QStringList> ReadForDataPage(const QString& path)
{
    auto lines = ReadLines(path);
    if (!lines) {
        platform::ShowMessage(QStringLiteral("Cannot find the file called ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral("."),
                              QStringLiteral("Warning!"), platform::MsgIcon::Stop);
    }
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
    const auto lines = ReadLines(path);
    if (!lines)
        return;
    for (const QString& line : *lines)
        AppendReportText(line);
}

void AppendKeyedSectionToReport(const QString& key, const QString& path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return;
    int emptyRun = 0;
    qsizetype i = 0;
    for (; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty()) {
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
        if (IsEndMarkerLine(lines->at(i))) {
            AppendReportBlankLine();
            return;
        }
        AppendReportText(lines->at(i));
    }
}

} // namespace reports
