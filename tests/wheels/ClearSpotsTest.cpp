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
#include <optional>
#include <tuple>
#include <vector>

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

// A line drawn in the parts the board gives breaks round every text, a
// layout's try comes off the board again, and a leader kept on the board
// keeps later texts off it.
TEST(InkBoard, LinesBreakRoundTextsTriesComeOffAndLeadersStayClear)
{
    QImage image(200, 200, QImage::Format_RGB32);
    platform::QtSurface s(image);
    InkBoard board(s, 1);
    board.Reserve(QRectF(50, 40, 20, 20));
    board.Reserve(QRectF(120, 45, 10, 10));
    // Across both boxes at y = 50: three parts, each two pixels clear.
    const auto spans = board.ClearSpans(QPointF(10, 50), QPointF(190, 50), 2);
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(spans[0].first, QPointF(10, 50));
    EXPECT_NEAR(spans[0].second.x(), 48, 1e-9);
    EXPECT_NEAR(spans[1].first.x(), 72, 1e-9);
    EXPECT_NEAR(spans[1].second.x(), 118, 1e-9);
    EXPECT_NEAR(spans[2].first.x(), 132, 1e-9);
    EXPECT_EQ(spans[2].second, QPointF(190, 50));
    // Past them: whole; through one end: what lies outside it.
    EXPECT_EQ(board.ClearSpans(QPointF(10, 100), QPointF(190, 100), 2).size(), 1);
    const auto end = board.ClearSpans(QPointF(10, 50), QPointF(60, 50), 2);
    ASSERT_EQ(end.size(), 1);
    EXPECT_NEAR(end[0].second.x(), 48, 1e-9);

    // A try marked, reserved and rolled back leaves the board as it was.
    const QRectF spot(150, 150, 10, 10);
    const InkBoard::Mark mark = board.Marked();
    board.Reserve(spot);
    board.AddLine(QPointF(0, 100), QPointF(200, 100));
    EXPECT_FALSE(board.ClearOfTexts(spot));
    EXPECT_FALSE(board.ClearOfLines(QRectF(20, 95, 10, 10), 1));
    board.Rollback(mark);
    EXPECT_TRUE(board.ClearOfTexts(spot));
    EXPECT_TRUE(board.ClearOfLines(QRectF(20, 95, 10, 10), 1));
    EXPECT_EQ(board.Texts().size(), 2);
    // What is reserved after the rollback counts again, in any cell.
    board.Reserve(QRectF(10, 170, 10, 10));
    EXPECT_FALSE(board.ClearOfTexts(QRectF(12, 172, 4, 4)));
    EXPECT_TRUE(board.ClearOfTexts(spot));

    // A line kept on the board: a box within the gap of it is not clear.
    board.AddLine(QPointF(100, 0), QPointF(100, 200));
    EXPECT_FALSE(board.ClearOfLines(QRectF(101.5, 120, 10, 10), 2));
    EXPECT_TRUE(board.ClearOfLines(QRectF(103, 120, 10, 10), 2));
}

