// A paint of the dial keeps everything it works with in its own target:
// the ink of the texts it measured, the columns it wrote, what it drew.
// Nothing of one paint reaches the next, nor a paint made while another is
// under way: each draws what it would draw alone.
#include "dial/DialTestSupport.h"

#include "core/Config.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "dial/windows/wheels_90.h"
#include "platform/QtSurface.h"

#include <QAction>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A picture and what its paint said it drew.
struct Painted {
    QImage picture;
    dial::DialDrawnRecord drawn;
};

// The window's paint of the dial into an image of the given size; `during`
// runs once the first ring is laid out, before the rest is drawn.
Painted PaintDial(QSize size, const std::function<void()>& during = {})
{
    Painted out;
    out.picture = QImage(size, QImage::Format_RGB32);
    core::Config().DialScaleHalf = dial::DialScaleForArea(size.width(), size.height());
    platform::QtSurface surface(out.picture);
    bool ran = false;
    dial::DialPaintTarget t{surface, false, [&](const QString&) {
                                if (during && !ran) {
                                    ran = true;
                                    during();
                                }
                            },
                            {}};
    dial::DialPaint(t);
    surface.End();
    out.drawn = std::move(t.drawn);
    return out;
}

// Where two paints' records part: empty when they hold the same entries
// with the same ink and leaders.
std::string FirstDifference(const dial::DialDrawnRecord& a, const dial::DialDrawnRecord& b)
{
    if (a.entries.size() != b.entries.size())
        return std::to_string(a.entries.size()) + " entries against " + std::to_string(b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i) {
        const dial::DialDrawnEntry &x = a.entries[i], &y = b.entries[i];
        if (x.entry != y.entry || x.innerRing != y.innerRing || x.ink != y.ink || x.leader != y.leader ||
            x.leaderPieces != y.leaderPieces || x.fits != y.fits)
            return "entry " + std::to_string(x.entry) + " (drawn " + std::to_string(i + 1) + ")";
    }
    if (a.labels != b.labels)
        return "the rim's labels";
    return {};
}

class DialPaintState : public dial_test::ExampleChartTest {
protected:
    // The example chart's dial (the dual dial of planet list 1, or the
    // natal dial of list 2), its window open.
    bool Open(bool dual)
    {
        QAction* item = run->Item(dual ? QStringLiteral("mnuWheels_90_natal_transit") : QStringLiteral("mnuWheels_90_natal"));
        if (!item)
            return false;
        item->trigger();
        kestrune_test::FlushDeletes();
        wheels_90* w = dial_test::DialWindowNow();
        if (!w)
            return false;
        w->mnuUseList[dual ? 1 : 2]->trigger();
        kestrune_test::FlushDeletes();
        return dial_test::DialWindowNow() != nullptr && dial::Dial().DialDual == (dual ? 1 : 0);
    }
};

// The dials at the first placement's size on a 1366 x 768 screen, where
// the crowded houses pack, and larger.
struct DialCase {
    const char* name;
    bool dual;
    QSize size;
};
const DialCase kDials[] = {
    {"dual dial of list 1 at 705 x 626", true, QSize(705, 626)},
    {"dual dial of list 1 at 1000 x 1000", true, QSize(1000, 1000)},
    {"natal dial of list 2 at 640 x 480", false, QSize(640, 480)},
};

TEST_F(DialPaintState, EachPaintDrawsAsItWouldAloneWhateverWasPaintedBefore)
{
    for (const DialCase& c : kDials) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.dual));
        const Painted alone = PaintDial(c.size);
        ASSERT_GT(alone.drawn.entries.size(), 10u) << "the list's entries drawn";
        // Again, straight after.
        const Painted again = PaintDial(c.size);
        EXPECT_TRUE(again.picture == alone.picture) << "painted twice in a row";
        EXPECT_EQ(FirstDifference(again.drawn, alone.drawn), "") << "painted twice in a row";
        // After a paint of another size, whose columns stand elsewhere.
        PaintDial(QSize(c.size.height(), c.size.width()));
        const Painted after = PaintDial(c.size);
        EXPECT_TRUE(after.picture == alone.picture) << "painted after another size";
        EXPECT_EQ(FirstDifference(after.drawn, alone.drawn), "") << "painted after another size";
    }
}

// A second paint of the same dial made while the first is between its
// rings (as a print of the window's picture might be): the first goes on
// with its own columns and records only its own entries, the second draws
// the whole dial as if nothing else were under way.
TEST_F(DialPaintState, APaintMadeWhileAnotherIsUnderWayLeavesItAsItWouldBeAlone)
{
    for (const DialCase& c : kDials) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.dual));
        const Painted alone = PaintDial(c.size);
        Painted inner;
        const Painted outer = PaintDial(c.size, [&] { inner = PaintDial(c.size); });
        ASSERT_FALSE(inner.picture.isNull()) << "the second paint ran";
        EXPECT_TRUE(outer.picture == alone.picture) << "the paint under way";
        EXPECT_EQ(FirstDifference(outer.drawn, alone.drawn), "") << "the paint under way";
        EXPECT_TRUE(inner.picture == alone.picture) << "the paint made meanwhile";
        EXPECT_EQ(FirstDifference(inner.drawn, alone.drawn), "") << "the paint made meanwhile";
    }
}

} // namespace
