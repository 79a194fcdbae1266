/*
 * Shows the current page of lines in a read-only box, with menus to save, print, change the font
 * and step through transit days. The page's lines and the buffer of data lines live in the page
 * state: printing a page takes the first, saving and printing data the second. The window's
 * placement is kept in the settings, read by Form_Load and written by Form_Resize unless
 * DataWindowLoading is 1. Font commands change the settings first, then the box, then set the page
 * again. The transit commands call a service by name and do nothing while it is not registered.
 */
#include "pages/windows/OutputD1.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/OptionReaders.h"
#include "pages/DocWriter.h"
#include "pages/HelpTexts.h"
#include "pages/PageState.h"
#include "pages/Printing.h"
#include "pages/windows/DataWindowWidth.h"
#include "pages/windows/NewDate.h"
#include "pages/windows/PrntFile.h"
#include "platform/BusyPointer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QWindow>
#include <cmath>

namespace pages {
namespace {

// While this is empty the real file dialog is used. A function set here must, like the dialog,
// return an empty string for Cancel.
SaveAsChooser g_saveAsChooser;
// While this is empty, RunModal blocks in the dialog's own exec.
ModalRunner g_modalRunner;

// The menu items are enabled by this name and the listing is called by it, so both depend on one
// service.
const QString kTransitListing = QStringLiteral("ListTransitInterpretations");

// Returns an empty string on Cancel, which the caller takes as no change. A name typed without a
// suffix gets one, so CHART becomes CHART.doc.
QString ChooseWithDialog(QWidget* parent, const QString& folder, const QString& proposedName)
{
    QFileDialog dlog(parent, QStringLiteral("Save As"), folder);
    dlog.setObjectName(QStringLiteral("Dlog"));
    dlog.setAcceptMode(QFileDialog::AcceptSave);
    dlog.setFileMode(QFileDialog::AnyFile);
    dlog.setDefaultSuffix(QStringLiteral("doc"));
    dlog.setNameFilter(QStringLiteral("Data Files (*.DOC *.doc)"));
    dlog.selectFile(proposedName);
    if (dlog.exec() != QDialog::Accepted || dlog.selectedFiles().isEmpty())
        return QString();
    return dlog.selectedFiles().first();
}

// Only informs: ApplyFont keeps the font it has set.
void ShowFontMessage()
{
    platform::ShowMessage(QStringLiteral("You must have the COURIER NEW font installed. Please install it, or its "
                                         "twin Liberation Mono (Debian package fonts-liberation2), through your "
                                         "system's package manager."),
                          QStringLiteral("Information!"), platform::MsgIcon::Exclamation);
}

// The shortcut works while the widget that holds the action, or a child of it, has the focus. For
// this the constructor also adds the items with keys to the window itself.
QAction* NewItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut = {})
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return a;
}

} // namespace

void SetSaveAsChooserForTests(SaveAsChooser chooser) { g_saveAsChooser = std::move(chooser); }
void SetModalRunnerForTests(ModalRunner runner) { g_modalRunner = std::move(runner); }

// Callers count on the dialog being finished on return, because they read its outcome from the
// core state right after. A runner set for tests has to keep to that.
void RunModal(QDialog* dialog)
{
    if (g_modalRunner)
        g_modalRunner(dialog);
    else
        dialog->exec();
}

QString PrintFilePath()
{
    return platform::ResolvePath(core::State().AppPath, QStringLiteral("PRNTFILE.XXX"));
}

} // namespace pages

using namespace pages;

