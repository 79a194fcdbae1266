/*
 * Shows the dial's legend text in a read-only box and lets the user switch the positions in it.
 * Form_Load places the window from the configuration and shows the text as it stands; each menu
 * command passes one of two longitude sets to BuildLongDialLegend, then shows the text again. Size
 * and position go back to the configuration when the window loses activation or closes. Escape
 * hands focus to the main window and leaves this one open.
 */
#include "dial/windows/display_symbols.h"

#include "core/Config.h"
#include "dial/DialData.h"
#include "dial/DialState.h"
#include "platform/BusyPointer.h"
#include "platform/Glyphs.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

using namespace dial;

display_symbols::display_symbols()
{
    setObjectName(QStringLiteral("display_symbols"));
    setWindowTitle(QStringLiteral("Symbols"));
    // Owned by the main window: stays above it, no task-bar button, no
    // maximize or minimize button.
    QWidget* owner = platform::LoadedWindow(QStringLiteral("Kestrune"));
    // The flags go in with the parent because setParent without them would embed this window as a
    // child widget inside its owner.
    setParent(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Text1 normally holds the focus and gets key presses first, so Escape is caught here before
    // the box handles it.
    Text1->installEventFilter(this);
    setCentralWidget(Text1);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    mnuDisplayNatal = new QAction(QStringLiteral("Display natal pos."), bar);
    mnuDisplayNatal->setObjectName(QStringLiteral("mnuDisplayNatal"));
    mnuDisplayTransit = new QAction(QStringLiteral("Display transit pos."), bar);
    mnuDisplayTransit->setObjectName(QStringLiteral("mnuDisplayTransit"));
    bar->addAction(mnuDisplayNatal);
    bar->addAction(mnuDisplayTransit);
    connect(mnuDisplayNatal, &QAction::triggered, this, &display_symbols::mnuDisplayNatal_Click);
    connect(mnuDisplayTransit, &QAction::triggered, this, &display_symbols::mnuDisplayTransit_Click);
}

void display_symbols::Form_Load()
{
    platform::BusyPointer busy;
    const core::ConfigState& c = core::Config();
    resize(platform::ClientSizeOnScreen(
        this, QSize(platform::TwipsToPixels(c.SymbolsWindowWidth), platform::TwipsToPixels(c.SymbolsWindowHeight))));
    // A placement off every screen (another monitor layout) comes back on.
    move(platform::OnScreenFramePosition(this, c.SymbolsWindowTop, c.SymbolsWindowLeft));
    Text1->clear();
    Text1->setFont(platform::SymbolControlFont(12));
    ShowLegend();
}

void display_symbols::Form_Unload() {}

void display_symbols::ShowLegend()
{
    Text1->setPlainText(LegendDisplayText(Dial().DialLegendText));
}

void display_symbols::mnuDisplayNatal_Click()
{
    // The build comes first: ShowLegend reads DialLegendText afresh and keeps no copy.
    BuildLongDialLegend(Dial().DialLongitude1);
    ShowLegend();
}

void display_symbols::mnuDisplayTransit_Click()
{
    BuildLongDialLegend(Dial().DialLongitude2);
    ShowLegend();
}

void display_symbols::StorePlacement()
{
    // A minimized window keeps the placement stored earlier.
    if (isMinimized())
        return;
    core::ConfigState& c = core::Config();
    // Height and width leave out the frame, while y and x include it; Form_Load's resize and move
    // expect the same split.
    c.SymbolsWindowHeight = platform::PixelsToTwips(height());
    c.SymbolsWindowWidth = platform::PixelsToTwips(width());
    c.SymbolsWindowTop = platform::PixelsToTwips(y());
    c.SymbolsWindowLeft = platform::PixelsToTwips(x());
}

void display_symbols::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // This event comes on gaining activation too; only the loss stores.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        StorePlacement();
}

void display_symbols::closeEvent(QCloseEvent* event)
{
    // Stored before Unload, while the window's geometry can still be read.
    StorePlacement();
    event->accept();
    platform::Unload(objectName());
}

void display_symbols::GiveMainWindowFocus()
{
    if (QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"))) {
        main->activateWindow();
        main->setFocus();
    }
}

void display_symbols::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        GiveMainWindowFocus();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool display_symbols::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must precede the cast, which is valid only for key events.
    if (watched == Text1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        GiveMainWindowFocus();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
