/*
 * Keeps the report's lines in the shared ReportsState and cuts screen pages from them for the
 * Report window. Writers go through the page state's OutputLine one line at a time, or add many
 * lines between ReportLinesToAppend and EndReportLinesAppend. The paging functions move
 * ReportTopLine and redraw through ShowReportPage. ReportLineCount stands beside the list and must
 * follow each append, because paging goes by the count.
 */
#include "reports/ReportStore.h"

#include "core/CoreState.h"
#include "pages/PageState.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "reports/ReportsState.h"

namespace reports {
namespace {
ReportWindowAccess g_access;
} // namespace

void SetReportWindowAccess(ReportWindowAccess access)
{
    g_access = std::move(access);
}

ReportView* ReportWindow(bool create)
{
    return g_access ? g_access(create) : nullptr;
}

void AppendReportLine()
{
    ReportsState& r = Reports();
    r.ReportLines.append(pages::Page().OutputLine);
    r.ReportLineCount = static_cast<qint32>(r.ReportLines.size());
}

void AppendReportBlankLine()
{
    pages::Page().OutputLine.clear();
    AppendReportLine();
}

void AppendReportText(const QString& text)
{
    pages::Page().OutputLine = text;
    AppendReportLine();
}

QStringList& ReportLinesToAppend()
{
    return Reports().ReportLines;
}

void EndReportLinesAppend()
{
    ReportsState& r = Reports();
    // The count is still the one from before the bulk append, so a longer list means lines were
    // added. When none were, OutputLine stays as it was.
    if (r.ReportLines.size() > r.ReportLineCount)
        pages::Page().OutputLine = r.ReportLines.constLast();
    r.ReportLineCount = static_cast<qint32>(r.ReportLines.size());
}

void ReserveReportLines(qint64 n)
{
    ReportsState& r = Reports();
    if (n > 0)
        r.ReportLines.reserve(r.ReportLines.size() + static_cast<qsizetype>(n));
}

QString GetReportLine(qint32 n)
{
    ReportsState& r = Reports();
    r.FetchedReportLine = (n >= 0 && n < r.ReportLines.size()) ? r.ReportLines.at(n) : QString();
    return r.FetchedReportLine;
}

void ClearReportBuffer()
{
    ReportsState& r = Reports();
    r.ReportLines.clear();
    r.ReportLineCount = 0;
}

QString ReportPageText()
{
    ReportsState& r = Reports();
    if (r.ReportTopLine < 0)
        r.ReportTopLine = 0;
    const qint64 last = std::min<qint64>(qint64(r.ReportTopLine) + r.ReportPageLines - 1, qint64(r.ReportLineCount) - 1);
    QString text;
    const QString& crlf = core::State().CrLf;
    for (qint64 n = r.ReportTopLine; n <= last; ++n)
        text += GetReportLine(static_cast<qint32>(n)) + crlf;
    return text;
}

void ShowReportPage(ReportView& view)
{
    if (Reports().ReportLineCount == 0)
        return;
    view.SetPageText(ReportPageText());
    view.ShowPage(core::State().CaptionPrefix + QStringLiteral("REPORT"));
}

void ShowReportPage()
{
    if (Reports().ReportLineCount == 0)
        return;
    if (ReportView* view = ReportWindow(true))
        ShowReportPage(*view);
}

namespace {
bool CanMoveDown()
{
    const ReportsState& r = Reports();
    return qint64(r.ReportLineCount) >= qint64(r.ReportTopLine) + r.ReportPageLines - 1;
}
} // namespace

void ReportPageDown()
{
    if (!CanMoveDown())
        return;
    Reports().ReportTopLine += Reports().ReportPageLines;
    ShowReportPage();
}

void ReportPageUp()
{
    Reports().ReportTopLine -= Reports().ReportPageLines;
    ShowReportPage();
}

void ScrollReportDown()
{
    if (!CanMoveDown())
        return;
    Reports().ReportTopLine += 1;
    ShowReportPage();
}

void ScrollReportUp()
{
    Reports().ReportTopLine -= 1;
    ShowReportPage();
}

void LoadPersonalNameLines()
{
    ReportsState& r = Reports();
    // Reset before the read, so a failed read leaves no lines of an earlier report.
    r.PersonalLines = QStringList(QString());
    r.PersonalLineCount = 0;
    const auto lines = platform::ReadTextLines(platform::ResolvePath(core::State().AppPath, QStringLiteral("PERSONAL.NAM")));
    if (!lines)
        return;
    r.PersonalLines.append(*lines);
    r.PersonalLineCount = static_cast<qint32>(lines->size());
}

} // namespace reports