OutputD1::OutputD1()
{
    setObjectName(QStringLiteral("OutputD1"));
    setWindowTitle(QStringLiteral("Data"));
    // A tool window of the main window: no task-bar entry of its own and no
    // minimize button (a minimized Data window would hide every page).
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(platform::TwipsToPixels(9480), platform::TwipsToPixels(5850));

    RichText1 = new QPlainTextEdit(this);
    RichText1->setObjectName(QStringLiteral("RichText1"));
    RichText1->setReadOnly(true);
    // The columns of a page are lined up by character position, so a wrapped line would break
    // them.
    RichText1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichText1->setContextMenuPolicy(Qt::NoContextMenu);
    // Keys arrive at the box and mouse events at its viewport, so both need the filter for Esc and
    // the right button to be seen.
    RichText1->installEventFilter(this);
    RichText1->viewport()->installEventFilter(this);
    setCentralWidget(RichText1);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSave = NewItem(this, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), Qt::Key_F5);
    mnuFileSaveAs = NewItem(this, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As"), Qt::Key_F6);
    mnuFile->addAction(mnuFileSave);
    mnuFile->addAction(mnuFileSaveAs);

    mnuFonts = bar->addMenu(QStringLiteral("F&ont"));
    mnuFonts->setObjectName(QStringLiteral("mnuFonts"));
    mnuFonts->menuAction()->setObjectName(QStringLiteral("mnuFonts"));
    mnuFontsIncrease = NewItem(this, QStringLiteral("mnuFontsIncrease"), QStringLiteral("&Increase"), Qt::Key_F7);
    mnuFontsDecrease = NewItem(this, QStringLiteral("mnuFontsDecrease"), QStringLiteral("&Decrease"), Qt::Key_F8);
    mnuFontsBold = NewItem(this, QStringLiteral("mnuFontsBold"), QStringLiteral("&Bold"), Qt::Key_F11);
    mnuFontsItalic = NewItem(this, QStringLiteral("mnuFontsItalic"), QStringLiteral("I&talic"), Qt::Key_F12);
    mnuFontsBold->setCheckable(true);
    mnuFontsBold->setChecked(true);
    mnuFontsItalic->setCheckable(true);
    mnuFontsItalic->setChecked(true);
    mnuFonts->addAction(mnuFontsIncrease);
    mnuFonts->addAction(mnuFontsDecrease);
    mnuFonts->addAction(mnuFontsBold);
    mnuFonts->addAction(mnuFontsItalic);

    mnuClearBuffer = NewItem(bar, QStringLiteral("mnuClearBuffer"), QStringLiteral("&Clear all data"));
    bar->addAction(mnuClearBuffer);
    mnuPrint = NewItem(bar, QStringLiteral("mnuPrint"), QStringLiteral("&Print page"));
    bar->addAction(mnuPrint);
    mnuPrintData = NewItem(bar, QStringLiteral("mnuPrintData"), QStringLiteral("Print &data"));
    bar->addAction(mnuPrintData);

    mnuMore = bar->addMenu(QStringLiteral("&More"));
    mnuMore->setObjectName(QStringLiteral("mnuMore"));
    mnuMore->menuAction()->setObjectName(QStringLiteral("mnuMore"));
    mnuMoreZForward = NewItem(this, QStringLiteral("mnuMoreZForward"), QStringLiteral("&Forward"), Qt::Key_F2);
    mnuMoreBackward = NewItem(this, QStringLiteral("mnuMoreBackward"), QStringLiteral("&Backward"), Qt::Key_F3);
    mnuMoreNewDate = NewItem(this, QStringLiteral("mnuMoreNewDate"), QStringLiteral("&New Date"), Qt::Key_F4);
    mnuMore->addAction(mnuMoreZForward);
    mnuMore->addAction(mnuMoreBackward);
    mnuMore->addAction(mnuMoreNewDate);

    mnuHelp = NewItem(bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    bar->addAction(mnuHelp);

    // The shortcuts belong to this window: they work while it has the focus.
    for (QAction* a : {mnuFileSave, mnuFileSaveAs, mnuFontsIncrease, mnuFontsDecrease, mnuFontsBold, mnuFontsItalic,
                       mnuMoreZForward, mnuMoreBackward, mnuMoreNewDate})
        addAction(a);

    connect(mnuFileSave, &QAction::triggered, this, &OutputD1::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &OutputD1::mnuFileSaveAs_Click);
    connect(mnuFontsIncrease, &QAction::triggered, this, &OutputD1::mnuFontsIncrease_Click);
    connect(mnuFontsDecrease, &QAction::triggered, this, &OutputD1::mnuFontsDecrease_Click);
    connect(mnuFontsBold, &QAction::triggered, this, &OutputD1::mnuFontsBold_Click);
    connect(mnuFontsItalic, &QAction::triggered, this, &OutputD1::mnuFontsItalic_Click);
    connect(mnuClearBuffer, &QAction::triggered, this, &OutputD1::mnuClearBuffer_Click);
    connect(mnuPrint, &QAction::triggered, this, &OutputD1::mnuPrint_Click);
    connect(mnuPrintData, &QAction::triggered, this, &OutputD1::mnuPrintData_Click);
    connect(mnuMoreZForward, &QAction::triggered, this, &OutputD1::mnuMoreZForward_Click);
    connect(mnuMoreBackward, &QAction::triggered, this, &OutputD1::mnuMoreBackward_Click);
    connect(mnuMoreNewDate, &QAction::triggered, this, &OutputD1::mnuMoreNewDate_Click);
    connect(mnuHelp, &QAction::triggered, this, &OutputD1::mnuHelp_Click);
    // The transit listing shows the More menu by its name.
    connect(mnuMore->menuAction(), &QAction::changed, this, &OutputD1::UpdateMoreItems);
    // UpdateMoreItems may change this very action and so be called again from within. That ends by
    // itself, because setting the same enabled state a second time emits nothing.
    connect(mnuMoreNewDate, &QAction::changed, this, &OutputD1::UpdateMoreItems);
}

void OutputD1::Form_Load()
{
    const core::ConfigState& c = core::Config();
    // While this is 1, Form_Resize ignores moves and resizes, so a half-finished placement does
    // not overwrite the settings still being read here through c.
    Page().DataWindowLoading = 1;
    resize(platform::ClientSizeOnScreen(
        this, QSize(platform::TwipsToPixels(c.DataWidth), platform::TwipsToPixels(c.DataHeight))));
    // A placement off every screen (another monitor layout) comes back on.
    const QMargins frame = platform::WindowFrame(this);
    // The settings hold the client size, but the screen check needs the outer size, so the frame
    // is added: a client height of 5850 twips with 450 twips of frame is checked as 6300.
    const platform::TwipsPlacement kept{c.DataTop, c.DataLeft,
                                        c.DataHeight + platform::PixelsToTwips(frame.top() + frame.bottom()),
                                        c.DataWidth + platform::PixelsToTwips(frame.left() + frame.right())};
    const platform::TwipsPlacement shown = platform::BringBackOnScreen(kept);
    QRect outer(QPoint(platform::TwipsToPixels(shown.Left), platform::TwipsToPixels(shown.Top)),
                size().grownBy(platform::WindowFrame(this)));
    // Below the main window, never over its menu bar.
    if (QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune")); main && main != this && main->isVisible())
        outer = platform::BelowWhereItCovers(outer, platform::IntendedOuterRect(main));
    // move places the corner of the frame, not of the client area, which is why outer was built
    // with the frame.
    move(outer.topLeft());
    Page().DataWindowLoading = 0;

    SetMoreMenuVisible(false);
    SetNewDateVisible(false);

    // The font must be set before the window is widened, since the width is measured in the box's
    // own font.
    ApplyFont();
    WidenToTheWidestPageLine();
    mnuFontsBold->setChecked(c.DataFontBold != 0);
    mnuFontsItalic->setChecked(c.DataFontItalic != 0);
    RichText1->clear();
    UpdateFontMenus();
    UpdateMoreItems();
}

void OutputD1::Form_Unload() {}

// Takes the font from the settings, so a caller changes those first. The check asks QFontInfo,
// which describes the face really in use, rather than QFont, which describes the one asked for.
void OutputD1::ApplyFont()
{
    RichText1->setFont(DataWindowFont());
    // Any fixed-pitch face will do; a proportional one would break the
    // columns of every page.
    if (!QFontInfo(RichText1->font()).fixedPitch())
        ShowFontMessage();
}

void OutputD1::WidenToTheWidestPageLine()
{
    // Only the first placement, before a width was kept in the settings:
    // the user's own width stays as the user left it.
    if (core::Config().DataWidth != core::ConfigState().DataWidth)
        return;
    const int needed = WidestPageLineWidth(RichText1);
    // The window is only ever widened here; one that is already wide enough keeps its size.
    if (width() >= needed)
        return;
    Page().DataWindowLoading = 1;
    resize(needed, height());
    // Widened at the right screen edge, it keeps its frame on the screen.
    platform::KeepOnScreen(this);
    Page().DataWindowLoading = 0;
}

// Switches off the item that would lead out of the range 8 to 12: at 12 only Decrease is enabled,
// at 8 only Increase, at 10 both.
void OutputD1::UpdateFontMenus()
{
    const double size = core::Config().DataFontSize;
    mnuFontsDecrease->setEnabled(size > 8);
    mnuFontsIncrease->setEnabled(size < 12);
}

void OutputD1::UpdateMoreItems()
{
    // The items list transit days only while a transit page shows the More
    // menu, and only when the transit interpretations are built in.
    const bool on = platform::HasService(kTransitListing) && mnuMore->menuAction()->isVisible();
    mnuMoreZForward->setEnabled(on);
    mnuMoreBackward->setEnabled(on);
    // New Date needs its own visibility as well, which SetNewDateVisible sets apart from that of
    // the menu.
    mnuMoreNewDate->setEnabled(on && mnuMoreNewDate->isVisible());
}

bool OutputD1::HasClientHeight() const
{
    return !isMinimized() && centralWidget() && height() > 0;
}

void OutputD1::SetMoreMenuVisible(bool visible)
{
    mnuMore->menuAction()->setVisible(visible);
    UpdateMoreItems();
}

void OutputD1::SetNewDateVisible(bool visible)
{
    mnuMoreNewDate->setVisible(visible);
    UpdateMoreItems();
}

// Replaces the whole text of the box but leaves the page state alone, so it can be called again
// for the same page without adding to the data lines.
void OutputD1::ShowPageText(const QStringList& lines)
{
    RichText1->setPlainText(lines.join(QLatin1Char('\n')));
}

// Only the minimized bit is cleared, so a window that was also maximized comes back maximized. A
// hidden window is not raised here; ShowWindow does that after showing it.
void OutputD1::RestoreWindow()
{
    // A window manager may still offer to minimize it; a page brings the
    // window back.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible())
        raise();
}

void OutputD1::ShowWindow(const QString& caption)
{
    setWindowTitle(caption);
    // Not transient for the main window: a window manager minimizes a
    // window's owner with it, and a minimized Data window would take the
    // main window along. As a tool window of the program it stays out of
    // the task bar.
    RestoreWindow();
    show();
    raise();
}

void OutputD1::RefreshPageAndFontMenus()
{
    // Done before the early return, because the font size can change while there is no page on
    // show.
    UpdateFontMenus();
    if (Page().PageLineCount == 0)
        return;
    platform::BusyPointer busy;
    // The page on show is set again in the new font. Showing it as a new
    // page would end it with one more empty line, on screen and in the
    // data that is saved and printed, at every font change.
    ShowPageText(CurrentPageLines());
}

// Width and height are those of the client area, while x and y are the corner of the frame.
// Form_Load relies on this mix when it adds the frame to the kept size but not to the kept
// position.
void OutputD1::Form_Resize()
{
    if (Page().DataWindowLoading == 1)
        return;
    core::ConfigState& c = core::Config();
    c.DataWidth = platform::PixelsToTwips(width());
    c.DataHeight = platform::PixelsToTwips(height());
    c.DataTop = platform::PixelsToTwips(y());
    c.DataLeft = platform::PixelsToTwips(x());
}

void OutputD1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void OutputD1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Form_Resize();
}

void OutputD1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window is found by its name, so objectName must stay the name the window registry knows.
    platform::Unload(objectName());
}

