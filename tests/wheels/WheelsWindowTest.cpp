// The chart-wheel window reached through the program: a chart request,
// then the Wheels menu's keys in the main window.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelState.h"
#include "wheels/WheelsTestSupport.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using wheels_test::WheelsThroughTheProgram;

TEST_F(WheelsThroughTheProgram, F9OpensTheSingleNatalWheel)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kestrune - Chartwheels"));
    // A single wheel has no second ring to change places with, so the Switch item is hidden while
    // the chart type menu is offered; the dual wheel has it the other way round.
    EXPECT_FALSE(w->mnuSwitch->isVisible());
    EXPECT_TRUE(w->mnuChartType->menuAction()->isVisible());
    EXPECT_TRUE(w->mnuCTAmerican->isChecked());
    EXPECT_FALSE(w->mnuCTEuropean->isChecked());
    EXPECT_EQ(wheels::Wheel().WheelHeader1[1], QStringLiteral("Ann Example - natal"));
    EXPECT_GE(w->PaintCount(), 1);
}

} // namespace

namespace {

// The client area at 800 x 800, painted, saved for a person to look at.
void SaveWheelPicture(Wheels* w, const QString& fileName)
{
    ASSERT_NE(w, nullptr);
    // The menu bar takes its height from the window, so it is added: with a bar of 22 pixels the
    // window is made 822 high to leave 800 for the wheel.
    w->resize(800, 800 + w->menuBar()->height());
    // The client area is also sized directly, and Form_Resize called by hand, so that the kept
    // image is 800 x 800 even if the window was not given the size asked for.
    w->ClientArea->resize(800, 800);
    QApplication::processEvents();
    w->Form_Resize();
    EXPECT_EQ(w->KeptImage().size(), QSize(800, 800));
    EXPECT_TRUE(w->KeptImage().save(testing_support::TestOutputDir() + QLatin1Char('/') + fileName));
}

TEST_F(WheelsThroughTheProgram, PicturesOfTheSingleAndTheDualWheel)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    SaveWheelPicture(WheelWindow(), QStringLiteral("wheels_single_natal.png"));
    wheels_test::PressKey(main, Qt::Key_F11);
    SaveWheelPicture(WheelWindow(), QStringLiteral("wheels_dual.png"));
}

} // namespace

namespace {

class WheelsWithSecondPerson : public WheelsThroughTheProgram {
protected:
    // Takes the place of the base SetUp and does not call it, since Start launches the program and
    // a second call would launch it again.
    void SetUp() override { Start(QStringLiteral("Bob")); }
};

TEST_F(WheelsWithSecondPerson, F11OpensTheDualWheelAndSwitchFlipsTheRings)
{
    // Both are references to the live shared state, so the checks after each switch read the new
    // values; copies would stay at the values from before F11.
    const core::CoreState& s = core::State();
    const wheels::WheelState& ws = wheels::Wheel();
    wheels_test::PressKey(main, Qt::Key_F11);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mnuSwitch->isVisible());
    EXPECT_FALSE(w->mnuChartType->menuAction()->isVisible());
    EXPECT_EQ(ws.WheelDual, 1);
    EXPECT_EQ(ws.WheelHeader1[1], QStringLiteral("Ann Example - natal"));
    EXPECT_EQ(ws.WheelHeader2[1], QStringLiteral("Bob"));
    // Before the switch the outer ring holds the natal chart and the inner ring the transit chart.
    // Point 1 stands for the whole chart in these checks, and after the switch the same
    // comparisons are made crosswise.
    EXPECT_EQ(ws.OuterLongitude[1], s.NatalLongitude[1]);
    EXPECT_EQ(s.InnerLongitude[1], s.TransitLongitude[1]);
    EXPECT_TRUE(s.OrbFilePath.endsWith(QStringLiteral("SYNASTRY.ORB")));

