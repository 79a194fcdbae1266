// The column measures on rings built here, where the answer is worked by
// hand: a ring centred at 200,200 whose edge is 170 px out; house 1 is the
// sector from 180 to 210 degrees (left of the centre, turning down), and a
// column is a 10 x 10 glyph with, where a case says so, two digits below it.
#include "legibility/ColumnChecks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace legibility;

namespace {

const QPointF kCentre(200, 200);
constexpr double kRim = 170;

QPointF At(double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return kCentre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

QRectF BoxAround(QPointF p, double w = 10, double h = 10)
{
    return QRectF(p.x() - w / 2, p.y() - h / 2, w, h);
}

// A column of house 1 for the point at `own` degrees, its glyph at
// `glyph` degrees and `radius` px out.
ColumnMark Column(const char* name, double own, double glyph, double radius = 150)
{
    ColumnMark c;
    c.name = QString::fromLatin1(name);
    c.house = 1;
    c.houseStart = 180;
    c.houseSpan = 30;
    c.own = own;
    c.rim = kRim;
    c.ink = {BoxAround(At(glyph, radius))};
    return c;
}

ColumnRecord Ring(QList<ColumnMark> columns)
{
    return {kCentre, std::move(columns)};
}

LineMark Line(QPointF a, QPointF b)
{
    return {0, a, b, QColor(128, 128, 128)};
}

// The leader's path drawn as it runs.
QList<LineMark> Drawn(const QList<QPointF>& path)
{
    QList<LineMark> out;
    for (int i = 1; i < path.size(); ++i)
        out.append(Line(path[i - 1], path[i]));
    return out;
}

} // namespace

TEST(ColumnOrder, ColumnsOfAHouseStandInTheOrderOfTheirDegreesRowByRow)
{
    struct Case {
        const char* name;
        QList<ColumnMark> columns;
        int outOfOrder;
    };
    const Case cases[] = {
        {"three in order, each at its degree",
         {Column("A", 185, 185), Column("B", 195, 195), Column("C", 205, 205)}, 0},
        {"spread evenly but in order",
         {Column("A", 200, 184), Column("B", 201, 194), Column("C", 202, 204)}, 0},
        // A stellium on the Ascendant: the latest degrees drawn at the house's start.
        {"the two latest drawn first",
         {Column("Moon", 184, 195), Column("Neptune", 207.5, 185), Column("Sun", 207.7, 190)}, 2},
        {"all three reversed", {Column("A", 185, 205), Column("B", 195, 195), Column("C", 205, 185)}, 3},
        {"two rows, each in order, the deeper one begun again",
         {Column("A", 184, 186), Column("B", 190, 196), Column("C", 200, 187, 120), Column("D", 206, 200, 120)}, 0},
        {"two rows, the deeper one reversed",
         {Column("A", 184, 186), Column("B", 190, 196), Column("C", 200, 200, 120), Column("D", 206, 187, 120)}, 1},
        {"level glyphs of two points at one degree", {Column("A", 190, 190), Column("B", 190, 191)}, 0},
    };
    for (const Case& c : cases) {
        const ColumnReport r = CheckColumns(Ring(c.columns), {}, {}, ColumnRules{});
        EXPECT_EQ(r.Count(ColumnFinding::OutOfOrder), c.outOfOrder)
            << c.name << "\n" << r.Lines(Ring(c.columns)).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.Count(ColumnFinding::OutsideHouse), 0) << c.name;
    }
    // Houses and rings are ordered apart: a column of house 2 or of the
    // other ring is never compared with house 1's.
    ColumnMark other = Column("B", 185, 205);
    other.house = 2;
    ColumnMark inner = Column("C", 185, 205);
    inner.ring = 1;
    EXPECT_EQ(CheckColumns(Ring({Column("A", 200, 185), other, inner}), {}, {}, ColumnRules{}).Count(ColumnFinding::OutOfOrder), 0);
}

TEST(ColumnOrder, AColumnAcrossItsSpokesIsOutsideItsHouse)
{
    // The glyph's middle on the spoke at 180 degrees: half of it in house 12.
    ColumnMark across = Column("A", 181, 180);
    ColumnMark digits = Column("B", 195, 195);
    digits.ink.append(BoxAround(At(195, 150) + QPointF(0, 12), 7, 9));
    ColumnMark pastEnd = Column("C", 209, 195);
    pastEnd.ink.append(BoxAround(At(211, 130), 7, 9));   // its last digit over the spoke at 210
    const ColumnReport r = CheckColumns(Ring({across, digits, pastEnd}), {}, {}, ColumnRules{});
    EXPECT_EQ(r.Count(ColumnFinding::OutsideHouse), 2) << r.Lines(Ring({across, digits, pastEnd})).join(QLatin1Char('\n')).toStdString();
}

