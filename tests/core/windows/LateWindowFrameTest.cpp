// A window manager that tells a window's frame only after the window is on
// the screen, with no move or resize to go with it (as an X11 manager does
// when the client area stays where it was asked). The placement must still
// come out as the outer rectangle the settings keep, a window spaced by
// its frame (the start-up row) must end where it stands when the frame is
// known from the start, and start, exit, start must leave the settings
// file as it was.
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;
using testing_support::kPatientMs;

namespace {

// Left 1, title bar 22, right 1, bottom 5: what openbox reports.
const QMargins kFrame(1, 22, 1, 5);
// 5-pixel borders and a 24-pixel title bar: what icewm reports.
const QMargins kWideFrame(5, 24, 5, 5);

// The window manager's report: nothing until `Tell()`; a window kept back
// is told its frame only at `TellKeptBack()`.
struct LateFrame {
    LateFrame() { Forget(); }
    ~LateFrame() { platform::SetFrameReportForTests({}); }
    void Tell(const QMargins& frame = kFrame) { told = frame; }
    void TellKeptBack() { keptBack = nullptr; }
    // Nothing told of any window yet (a window manager just started).
    void Forget()
    {
        told = QMargins();
        keptBack = nullptr;
        platform::SetFrameReportForTests([this](const QWidget* w) { return w && w == keptBack ? QMargins() : told; });
    }
    QMargins told;
    const QWidget* keptBack = nullptr;
};

// Lets events run until the condition holds, by default as long as a busy
// machine may need.
template <typename F>
bool WaitFor(F condition, int mostMs = kPatientMs)
{
    return QTest::qWaitFor(condition, mostMs);
}

// Whether the window stands where it is placed, in the frame given: no
// longer on its way to a placement for a frame still to be told.
bool StandsFramed(const QWidget* w, const QMargins& frame)
{
    return platform::IntendedOuterRect(w) == platform::OuterRectForClient(w->geometry(), frame);
}

// One window placed by its outer frame before it is shown, under a window
// manager that has told no frame yet.
class LateWindowFrame : public ::testing::Test {
protected:
    // 100, 200, 300 x 600 pixels.
    static constexpr platform::TwipsPlacement kPlacement{1500, 3000, 4500, 9000};

    void PlaceAndShow(const platform::TwipsPlacement& p = kPlacement)
    {
        platform::ApplyOuterPlacement(&w, p);
        w.show();
        QApplication::processEvents();
    }
    // Where the client area stands once the window is placed for a frame.
    static QRect ClientFor(const QMargins& frame, const platform::TwipsPlacement& p = kPlacement)
    {
        return platform::ClientRectForOuter(platform::PlacementToPixels(p), frame);
    }

    LateFrame wm;
    QWidget w;
};

// Told at once, and after three and a half seconds (a window manager busy
// with other work): the client area follows either way.
class LateWindowFrameTold : public LateWindowFrame, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(LateWindowFrameTold, TheClientAreaIsSetAgainWhenTheFrameIsToldAfterTheShow)
{
    const int delayMs = GetParam();
    PlaceAndShow();
    // Nothing known yet: the outer rectangle stands in for the client area.
    EXPECT_EQ(w.geometry(), platform::PlacementToPixels(kPlacement));
    if (delayMs == 0)
        wm.Tell();
    else
        QTimer::singleShot(delayMs, [this] { wm.Tell(); });
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == ClientFor(kFrame); })) << "client area never set for the frame";
    EXPECT_EQ(platform::OuterPlacement(&w), kPlacement);
}

INSTANTIATE_TEST_SUITE_P(LateWindowFrame, LateWindowFrameTold, ::testing::Values(0, 3500));

TEST_F(LateWindowFrame, APassingFrameToldFirstGivesWayToTheOneThatStays)
{
    // An X11 client can see its frame window before the window manager has
    // put it inside: a frame without its left edge and title bar, then the
    // real one.
    PlaceAndShow();
    wm.Tell(QMargins(0, 0, 2, 27));
    QApplication::processEvents();
    QTimer::singleShot(100, [this] { wm.Tell(); });
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == ClientFor(kFrame); })) << "the passing frame's placement stayed";
}

TEST_F(LateWindowFrame, APassingFrameThatStandsLongIsStillFollowedByTheOneThatStays)
{
    // Under load the passing frame can stand for seconds before the window
    // manager tells the frame that stays: the window follows it all the
    // same, while it stands where it was placed; once the user has moved
    // it, a later frame moves it no more.
    PlaceAndShow();
    wm.Tell(QMargins(0, 0, 2, 27));
    QTest::qWait(1200);
    wm.Tell();
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == ClientFor(kFrame); })) << "the frame told late was not followed";
    EXPECT_EQ(platform::OuterPlacement(&w), kPlacement);
    w.move(w.pos() + QPoint(40, 30));
    QApplication::processEvents();
    const QRect moved = w.geometry();
    wm.Tell(QMargins(3, 30, 3, 3));
    QTest::qWait(300);
    EXPECT_EQ(w.geometry(), moved);
}

