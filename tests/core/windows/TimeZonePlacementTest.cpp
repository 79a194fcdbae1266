// The time-zone list opened by either "TZ Help" link, under a window
// manager that draws frames (openbox's) and with the rule of placement
// acting: from the natal window its right edge meets the diurnal window's,
// from the diurnal window its left edge meets the natal window's, and the
// zone box a click writes stays in view.
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "core/windows/InputD.h"
#include "core/windows/InputD1.h"
#include "platform/WindowPlacement.h"

#include "core/windows/InputBoxes.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QMargins kOpenboxFrame(1, 22, 1, 5);

// What a window manager tells: the same frame for every window.
struct FramesTold {
    FramesTold()
    {
        platform::SetFrameReportForTests([](const QWidget*) { return kOpenboxFrame; });
        platform::SetPlacementRuleForTests(true);
    }
    ~FramesTold()
    {
        platform::SetPlacementRuleForTests(std::nullopt);
        platform::SetFrameReportForTests({});
    }
};

QRect Outer(const QWidget* w)
{
    return platform::OuterRectForClient(w->geometry(), kOpenboxFrame);
}

QRect GlobalRect(const QWidget* control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

} // namespace

TEST(TimeZoneListPlacement, EachLinkPlacesTheListBesideItsWindowWithItsZoneBoxInView)
{
    FramesTold wm;
    kestrune_test::MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    ASSERT_NE(run.Start(), nullptr);
    InputD* natal = platform::Form<InputD>();
    InputD1* diurnal = platform::Form<InputD1>();
    ASSERT_TRUE(natal->isVisible() && diurnal->isVisible());

    struct Case {
        const char* link;
        bool fromDiurnal;
        QWidget* zoneBox;
    };
    const Case cases[] = {
        {"the natal window's TZ Help", false, natal->txtTZ},
        {"the diurnal window's TZ Help", true, diurnal->txtDiurnalTZ},
        {"the natal window's TZ Help again, the list still open", false, natal->txtTZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        if (c.fromDiurnal)
            diurnal->Label1_Click();
        else
            natal->Label1_Click();
        QWidget* list = platform::LoadedWindow(QStringLiteral("TimeZone"));
        ASSERT_NE(list, nullptr);
        const auto inPlace = [&] {
            const QRect l = Outer(list);
            const bool edge = c.fromDiurnal ? l.left() == Outer(natal).left() : l.right() == Outer(diurnal).right();
            return list->isVisible() && edge &&
                   platform::PlacementRuleFaults(l, kOpenboxFrame.top(), platform::SceneAround(list)).None();
        };
        QTest::qWaitFor(inPlace, testing_support::kPatientMs);
        const QRect l = Outer(list);
        if (c.fromDiurnal)
            EXPECT_EQ(l.left(), Outer(natal).left());
        else
            EXPECT_EQ(l.right(), Outer(diurnal).right());
        EXPECT_FALSE(l.intersects(GlobalRect(c.zoneBox))) << "the zone box it writes is covered";
        const platform::PlacementScene scene = platform::SceneAround(list);
        const platform::PlacementFaults f = platform::PlacementRuleFaults(l, kOpenboxFrame.top(), scene);
        EXPECT_TRUE(f.None()) << "the list at " << l.x() << "," << l.y() << " " << l.width() << "x" << l.height()
                              << " covers title bars " << f.titleBars << ", the menu bar " << f.menuBar
                              << ", its title bar under the main window " << f.ownTitleBar << ", off the screen "
                              << f.offScreen << " (screen " << scene.screens.value(0).width() << "x"
                              << scene.screens.value(0).height() << ")";
    }
}