    const int paints = w->PaintCount();
    w->mnuSwitch->trigger();
    // The same window, reset in place and drawn again.
    EXPECT_EQ(WheelWindow(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GT(w->PaintCount(), paints);
    EXPECT_EQ(ws.DualWheelSwitched, 1);
    EXPECT_EQ(ws.WheelHeader1[1], QStringLiteral("Bob - natal"));
    // The ending " - natal" goes with the outer chart, not with a person: Bob gains it on moving
    // outwards, and Ann Example loses it on moving inwards.
    EXPECT_EQ(ws.WheelHeader2[1], QStringLiteral("Ann Example"));
    EXPECT_EQ(ws.WheelHeader2[7], QStringLiteral("Inner - natal"));
    EXPECT_EQ(ws.OuterLongitude[1], s.TransitLongitude[1]);
    // The cusps go with the outer chart, so the switch has to exchange the houses as well as the
    // longitudes.
    EXPECT_EQ(ws.WheelCusps[1], s.TransitCusps[1]);
    EXPECT_EQ(s.InnerLongitude[1], s.NatalLongitude[1]);
    EXPECT_TRUE(w->mnuSwitch->isVisible());

    // A second switch must undo the first completely: flag, header and outer longitudes.
    w->mnuSwitch->trigger();
    EXPECT_EQ(ws.DualWheelSwitched, 0);
    EXPECT_EQ(ws.WheelHeader1[1], QStringLiteral("Ann Example - natal"));
    EXPECT_EQ(ws.OuterLongitude[1], s.NatalLongitude[1]);
}

TEST_F(WheelsWithSecondPerson, OtherWheelsHideSwitchAndClearTheSwitchedState)
{
    wheels_test::PressKey(main, Qt::Key_F11);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    w->mnuSwitch->trigger();
    ASSERT_EQ(wheels::Wheel().DualWheelSwitched, 1);
    wheels_test::PressKey(main, Qt::Key_F12, Qt::ShiftModifier);   // progressed vs natal: still two charts
    // The window is looked up again after each menu key instead of reusing w, so the check holds
    // whether or not the key loaded the window anew.
    EXPECT_TRUE(WheelWindow()->mnuSwitch->isVisible());
    wheels_test::PressKey(main, Qt::Key_Q, Qt::ControlModifier);   // test single wheel
    EXPECT_FALSE(WheelWindow()->mnuSwitch->isVisible());
    EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 0);
    EXPECT_EQ(wheels::Wheel().WheelTestMode, 1);
}

TEST_F(WheelsThroughTheProgram, CtrlLFlipsOption230InMemoryOnly)
{
    wheels_test::PressKey(main, Qt::Key_F11);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->mnuSwitch->isVisible());   // no second person
    const QByteArray before = run->folder.read(QStringLiteral("OPTIONS.OPT"));
    // The steps below go from 1 to 0 and back to 1, so the test stops here if the shipped option
    // starts with another value.
    ASSERT_EQ(core::Option(230), 1);
    const int paints = w->PaintCount();
    // The key is sent to the wheel window, whose menu owns the shortcut, and the change must show
    // at once as a new paint.
    wheels_test::PressKey(w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(core::Option(230), 0);
    EXPECT_GT(w->PaintCount(), paints);
    wheels_test::PressKey(w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(core::Option(230), 1);
    EXPECT_EQ(run->folder.read(QStringLiteral("OPTIONS.OPT")), before);
}

TEST_F(WheelsThroughTheProgram, ScaleFollowsTheClientAreaAndUncoveringDoesNotRedraw)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    struct Case { int width, height, S; };
    // The scale follows the shape of the area, not its size alone. Where the width is at least the
    // height, the expected value is 225 x width / height: 1000 x 500 gives 450 and 1024 x 768
    // gives 300. The tall case has a value of its own, 244, where that ratio would give 112.5.
    for (const Case c : {Case{500, 500, 225}, Case{1000, 500, 450}, Case{500, 1000, 244}, Case{1024, 768, 300}}) {
        w->resize(c.width, c.height + w->menuBar()->height());
        // Form_Resize is not called by hand here: the scale and the kept image must follow from
        // the resize event alone.
        QApplication::processEvents();
        // Checked first, because a window that did not get the requested size would make the
        // expected scale meaningless.
        ASSERT_EQ(w->ClientArea->size(), QSize(c.width, c.height));
        EXPECT_EQ(core::Config().WheelScaleHalf, c.S) << c.width << "x" << c.height;
        EXPECT_EQ(w->KeptImage().size(), QSize(c.width, c.height));
    }
    // Repainting, hiding and showing must leave the count unchanged: uncovering the window is
    // served without drawing the wheel anew, which only a change of size or content calls for.
    const int paints = w->PaintCount();
    w->ClientArea->repaint();
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->PaintCount(), paints);
}