TEST(ColumnLeaders, CrossingLeadersAreFoundAndOnesFromOneDegreeAreNot)
{
    // A's point comes first but its glyph stands further on: straight
    // leaders from the two ticks to the glyphs cross.
    ColumnMark a = Column("A", 185, 200), b = Column("B", 195, 186);
    a.leader = {At(185, kRim), At(200, 155)};
    b.leader = {At(195, kRim), At(186, 155)};
    EXPECT_TRUE(PathsCross(a.leader, b.leader));
    EXPECT_EQ(CheckColumns(Ring({a, b}), Drawn(a.leader) + Drawn(b.leader), {}, ColumnRules{}).Count(ColumnFinding::LeadersCross), 1);
    // Fanning out from the same tick, and side by side: no crossing.
    ColumnMark c = Column("C", 190, 184), d = Column("D", 190, 196);
    c.leader = {At(190, kRim), At(184, 155)};
    d.leader = {At(190, kRim), At(196, 155)};
    EXPECT_FALSE(PathsCross(c.leader, d.leader));
    ColumnMark e = Column("E", 185, 188), f = Column("F", 195, 198);
    e.leader = {At(185, kRim), At(188, 155)};
    f.leader = {At(195, kRim), At(198, 155)};
    EXPECT_FALSE(PathsCross(e.leader, f.leader));
    // A path of two pieces that crosses the other at the joint of its own.
    EXPECT_TRUE(PathsCross({At(185, kRim), At(190, 160), At(200, 155)}, {At(195, kRim), At(188, 158), At(186, 155)}));
}

TEST(ColumnLeaders, ALeaderAlongACircleOrASpokeIsNotSeen)
{
    // A column moved 15 degrees on from its degree (39 px at its glyph):
    // it needs a leader from the tick at 185 degrees on the edge.
    const CircleMark edge{0, kCentre, kRim, false, 0, 360, Qt::black};
    const LineMark spoke{0, kCentre, At(180, kRim), Qt::black};
    struct Case {
        const char* name;
        QList<QPointF> leader;
        int hidden;   // no leader that is seen, for a column off its degree
    };
    // Along the edge 1.5 px inside it, in steps of a degree, then down to
    // the glyph: most of it runs on the circle.
    QList<QPointF> alongEdge;
    for (int deg = 185; deg <= 200; ++deg)
        alongEdge.append(At(deg, kRim - 1.5));
    alongEdge.append(At(200, 155));
    const Case cases[] = {
        {"straight from the tick to the glyph", {At(185, kRim), At(200, 155)}, 0},
        {"along the edge circle", alongEdge, 1},
        {"from a tick four degrees off", {At(189, kRim), At(200, 155)}, 1},
        {"stopping 10 px short of the glyph", {At(185, kRim), At(197, 162)}, 1},
    };
    for (const Case& c : cases) {
        ColumnMark m = Column("A", 185, 200);
        m.leader = c.leader;
        const ColumnReport r = CheckColumns(Ring({m}), Drawn(c.leader) << spoke, {edge}, ColumnRules{});
        EXPECT_EQ(r.Count(ColumnFinding::NoLeader), c.hidden) << c.name << "\n" << r.Lines(Ring({m})).join(QLatin1Char('\n')).toStdString();
    }
    // A point just past the cusp, its glyph further on: its leader runs
    // down beside the spoke a pixel inside it for 60 px, then 20 across.
    ColumnMark m = Column("A", 180.3, 187, 110);
    const QPointF low = At(180.3, 110) + QPointF(0, 0);
    m.leader = {At(180.3, kRim), low, m.ink.first().center() + QPointF(-6, 0)};
    const double total = 60 + std::hypot(m.leader[2].x() - low.x(), m.leader[2].y() - low.y());
    const double seen = SeenLength(m.leader, Drawn(m.leader) << spoke, {edge}, 2.0);
    EXPECT_LT(seen, total / 2);
    EXPECT_EQ(CheckColumns(Ring({m}), Drawn(m.leader) << spoke, {edge}, ColumnRules{}).Count(ColumnFinding::NoLeader), 1);
    // Not drawn at all where it is named: nothing of it is seen.
    m.leader = {At(185, kRim), m.ink.first().center()};
    EXPECT_EQ(SeenLength(m.leader, {spoke}, {}, 2.0), 0);
    // A column at its degree with no leader needs none; one that seems
    // moved and has none is counted.
    EXPECT_TRUE(CheckColumns(Ring({Column("B", 190, 191)}), {}, {edge}, ColumnRules{}).Clean());
    EXPECT_EQ(CheckColumns(Ring({Column("B", 190, 200)}), {}, {edge}, ColumnRules{}).Count(ColumnFinding::NoLeader), 1);
}

