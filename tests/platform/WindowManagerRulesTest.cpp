// Placements brought back onto the screen, windows placed clear of the main
// window, minimized windows restored when shown, and keys kept in the
// window where they were typed.
#include "common/TestSupport.h"
#include "platform/WindowManagerRules.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// One placement to try: the window's outer rectangle before the call and the one it must have
// after it. Both are x, y, width, height, so a row shows at once whether position or size changed.
struct OnScreenCase {
    const char* what;
    QRect outer;
    QRect expected;
};

TEST(BringBackOnScreen, OnlyALostTitleBarMovesTheWindow)
{
    // Two screens side by side, meeting at x = 1280 and of different heights, so the expected
    // limits depend on which screen a window is brought back to.
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    // Rows with equal rectangles are windows that must not be touched, even when partly off the
    // screen. The others move just far enough: y = 2000 becomes 1024 - 550 = 474, and x = 3190
    // becomes 1280 + 1920 - 640 = 2560. Only a window taller than its screen is resized, from 3000
    // down to 1024.
    const OnScreenCase cases[] = {
        {"on the first screen", QRect(100, 45, 640, 550), QRect(100, 45, 640, 550)},
        {"partly below the bottom, title bar on screen", QRect(100, 900, 640, 550), QRect(100, 900, 640, 550)},
        {"a little above the top", QRect(0, -5, 640, 550), QRect(0, -5, 640, 550)},
        {"on the second screen", QRect(2000, 500, 640, 550), QRect(2000, 500, 640, 550)},
        {"far below every screen", QRect(100, 2000, 640, 550), QRect(100, 474, 640, 550)},
        {"left of every screen", QRect(-1333, 100, 640, 550), QRect(0, 100, 640, 550)},
        {"title bar above the top", QRect(100, -300, 640, 550), QRect(100, 0, 640, 550)},
        {"only its right edge on screen", QRect(-620, 100, 640, 550), QRect(0, 100, 640, 550)},
        {"past the right screen, overlapping it most", QRect(3190, 100, 640, 550), QRect(2560, 100, 640, 550)},
        {"larger than the screen and lost", QRect(0, 5000, 640, 3000), QRect(0, 0, 640, 1024)},
    };
    for (const OnScreenCase& c : cases)
        EXPECT_EQ(platform::BringBackOnScreen(c.outer, screens), c.expected) << c.what;
    // With an empty screen list there is nothing to fit into, so the rectangle must come back as
    // it was.
    EXPECT_EQ(platform::BringBackOnScreen(QRect(5, 5000, 10, 10), {}), QRect(5, 5000, 10, 10)) << "no screen";
}

TEST(BelowWhereItCovers, MovesOnlyAWindowStartingInsideTheUpperOne)
{
    // The upper window takes rows 0 to 48, so y = 49 is the first free row. A window starting at
    // 45 moves there with its size kept, and one starting at 49 is already clear.
    const QRect main(0, 0, 724, 49);
    EXPECT_EQ(platform::BelowWhereItCovers(QRect(0, 45, 642, 577), main), QRect(0, 49, 642, 577));
    EXPECT_EQ(platform::BelowWhereItCovers(QRect(0, 0, 642, 577), main), QRect(0, 49, 642, 577));
    EXPECT_EQ(platform::BelowWhereItCovers(QRect(0, 49, 642, 577), main), QRect(0, 49, 642, 577)) << "just below";
    EXPECT_EQ(platform::BelowWhereItCovers(QRect(800, 10, 300, 300), main), QRect(800, 10, 300, 300)) << "beside";
    // These two rectangles do overlap. What decides is the lower window's top edge, which at -100
    // lies above the upper window's 50.
    EXPECT_EQ(platform::BelowWhereItCovers(QRect(0, -100, 300, 300), QRect(0, 50, 724, 49)),
              QRect(0, -100, 300, 300))
        << "a window above the upper one stays";
}