void OutputD1::GiveMainWindowFocus()
{
    if (QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"))) {
        main->activateWindow();
        main->setFocus();
    }
}

// Esc is consumed, so the box does not see it. A right-button release also hands the focus to the
// main window but is passed on, whichever watched widget it came from.
bool OutputD1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == RichText1) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            GiveMainWindowFocus();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            GiveMainWindowFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Writes the whole data buffer, not just the page on show, and tells the user itself when that
// fails, so callers add no message. Save As uses the result to decide whether to keep the new
// path.
bool OutputD1::WriteSavedData(const QString& path)
{
    QString error;
    if (WriteDocFile(path, CurrentDataLines(), core::OptionInt(45), &error))
        return true;
    platform::ShowMessage(QStringLiteral("The data could not be written to %1 (%2).")
                              .arg(QDir::toNativeSeparators(path), error),
                          QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    return false;
}

void OutputD1::mnuFileSave_Click()
{
    if (Page().DataLineCount == 0) {
        platform::ShowMessage(QStringLiteral("No data to write to file."), QStringLiteral("Information"),
                              platform::MsgIcon::Exclamation);
        return;
    }
    // With no path kept yet, Save turns into Save As; otherwise it writes to the kept path without
    // asking.
    const QString path = core::State().SaveFilePath;
    if (path.isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    WriteSavedData(path);
}

void OutputD1::mnuFileSaveAs_Click()
{
    if (Page().DataLineCount == 0) {
        platform::ShowMessage(QStringLiteral("No data to write to file."), QStringLiteral("Information"),
                              platform::MsgIcon::Exclamation);
        return;
    }
    const QString folder = core::State().AppPath;
    const QString proposed = ProposedDocFileName(core::State().NatalName);
    const QString chosen = g_saveAsChooser ? g_saveAsChooser(folder, proposed) : ChooseWithDialog(this, folder, proposed);
    if (chosen.isEmpty())
        return;   // Cancel: quiet, the save path as it was
    // Only a file that was written becomes the save path: a failed Save As
    // leaves Save writing where it wrote before.
    if (WriteSavedData(chosen))
        core::State().SaveFilePath = chosen;
}

// The size goes up by half of FontSizeStep, in the settings first because ApplyFont reads it from
// there. At 12 or above the size stays, but the page and the menus are still refreshed.
void OutputD1::mnuFontsIncrease_Click()
{
    core::ConfigState& c = core::Config();
    if (c.DataFontSize < 12) {
        c.DataFontSize += core::State().FontSizeStep / 2;
        ApplyFont();
    }
    RefreshPageAndFontMenus();
}

// Works like mnuFontsIncrease_Click in the other direction; at 8 or below the size stays.
void OutputD1::mnuFontsDecrease_Click()
{
    core::ConfigState& c = core::Config();
    if (c.DataFontSize > 8) {
        c.DataFontSize -= core::State().FontSizeStep / 2;
        ApplyFont();
    }
    RefreshPageAndFontMenus();
}

// Any value but 0 means on, and on is stored as -1. Qt has already toggled the checkable item when
// this runs; setting the mark from the settings afterwards makes sure that the two agree.
void OutputD1::mnuFontsBold_Click()
{
    core::ConfigState& c = core::Config();
    c.DataFontBold = c.DataFontBold != 0 ? 0 : -1;
    ApplyFont();
    mnuFontsBold->setChecked(c.DataFontBold != 0);
    RefreshPageAndFontMenus();
}

// Follows the same steps and the same 0 and -1 rule as mnuFontsBold_Click.
void OutputD1::mnuFontsItalic_Click()
{
    core::ConfigState& c = core::Config();
    c.DataFontItalic = c.DataFontItalic != 0 ? 0 : -1;
    ApplyFont();
    mnuFontsItalic->setChecked(c.DataFontItalic != 0);
    RefreshPageAndFontMenus();
}

// The text in the box is not changed here, and the message comes even when the buffer was already
// empty.
void OutputD1::mnuClearBuffer_Click()
{
    EmptyDataLines();
    platform::ShowMessage(QStringLiteral("All data cleared from buffer."), QStringLiteral("Information!"),
                          platform::MsgIcon::Exclamation);
}

// The file is written before the preview is opened, and a failed write returns early, so no
// preview is opened for text that could not be stored. Each call uses the same path and so
// replaces the text of the call before.
void OutputD1::ShowPrintPreview(const QStringList& lines)
{
    platform::BusyPointer busy;
    QString error;
    const QString path = PrintFilePath();
    if (!platform::WriteTextFileSafely(path, platform::JoinCrLf(lines), &error)) {
        platform::ShowMessage(QStringLiteral("The text to print could not be written to %1 (%2).")
                                  .arg(QDir::toNativeSeparators(path), error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
        return;
    }
    // Must be asked before Form, which loads the window if needed; afterwards the answer would be
    // yes in either case. Only a newly opened preview is activated, while one already open is just
    // shown and raised.
    const bool wasOpen = platform::IsLoaded(platform::FormName<PrntFile>());
    PrntFile* preview = platform::Form<PrntFile>();
    preview->show();
    preview->raise();
    if (!wasOpen)
        preview->activateWindow();
}

// Without a page nothing happens and nothing is said, unlike mnuPrintData_Click, which reports an
// empty buffer.
void OutputD1::mnuPrint_Click()
{
    if (Page().PageLineCount == 0)
        return;
    ShowPrintPreview(CurrentPageLines());
}

void OutputD1::mnuPrintData_Click()
{
    if (Page().DataLineCount == 0) {
        platform::ShowMessage(QStringLiteral("No data to print."), QStringLiteral("Information"),
                              platform::MsgIcon::Exclamation);
        return;
    }
    ShowPrintPreview(CurrentDataLines());
}

// The page must be begun before the service fills it and shown after. The day comes from
// TransitDayNumber in the core state, so a caller that wants another day sets that first.
void OutputD1::ListTransitDay()
{
    if (!platform::HasService(kTransitListing))
        return;
    platform::BusyPointer busy;
    BeginDataPage();
    platform::CallService(kTransitListing);
    ShowDataPage();
}

// TransitDayNumber is left alone, because it already stands at the day the next page lists.
void OutputD1::mnuMoreZForward_Click()
{
    ListTransitDay();
}

// The service is checked here although ListTransitDay checks it too, since otherwise the day
// number would move without a page being listed.
void OutputD1::mnuMoreBackward_Click()
{
    if (!platform::HasService(kTransitListing))
        return;
    // The step counts on the number standing one day past the page on show: with day 100 on show
    // the number is 101, and taking off 2 lists day 99.
    core::State().TransitDayNumber -= 2;
    ListTransitDay();
}

void OutputD1::mnuMoreNewDate_Click()
{
    if (!platform::HasService(kTransitListing))
        return;
    // An instance left from before would keep its old entries. Unloading it first makes Form
    // create a new one, whose Form_Load fills the boxes from the current day number.
    platform::Unload(platform::FormName<NewDate>());
    NewDate* dialog = platform::Form<NewDate>();
    RunModal(dialog);
    platform::Unload(platform::FormName<NewDate>());
    // Runs after OK and after Cancel alike: the dialog gives its answer through TransitDayNumber
    // alone, and its result code is not looked at. After Cancel the number is unchanged, so the
    // page is the one Forward would list.
    ListTransitDay();
}

void OutputD1::mnuHelp_Click()
{
    ShowHelpFile(DataWindowHelpFile());
}