TEST_F(WheelsThroughTheProgram, TypeMenuAndItsKeysActOnlyInTheWheelWindow)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    // Update and Aspects act through their services, enabled when they exist.
    EXPECT_EQ(w->mnuUpdateAddDay->isEnabled(), platform::HasService(QStringLiteral("Wheels.mnuUpdateAddDay_Click")));
    EXPECT_EQ(w->mnuAspects->isEnabled(), platform::HasService(QStringLiteral("Wheels.mnuAspects_Click")));
    EXPECT_EQ(w->mnuUpdate->title(), QStringLiteral("&Update"));
    EXPECT_EQ(w->mnuOptionAspectLines->text(), QStringLiteral("&3 Degree Orbs for Wheel Aspect Lines"));
    EXPECT_EQ(w->mnuOptions230Toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));

    wheels_test::PressKey(w, Qt::Key_F8);   // European here, not the main window's transit wheel
    EXPECT_EQ(core::Config().ChartStyle, 1);
    EXPECT_TRUE(w->mnuCTEuropean->isChecked());
    EXPECT_FALSE(w->mnuCTAmerican->isChecked());
    // The natal header is still there, so F8 did not reach the main window, where the same key
    // opens the transit wheel.
    EXPECT_EQ(wheels::Wheel().WheelHeader1[1], QStringLiteral("Ann Example - natal"));

    wheels_test::PressKey(main, Qt::Key_F7);   // the main window has no F7 of the wheel's
    EXPECT_EQ(core::Config().ChartStyle, 1);
    wheels_test::PressKey(w, Qt::Key_F7);
    EXPECT_EQ(core::Config().ChartStyle, 0);

    wheels_test::PressKey(w, Qt::Key_F11, Qt::ControlModifier);
    wheels_test::PressKey(w, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(w->mnuOptionAspectLines->isChecked());
    // The menu's check mark and the flag in the wheel state are kept separately and must change
    // together.
    EXPECT_EQ(wheels::Wheel().OptionAspectLinesChecked, 1);
    EXPECT_EQ(wheels::Wheel().OptionDisplaySextilesChecked, 1);
    // A reopening clears both checks; the chart style stays.
    core::Config().ChartStyle = 1;
    // ChartStyle was set to 1 directly, without the menu, so the check mark on European below can
    // come only from the opening reading the configuration.
    wheels_test::PressKey(main, Qt::Key_F9);
    EXPECT_FALSE(w->mnuOptionAspectLines->isChecked());
    EXPECT_EQ(wheels::Wheel().OptionDisplaySextilesChecked, 0);
    EXPECT_TRUE(w->mnuCTEuropean->isChecked());
}

TEST_F(WheelsThroughTheProgram, EscapeAndTheRightButtonGiveTheFocusToTheMainWindow)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    wheels_test::PressKey(w, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activeWindow(), main);
    // The wheel window is made active again first; otherwise the last check would pass on the
    // focus that Escape had already moved.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // Only the release is sent, without a press before it, so the release alone has to move the
    // focus.
    QTest::mouseRelease(w->ClientArea, Qt::RightButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main);
}

