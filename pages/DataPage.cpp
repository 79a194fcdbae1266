/*
 * Builds text pages line by line and hands them to a window reached through the DataView
 * interface. The shared page state holds two buffers: the page buffer, emptied whenever a page
 * begins, and the data buffer, which goes on collecting page after page. A caller begins a page,
 * appends to it and then shows it, and every append ends in AppendOutputLine, which keeps the two
 * buffers in step. Beginning a page also marks where the data buffer stood, so ShowDataPage can
 * take the page out again when the window cannot display it.
 */
#include "pages/DataPage.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "core/InputSnapshot.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <new>

namespace pages {
namespace {

// Failures still to be simulated; each append uses up one, so a value of 2 makes the next two
// appends fail.
int g_appendFailures = 0;

// Empty until SetDataWindowAccess is called; until then both window getters return nullptr and
// ShowDataPage returns at once.
DataWindowAccess g_access;

// Shortens a list to count lines, taking a negative count as 0. A list that is already shorter is
// left alone, because resize would pad it with empty lines: 10 lines with count 7 become 7, but 5
// lines stay 5.
void TrimToCount(QStringList& lines, int count)
{
    const qsizetype keep = std::max(0, count);
    if (lines.size() > keep)
        lines.resize(keep);
}

} // namespace

void SetDataWindowAccess(DataWindowAccess access)
{
    g_access = std::move(access);
}

DataView* DataWindow()
{
    return g_access ? g_access(true) : nullptr;
}

DataView* LoadedDataWindow()
{
    return g_access ? g_access(false) : nullptr;
}

void BeginDataPage()
{
    PageState& p = Page();
    // May be nullptr, so each use below is tested; the buffers are reset either way.
    DataView* view = DataWindow();
    if (p.MoreMenuShown == 1) {
        p.MoreMenuShown = 0;
        if (view)
            view->SetMoreMenuVisible(false);
    }
    if (view)
        view->SetNewDateVisible(false);
    p.PageLines.clear();
    p.PageLineCount = 0;
    // The roll-back mark for ShowDataPage: the number of data lines before this page adds its own.
    p.DataLineCountShown = p.DataLineCount;
}

void BeginNatalDataPage()
{
    BeginDataPage();
    AppendNatalDataLines();
}

void BeginNatalDiurnalDataPage()
{
    BeginDataPage();
    AppendNatalDiurnalDataLines();
}

void BeginSynastryDataPage()
{
    BeginDataPage();
    AppendNatalDataLines();
    AppendBlankLine();
    // The second person's name is the caption of the "2nd Person" box.
    AppendLine(QStringLiteral("  ") + core::TakeInputSnapshot().diurnal.chk2ndPersonCaption);
    AppendDiurnalDataLine();
}

QString DataLineFor(const QString& dateText, double zone, double time, const QString& amPm, double longitude,
                    const QString& longDir, double latitude, const QString& latDir)
{
    QString line = QStringLiteral("  ");
    line += FormatPageDate(dateText);
    line += QStringLiteral("    TZ = ") + core::FormatNumberPattern(zone, QStringLiteral("##0.0"));
    line += QStringLiteral("      ") + core::FormatNumberPattern(time, QStringLiteral("#0.00")) + QLatin1Char(' ') + amPm;
    line += QStringLiteral("   ") + core::FormatCoordinate(longitude, longDir);
    line += QStringLiteral("    ") + core::FormatCoordinate(latitude, latDir);
    return line;
}

QString NatalDataLine()
{
    const core::CoreState& s = core::State();
    return DataLineFor(s.NatalDateText, s.NatalZone, s.NatalTime, s.NatalAmPm, s.NatalPlaceLongitude, s.NatalLongDir,
                       s.NatalPlaceLatitude, s.NatalLatDir);
}

QString DiurnalDataLine()
{
    const core::CoreState& s = core::State();
    return DataLineFor(s.DiurnalDateText, s.DiurnalZone, s.DiurnalTime, s.DiurnalAmPm, s.DiurnalPlaceLongitude,
                       s.DiurnalLongDir, s.DiurnalPlaceLatitude, s.DiurnalLatDir);
}

void AppendNatalDataLines()
{
    AppendBlankLine();
    AppendLine(QStringLiteral("  ") + core::State().NatalName);
    AppendLine(NatalDataLine());
}

void AppendNatalDiurnalDataLines()
{
    AppendNatalDataLines();
    AppendLine(QStringLiteral("  Diurnal date = ") + FormatPageDate(core::State().DiurnalDateText));
}

void AppendDiurnalDataLine()
{
    AppendLine(DiurnalDataLine());
}

void AppendOutputLine()
{
    PageState& p = Page();
    // The counts rule: a count set back (as the Input menu sets the data
    // count to 0) drops the lines beyond it before the next line is added.
    TrimToCount(p.DataLines, p.DataLineCount);
    TrimToCount(p.PageLines, p.PageLineCount);
    // Tells the handler below whether the first append went through, so that a failure in the
    // second can take that line out again.
    bool grown = false;
    try {
        if (g_appendFailures > 0) {
            --g_appendFailures;
            throw std::bad_alloc();
        }
        p.DataLines.append(p.OutputLine);
        grown = true;
        p.PageLines.append(p.OutputLine);
    } catch (const std::bad_alloc&) {
        // Both buffers keep the lines they had.
        if (grown)
            p.DataLines.removeLast();
        platform::ShowMessage(
            QStringLiteral("Buffer cannot hold any more data. Please print and/or clear data buffer before "
                           "displaying any more data. This message may appear up to 35 times depending on how "
                           "full the buffer is and how much the program wants to write to it."),
            QStringLiteral("Warning!"), platform::MsgIcon::Stop);
        // The counts are left unchanged and still match the restored lists.
        return;
    }
    // Taken from the list sizes rather than counted up, which also corrects a count that was too
    // high: 5 lines with a count of 9 give 6 after one append.
    p.DataLineCount = static_cast<int>(p.DataLines.size());
    p.PageLineCount = static_cast<int>(p.PageLines.size());
}

void AppendBlankLine()
{
    Page().OutputLine.clear();
    AppendOutputLine();
}

void AppendLine(const QString& text)
{
    Page().OutputLine = text;
    AppendOutputLine();
}

QStringList CurrentDataLines()
{
    const PageState& p = Page();
    // A count that was set back takes effect here at once, though the list keeps its extra lines
    // until the next append. The lower limit of 0 matters because mid reads a length of -1 as the
    // whole rest of the list.
    return p.DataLines.mid(0, std::max(0, p.DataLineCount));
}

QStringList CurrentPageLines()
{
    const PageState& p = Page();
    return p.PageLines.mid(0, std::max(0, p.PageLineCount));
}

void EmptyDataLines()
{
    // The page buffer is not touched, so CurrentPageLines still returns the last page built.
    Page().DataLines.clear();
    Page().DataLineCount = 0;
}

QString LastPagePath()
{
    return platform::ResolvePath(core::State().AppPath, QStringLiteral("REPORTS\\LASTPAGE.TXT"));
}

void ShowDataPage()
{
    PageState& p = Page();
    DataView* view = DataWindow();
    if (!view || p.DataLineCount == 0)
        return;
    // A minimized window would swallow the page: it comes back first.
    view->RestoreWindow();
    if (!view->HasClientHeight()) {
        // Not shown, so not kept: the lines of this page leave the data.
        p.DataLineCount = std::min(p.DataLineCount, std::max(0, p.DataLineCountShown));
        // The smaller of the two counts wins: a page that began at 40 lines and grew to 52 goes
        // back to 40, while a count already set to 0 stays 0.
        TrimToCount(p.DataLines, p.DataLineCount);
        return;
    }
    // Added after the height test and before the file is written, so the closing line is in the
    // file, the window and the data buffer alike.
    AppendBlankLine();

    // The file holds the page as shown; the window shows the page in hand,
    // so a page that could not be written is never shown as an older one.
    const QString path = LastPagePath();
    QString error;
    const QString folder = QFileInfo(path).absolutePath();
    // The folder comes first because the file is written into it. The two failures share one if
    // chain, so at most one message appears, and neither returns: the page is shown in both cases.
    if (!platform::EnsureFolder(folder, &error)) {
        platform::ShowMessage(QStringLiteral("The page could not be written to %1: its folder %2 could not be made "
                                             "(%3). It is shown, but the file holds no copy of it.")
                                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder), error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    } else if (!platform::WriteTextFileSafely(path, platform::JoinCrLf(CurrentPageLines()), &error)) {
        platform::ShowMessage(QStringLiteral("The page could not be written to %1 (%2). It is shown, but the file "
                                             "holds no copy of it.")
                                  .arg(QDir::toNativeSeparators(path), error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    }
    view->ShowPageText(CurrentPageLines());
    view->ShowWindow(core::State().CaptionPrefix + QStringLiteral("Data"));
    // Moves the mark past this page, which now counts as seen and kept.
    p.DataLineCountShown = p.DataLineCount;
}

QString FormatPageDate(const QString& dateText)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The hyphen stands last in the brackets and so means itself; 5/12/1959, 5.12.1959 and
    // 5-12-1959 split alike.
    static const QRegularExpression separators(QStringLiteral("[/.-]"));
    const QStringList parts = dateText.trimmed().split(separators);
    if (parts.size() != 3)
        return dateText;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return dateText;
    }
    // Month first is the default order. The text 5/12/1959 gives 12 May 1959 here, but 05 Dec 1959
    // when DateOrder is 1; DateOrder 2 reads the year first.
    int day = v[1], month = v[0], year = v[2];
    switch (core::Config().DateOrder) {
    case 1: day = v[0]; month = v[1]; year = v[2]; break;
    case 2: year = v[0]; month = v[1]; day = v[2]; break;
    default: break;
    }
    // The month test also keeps the index into kMonths within its twelve entries.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return dateText;
    // Pads with zeros and adds no century: day 5 becomes 05 and year 59 becomes 0059.
    return QStringLiteral("%1 %2 %3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMonths[month - 1]))
        .arg(year, 4, 10, QLatin1Char('0'));
}

void SimulateAppendFailuresForTests(int count)
{
    g_appendFailures = count;
}

} // namespace pages
