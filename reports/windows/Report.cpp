/*
 * Shows the stored report one screen page at a time and saves or prints its lines. Paging is
 * passed on to the functions in reports, and the window serves as the view they are given to show
 * a page. Saving and printing don't use the text box: they take all of Reports().ReportLines with
 * the layout built from the options. The path chosen in Save As is kept in Reports(), where a
 * later Save finds it.
 */
#include "reports/windows/Report.h"

#include "core/CoreState.h"
#include "core/windows/Borders.h"
#include "platform/BusyPointer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/Twips.h"
#include "reports/ReportLayout.h"
#include "reports/ReportsState.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <cmath>

using platform::TwipsRect;
using reports::Reports;

namespace reports {
namespace {

// Empty unless a test has set it; cmdSaveAs_Click then falls back to the file dialog.
ReportSaveAsChooser g_chooser;

QString ChooseWithDialog(QWidget* parent, const QString& folder, const QString& proposedName)
{
    QFileDialog dlog(parent, QStringLiteral("Save As"), folder);
    dlog.setObjectName(QStringLiteral("Dlog"));
    dlog.setAcceptMode(QFileDialog::AcceptSave);
    dlog.setFileMode(QFileDialog::AnyFile);
    dlog.setDefaultSuffix(QStringLiteral("txt"));
    dlog.setNameFilter(QStringLiteral("Data Files (*.TXT *.txt)"));
    // The question before overwriting stays on, as WriteSavedReport asks nothing itself.
    dlog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dlog.selectFile(proposedName);
    // The busy pointer is taken off while the user works in the dialog and shown again only if it
    // was on before.
    const bool busy = platform::BusyPointerShown();
    if (busy)
        platform::RestorePointer();
    const bool accepted = dlog.exec() == QDialog::Accepted && !dlog.selectedFiles().isEmpty();
    if (busy)
        platform::ShowBusyPointer();
    return accepted ? dlog.selectedFiles().first() : QString();
}

} // namespace

void SetReportSaveAsChooserForTests(ReportSaveAsChooser chooser)
{
    g_chooser = std::move(chooser);
}

QString ReportSaveFolder()
{
    return platform::ResolvePath(core::State().AppPath, QStringLiteral("N_REPORT"));
}

} // namespace reports

Report::Report() : QDialog(platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
    // A fixed dialog of the main window: no taskbar entry, no minimise or
    // maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(TwipsRect(0, 0, 9480, 6795).size());
    move(platform::TwipsToPixels(45), platform::TwipsToPixels(330));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    txtContent = new QPlainTextEdit(this);
    txtContent->setObjectName(QStringLiteral("txtContent"));
    txtContent->setGeometry(TwipsRect(240, 240, 9015, 5415));
    // Without wrapping, each report line takes one row, so a page's line count is also its row
    // count.
    txtContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContent->setReadOnly(true);
    txtContent->setFrameShape(QFrame::NoFrame);
    QFont mono = platform::MakeFont(QStringLiteral("Courier New"), 9);
    // If Courier New is not installed, the hint makes Qt look for another fixed-pitch font, which
    // keeps the report's columns aligned.
    mono.setStyleHint(QFont::TypeWriter);
    txtContent->setFont(mono);
    QPalette white = txtContent->palette();
    white.setColor(QPalette::Base, Qt::white);
    txtContent->setPalette(white);

    // Eight buttons spread evenly under the text box.
    const QFont sansBold = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const double buttonWidth = 1065;
    // The distance from the first button's left edge to the last one's: 9015 - 1065 = 7950.
    // Divided by the 7 gaps between eight buttons it puts them at 240, 1376 and so on up to 8190,
    // where the last ends at 9255, the right edge of the text box. Another button needs another
    // divisor.
    const double span = 9015 - buttonWidth;
    struct ButtonSpec {
        QPushButton** member;
        const char* name;
        const char* caption;
    };
    const ButtonSpec specs[] = {
        {&btnPrint, "btnPrint", "&Print"},        {&cmdSave, "cmdSave", "&Save"},
        {&cmdSaveAs, "cmdSaveAs", "Save &As"},    {&btnCancel, "btnCancel", "CANCEL"},
        {&cmdPageUP, "cmdPageUP", "Page &Up"},    {&cmdPageDOWN, "cmdPageDOWN", "Page &Down"},
        {&cmdUp1, "cmdUp1", "Up 1 &Line"},        {&cmdDown1, "cmdDown1", "Down &1 Line"},
    };
    int k = 0;
    for (const ButtonSpec& b : specs) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFont(sansBold);
        // Buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
        button->setAutoDefault(false);
        button->setGeometry(TwipsRect(240 + std::round(k * span / 7), 5880, buttonWidth, 495));
        *b.member = button;
        ++k;
    }
    connect(btnPrint, &QPushButton::clicked, this, &Report::btnPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Report::cmdSave_Click);
    connect(cmdSaveAs, &QPushButton::clicked, this, &Report::cmdSaveAs_Click);
    connect(btnCancel, &QPushButton::clicked, this, &Report::btnCancel_Click);
    connect(cmdPageUP, &QPushButton::clicked, this, &Report::cmdPageUP_Click);
    connect(cmdPageDOWN, &QPushButton::clicked, this, &Report::cmdPageDOWN_Click);
    connect(cmdUp1, &QPushButton::clicked, this, &Report::cmdUp1_Click);
    connect(cmdDown1, &QPushButton::clicked, this, &Report::cmdDown1_Click);
    // One of these two has the focus after a page is shown, so the paging keys are caught before
    // the button handles them.
    cmdPageUP->installEventFilter(this);
    cmdPageDOWN->installEventFilter(this);
}

