#pragma once
// The page protocol of the Data window: begin a page (optionally with the
// chart's header lines), append its lines one at a time, show it. Every
// appended line goes into the page buffer and the data buffer alike.
#include <QString>
#include <QStringList>
#include <functional>

namespace pages {

// The Data window as the protocol drives it. OutputD1 implements it.
class DataView {
public:
    virtual ~DataView() = default;
    virtual bool HasClientHeight() const = 0;
    virtual void SetMoreMenuVisible(bool visible) = 0;
    virtual void SetNewDateVisible(bool visible) = 0;
    // Replaces the shown text with these lines (plain text).
    virtual void ShowPageText(const QStringList& lines) = 0;
    // Shows the window (not modal) with this caption.
    virtual void ShowWindow(const QString& caption) = 0;
    // Brings a minimized window back to its normal state and raises it,
    // so that the page about to be shown is seen.
    virtual void RestoreWindow() {}
};

// How the protocol reaches the Data window: create is true when the
// window is to be created and loaded if it does not exist. The Data
// window's registration sets it.
using DataWindowAccess = std::function<DataView*(bool create)>;
void SetDataWindowAccess(DataWindowAccess access);

// The Data window, created and loaded when it does not exist yet;
// nullptr when no Data window is built into the program.
DataView* DataWindow();
// The Data window only when it is loaded.
DataView* LoadedDataWindow();

void BeginDataPage();
void BeginNatalDataPage();
void BeginNatalDiurnalDataPage();
void BeginSynastryDataPage();

void AppendNatalDataLines();
void AppendNatalDiurnalDataLines();
void AppendDiurnalDataLine();
void AppendOutputLine();
void AppendBlankLine();

// Ends the page with one empty line, writes it to REPORTS/LASTPAGE.TXT and
// shows it in the Data window, restoring a minimized window first. Does
// nothing when the data buffer is empty. When the Data window still has no
// client height the page is not shown, and its lines leave the data buffer
// again: the data never holds a page the user did not see.
void ShowDataPage();

// Appends text as the next line (sets OutputLine first).
void AppendLine(const QString& text);

// A data line: two blanks, the date as "dd mmm yyyy", "    TZ = " and the
// zone ("##0.0"), six blanks, the clock time ("#0.00"), a blank and
// A.M./P.M., three blanks and the longitude, four blanks and the latitude
// (both as "75w23"). The progressed page uses it with its own date.
QString DataLineFor(const QString& dateText, double zone, double time, const QString& amPm, double longitude,
                    const QString& longDir, double latitude, const QString& latDir);

// The header's data lines of the natal and the diurnal chart.
QString NatalDataLine();
QString DiurnalDataLine();

// A date text as typed (day, month and year joined in the regional
// order) written as "dd mmm yyyy" ("12 May 1959"); a text that is no date
// is returned unchanged.
QString FormatPageDate(const QString& dateText);

// The lines the counts hold: the first DataLineCount of DataLines, the
// first PageLineCount of PageLines.
QStringList CurrentDataLines();
QStringList CurrentPageLines();

// "Clear all data": the data buffer only.
void EmptyDataLines();

// Where the shown page is written.
QString LastPagePath();

// For tests: makes the next appends fail as an exhausted memory would.
void SimulateAppendFailuresForTests(int count);

} // namespace pages