TEST_F(LateWindowFrame, AnExitBeforeTheWindowIsFramedReadsThePlacementAsked)
{
    // The frame is told, but the window is not yet placed for it: the
    // placement read back is the one asked for, not the client area grown
    // by a frame it does not yet stand in.
    const platform::TwipsPlacement p{1500, 3000, 735, 10860};
    PlaceAndShow(p);
    wm.Tell();
    EXPECT_EQ(platform::OuterPlacement(&w), p);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == ClientFor(kFrame, p); }));
    EXPECT_EQ(platform::OuterPlacement(&w), p);
}

TEST_F(LateWindowFrame, APlacementThatDependsOnTheFrameIsWorkedOutAgainForTheFrameToldLate)
{
    // A window spaced by its frame (it stands right of a neighbour by the
    // neighbour's borders): placed before any frame is told, it is on its
    // way to the place for the frame last told of any window, and ends
    // where the frame told for it puts it.
    const auto outerFor = [](const QMargins& f) {
        return QRect(100 + f.left() + f.right(), 200, 300 + f.left() + f.right(), 600 + f.top() + f.bottom());
    };
    platform::ApplyOuterPlacementFor(&w, outerFor, QSize(300, 600));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.geometry(), QRect(100, 200, 300, 600));
    EXPECT_EQ(platform::IntendedOuterRect(&w), outerFor(QMargins()));
    // Told, not yet placed for it: on its way there.
    wm.Tell(kWideFrame);
    EXPECT_EQ(platform::IntendedOuterRect(&w), outerFor(kWideFrame));
    const QRect client = platform::ClientRectForOuter(outerFor(kWideFrame), kWideFrame);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == client; })) << "not placed again for the frame told late";
    EXPECT_EQ(client.size(), QSize(300, 600));
    EXPECT_EQ(platform::OuterPlacement(&w), platform::PixelsToPlacement(outerFor(kWideFrame)));
    // Another frame told while it stands where it was placed: placed for that.
    wm.Tell(kFrame);
    EXPECT_TRUE(WaitFor([&] { return w.geometry() == platform::ClientRectForOuter(outerFor(kFrame), kFrame); }));
}

// The row of windows under the main window with wide frames (icewm's),
// told from the start, told only after the whole row is on the screen, and
// told to the row before the main window (whose client area the menu bar
// holds at its least height, so its frame makes it taller): the row stands
// the same every way, under the main window, every window clear of its
// neighbours.
TEST_F(LateWindowFrame, TheStartRowStandsSideBySideHoweverLateTheFramesAreTold)
{
    enum class Told { AtOnce, Late, MainWindowLast };
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    const QStringList rowNames{QStringLiteral("InputD"), QStringLiteral("Names"), QStringLiteral("InputD1")};
    QList<QList<QRect>> rows;
    for (const Told told : {Told::AtOnce, Told::Late, Told::MainWindowLast}) {
        SCOPED_TRACE(told == Told::AtOnce ? "frames told at once"
                     : told == Told::Late ? "frames told late"
                                          : "frames told late, the main window's last");
        wm.Forget();
        if (told == Told::AtOnce)
            wm.Tell(kWideFrame);
        Kestrune* k = run.Start();
        ASSERT_NE(k, nullptr);
        QList<QWidget*> row;
        for (const QString& name : rowNames) {
            QWidget* w = platform::LoadedWindow(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            ASSERT_TRUE(w->isVisible()) << name.toStdString();
            row << w;
        }
        if (told == Told::MainWindowLast) {
            wm.keptBack = k;
            wm.Tell(kWideFrame);
            ASSERT_TRUE(WaitFor([&] {
                return std::all_of(row.begin(), row.end(),
                                   [](const QWidget* w) { return StandsFramed(w, kWideFrame); });
            })) << "the row was never placed for its frames";
            wm.TellKeptBack();
        } else if (told == Told::Late) {
            QTimer::singleShot(100, [this] { wm.Tell(kWideFrame); });
        }
        ASSERT_TRUE(WaitFor([&] {
            return StandsFramed(k, kWideFrame) &&
                   std::all_of(row.begin(), row.end(), [](const QWidget* w) { return StandsFramed(w, kWideFrame); });
        })) << "the windows were never placed for their frames";
        const QRect mainOuter = platform::OuterRectForClient(k->geometry(), kWideFrame);
        QList<QRect> outers;
        for (QWidget* w : row)
            outers << platform::OuterRectForClient(w->geometry(), kWideFrame);
        for (int i = 1; i < outers.size(); ++i)
            EXPECT_LT(outers[i - 1].right(), outers[i].left())
                << rowNames[i - 1].toStdString() << " reaches over " << rowNames[i].toStdString();
        EXPECT_GT(outers.first().top(), mainOuter.bottom()) << "the row reaches over the main window";
        rows << outers;
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[2], rows[0]);
}

TEST_F(LateWindowFrame, StartExitStartLeavesTheSettingsFileAsItWas)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    Kestrune::Exit().saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
    QList<QByteArray> files;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        wm.Forget();
        Kestrune* k = run.Start();
        const QRect before = k->geometry();
        QTimer::singleShot(50, [this] { wm.Tell(); });
        // The frame arrives; the client area shrinks by it, unless the
        // menu bar's minimum holds it.
        WaitFor([&] { return k->geometry() != before; }, 1000);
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