// A main window with its own shortcuts and, owned by it, a tool window
// holding a read-only text with a selection (the dial's symbols window).
class KeysInTheirWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules go in before the fixture makes a window, so they are in force for everything
        // created and shown below.
        platform::InstallWindowManagerRules();
        main = new QMainWindow;
        main->setObjectName("Kestrune");
        platform::AdoptWindow("Kestrune", main);
        QMenu* data = main->menuBar()->addMenu("&Data");
        // Ctrl+C and Ctrl+A are also keys that a text widget handles itself, while F12 and Ctrl+F8
        // mean nothing to it. The tests thus cover both a contested key and one that could only
        // reach the menu.
        for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_A),
                                        QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_F8)}) {
            auto* a = data->addAction(key.toString());
            a->setShortcut(key);
            // The connection has no context object and lasts as long as the action, so the fixture
            // that the lambda captures must outlive any triggering.
            QObject::connect(a, &QAction::triggered, [this, key] { ran.append(key.toString()); });
        }
        main->show();
        // Qt keeps a parent's window shortcuts working while its Qt::Tool window is active, which
        // is the behaviour the rules have to suppress here. Ownership runs from main to tool to
        // legend, so deleting main deletes all three.
        tool = new QMainWindow(main, Qt::Tool);
        legend = new QPlainTextEdit("Sun 10 Ari 05\nMoon 22 Can 41");
        legend->setReadOnly(true);
        tool->setCentralWidget(legend);
        tool->show();
    }
    void TearDown() override
    {
        platform::UnloadAll();
        QApplication::processEvents();
    }
    QMainWindow* main = nullptr;
    QMainWindow* tool = nullptr;
    QPlainTextEdit* legend = nullptr;
    // Key texts of the menu actions that fired, in order; a test expecting no shortcut checks that
    // this is empty.
    QStringList ran;
};

TEST_F(KeysInTheirWindow, MainWindowShortcutsDoNotRunFromAToolWindow)
{
    tool->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tool, testing_support::kPatientMs));
    legend->setFocus();
    // Selects the first line only, so the copied text differs from the whole document.
    QTextCursor c = legend->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    legend->setTextCursor(c);
    // A known text on the clipboard makes a copy that never happened show up as "before".
    QApplication::clipboard()->setText("before");
    QTest::keyClick(legend, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sun 10 Ari 05") << "Ctrl+C copies the selection";
    QTest::keyClick(legend, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(legend, Qt::Key_F12);
    QTest::keyClick(legend, Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(ran.isEmpty()) << ran.join(", ").toStdString();

    // The counterpart: the same F12 must fire once the main window is active, otherwise the empty
    // list above could just mean dead shortcuts.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, testing_support::kPatientMs));
    QTest::keyClick(main, Qt::Key_F12);
    EXPECT_EQ(ran, QStringList{QKeySequence(Qt::Key_F12).toString()}) << "the main window keeps its own keys";
}

TEST_F(KeysInTheirWindow, AMinimizedWindowComesBackWhenShownOrRaised)
{
    tool->setWindowState(Qt::WindowMinimized);
    platform::ShowRestored(tool);
    EXPECT_FALSE(tool->windowState() & Qt::WindowMinimized) << "shown";
    tool->setWindowState(Qt::WindowMinimized);
    // A plain Qt call, with no ShowRestored, so the restoring must come from the installed rules.
    tool->raise();
    EXPECT_FALSE(tool->windowState() & Qt::WindowMinimized) << "raised";
    tool->hide();
    // The minimized state is set while the window is hidden, so it is the following show that has
    // to drop it.
    tool->setWindowState(Qt::WindowMinimized);
    platform::ShowRestored(tool);
    EXPECT_FALSE(tool->windowState() & Qt::WindowMinimized) << "shown again after a hide";
    tool->showMinimized();
    EXPECT_TRUE(tool->windowState() & Qt::WindowMinimized) << "a window shown minimized on purpose stays so";
}

TEST_F(KeysInTheirWindow, OwnedWindowsAreNotTransientForTheMainWindow)
{
    // A window manager minimizes the owner along with the owned window.
    ASSERT_NE(tool->windowHandle(), nullptr);
    EXPECT_EQ(tool->windowHandle()->transientParent(), nullptr);
    auto* dialog = new QWidget(main, Qt::Dialog);
    dialog->show();
    EXPECT_EQ(dialog->windowHandle()->transientParent(), nullptr);
    auto* modal = new QWidget(main, Qt::Dialog);
    // Modality has to be set before the window is shown to take effect.
    modal->setWindowModality(Qt::ApplicationModal);
    modal->show();
    EXPECT_EQ(modal->windowHandle()->transientParent(), main->windowHandle()) << "a modal dialog keeps its owner";
    // A visible application-modal window blocks input to the others, so it is put away before
    // teardown.
    modal->hide();
}

} // namespace