TEST(ColumnLines, ALineRunningDownAColumnBetweenItsTextsIsFound)
{
    // A glyph and two digits stacked 3 px apart.
    ColumnMark c = Column("A", 195, 195);
    const QRectF glyph = c.ink.first();
    const QRectF d1(glyph.left() + 1, glyph.bottom() + 3, 7, 9), d2(glyph.left() + 1, d1.bottom() + 3, 7, 9);
    c.ink << d1 << d2;
    const double x = glyph.center().x();
    // An aspect line down the column, broken round each text: only its
    // pieces in the gaps (and beyond the column) are drawn.
    const QList<LineMark> broken = {Line(QPointF(x, glyph.top() - 40), QPointF(x, glyph.top() - 1)),
                                    Line(QPointF(x, glyph.bottom() + 0.5), QPointF(x, d1.top() - 0.5)),
                                    Line(QPointF(x, d1.bottom() + 0.5), QPointF(x, d2.top() - 0.5)),
                                    Line(QPointF(x, d2.bottom() + 1), QPointF(x, d2.bottom() + 40))};
    EXPECT_EQ(CheckColumns(Ring({c}), broken, {}, ColumnRules{}).Count(ColumnFinding::LineAlongColumn), 2);
    // Across the column through the gap below the glyph.
    const QList<LineMark> across = {Line(QPointF(glyph.left() - 30, glyph.bottom() + 1.5), QPointF(glyph.right() + 30, glyph.bottom() + 1.5))};
    EXPECT_EQ(CheckColumns(Ring({c}), across, {}, ColumnRules{}).Count(ColumnFinding::LineAlongColumn), 1);
    // Beside the column, and the column's own leader ending at its glyph.
    const QList<LineMark> beside = {Line(QPointF(glyph.right() + 3, glyph.top() - 40), QPointF(glyph.right() + 3, d2.bottom() + 40))};
    EXPECT_TRUE(CheckColumns(Ring({c}), beside, {}, ColumnRules{}).Clean());
    c.leader = {At(195, kRim), QPointF(x, glyph.top() - 1)};
    EXPECT_TRUE(CheckColumns(Ring({c}), Drawn(c.leader), {}, ColumnRules{}).Clean());
}

TEST(ColumnSpacing, TwoColumnsKeepTheNarrowerOnesDigitApart)
{
    // Two columns side by side in house 1, each a glyph over a digit 6 px
    // wide (the other's 8): they must stand 6 px apart, across or down.
    auto column = [](const char* name, double left, double digit) {
        ColumnMark c = Column(name, 195, 195);
        c.ink = {QRectF(left, 230, 10, 10), QRectF(left + 1, 243, digit, 9)};
        c.digit = digit;
        return c;
    };
    struct Case {
        const char* name;
        double secondLeft;   // the first column spans 60 to 70
        double firstDigit;
        int tooClose;
    };
    const Case cases[] = {
        {"a digit's width and a little more apart", 76.6, 6, 0},
        {"three pixels apart", 73, 6, 1},
        {"touching", 70, 6, 1},
        {"far apart across but level down", 90, 6, 0},
        {"a column without digits needs no room", 72, 0, 0},
    };
    for (const Case& c : cases) {
        const ColumnRecord ring = Ring({column("A", 60, c.firstDigit), column("B", c.secondLeft, 8)});
        EXPECT_EQ(CheckColumns(ring, {}, {}, ColumnRules{}).Count(ColumnFinding::TooClose), c.tooClose) << c.name;
    }
    // One below the other: a digit's width down is room enough.
    ColumnMark low = column("B", 60, 8);
    for (QRectF& b : low.ink)
        b.translate(0, 22 + 6.6);
    EXPECT_EQ(CheckColumns(Ring({column("A", 60, 6), low}), {}, {}, ColumnRules{}).Count(ColumnFinding::TooClose), 0);
    for (QRectF& b : low.ink)
        b.translate(0, -3);
    EXPECT_EQ(CheckColumns(Ring({column("A", 60, 6), low}), {}, {}, ColumnRules{}).Count(ColumnFinding::TooClose), 1);
}
