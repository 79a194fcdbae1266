// Wheel texts that find a clear spot, drawn on an image with the program's
// own faces (a recording surface knows no ink, so nothing moves there): the
// board of what is already written, a glyph column that moves along its
// ring off a text in its way and stays between the ring's circles, and an
// aspect glyph that moves along its own line off another where two lines
// cross at the centre.
#include "RingTestSupport.h"

#include "common/TestSupport.h"
#include "core/AngleMath.h"
#include "core/Config.h"
#include "platform/InkBoard.h"
#include "platform/QtSurface.h"
#include "wheels/AspectLines.h"
#include "wheels/RingPaint.h"
#include "wheels/WheelState.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

using namespace wheels;
using platform::InkBoard;

namespace {

TEST(InkBoard, ClearMeansTheGapToEveryTextTheRingAndTheDrawing)
{
    QImage image(200, 200, QImage::Format_RGB32);
    platform::QtSurface s(image);
    InkBoard board(s, 2);
    board.Reserve(QRectF(50, 50, 20, 10));
    struct Case {
        const char* what;
        QRectF box;
        bool clear;
    };
    const Case cases[] = {
        {"apart by more than the gap", QRectF(73, 50, 10, 10), true},
        {"within the gap to the right", QRectF(71, 50, 10, 10), false},
        {"within the gap below, shifted across", QRectF(60, 61, 10, 10), false},
        {"beyond the gap below", QRectF(60, 63, 10, 10), true},
        {"diagonal, apart in one direction", QRectF(73, 63, 10, 10), true},
        {"past the drawing's edge", QRectF(195, 10, 10, 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board.Inside(c.box) && board.ClearOfTexts(c.box), c.clear) << c.what;

    // The ring between 40 and 80 pixels about (100, 100).
    const InkBoard::Circle inner{QPointF(100, 100), 40}, outer{QPointF(100, 100), 80};
    EXPECT_TRUE(platform::BoxWithinRing(QRectF(145, 95, 10, 10), inner, outer));
    EXPECT_FALSE(platform::BoxWithinRing(QRectF(135, 95, 10, 10), inner, outer));   // across the inner circle
    EXPECT_FALSE(platform::BoxWithinRing(QRectF(95, 95, 10, 10), inner, outer));    // inside it
    EXPECT_FALSE(platform::BoxWithinRing(QRectF(175, 95, 10, 10), inner, outer));   // across the outer one

    // The nearest shift off the reserved box: straight up, out of it by the
    // gap; none within a reach too short.
    const auto shift = board.NearestClearShift({QRectF(55, 52, 10, 4)}, 20);
    ASSERT_TRUE(shift.has_value());
    EXPECT_NEAR(shift->y(), -8, 0.5);
    EXPECT_NEAR(shift->x(), 0, 0.5);
    EXPECT_FALSE(board.NearestClearShift({QRectF(55, 52, 10, 4)}, 3).has_value());
    EXPECT_EQ(*board.NearestClearShift({QRectF(120, 120, 5, 5)}, 3), QPointF(0, 0));
}

TEST(InkBoard, LogsTheInkOfWhatTheSurfaceWritesWhileItLives)
{
    QImage image(300, 100, QImage::Format_RGB32);
    platform::QtSurface s(image);
    s.SetFont(QStringLiteral("Kestro123"), 12);
    {
        InkBoard board(s, 1);
        s.MoveTo(10, 10);
        s.Print(QString(QChar(224)));
        s.Print(QStringLiteral(" "));   // a blank leaves no ink
        ASSERT_EQ(board.Texts().size(), 1);
        EXPECT_EQ(board.Texts()[0], board.InkAt(10, 10, QString(QChar(224))));
        EXPECT_TRUE(board.Texts()[0].intersects(QRectF(10, 10, s.TextWidth(QString(QChar(224))), 20)));
    }
    EXPECT_EQ(s.InkLog(), nullptr);
}

class ClearSpots : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        core::Config().OptionValue = ring_test::ShippedOptionArray();
        o = core::Config().OptionValue;
        s.SetScale(-225, 225, 225, -225);   // an 800 x 800 window
    }

    ColumnInput Column(double angle, double radius) const
    {
        ColumnInput c;
        c.longitude = 125.5;
        c.point = 1;
        c.house = 12;
        c.GlyphAngle = angle;
        c.GlyphRadius = radius;
        c.retroFlags = QString(16, QLatin1Char(' '));
        return c;
    }

    // The ink of each text of a column as it would be written.
    QList<QRectF> Ink(const ColumnInput& c, const InkBoard& board, bool tight = false)
    {
        QList<QRectF> out;
        for (const ColumnText& t : PlanColumn(s, w, c, wheel, o, WheelTarget::Screen, tight)) {
            s.SetFontSize(t.size);
            s.SetFontBold(t.bold);
            out.append(board.InkAt(t.x, t.y, t.text));
        }
        return out;
    }

    QImage image{800, 800, QImage::Format_RGB32};
    platform::QtSurface s{image};
    WheelState w;
    OptionValues o{};
    const ColumnWheel wheel{0, 1, 0};
};

TEST_F(ClearSpots, AColumnMovesAlongItsRingOffATextInItsWayAndStaysBetweenTheCircles)
{
    InkBoard board(s, 1);
    RingPaintInput in;
    in.board = &board;
    in.barrierRadii = {120, 217};
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    const ColumnInput c = Column(150, RingRadiusAt(OuterRingTables(), 150));

    // Nothing in its way: it stays where the layout put it.
    FittedColumn f = FitColumn(s, w, c, in, o);
    EXPECT_FALSE(f.moved);
    EXPECT_EQ(f.column.GlyphAngle, 150);

    // A text over the column's degrees: the column moves (along the ring, or
    // a few units in or out), by little, and every text of it then keeps
    // three pixels from the text and lies between the circles.
    const QList<QRectF> before = Ink(c, board);
    board.Reserve(before[1].adjusted(-2, -2, 2, 2));
    f = FitColumn(s, w, c, in, o);
    ASSERT_TRUE(f.moved);
    EXPECT_LT(std::fabs(f.column.GlyphAngle - 150), 8);
    const InkBoard::Circle inner = board.CircleAt(0, 0, 120), outer = board.CircleAt(0, 0, 217);
    for (const QRectF& box : Ink(f.column, board, f.tight)) {
        EXPECT_TRUE(board.ClearOfTextsBy(box, 3));
        EXPECT_TRUE(platform::BoxWithinRing(box, inner, outer));
    }
}

TEST_F(ClearSpots, AColumnTooLongForItsRingIsWrittenTight)
{
    InkBoard board(s, 1);
    RingPaintInput in;
    in.board = &board;
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    const ColumnInput c = Column(90, 216);
    // The ring just as deep as the tight column: only it fits.
    const QList<QRectF> full = Ink(c, board), tight = Ink(c, board, true);
    const double centreY = s.ToDevice(0, 0).y();
    auto deepest = [&](const QList<QRectF>& ink) {
        double y = 0;
        for (const QRectF& b : ink)
            y = std::max(y, b.bottom());
        return y;
    };
    ASSERT_LT(deepest(tight) + 3, deepest(full));
    in.barrierRadii = {s.PixelsToUnitsX(centreY - deepest(tight) - 1.5), 217};
    const FittedColumn f = FitColumn(s, w, c, in, o);
    EXPECT_TRUE(f.tight);
    EXPECT_EQ(f.column.GlyphAngle, 90);
}

TEST_F(ClearSpots, AnAspectGlyphMovesAlongItsOwnLineOffAnotherAtTheCentre)
{
    InkBoard board(s, 1);
    AspectLineInputs in;
    in.board = &board;
    in.orbs.fill(8);
    // Sun opposite Moon across the wheel, Mercury opposite Venus down it:
    // both lines through the centre (and four squares round the rim).
    const std::pair<int, double> points[] = {{1, 0}, {10, 180}, {2, 90}, {3, 270}};
    for (auto [p, angle] : points) {
        in.outerLongitude[size_t(p)] = angle;
        in.outerAttachAngle[size_t(p)] = angle;
        in.outerPlaced[size_t(p)] = true;
    }
    DrawAspectLines(s, in);
    s.SetFont(QStringLiteral("Kestro123"), WheelTextSize(s, false, core::Option(77)));
    const QString opposition(QChar(165));
    const QPointF centre = s.ToDevice(0, 0);
    QList<QRectF> oppositions;
    for (const QRectF& b : board.Texts()) {
        const double fromCentre = std::hypot(b.center().x() - centre.x(), b.center().y() - centre.y());
        if (b.size() == board.InkAt(0, 0, opposition).size() && fromCentre < 60 && !oppositions.contains(b))
            oppositions.append(b);
    }
    // Each pair is written twice at one spot: two glyphs, apart, each on its
    // own line (one across the wheel, one down it).
    ASSERT_EQ(oppositions.size(), 2);
    EXPECT_FALSE(oppositions[0].adjusted(-0.5, -0.5, 0.5, 0.5).intersects(oppositions[1]));
    const QPointF a = oppositions[0].center(), b = oppositions[1].center();
    const bool acrossThenDown = std::fabs(a.y() - centre.y()) < 3 && std::fabs(b.x() - centre.x()) < 3;
    const bool downThenAcross = std::fabs(a.x() - centre.x()) < 3 && std::fabs(b.y() - centre.y()) < 3;
    EXPECT_TRUE(acrossThenDown || downThenAcross) << a.x() << "," << a.y() << " " << b.x() << "," << b.y();
}

} // namespace
