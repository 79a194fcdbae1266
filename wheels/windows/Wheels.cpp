/*
 * Runs the chart wheel's window: its placement, menus, drawing and printing. Form_Paint draws the
 * wheel into a new image and hands it to the canvas, whose paint events only copy it. Resizes and
 * the display options change the shared configuration or wheel state first and then call
 * Form_Paint, so those two stores hold what the next drawing shows. PreparePaint runs before each
 * PaintWheel, on the screen and on the printer alike. Window sizes are kept in twips in the
 * configuration and turned into pixels for the screen.
 */
#include "wheels/windows/Wheels.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/TextEditor.h"
#include "pages/HelpTexts.h"
#include "pages/PositionPages.h"
#include "platform/BusyPointer.h"
#include "platform/DrawingFrame.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "wheels/Registration.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Does nothing when the main window is not loaded, so a key or click here never opens it.
void FocusMainWindow()
{
    const QString name = QStringLiteral("Kestrune");
    if (!platform::IsLoaded(name))
        return;
    if (QWidget* w = platform::Window(name)) {
        w->raise();
        w->activateWindow();
        w->setFocus();
    }
}

// The reason is set in the middle of the message, so it has to bring its own full stop.
void PrintFailed(const QString& why)
{
    platform::ShowMessage(QStringLiteral("The chart wheel could not be printed: %1 Nothing was printed.").arg(why),
                          QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
}

// The printer's printable area in device pixels.
QRectF PrintableArea(QPrinter& printer)
{
    // Holds because both print methods turn full page off: QPrinter then measures the area inside
    // the margins and puts the origin at its corner.
    return QRectF(0, 0, printer.width(), printer.height());
}

// The part of the printable area the wheel's page takes: the full width,
// or the full height on a short page, from the top-left corner.
QRectF WheelPageArea(const QRectF& printable)
{
    // The aspect is height over width. If it were 1.25, an area of 1000 by 1500 would give a page
    // of 1000 by 1250, and a short one of 1000 by 1000 would give 800 by 1000.
    const double aspect = wheels::PrinterPageAspect();
    if (printable.width() * aspect <= printable.height())
        return QRectF(printable.topLeft(), QSizeF(printable.width(), printable.width() * aspect));
    return QRectF(printable.topLeft(), QSizeF(printable.height() / aspect, printable.height()));
}

} // namespace

namespace wheels {

WheelCanvas::WheelCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void WheelCanvas::paintEvent(QPaintEvent*)
{
    // Uncovering shows the kept drawing; it is never drawn again here.
    QPainter painter(this);
    // Covers what the image does not: the whole canvas before the first drawing, or the strip
    // gained when the canvas has just grown.
    painter.fillRect(rect(), platform::PaletteColor(core::Option(100)));
    if (!image.isNull())
        painter.drawImage(QPoint(0, 0), image);
}

void WheelCanvas::resizeEvent(QResizeEvent*)
{
    // The canvas's own resize drives the drawing, since the wheel fills what the menu bar leaves
    // of the window. The cast fails harmlessly when the canvas sits in some other window.
    if (auto* w = qobject_cast<Wheels*>(window()))
        w->Form_Resize();
}

void WheelCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        FocusMainWindow();
}

} // namespace wheels

Wheels::Wheels()
{
    setObjectName(QStringLiteral("Wheels"));
    setWindowTitle(wheels::WheelCaption());
    ClientArea = new wheels::WheelCanvas(this);
    setCentralWidget(ClientArea);
    BuildMenus();
}

// A null menu puts the item straight on the menu bar. The name becomes the object name, and
// AddServiceItem builds its service name from the same text.
QAction* Wheels::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The keys act only while this window is the active one.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (menu)
        menu->addAction(a);
    else
        menuBar()->addAction(a);
    // The action belongs to the window too, so its shortcut does not hang on the menu entry alone.
    addAction(a);
    return a;
}