// The lines a box keeps clear of are found through the board's grid:
// the answer is the one that asks every line, for boxes all over the
// drawing and off it, for lines along the cells' borders, across the
// whole drawing, off it, of no length, and one written where a line
// taken off again stood.
TEST(InkBoard, ABoxIsClearOfTheLinesWhereNoLineComesNearIt)
{
    QImage image(200, 200, QImage::Format_RGB32);
    platform::QtSurface s(image);
    InkBoard board(s, 1);   // cells of 16 pixels
    board.AddLine(QPointF(-30, -20), QPointF(230, 210));
    board.AddLine(QPointF(32, 0), QPointF(32, 200));
    board.AddLine(QPointF(0, 48), QPointF(200, 48));
    board.AddLine(QPointF(70, 70), QPointF(74, 73));
    board.AddLine(QPointF(150, 40), QPointF(150, 40));
    board.AddLine(QPointF(-50, -50), QPointF(-10, -40));
    board.AddLine(QPointF(210, 100), QPointF(260, 150));
    const InkBoard::Mark mark = board.Marked();
    board.AddLine(QPointF(100, 100), QPointF(180, 20));
    board.AddLine(QPointF(10, 150), QPointF(60, 190));
    board.Rollback(mark);
    board.AddLine(QPointF(120, 180), QPointF(190, 120));
    ASSERT_EQ(board.Lines().size(), 8);
    auto askEveryLine = [&](const QRectF& box, double gap) {
        const QRectF grown = box.adjusted(-gap, -gap, gap, gap);
        for (const auto& l : board.Lines())
            if (platform::SegmentCrossesBox(l.first, l.second, grown))
                return false;
        return true;
    };
    int clear = 0, blocked = 0, differ = 0;
    for (double gap : {0.0, 1.0, 2.5})
        for (double y = -20; y < 215; y += 3.5)
            for (double x = -20; x < 215; x += 3.5) {
                const QRectF box(x, y, 5, 4);
                const bool expected = askEveryLine(box, gap);
                (expected ? clear : blocked)++;
                if (board.ClearOfLines(box, gap) != expected && ++differ <= 5)
                    ADD_FAILURE() << "box at " << x << ", " << y << " gap " << gap << ": the grid says "
                                  << !expected;
            }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(blocked, 100);   // the lines were met
    EXPECT_GT(clear, 1000);
}

