// A window manager that tells a window's frame only after the window is on
// the screen, with no move or resize to go with it (as an X11 manager does
// when the client area stays where it was asked). The placement must still
// come out as the outer rectangle the settings keep, and start, exit,
// start must leave the settings file as it was.
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {

// Left 1, title bar 22, right 1, bottom 5: what openbox reports.
const QMargins kFrame(1, 22, 1, 5);

// The window manager's report: nothing until `Tell()`.
struct LateFrame {
    LateFrame()
    {
        platform::SetFrameReportForTests([this](const QWidget*) { return told; });
    }
    ~LateFrame() { platform::SetFrameReportForTests({}); }
    void Tell(const QMargins& frame = kFrame) { told = frame; }
    QMargins told;
};

// Lets events run until the condition holds or `mostMs` have passed.
template <typename F>
bool WaitFor(F condition, int mostMs = 1000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < mostMs)
        QTest::qWait(10);
    return condition();
}

} // namespace

TEST(LateWindowFrame, TheClientAreaIsSetAgainWhenTheFrameIsToldAfterTheShow)
{
    // Told at once, and after three and a half seconds (a window manager
    // busy with other work): the client area follows either way.
    for (int delayMs : {0, 3500}) {
        SCOPED_TRACE(delayMs);
        LateFrame wm;
        QWidget w;
        const platform::TwipsPlacement p{1500, 3000, 4500, 9000};   // 100, 200, 300 x 600 pixels
        platform::ApplyOuterPlacement(&w, p);
        w.show();
        QApplication::processEvents();
        // Nothing known yet: the outer rectangle stands in for the client area.
        EXPECT_EQ(w.geometry(), platform::PlacementToPixels(p));
        if (delayMs == 0)
            wm.Tell();
        else
            QTimer::singleShot(delayMs, [&wm] { wm.Tell(); });
        const QRect client = platform::ClientRectForOuter(platform::PlacementToPixels(p), kFrame);
        EXPECT_TRUE(WaitFor([&] { return w.geometry() == client; }, delayMs + 1000))
            << "client area never set for the frame";
        EXPECT_EQ(platform::OuterPlacement(&w), p);
    }
}

TEST(LateWindowFrame, APassingFrameToldFirstGivesWayToTheOneThatStays)
{
    // An X11 client can see its frame window before the window manager has
    // put it inside: a frame without its left edge and title bar, then the
    // real one.
    LateFrame wm;
    QWidget w;
    const platform::TwipsPlacement p{1500, 3000, 4500, 9000};
    platform::ApplyOuterPlacement(&w, p);
    w.show();
    wm.Tell(QMargins(0, 0, 2, 27));
    QApplication::processEvents();
    QTimer::singleShot(100, [&wm] { wm.Tell(); });
    const QRect client = platform::ClientRectForOuter(platform::PlacementToPixels(p), kFrame);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == client; })) << "the passing frame's placement stayed";
}

TEST(LateWindowFrame, APassingFrameThatStandsLongIsStillFollowedByTheOneThatStays)
{
    // Under load the passing frame can stand for seconds before the window
    // manager tells the frame that stays: the window follows it all the
    // same, while it stands where it was placed; once the user has moved
    // it, a later frame moves it no more.
    LateFrame wm;
    QWidget w;
    const platform::TwipsPlacement p{1500, 3000, 4500, 9000};
    platform::ApplyOuterPlacement(&w, p);
    w.show();
    wm.Tell(QMargins(0, 0, 2, 27));
    QTest::qWait(1200);
    wm.Tell();
    const QRect client = platform::ClientRectForOuter(platform::PlacementToPixels(p), kFrame);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == client; })) << "the frame told late was not followed";
    EXPECT_EQ(platform::OuterPlacement(&w), p);
    w.move(w.pos() + QPoint(40, 30));
    QApplication::processEvents();
    const QRect moved = w.geometry();
    wm.Tell(QMargins(3, 30, 3, 3));
    QTest::qWait(300);
    EXPECT_EQ(w.geometry(), moved);
}

TEST(LateWindowFrame, AnExitBeforeTheWindowIsFramedReadsThePlacementAsked)
{
    // The frame is told, but the window is not yet placed for it: the
    // placement read back is the one asked for, not the client area grown
    // by a frame it does not yet stand in.
    LateFrame wm;
    QWidget w;
    const platform::TwipsPlacement p{1500, 3000, 735, 10860};
    platform::ApplyOuterPlacement(&w, p);
    w.show();
    QApplication::processEvents();
    wm.Tell();
    EXPECT_EQ(platform::OuterPlacement(&w), p);
    const QRect client = platform::ClientRectForOuter(platform::PlacementToPixels(p), kFrame);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == client; }));
    EXPECT_EQ(platform::OuterPlacement(&w), p);
}

TEST(LateWindowFrame, StartExitStartLeavesTheSettingsFileAsItWas)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    Kestrune::Exit().saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
    QList<QByteArray> files;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        LateFrame wm;
        Kestrune* k = run.Start();
        const QRect before = k->geometry();
        QTimer::singleShot(50, [&wm] { wm.Tell(); });
        // The frame arrives; the client area shrinks by it, unless the
        // menu bar's minimum holds it.
        WaitFor([&] { return k->geometry() != before; });
        QTest::qWait(100);
        run.Item(QStringLiteral("mnuFileExit"))->trigger();
        files << run.folder.read(QStringLiteral("Kestrune.INI"));
        ASSERT_FALSE(files.last().isEmpty());
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
    EXPECT_EQ(files[1], files[0]) << files[0].toStdString() << "\n---\n" << files[1].toStdString();
    EXPECT_EQ(files[2], files[1]);
}