QAction* Wheels::AddServiceItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = AddItem(menu, name, caption, shortcut);
    // The name "mnuAspects" leads to the service "Wheels.mnuAspects_Click", so an item renamed
    // here loses its service unless that is renamed with it.
    const QString service = QStringLiteral("Wheels.") + QString::fromLatin1(name) + QStringLiteral("_Click");
    // Shown disabled until the work behind it is built into the program.
    a->setEnabled(platform::HasService(service));
    // Holds the name and not the service, which is looked up anew at each click.
    connect(a, &QAction::triggered, this, [service] { platform::CallService(service); });
    return a;
}

// Menus and single items are both appended to the bar, so the order of these calls is the order
// the user sees.
void Wheels::BuildMenus()
{
    QMenuBar* bar = menuBar();
    mnuUpdate = bar->addMenu(QStringLiteral("&Update"));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuUpdateAddDay = AddServiceItem(mnuUpdate, "mnuUpdateAddDay", QStringLiteral("&Add a Day"), Qt::SHIFT | Qt::Key_F1);
    mnuUpdateSubDay =
        AddServiceItem(mnuUpdate, "mnuUpdateSubDay", QStringLiteral("&Go back a day"), Qt::SHIFT | Qt::Key_F2);
    mnuUpdateAddHour =
        AddServiceItem(mnuUpdate, "mnuUpdateAddHour", QStringLiteral("Add an &hour"), Qt::SHIFT | Qt::Key_F3);
    mnuUpdateSubHour =
        AddServiceItem(mnuUpdate, "mnuUpdateSubHour", QStringLiteral("Go &back an hour"), Qt::SHIFT | Qt::Key_F4);
    mnuUpdateAddMinute =
        AddServiceItem(mnuUpdate, "mnuUpdateAddMinute", QStringLiteral("Add a &minute"), Qt::SHIFT | Qt::Key_F5);
    mnuUpdateSubMinute =
        AddServiceItem(mnuUpdate, "mnuUpdateSubMinute", QStringLiteral("Go bac&k a minute"), Qt::SHIFT | Qt::Key_F6);

    mnuAspects = AddServiceItem(nullptr, "mnuAspects", QStringLiteral("&Aspects"));

    mnuOrbs = bar->addMenu(QStringLiteral("&Orbs"));
    mnuOrbs->setObjectName(QStringLiteral("mnuOrbs"));
    mnuOrbsChange = AddItem(mnuOrbs, "mnuOrbsChange", QStringLiteral("&Select new orb file"), Qt::Key_F11);
    connect(mnuOrbsChange, &QAction::triggered, this, &Wheels::mnuOrbsChange_Click);
    mnuOrbsEdit = AddItem(mnuOrbs, "mnuOrbsEdit", QStringLiteral("&Edit orb file"), Qt::Key_F12);
    connect(mnuOrbsEdit, &QAction::triggered, this, &Wheels::mnuOrbsEdit_Click);

    mnuOptions = bar->addMenu(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptionAspectLines = AddItem(mnuOptions, "mnuOptionAspectLines",
                                   QStringLiteral("&3 Degree Orbs for Wheel Aspect Lines"), Qt::CTRL | Qt::Key_F11);
    mnuOptionAspectLines->setCheckable(true);
    connect(mnuOptionAspectLines, &QAction::triggered, this, &Wheels::mnuOptionAspectLines_Click);
    mnuOptionDisplaySextiles =
        AddItem(mnuOptions, "mnuOptionDisplaySextiles", QStringLiteral("&Display sextiles"), Qt::CTRL | Qt::Key_F12);
    mnuOptionDisplaySextiles->setCheckable(true);
    connect(mnuOptionDisplaySextiles, &QAction::triggered, this, &Wheels::mnuOptionDisplaySextiles_Click);
    mnuOptions230Toggle =
        AddItem(mnuOptions, "mnuOptions230Toggle", QStringLiteral("Toggle Option #230"), Qt::CTRL | Qt::Key_L);
    connect(mnuOptions230Toggle, &QAction::triggered, this, &Wheels::mnuOptions230Toggle_Click);

    mnuPrintChartwheel = AddItem(nullptr, "mnuPrintChartwheel", QStringLiteral("&Print"));
    connect(mnuPrintChartwheel, &QAction::triggered, this, &Wheels::mnuPrintChartwheel_Click);
    mnuSwitch = AddItem(nullptr, "mnuSwitch", QStringLiteral("S&witch"));
    connect(mnuSwitch, &QAction::triggered, this, &Wheels::mnuSwitch_Click);

    mnuChartType = bar->addMenu(QStringLiteral("&Type"));
    mnuChartType->setObjectName(QStringLiteral("mnuChartType"));
    mnuCTAmerican = AddItem(mnuChartType, "mnuCTAmerican", QStringLiteral("&American"), Qt::Key_F7);
    mnuCTAmerican->setCheckable(true);
    connect(mnuCTAmerican, &QAction::triggered, this, &Wheels::mnuCTAmerican_Click);
    mnuCTEuropean = AddItem(mnuChartType, "mnuCTEuropean", QStringLiteral("&European"), Qt::Key_F8);
    mnuCTEuropean->setCheckable(true);
    connect(mnuCTEuropean, &QAction::triggered, this, &Wheels::mnuCTEuropean_Click);

    mnuHelp = AddItem(nullptr, "mnuHelp", QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, &Wheels::mnuHelp_Click);
}

// With no placement saved, the wheel opens as the largest square beside the
// Data window that holds the whole window, its frame included (at 384
// pixels cusp labels and columns run together); a saved placement is kept
// as saved where it keeps the rule of placement on today's screens, and
// gives way to the first placement where it does not.
namespace {
constexpr int kTrueSidePixels = 560;
}

// Settles the placement in the configuration before Form_Load reads it. A saved placement passes
// through unchanged unless it breaks the rule of placement; then it is forgotten and treated like
// one never saved.
void Wheels::UseFirstPlacement()
{
    core::ConfigState& c = core::Config();
    platform::TwipsPlacement p{c.WheelWindowTop, c.WheelWindowLeft, c.WheelWindowHeight, c.WheelWindowWidth};
    platform::ForgetPlacementBreakingTheRule(this, p, platform::DrawingWindowFrame(this));
    // Has to be asked between the two calls: after the first, which may forget the placement, and
    // before the next, which fills it in so that it no longer counts as unsaved.
    const bool first = platform::IsUnsavedDrawingPlacement(p);
    platform::UseFirstDrawingPlacement(p, {c.DataTop, c.DataLeft, c.DataHeight, c.DataWidth});
    if (first) {
        // Below 560 pixels a crowded house cannot hold its columns in their
        // house: where the room beside the Data window is smaller than that
        // and the screen has it, the wheel opens that large against the
        // screen's right edge, over part of the Data window.
        const QRect available = platform::AvailableScreenArea();
        QRect outer = platform::PlacementToPixels(p);
        // The side never exceeds the screen: with 1920 by 1040 available it is 560, with a height
        // of 500 it is 500.
        const int side = std::min({kTrueSidePixels, available.width(), available.height()});
        // Enlarges only when both width and height fall short of the side.
        if (!available.isEmpty() && outer.width() < side && outer.height() < side) {
            outer.setSize(QSize(side, side));
            // On a screen of 1920 by 1040 at the origin, a window 560 wide gets its left edge at
            // 1360. With its top at 600 it would end below the screen, so it moves up to 480.
            outer.moveRight(available.right());
            if (outer.bottom() > available.bottom())
                outer.moveBottom(available.bottom());
            // Comes last so that the title bar stays in reach. The side is at most the available
            // height, so moving the top down to the screen's edge cannot push the bottom off.
            outer.moveTop(std::max(outer.top(), available.top()));
            p = platform::PixelsToPlacement(outer);
        }
        // The whole window, frame and title bar included, opens on the
        // screen.
        p = platform::ClientOfOuterPlacement(p, platform::DrawingWindowFrame(this));
    }
    c.WheelWindowTop = p.Top;
    c.WheelWindowLeft = p.Left;
    c.WheelWindowHeight = p.Height;
    c.WheelWindowWidth = p.Width;
}

// Sets up the window for the current chart without showing or drawing it; Reopen does that
// afterwards. The placement is settled first, then the window is sized, and last the menus are
// matched to the number of charts.
void Wheels::Form_Load()
{
    wheels::WheelState& w = wheels::Wheel();
    UseFirstPlacement();
    const core::ConfigState& c = core::Config();
    // While this is 1, a resize event only updates the scale. Without it the sizing below could
    // draw the wheel before the chart has been copied.
    w.FormLoading = 1;
    resize(platform::ClientSizeOnScreen(this, QSize(std::max(1, platform::TwipsToPixels(c.WheelWindowWidth)),
                                                    std::max(1, platform::TwipsToPixels(c.WheelWindowHeight)))));
    // A placement off every screen (another monitor layout) comes back on.
    move(platform::OnScreenFramePosition(this, c.WheelWindowTop, c.WheelWindowLeft));
    w.FormLoading = 0;

    wheels::CopyWheelChart();

    // Switching needs two charts and a second person; otherwise the flag is cleared, so a wheel
    // left switched does not hand that state on to the next one.
    const bool switchable = w.WheelChartCount == 2 && pages::SecondPersonTicked();
    mnuSwitch->setVisible(switchable);
    if (!switchable)
        w.DualWheelSwitched = 0;

    // The style choice belongs to a single wheel. The items are disabled as well as hidden,
    // because a disabled action ignores its shortcut, here F7 and F8.
    const bool single = w.WheelChartCount == 1;
    mnuChartType->menuAction()->setVisible(single);
    mnuCTAmerican->setEnabled(single);
    mnuCTEuropean->setEnabled(single);
    // Any style other than 0 counts as European.
    mnuCTEuropean->setChecked(c.ChartStyle != 0);
    mnuCTAmerican->setChecked(c.ChartStyle == 0);

    // Both options start off at each load. State and check marks are reset together, and
    // setChecked does not send triggered, so no handler runs and nothing is drawn.
    w.OptionAspectLinesChecked = 0;
    w.OptionDisplaySextilesChecked = 0;
    mnuOptionAspectLines->setChecked(false);
    mnuOptionDisplaySextiles->setChecked(false);

    // A list still open was built from the wheel shown before and would no longer match this one.
    platform::Unload(QStringLiteral("CWAspect"));
}

void Wheels::Reopen()
{
    Form_Load();
    // Leaves the maximized or minimized state, so that the size and position just loaded take
    // effect.
    if (isMinimized() || isMaximized())
        showNormal();
    show();
    raise();
    activateWindow();
    // Called outright, because a window whose size has not changed gets no resize event and would
    // go on showing the old drawing.
    Form_Resize();
}

void Wheels::Form_Resize()
{
    const QSize client = ClientArea->size();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    // Stored even while loading, so the scale is right by the first drawing; only the drawing
    // itself is held back.
    core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
    if (wheels::Wheel().FormLoading == 1)
        return;
    Form_Paint();
}

void Wheels::Form_Paint()
{
    // A minimized window keeps its last image and stays as it was until it is drawn again.
    if (isMinimized())
        return;
    const QSize client = ClientArea->size();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    wheels::PreparePaint();
    QImage image(client, QImage::Format_RGB32);
    {
        // The scope closes the surface before the image is handed on, so drawing has ended when
        // the canvas takes it.
        platform::QtSurface surface(image);
        wheels::PaintWheel(surface, wheels::WheelTarget::Screen);
    }
    ClientArea->image = image;
    ++paintCount_;
    setWindowTitle(wheels::WheelCaption());
    ClientArea->update();
}

const QImage& Wheels::KeptImage() const
{
    return ClientArea->image;
}

// Saves the placement each time the window stops being the active one. A minimized window is
// passed over, so the last usable placement stays.
void Wheels::Form_Deactivate()
{
    if (isMinimized())
        return;
    core::ConfigState& c = core::Config();
    // Height and width leave the frame out while y and x are the frame's corner, the same pairing
    // that Form_Load gives back to resize and move.
    c.WheelWindowHeight = platform::PixelsToTwips(height());
    c.WheelWindowWidth = platform::PixelsToTwips(width());
    c.WheelWindowTop = platform::PixelsToTwips(y());
    c.WheelWindowLeft = platform::PixelsToTwips(x());
}

bool Wheels::event(QEvent* e)
{
    // Only listens in: the event still goes on to QMainWindow.
    if (e->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QMainWindow::event(e);
}

void Wheels::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        FocusMainWindow();
        e->accept();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void Wheels::mnuOrbsChange_Click()
{
    // The current orb file need not exist: the selector opens anyway.
    core::CoreState& s = core::State();
    // Cleared so that an empty path afterwards means nothing was chosen; a path left from an
    // earlier choice would otherwise pass for a new one.
    s.SelectedFilePath.clear();
    if (!platform::CallService(QStringLiteral("PickOrbFile")))
        return;
    if (s.SelectedFilePath.isEmpty())
        return;
    s.OrbFilePath = s.SelectedFilePath;
    // The list takes its orbs when it is loaded, so it is opened afresh under the new file. The
    // wheel itself is not drawn again here.
    platform::CallService(QStringLiteral("Wheels.mnuAspects_Click"));
}

void Wheels::mnuOrbsEdit_Click()
{
    core::ShowTextEditor(QStringLiteral("OrbsEdit"));
}

void Wheels::mnuOptionAspectLines_Click()
{
    wheels::WheelState& w = wheels::Wheel();
    // Qt has already flipped the check mark of a checkable action when triggered arrives. The
    // wheel state is flipped on its own and the mark then set from it, so the state decides and
    // the two cannot drift apart.
    w.OptionAspectLinesChecked = w.OptionAspectLinesChecked ? 0 : 1;
    mnuOptionAspectLines->setChecked(w.OptionAspectLinesChecked != 0);
    Form_Paint();
}

void Wheels::mnuOptionDisplaySextiles_Click()
{
    wheels::WheelState& w = wheels::Wheel();
    // Works as the aspect line option does: the state is flipped first, the mark follows it, and
    // the wheel is drawn again.
    w.OptionDisplaySextilesChecked = w.OptionDisplaySextilesChecked ? 0 : 1;
    mnuOptionDisplaySextiles->setChecked(w.OptionDisplaySextilesChecked != 0);
    Form_Paint();
}

void Wheels::mnuOptions230Toggle_Click()
{
    // In memory only: the options file keeps its value.
    float& v = core::Config().OptionValue[230];
    // Any value but 0 counts as on: 2 becomes 0, and the next toggle gives 1, not 2.
    v = v == 0 ? 1.0f : 0.0f;
    Form_Paint();
}

void Wheels::mnuSwitch_Click()
{
    // Form_Load shows this item only for a wheel that can be switched, so its visibility serves as
    // the test when the call comes from elsewhere.
    if (!mnuSwitch->isVisible())
        return;
    wheels::WheelState& w = wheels::Wheel();
    // Flipped before the wheel is set up again, so that the calls below already run with the new
    // order.
    w.DualWheelSwitched = w.DualWheelSwitched == 0 ? 1 : 0;
    wheels::ShowNatalTransitWheel(wheels::CurrentSecondPerson());
    wheels::ReopenWheelWindow();
    Form_Paint();
}

void Wheels::SetChartStyle(int style)
{
    // The menu is hidden unless the wheel holds a single chart; the style then stays as it is.
    if (!mnuChartType->menuAction()->isVisible())
        return;
    platform::BusyPointer busy;
    // The two items form no exclusive group, so both marks are set here. Otherwise a click on the
    // marked item would clear its mark and leave neither set.
    mnuCTEuropean->setChecked(style != 0);
    mnuCTAmerican->setChecked(style == 0);
    core::Config().ChartStyle = style;
    Form_Paint();
}

void Wheels::mnuCTAmerican_Click()
{
    SetChartStyle(0);
}

void Wheels::mnuCTEuropean_Click()
{
    SetChartStyle(1);
}

void Wheels::mnuHelp_Click()
{
    pages::ShowHelpFile(QStringLiteral("\\WHEELS.HLP"));
}

// The canvas size to expect from a maximized window, found without maximizing it. A window that is
// already maximized or full screen is simply measured.
QSize Wheels::MaximizedClientSize() const
{
    if (isMaximized() || isFullScreen())
        return ClientArea->size();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The menu bar's height comes off the free screen area: 1920 by 1040 with a bar of 22 gives
    // 1920 by 1018. Without a screen 1024 by 768 stands in, and the result is never below 1 by 1.
    QSize size = s ? s->availableGeometry().size() : QSize(1024, 768);
    size.rheight() -= menuBar()->sizeHint().height();
    return size.expandedTo(QSize(1, 1));
}

void Wheels::mnuPrintChartwheel_Click()
{
    const platform::MsgResult answer = platform::ShowMessage(
        QStringLiteral("Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel."),
        QStringLiteral("Full page or half page chartwheel"), platform::MsgIcon::Question,
        platform::MsgButtons::YesNoCancel);
    {
        platform::BusyPointer busy;
        // Cancel matches neither branch and prints nothing, but still reaches the lines that
        // restore and draw the window.
        if (answer == platform::MsgResult::Yes)
            PrintFullPage();
        else if (answer == platform::MsgResult::No)
            PrintHalfPage();
    }
    // Cancel included, the window comes back in its normal state, drawn.
    if (isMaximized() || isMinimized())
        showNormal();
    // Works out the scale from the canvas again and prepares and draws the wheel for the screen,
    // since printing may have prepared it for paper.
    Form_Resize();
}

// Paints straight onto the printer at its own resolution and leaves the shared scale alone, unlike
// the half page. A minimized window or a cancelled printer choice ends it without a message.
void Wheels::PrintFullPage()
{
    if (isMinimized())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(false);
    if (!platform::ChoosePrinter(printer, this))
        return;
    const QRectF area = WheelPageArea(PrintableArea(printer));
    if (area.width() <= 0 || area.height() <= 0) {
        PrintFailed(QStringLiteral("the printer has no printable area."));
        return;
    }
    wheels::PreparePaint();
    platform::QtSurface surface(printer, area);
    // Checked before painting, so a job that never started is reported instead of being drawn into
    // nothing.
    if (!surface.IsActive()) {
        PrintFailed(QStringLiteral("the printer could not be started."));
        return;
    }
    wheels::PaintWheel(surface, wheels::WheelTarget::FullPage);
    // Ends the job before the printer's state is read, so that an error raised while finishing it
    // is seen too.
    surface.End();
    if (printer.printerState() == QPrinter::Error)
        PrintFailed(QStringLiteral("the printer reported an error."));
}

void Wheels::PrintHalfPage()
{
    if (isMinimized())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(false);
    if (!platform::ChoosePrinter(printer, this))
        return;

    // The window's picture as the maximized window shows it (smaller only
    // where the page could not show its texts at a size that reads), in
    // white with black spokes, drawn on the page at the printer's
    // resolution; the window itself is not touched.
    const QRectF printable = PrintableArea(printer);
    // The page size is passed in inches: 4800 dots at 600 to the inch make 8. The lower bound of 1
    // keeps a printer that reports no resolution from causing a division by zero.
    const QSize client = wheels::HalfPagePictureSize(
        QSizeF(printable.width() / std::max(1, printer.logicalDpiX()),
               printable.height() / std::max(1, printer.logicalDpiY())),
        MaximizedClientSize());
    const QRectF area = wheels::HalfPageArea(printable, client);
    if (area.width() <= 0 || area.height() <= 0) {
        PrintFailed(QStringLiteral("the printer has no printable area."));
        return;
    }
    core::ConfigState& c = core::Config();
    // The scale is shared with the wheel on the screen. It is lent to the print for the picture's
    // size and put back afterwards, whether or not the job started.
    const int keptScale = c.WheelScaleHalf;
    c.WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
    wheels::PreparePaint();
    bool started = false;
    {
        // The picture is laid out in the window pixels of client and mapped onto the page area.
        platform::QtSurface surface(printer, area, client);
        started = surface.IsActive();
        if (started)
            wheels::PaintWheel(surface, wheels::WheelTarget::HalfPage);
        surface.End();
    }
    c.WheelScaleHalf = keptScale;
    // Reported only now, after the scale is back in place, so this early return cannot leave the
    // print's scale in the configuration.
    if (!started) {
        PrintFailed(QStringLiteral("the printer could not be started."));
        return;
    }
    if (printer.printerState() == QPrinter::Error)
        PrintFailed(QStringLiteral("the printer reported an error."));
}
