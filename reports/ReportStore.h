#pragma once
// The report line store: the lines of the report being built (natal or
// transit), kept until the next report begins, and the screen page of the
// Report window cut from them. Also the lines of PERSONAL.NAM that the
// report title pages print.
#include <QString>
#include <QStringList>
#include <functional>

namespace reports {

// The Report window as the store drives it. The Report window implements
// it, so the store and its paging are tested without a window.
class ReportView {
public:
    virtual ~ReportView() = default;
    // Replaces the text box's text.
    virtual void SetPageText(const QString& text) = 0;
    // Shows the window (not modal) with this caption and gives the focus to
    // its "Page &Down" button.
    virtual void ShowPage(const QString& caption) = 0;
};

// How the store reaches the Report window: create is true when the window
// is to be created and loaded if it is not. The window's registration sets
// it.
using ReportWindowAccess = std::function<ReportView*(bool create)>;
void SetReportWindowAccess(ReportWindowAccess access);
ReportView* ReportWindow(bool create = true);

// Appends pages::Page().OutputLine as the next line; OutputLine keeps its
// text.
void AppendReportLine();
// Empties OutputLine, then appends it.
void AppendReportBlankLine();
// Appends text as the next line (sets OutputLine first).
void AppendReportText(const QString& text);
// For a writer of many lines at a time: the store's lines to append to,
// then EndReportLinesAppend, which counts them and leaves the last line in
// OutputLine, as appending them one by one would.
QStringList& ReportLinesToAppend();
void EndReportLinesAppend();
// Room for n more lines than the store holds.
void ReserveReportLines(qint64 n);
// Line n (0 <= n < ReportLineCount), also left in FetchedReportLine; an
// empty text for a number outside the store.
QString GetReportLine(qint32 n);
// Empties the store; the top line stays.
void ClearReportBuffer();

// The screen page from ReportTopLine (raised to 0 when negative):
// ReportPageLines lines at most, each followed by CR LF; empty when the
// top line lies past the last line. Raises a negative top line to 0.
QString ReportPageText();
// Puts the page into the Report window (loading it when needed) and shows
// it, with the caption CaptionPrefix + "REPORT". Nothing at all when the
// store is empty.
void ShowReportPage();
void ShowReportPage(ReportView& view);

// Paging of the Report window (T top line, P page lines, N line count):
// down by a page or a line when N >= T + P - 1, up always (a negative top
// line shows from line 0).
void ReportPageDown();
void ReportPageUp();
void ScrollReportDown();
void ScrollReportUp();

// Reads PERSONAL.NAM of the program folder into PersonalLines, every line
// whole (empty ones too); a missing or unreadable file gives no lines.
void LoadPersonalNameLines();

} // namespace reports
