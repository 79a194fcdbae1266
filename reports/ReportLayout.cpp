/*
 * Lays out report lines as pages and turns them into printed sheets or a saved file.
 * ReportLayoutLines does the paging for both: ReportPrintedSheets has its result split into
 * sheets, and WriteReportFile saves it with one more form feed at the end. The option values come
 * in as a struct, so the paging itself does not read the option table.
 */
#include "reports/ReportLayout.h"

#include "core/Config.h"
#include "pages/DocWriter.h"
#include "pages/Printing.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>

namespace reports {

long long RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Keeps the value within what long long holds, as converting a larger one is undefined. In the
    // default rounding mode 2.5 then gives 2 and 3.5 gives 4.
    x = std::clamp(x, -1e15, 1e15);
    return static_cast<long long>(std::nearbyint(x));
}

ReportLayoutOptions ReportLayoutFromOptions()
{
    ReportLayoutOptions o;
    o.BottomMargin = core::Option(129);
    o.PageLength = core::Option(131);
    o.TopLines = core::Option(132);
    return o;
}

namespace {

QString FooterLine(int pageNumber)
{
    return QString(37, QLatin1Char(' ')) + QStringLiteral("Page ") + QString::number(pageNumber);
}

void AppendBlanks(QStringList& out, long long count)
{
    count = std::min<long long>(count, kMaxLayoutBlankLines);
    for (long long i = 0; i < count; ++i)
        out << QString();
}

} // namespace

QStringList ReportLayoutLines(const QStringList& reportLines, const ReportLayoutOptions& options,
                              bool withFinalFormFeed)
{
    const QString formFeed(QChar(12));
    const double pageLength = options.PageLength - options.BottomMargin;
    const long long topLines = std::max<long long>(0, std::min<long long>(RoundHalfEven(options.TopLines),
                                                                          kMaxLayoutBlankLines));
    QStringList out;
    out.reserve(reportLines.size() + reportLines.size() / 8 + 8);
    int pageNumber = 1;
    long long count = 0;
    for (const QString& line : reportLines) {
        out << line;
        ++count;
        if (static_cast<double>(count) == pageLength) {
            AppendBlanks(out, 4);
            out << (pageNumber == 1 ? QString() : FooterLine(pageNumber));
            out << formFeed;
            ++pageNumber;
            if (options.TopLines > 0) {
                AppendBlanks(out, topLines);
                // The top lines count towards the page: with L = 60 and 3 top lines, page 1 takes
                // 60 report lines and a later full page 57.
                count = topLines;
            } else {
                count = 0;
            }
        }
    }
    if (static_cast<double>(count) > options.TopLines) {
        const long long fill = RoundHalfEven(pageLength - static_cast<double>(count) + 4);
        if (fill > 0)
            AppendBlanks(out, fill);
        out << FooterLine(pageNumber);
    }
    if (withFinalFormFeed)
        out << formFeed;
    return out;
}

QList<QStringList> ReportPrintedSheets(const QStringList& reportLines, const ReportLayoutOptions& options,
                                       int linesThatFit)
{
    QList<QStringList> sheets;
    if (reportLines.isEmpty())
        return sheets;
    const std::vector<QStringList> pages =
        pages::PaginatePrintLines(ReportLayoutLines(reportLines, options, false), 0, linesThatFit);
    for (const QStringList& page : pages)
        sheets << page;
    // The top lines of a page that no report line follows make no sheet.
    while (!sheets.isEmpty() && std::all_of(sheets.last().begin(), sheets.last().end(),
                                            [](const QString& l) { return l.isEmpty(); }))
        sheets.removeLast();
    return sheets;
}

bool WriteReportFile(const QString& path, const QStringList& reportLines, const ReportLayoutOptions& options,
                     QString* error)
{
    return platform::WriteTextFileSafely(path, platform::JoinCrLf(ReportLayoutLines(reportLines, options, true)),
                                         error);
}

QString ProposedReportFileName(const QString& natalName)
{
    QString stem = pages::ProposedDocFileName(natalName);
    // The cut relies on a four-character extension; a name with nothing before it becomes
    // REPORT.TXT.
    stem.chop(4);   // ".DOC"
    if (stem.isEmpty())
        stem = QStringLiteral("REPORT");
    return stem + QStringLiteral(".TXT");
}

QString CentredText(const QString& text, int centre)
{
    // 16 characters give 40 - 8 = 32 blanks; text of 80 or more characters gets none and is not
    // cut.
    const long long blanks = centre - static_cast<long long>(text.size() / 2);
    return QString(static_cast<int>(std::max<long long>(0, blanks)), QLatin1Char(' ')) + text;
}

} // namespace reports