TEST_F(WheelsThroughTheProgram, DeactivateKeepsThePlacementInTwipsUnlessMinimized)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    w->move(40, 60);
    w->resize(300, 320);
    QApplication::processEvents();
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers the event before it returns, so the placement can be read on the next
    // lines without depending on how the desktop handles focus.
    QApplication::sendEvent(w, &deactivate);
    const core::ConfigState& c = core::Config();
    // The position is compared with where the window really is, not with 40 and 60, since the
    // desktop may place it elsewhere. In twips, at 96 pixels per inch, a pixel is 15, so a width
    // of 300 is kept as 4500.
    EXPECT_EQ(c.WheelWindowLeft, platform::PixelsToTwips(w->x()));
    EXPECT_EQ(c.WheelWindowTop, platform::PixelsToTwips(w->y()));
    EXPECT_EQ(c.WheelWindowWidth, platform::PixelsToTwips(300));
    EXPECT_EQ(c.WheelWindowHeight, platform::PixelsToTwips(320));

    w->showMinimized();
    QApplication::processEvents();
    // Some platforms do not really minimize a window, and then this part is left out. The resize
    // to 200 gives the handler a different width that it must not keep, so the stored one stays at
    // 300 pixels.
    if (w->isMinimized()) {
        w->resize(200, 200);
        QApplication::sendEvent(w, &deactivate);
        EXPECT_EQ(c.WheelWindowWidth, platform::PixelsToTwips(300));
    }
    // The next opening takes the kept placement.
    w->showNormal();
    wheels_test::PressKey(main, Qt::Key_F9);
    EXPECT_EQ(WheelWindow()->width(), platform::TwipsToPixels(c.WheelWindowWidth));
}

TEST_F(WheelsThroughTheProgram, OrbFileChoiceHelpAndEditor)
{
    wheels_test::PressKey(main, Qt::Key_F9);
    Wheels* w = WheelWindow();
    ASSERT_NE(w, nullptr);
    core::CoreState& s = core::State();
    QString answer = run->folder.file(QStringLiteral("SYNASTRY.ORB"));
    int asked = 0;
    QString presetSeen;
    // Stands in for the file selector: it counts the calls, notes the orb file that was current
    // when it was asked, and answers through SelectedFilePath as the selector does.
    run->standIns.Service(QStringLiteral("PickOrbFile"), [&] {
        ++asked;
        presetSeen = s.OrbFilePath;
        s.SelectedFilePath = answer;
    });
    // The current orb file may be gone: the selector opens all the same.
    s.OrbFilePath = run->folder.file(QStringLiteral("GONE.ORB"));
    wheels_test::PressKey(w, Qt::Key_F11);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(presetSeen, run->folder.file(QStringLiteral("GONE.ORB")));
    EXPECT_EQ(s.OrbFilePath, answer);
    answer.clear();   // Cancel
    wheels_test::PressKey(w, Qt::Key_F11);
    EXPECT_EQ(asked, 2);
    // An empty selection leaves the orb file from the first choice in place.
    EXPECT_EQ(s.OrbFilePath, run->folder.file(QStringLiteral("SYNASTRY.ORB")));
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join('|').toStdString();

    wheels_test::PressKey(w, Qt::Key_F12);
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("OrbsEdit")));

    run->boxes.clear();
    w->mnuHelp->trigger();
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join('|').toStdString();
    EXPECT_TRUE(platform::Window(QStringLiteral("OutputD1"))->isVisible());
    // The first request found the help file and showed it in the output window. With the file
    // removed, the same item must answer with one message that names it.
    QFile::remove(run->folder.file(QStringLiteral("WHEELS.HLP")));
    w->mnuHelp->trigger();
    ASSERT_EQ(run->boxes.messages.size(), 1u);
    EXPECT_TRUE(run->boxes.messages[0].text.contains(QStringLiteral("WHEELS.HLP")));
}

} // namespace