// Sets the top line and page length before asking for the page, so a newly loaded window doesn't
// start where an earlier one was left.
void Report::Form_Load()
{
    Reports().ReportTopLine = 0;
    Reports().ReportPageLines = 23;
    reports::ShowReportPage(*this);
}

void Report::SetPageText(const QString& text)
{
    txtContent->setPlainText(text);
}

void Report::ShowPage(const QString& caption)
{
    setWindowTitle(caption);
    show();
    raise();
    // With the focus here, Space pages on at once.
    cmdPageDOWN->setFocus();
}

void Report::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // The text box sunk into the window.
    platform::QtSurface surface(*this);
    surface.SetScaleTwips();
    // Drawn on the dialog around the box, since child widgets are painted over their parent and
    // would cover anything beneath them.
    core::DrawControlBorder(surface, *txtContent);
}

bool Report::Form_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        cmdPageUP_Click();
        return true;
    case Qt::Key_PageDown:
        cmdPageDOWN_Click();
        return true;
    // End and Home take the same path as the Down 1 Line and Up 1 Line buttons.
    case Qt::Key_End:
        ScrollReportDown();
        return true;
    case Qt::Key_Home:
        ScrollReportUp();
        return true;
    default:
        return false;
    }
}

// A handled key stops here; others, such as Space, go on to the button.
bool Report::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == cmdPageUP || watched == cmdPageDOWN)) {
        if (Form_KeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Gets the keys that the focused child leaves unhandled. What Form_KeyDown doesn't know goes to
// QDialog, which turns Esc into reject.
void Report::keyPressEvent(QKeyEvent* e)
{
    if (Form_KeyDown(e->key())) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog::reject is not called, as it would only hide the window instead of unloading it.
void Report::reject()
{
    // The close box and Esc close the window as CANCEL does.
    btnCancel_Click();
}

void Report::btnCancel_Click()
{
    platform::Unload(QStringLiteral("Report"));
}

void Report::cmdPageDOWN_Click()
{
    reports::ReportPageDown();
}

void Report::cmdPageUP_Click()
{
    reports::ReportPageUp();
    // Set after paging, because ShowPage gives the focus to Page Down; Space then goes on paging
    // up.
    cmdPageUP->setFocus();
}

void Report::cmdDown1_Click()
{
    ScrollReportDown();
}

void Report::cmdUp1_Click()
{
    ScrollReportUp();
}

void Report::ScrollReportDown()
{
    // The reports:: is needed: without it the method would call itself without end.
    reports::ScrollReportDown();
}

void Report::ScrollReportUp()
{
    reports::ScrollReportUp();
}

// Returns true after telling the user that there is nothing to write, and the caller then stops.
// When Save goes on to Save As the test runs twice, but the second is silent, since the store has
// lines by then.
bool Report::StoreIsEmptyMessage()
{
    if (Reports().ReportLineCount != 0)
        return false;
    platform::ShowMessage(QStringLiteral("No data to write to file."), QStringLiteral("Information"),
                          platform::MsgIcon::Exclamation);
    return true;
}

void Report::WriteSavedReport(const QString& path)
{
    platform::BusyPointer busy;
    QString error;
    if (reports::WriteReportFile(path, Reports().ReportLines, reports::ReportLayoutFromOptions(), &error))
        return;
    // Path and error go in with a single arg call, so a "%2" within the path is not taken for the
    // second place.
    platform::ShowMessage(QStringLiteral("The report could not be written to %1 (%2). The file was left as it was.")
                              .arg(QDir::toNativeSeparators(path), error),
                          QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
}

void Report::cmdSave_Click()
{
    if (StoreIsEmptyMessage())
        return;
    // The path is empty until a Save As has chosen one; after that Save writes to the same file
    // without a dialog.
    const QString path = Reports().ReportSaveFilePath;
    if (path.isEmpty()) {
        cmdSaveAs_Click();
        return;
    }
    WriteSavedReport(path);
}

void Report::cmdSaveAs_Click()
{
    if (StoreIsEmptyMessage())
        return;
    const QString folder = reports::ReportSaveFolder();
    const QString proposed = reports::ProposedReportFileName(core::State().NatalName);
    const QString chosen = reports::g_chooser ? reports::g_chooser(folder, proposed)
                                              : reports::ChooseWithDialog(this, folder, proposed);
    if (chosen.isEmpty())
        return;   // Cancel: nothing written, the path as it was
    // Kept before writing, so even after a failed write the next Save tries this path again.
    Reports().ReportSaveFilePath = chosen;
    WriteSavedReport(chosen);
}

void Report::btnPrint_Click()
{
    const reports::ReportLayoutOptions layout = reports::ReportLayoutFromOptions();
    // Tested before the print dialog opens, so an empty report doesn't ask for a printer. The
    // lines per sheet are not known yet, hence the 0.
    if (reports::ReportPrintedSheets(Reports().ReportLines, layout, 0).isEmpty())
        return;   // nothing of the report to print, not even a blank sheet
    platform::BusyPointer busy;
    QPrinter printer(QPrinter::HighResolution);
    // As every other window: the print dialog, where a printer or a PDF file
    // is chosen (with no default printer as well).
    if (!platform::ChoosePrinter(printer, this))
        return;   // Cancel: nothing printed

    // Declared after printer, so it is destroyed first and never outlives the device it draws on.
    platform::QtSurface surface(printer);
    if (!surface.IsActive()) {
        platform::ShowMessage(QStringLiteral("The printer could not be started."), QStringLiteral("Warning!"),
                              platform::MsgIcon::Exclamation);
        return;
    }
    core::SetPrinterInches(surface);
    surface.SetFont(QStringLiteral("Courier New"), 12);
    const double lineHeight = surface.TextHeight(QStringLiteral("Xg"));
    // Whole lines that fit on a sheet: a height of 10 and a line height of 0.19 give floor(52.6) =
    // 52. A line height of 0 gives 0 here, which the call below raises to 1, so a sheet has room
    // for at least one line.
    const int fit = lineHeight > 0 ? static_cast<int>(std::floor(surface.ScaleHeight() / lineHeight)) : 0;
    const QList<QStringList> sheets =
        reports::ReportPrintedSheets(Reports().ReportLines, layout, std::max(fit, 1));
    for (qsizetype p = 0; p < sheets.size(); ++p) {
        // A new page is begun only between sheets, as the printer already starts on the first;
        // this leaves no blank sheet at the end.
        if (p > 0)
            surface.NewPage();
        double y = surface.ScaleTop();
        for (const QString& line : sheets.at(p)) {
            // Each line is placed from y, so the position Print leaves behind doesn't matter.
            surface.MoveTo(surface.ScaleLeft(), y);
            surface.Print(line);
            y += lineHeight;
        }
    }
    surface.End();
}