// A layout that tries arrangement after arrangement, one inside another,
// each asked about and taken back (some before any query saw them), leaves
// a board that answers every query as a board that only ever held what
// stands: the texts and lines kept before the tries and those kept by the
// try that stayed.
TEST(InkBoard, TriesTakenBackLeaveTheBoardAnsweringAsOneThatNeverHeldThem)
{
    QImage image(200, 200, QImage::Format_RGB32);
    platform::QtSurface s(image);
    InkBoard board(s, 1);   // cells of 16 pixels
    InkBoard fresh(s, 1);
    const auto both = [&](const QRectF& box, double keep = 0) {
        board.Reserve(box, keep);
        fresh.Reserve(box, keep);
    };
    both(QRectF(40, 40, 20, 12));
    both(QRectF(100, 60, 8, 30), 4);
    board.AddLine(QPointF(10, 120), QPointF(190, 130));
    fresh.AddLine(QPointF(10, 120), QPointF(190, 130));
    struct Try {
        QRectF box;
        bool asked;    // queried while it stood (the grid indexed it)
        bool nested;   // a second try laid inside it and taken back first
    };
    const Try tries[] = {
        {QRectF(42, 44, 10, 10), true, false},     // over a standing text, in its cells
        {QRectF(104, 70, 30, 6), true, true},      // across cells of the kept text
        {QRectF(150, 150, 12, 12), false, false},  // never asked about
        {QRectF(0, 0, 200, 200), true, true},      // in every cell
        {QRectF(60, 100, 40, 40), false, true},
    };
    for (int round = 0; round < 3; ++round)
        for (const Try& t : tries) {
            const InkBoard::Mark mark = board.Marked();
            board.Reserve(t.box, 3);
            board.AddLine(t.box.topLeft(), t.box.bottomRight());
            if (t.asked)
                EXPECT_FALSE(board.Cost(t.box.adjusted(2, 2, -2, -2)).Clear());
            if (t.nested) {
                const InkBoard::Mark inner = board.Marked();
                board.Reserve(t.box.translated(5, 5));
                board.AddLine(t.box.bottomLeft(), t.box.topRight());
                EXPECT_FALSE(board.ClearOfTexts(t.box.translated(5, 5)));
                board.Rollback(inner);
                // The outer try still stands, asked about or not.
                EXPECT_FALSE(board.ClearOfTexts(t.box.adjusted(1, 1, -1, -1)));
                EXPECT_FALSE(board.ClearOfLines(QRectF(t.box.center(), QSizeF(1, 1)), 0));
            }
            board.Rollback(mark);
        }
    // The last try stays.
    both(QRectF(130, 20, 14, 9));
    board.AddLine(QPointF(130, 29), QPointF(120, 60));
    fresh.AddLine(QPointF(130, 29), QPointF(120, 60));
    ASSERT_EQ(board.Texts().size(), fresh.Texts().size());
    ASSERT_EQ(board.Lines().size(), fresh.Lines().size());
    int differ = 0, met = 0;
    for (double y = -6; y < 206; y += 4.5)
        for (double x = -6; x < 206; x += 4.5) {
            const QRectF box(x, y, 7, 5);
            const platform::InkCost cost = fresh.Cost(box, 1);
            met += cost.Clear() ? 0 : 1;
            if ((board.Cost(box, 1) != cost || board.ClearOfTexts(box) != fresh.ClearOfTexts(box) ||
                 board.ClearOfLines(box, 1) != fresh.ClearOfLines(box, 1)) &&
                ++differ <= 5)
                ADD_FAILURE() << "box at " << x << ", " << y << ": " << board.Cost(box, 1).meetings
                              << " meetings against " << cost.meetings;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(met, 50);   // the standing texts and lines were met
}

// A text is lost off the drawing: its box counts as off it exactly where
// some of it leaves the device, edges on the device's own edges still on
// it, a hair beyond them off, and a box so far out that its width is lost
// in its position off as well.
TEST(InkBoard, ABoxCountsAsOffTheDrawingExactlyWhereItLeavesTheDevice)
{
    QImage image(200, 120, QImage::Format_RGB32);
    platform::QtSurface s(image);
    const InkBoard board(s, 1);
    const double hair = 1e-9;
    struct Case {
        QRectF box;
        bool on;
    };
    const Case cases[] = {
        {QRectF(10, 10, 20, 10), true},
        {QRectF(0, 0, 200, 120), true},               // the whole device
        {QRectF(180, 10, 20, 5), true},               // on the right edge
        {QRectF(180 + hair, 10, 20, 5), false},
        {QRectF(0, 115, 30, 5), true},                // on the left and bottom edges
        {QRectF(-hair, 50, 30, 5), false},
        {QRectF(40, 115 + hair, 30, 5), false},
        {QRectF(40, -hair, 30, 5), false},
        {QRectF(-50, -50, 300, 220), false},          // round the whole device
        {QRectF(250, 50, 10, 10), false},             // wholly off
        {QRectF(1e17, 10, 1, 1), false},              // its width lost in its place
        {QRectF(-1e17, 10, 2e17, 1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QRectF(0, 0, 200, 120).contains(c.box), c.on) << "the table's own case at " << c.box.x();
        EXPECT_TRUE(board.Cost(c.box) == (c.on ? platform::InkCost{} : platform::InkCost::OffTheDrawing()))
            << "box " << c.box.x() << ", " << c.box.y() << " " << c.box.width() << " x " << c.box.height();
    }
}

// A house's sector tells a point inside it exactly as the point's angle
// does, also within a hair of either spoke, at the centre and far off, for
// narrow sectors, one across 0 degrees, a wide one and the whole circle.
TEST(HouseSector, HoldsAPointExactlyWhenItsAngleLiesBetweenTheSpokes)
{
    const QPointF centre(100.25, 80.5);
    auto angleSaysInside = [&](const wheels::HouseSector& w, QPointF p) {
        const double angle =
            core::NormalizeDegrees(std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI);
        return !(core::NormalizeDegrees(angle - w.start) > w.span);
    };
    struct Sector {
        double start, span;
    };
    const Sector sectors[] = {{30, 60}, {350, 20}, {45, 0.5}, {271.3, 178.9}, {100, 200}, {0, 360}};
    for (const Sector& sector : sectors) {
        const wheels::HouseSector w = wheels::HouseSector::Of(centre, sector.start, sector.span);
        std::vector<double> angles;
        for (double a = sector.start - 3; a <= sector.start + sector.span + 3; a += 0.37)
            angles.push_back(a);
        for (double edge : {sector.start, sector.start + sector.span})
            for (double off : {0.0, 1e-13, 1e-11, 1e-9, 1e-7, 1e-5, 1e-3})
                for (double side : {1.0, -1.0})
                    angles.push_back(edge + side * off);
        int inside = 0;
        for (double a : angles)
            for (double r : {1e-9, 0.5, 60.0, 1e6}) {
                const QPointF p(centre.x() + r * core::CosDeg(a), centre.y() - r * core::SinDeg(a));
                const bool expected = angleSaysInside(w, p);
                inside += expected ? 1 : 0;
                EXPECT_EQ(w.Holds(p), expected)
                    << "sector " << sector.start << " + " << sector.span << ", angle " << a << " at " << r;
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(w.Holds(centre), angleSaysInside(w, centre));
    }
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

    // A ring from innerRadius to 217 units held to its houses, house 10
    // from 90 degrees `span` degrees on, the other houses sharing the rest
    // of the wheel.
    RingPaintInput HouseTen(InkBoard& board, double span, double innerRadius) const
    {
        RingPaintInput in;
        in.board = &board;
        in.barrierRadii = {innerRadius, 217};
        in.holdToHouses = true;
        in.spokeAngle[10] = 90;
        in.spokeAngle[11] = 90 + span;
        for (int k = 1; k <= 11; ++k) {
            const int h = (10 + k - 1) % 12 + 1;
            in.spokeAngle[size_t(h)] = 90 + span + (360 - span) * (k - 1) / 11;
        }
        in.spokeAngle[10] = 90;
        in.spokeAngle[13] = in.spokeAngle[1];
        for (int e = 1; e <= 12; ++e) {
            in.cusps[size_t(e)] = 30.0 * (e - 1);
            in.houseSize[size_t(e)] = 30;
        }
        return in;
    }

    // `count` columns of points 1, 2 and so on spread evenly over house
    // 10's degrees, each at the house's middle.
    std::vector<ColumnInput> HouseTenColumns(const RingPaintInput& in, double span, int count) const
    {
        const int e10 = CuspElementOfHouse(10);
        std::vector<ColumnInput> columns;
        for (int k = 0; k < count; ++k) {
            ColumnInput c = Column(90 + span / 2, RingRadiusAt(OuterRingTables(), 90 + span / 2));
            c.house = 10;
            c.point = k + 1;
            c.longitude = in.cusps[size_t(e10)] + 30.0 * (k + 0.5) / count;
            columns.push_back(c);
        }
        return columns;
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

// Held to its house, a column whose spot is taken moves inside its house
// only, keeps a digit's width from the text in its way, and is tied to
// its own degree by a grey leader line; with its house full it still
// stands inside it (and says it does not fit).
TEST_F(ClearSpots, AColumnHeldToItsHouseMovesOnlyInsideItWithALeader)
{
    InkBoard board(s, 1);
    RingPaintInput in;
    in.board = &board;
    in.barrierRadii = {120, 217};
    in.holdToHouses = true;
    for (int h = 1; h <= 13; ++h)
        in.spokeAngle[size_t(h)] = core::NormalizeDegrees(180 + 30.0 * (h - 1));
    // House 10 (the Midheaven's, 90 to 120 degrees) from 0 to 30 degrees of
    // longitude: a point at 10 degrees has its own degree at 100.
    for (int e = 1; e <= 12; ++e) {
        in.cusps[size_t(e)] = 30.0 * (e - 1);
        in.houseSize[size_t(e)] = 30;
    }
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    ColumnInput c = Column(100, RingRadiusAt(OuterRingTables(), 100));
    c.house = 10;
    c.longitude = 10;
    EXPECT_NEAR(OwnAngle(c, in), 100, 1e-6);
    FittedColumn f = FitColumn(s, w, c, in, o);
    EXPECT_TRUE(f.fits);
    EXPECT_EQ(f.column.GlyphAngle, 100);
    EXPECT_FALSE(f.leader);

    // Something over the spot and a few degrees either side of it.
    const InkBoard::Circle centre = board.CircleAt(0, 0, 1);
    auto angleOf = [&](QPointF p) {
        return core::NormalizeDegrees(std::atan2(centre.centre.y() - p.y(), p.x() - centre.centre.x()) * 180 / M_PI);
    };
    auto insideHouse = [&](const QList<QRectF>& ink) {
        for (const QRectF& b : ink)
            for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                if (angleOf(p) < 90 || angleOf(p) > 120)
                    return false;
        return true;
    };
    QList<QRectF> taken;
    for (double a : {96.0, 100.0, 104.0}) {
        for (const QRectF& b : Ink(Column(a, RingRadiusAt(OuterRingTables(), a)), board))
            taken.append(b);
    }
    for (const QRectF& b : taken)
        board.Reserve(b);
    f = FitColumn(s, w, c, in, o);
    ASSERT_TRUE(f.fits);
    ASSERT_TRUE(f.moved);
    const QList<QRectF> ink = Ink(f.column, board, f.tight);
    EXPECT_TRUE(insideHouse(ink));
    s.SetFontSize(WheelTextSize(s, false, o[75]));
    const double digit = s.TextInkBox(QStringLiteral("8")).width();
    for (const QRectF& b : ink)
        EXPECT_TRUE(board.ClearOfTextsBy(b, digit - 0.01));
    // More than a glyph's width from 100 degrees: a leader from the outer
    // circle at 100 degrees to the glyph, clear of every text on the way.
    ASSERT_TRUE(f.leader);
    ASSERT_GE(f.leaderLine.size(), 2);
    const QPointF rim = s.ToDevice(217 * core::CosDeg(100), 217 * core::SinDeg(100));
    EXPECT_NEAR(f.leaderLine.first().x(), rim.x(), 0.01);
    EXPECT_NEAR(f.leaderLine.first().y(), rim.y(), 0.01);
    EXPECT_TRUE(ink.first().adjusted(-2, -2, 2, 2).contains(f.leaderLine.last()));
    for (int i = 1; i < f.leaderLine.size(); ++i)
        for (const QRectF& b : taken)
            EXPECT_FALSE(platform::SegmentCrossesBox(f.leaderLine[i - 1], f.leaderLine[i], b));

    // The whole house taken: the column stays in it all the same.
    for (double a = 88; a <= 124; a += 2) {
        for (const QRectF& b : Ink(Column(a, RingRadiusAt(OuterRingTables(), a)), board))
            board.Reserve(b);
    }
    f = FitColumn(s, w, c, in, o);
    EXPECT_FALSE(f.fits);
    EXPECT_TRUE(insideHouse(Ink(f.column, board, f.tight)));
}

// A crowded house's columns spread between its spokes: where a label
// takes the rim of a narrow house, its single row goes down the ring below
// the label (turned between the spokes where the house narrows) and fits;
// where the house has no room at all, it gives way spread across the house
// in the order of the points' degrees, not piled up in its middle.
TEST_F(ClearSpots, ACrowdedHouseSpreadsBetweenItsSpokes)
{
    struct Case {
        const char* name;
        double span;         // house 10 runs from 90 degrees this far on
        double innerRadius;  // of the ring, units (the rim is 217)
        int columns;         // spread evenly over the house's degrees
        double labelDepth;   // pixels down from the rim a label takes across the house; 0: none
        bool force;
        bool fits;           // every column clear of everything (else some give way)
        int deep = 0;        // columns in a second row
        bool byInk = false;  // spread by the columns' measured ink
    };
    const Case cases[] = {
        {"a narrow house under a label", 6, 120, 1, 40, false, true},
        {"a narrow house under a label, two columns", 9, 120, 2, 40, false, true},
        {"a shallow house with no room for eight", 12, 175, 8, 0, true, false},
        // Too shallow for two rows: the second row stands as deep as the
        // ring lets it, its columns reaching in beside the first row's.
        {"a shallow house with no room for eight, staggered", 12, 165, 8, 0, true, false, 2},
        // Narrower across the ring where the columns end than their widest
        // symbols, but not where those stand: they fit, a digit apart, by
        // their measured ink.
        {"four columns in one row by their ink", 10, 170, 4, 0, false, true, 0, true},
        {"five columns in two rows by their ink", 8, 150, 5, 0, false, true, 2, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        InkBoard board(s, 1);
        const RingPaintInput in = HouseTen(board, t.span, t.innerRadius);
        MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
        const InkBoard::Circle centre = board.CircleAt(0, 0, 1), rim = board.CircleAt(0, 0, 217);
        auto angleOf = [&](QPointF p) {
            return core::NormalizeDegrees(std::atan2(centre.centre.y() - p.y(), p.x() - centre.centre.x()) * 180 / M_PI);
        };
        QRectF label;
        if (t.labelDepth > 0) {
            // A box over the whole width of the house's rim.
            const double r0 = rim.radius, r1 = rim.radius - t.labelDepth;
            QPolygonF corners;
            for (double r : {r0, r1})
                for (double a : {90.0, 90.0 + t.span})
                    corners << QPointF(centre.centre.x() + r * core::CosDeg(a), centre.centre.y() - r * core::SinDeg(a));
            label = corners.boundingRect();
            board.Reserve(label);
        }
        const std::vector<ColumnInput> columns = HouseTenColumns(in, t.span, t.columns);
        // The largest size that fits; giving way, the floor.
        std::optional<std::vector<FittedColumn>> packed;
        for (double scale : {1.0, 0.8, 0.6, 0.5})
            if (!packed && (!t.force || scale == 0.5))
                packed = PackHouse(s, w, columns, in, o, t.deep, scale, t.force, nullptr, t.byInk);
        if (!packed || packed->size() != columns.size()) {
            ADD_FAILURE() << "no spread";
            continue;
        }
        std::vector<double> glyphAngles, glyphRadii;
        int gaveWay = 0;
        for (const FittedColumn& f : *packed) {
            gaveWay += f.fits ? 0 : 1;
            const QList<QRectF> ink = Ink(f.column, board, true);
            for (const QRectF& b : ink) {
                if (b.isEmpty())
                    continue;
                for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
                    EXPECT_GE(angleOf(p), 90);
                    EXPECT_LE(angleOf(p), 90 + t.span);
                }
                if (!label.isEmpty())
                    EXPECT_FALSE(b.intersects(label));
            }
            glyphAngles.push_back(angleOf(ink.first().center()));
            glyphRadii.push_back(std::hypot(ink.first().center().x() - centre.centre.x(),
                                            ink.first().center().y() - centre.centre.y()));
            // Every text between the ring's circles.
            for (const QRectF& b : ink)
                EXPECT_TRUE(b.isEmpty() || platform::BoxWithinRing(b, board.CircleAt(0, 0, t.innerRadius), rim));
        }
        EXPECT_EQ(gaveWay > 0, !t.fits) << gaveWay << " columns without room";
        if (t.fits) {
            // Every two columns a digit's width apart, across or along the
            // ring, and no leader through another column's text.
            std::vector<QList<QRectF>> inks;
            double digit = 0;
            for (const FittedColumn& f : *packed) {
                inks.push_back(Ink(f.column, board, true));
                const ColumnPlan plan = PlanColumn(s, w, f.column, wheel, o, WheelTarget::Screen, true);
                for (size_t i = 0; i < plan.size(); ++i)
                    if (plan[i].text.size() == 1 && plan[i].text[0].isDigit() && plan[i].text[0] != QLatin1Char('1'))
                        digit = std::max(digit, inks.back()[qsizetype(i)].width());
            }
            ASSERT_GT(digit, 0);
            for (size_t a = 0; a < inks.size(); ++a) {
                for (size_t b = 0; b < inks.size(); ++b) {
                    if (a == b)
                        continue;
                    for (const QRectF& x : inks[a])
                        for (const QRectF& y : inks[b])
                            EXPECT_FALSE(!x.isEmpty() && !y.isEmpty() &&
                                         x.adjusted(-digit + 0.5, -digit + 0.5, digit - 0.5, digit - 0.5).intersects(y))
                                << "columns " << a << " and " << b << " closer than a digit";
                    const QList<QPointF>& leader = (*packed)[a].leaderLine;
                    for (int i = 1; i < leader.size(); ++i)
                        for (const QRectF& y : inks[b])
                            EXPECT_FALSE(!y.isEmpty() && platform::SegmentCrossesBox(leader[i - 1], leader[i], y))
                                << "the leader of column " << a << " crosses column " << b;
                }
            }
        }
        // In the order of their degrees (the later degree counter-clockwise),
        // and, giving way, across most of the house with even steps.
        for (size_t k = 1; k < glyphAngles.size(); ++k)
            EXPECT_GT(glyphAngles[k], glyphAngles[k - 1]);
        if (t.force) {
            EXPECT_GT(glyphAngles.back() - glyphAngles.front(), 0.6 * t.span);
            for (size_t k = 1; k < glyphAngles.size(); ++k)
                EXPECT_GT(glyphAngles[k] - glyphAngles[k - 1], 0.5 * t.span / t.columns);
        }
        // The second, fourth and so on stand further in.
        for (int k = 1; k < 2 * t.deep; k += 2)
            EXPECT_LT(glyphRadii[size_t(k)] + 10, glyphRadii[size_t(k - 1)]);
    }
}

// The tries of one crowded house share what they work out (the columns'
// ink, each spot's plan, the spreads by ink tried before): every try comes
// out as it does worked out on its own, in the order the house tries them
// (one row and two, by width and by ink, then giving way), with its digits
// single and paired.
TEST_F(ClearSpots, TriesOfAHouseSharingTheirMeasuresComeOutAsOnTheirOwn)
{
    struct Case {
        const char* name;
        double span, innerRadius;
        int columns;
    };
    const Case cases[] = {
        {"eight columns in a shallow house", 12, 175, 8},
        {"five columns in a deep narrow house", 8, 150, 5},
        {"six columns in a deep house", 14, 120, 6},
    };
    for (const Case& t : cases) {
        for (bool paired : {false, true}) {
            SCOPED_TRACE(std::string(t.name) + (paired ? ", paired digits" : ""));
            InkBoard board(s, 1);
            const RingPaintInput in = HouseTen(board, t.span, t.innerRadius);
            MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
            std::vector<ColumnInput> columns = HouseTenColumns(in, t.span, t.columns);
            for (ColumnInput& c : columns)
                c.pairedDigits = paired;
            PackStore store;
            int spread = 0;
            for (bool force : {false, true})
                for (bool byInk : {false, true})
                    for (int deep = 0; 2 * deep <= t.columns; ++deep) {
                        SCOPED_TRACE(testing::Message() << "force " << force << ", by ink " << byInk << ", deep " << deep);
                        const auto shared = PackHouse(s, w, columns, in, o, deep, 0.5, force, &store, byInk);
                        const auto alone = PackHouse(s, w, columns, in, o, deep, 0.5, force, nullptr, byInk);
                        ASSERT_EQ(shared.has_value(), alone.has_value());
                        if (!alone)
                            continue;
                        ++spread;
                        ASSERT_EQ(shared->size(), alone->size());
                        for (size_t k = 0; k < alone->size(); ++k) {
                            const FittedColumn &a = (*shared)[k], &b = (*alone)[k];
                            EXPECT_EQ(a.column.GlyphAngle, b.column.GlyphAngle) << "column " << k;
                            EXPECT_EQ(a.column.GlyphRadius, b.column.GlyphRadius) << "column " << k;
                            EXPECT_EQ(a.fits, b.fits) << "column " << k;
                            EXPECT_EQ(a.leaderCut, b.leaderCut) << "column " << k;
                            EXPECT_EQ(a.leaderLine, b.leaderLine) << "column " << k;
                        }
                    }
            EXPECT_GT(spread, 2) << "too few tries spread the house to compare";
        }
    }
}

// A house whose ring is too shallow for its columns written even tight is
// written with its degrees and minutes as digit pairs across each column
// (the glyph, "18", the sign, "07"; order B from the rim "07", the sign,
// "18"): every column then stands clear, in its house and ring, a digit
// from the others. A house with room for its columns as they are keeps
// them as they are.
TEST_F(ClearSpots, AHouseWithNoOtherRoomIsWrittenWithPairedDigits)
{
    // The column itself: four texts, each pair side by side across it.
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    for (auto [house, angle, orderA] : {std::tuple{10, 100.0, true}, std::tuple{5, 310.0, false}}) {
        ColumnInput c = Column(angle, 200);
        c.house = house;
        c.longitude = 18 + 7 / 60.0;   // 18 Aries 07
        c.pairedDigits = true;
        const ColumnPlan plan = PlanColumn(s, w, c, wheel, o, WheelTarget::Screen);
        ASSERT_EQ(plan.size(), 4u) << house;
        EXPECT_EQ(plan[1].text, orderA ? QStringLiteral("18") : QStringLiteral("07")) << house;
        EXPECT_EQ(plan[1].bold, orderA) << house;
        EXPECT_EQ(plan[3].text, orderA ? QStringLiteral("07") : QStringLiteral("18")) << house;
        EXPECT_EQ(plan[3].bold, !orderA) << house;
        EXPECT_EQ(plan[2].text, QString(QChar(192)));   // Aries
    }

    struct Case {
        const char* name;
        int house;
        double innerRadius;   // of the ring, units (the rim is 217)
        bool paired;
    };
    const Case cases[] = {
        {"order A at the Midheaven, a ring as deep as a paired column", 10, 190, true},
        {"order B, a ring as deep as a paired column", 5, 185, true},
        {"a ring deep enough for tight columns", 10, 175, false},
    };
    constexpr int kColumns = 6;
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        InkBoard board(s, 1);
        RingPaintInput in;
        in.board = &board;
        in.wheel = wheel;
        in.barrierRadii = {t.innerRadius, 217};
        in.holdToHouses = true;
        for (int h = 1; h <= 13; ++h)
            in.spokeAngle[size_t(h)] = core::NormalizeDegrees(180 + 30.0 * (h - 1));
        in.cusps = ring_test::EqualCusps(0);
        in.houseSize = ring_test::HouseSizes(in.cusps);
        // Six points spread over the house, the others not drawn.
        std::array<int, 17> houses{};
        in.known.fill(false);
        for (int p = 1; p <= kColumns; ++p) {
            in.known[size_t(p)] = true;
            houses[size_t(p)] = t.house;
            in.longitude[size_t(p)] = 30.0 * (t.house - 1) + 1.5 + 27.0 * (p - 1) / (kColumns - 1) + 0.37 * p;
        }
        in.houseText = ring_test::HouseText(houses);
        in.retroFlags = QString(16, QLatin1Char(' '));
        MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
        w.DrawnColumns.clear();
        PlaceRingGlyphs(s, w, in, o);
        ASSERT_EQ(w.DrawnColumns.size(), size_t(kColumns));
        const InkBoard::Circle centre = board.CircleAt(0, 0, 1), rim = board.CircleAt(0, 0, 217),
                               inner = board.CircleAt(0, 0, t.innerRadius);
        auto angleOf = [&](QPointF p) {
            return core::NormalizeDegrees(std::atan2(centre.centre.y() - p.y(), p.x() - centre.centre.x()) * 180 / M_PI);
        };
        const double start = in.spokeAngle[size_t(t.house)];
        s.SetFontSize(kScreenFloorPoints);
        s.SetFontBold(false);
        double digit = 0;
        for (char d : {'0', '2', '3', '4', '5', '6', '7', '8', '9'})
            digit = std::max(digit, s.TextInkBox(QString(QLatin1Char(d))).width());
        for (const DrawnColumn& d : w.DrawnColumns) {
            EXPECT_TRUE(d.fits) << "point " << d.point;
            EXPECT_EQ(d.pairedDigits, t.paired) << "point " << d.point;
            EXPECT_EQ(d.ink.size(), t.paired ? 4 : 6) << "point " << d.point;
            for (const QRectF& b : d.ink) {
                if (b.isEmpty())
                    continue;
                EXPECT_TRUE(platform::BoxWithinRing(b, inner, rim)) << "point " << d.point;
                for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                    EXPECT_LE(core::NormalizeDegrees(angleOf(p) - start), 30) << "point " << d.point;
            }
            for (const DrawnColumn& e : w.DrawnColumns)
                for (const QRectF& x : d.ink)
                    for (const QRectF& y : e.ink)
                        EXPECT_FALSE(&d != &e && !x.isEmpty() && !y.isEmpty() &&
                                     x.adjusted(-digit + 0.5, -digit + 0.5, digit - 0.5, digit - 0.5).intersects(y))
                            << "points " << d.point << " and " << e.point << " closer than a digit";
        }
    }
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

