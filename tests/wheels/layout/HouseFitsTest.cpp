// Each way of fitting a house, on constructed houses where the answer is
// known to exist and where it is known not to, and the engine choosing
// among them. The checks work out gaps, order and leaders from the plan's
// boxes and paths themselves.
#include "wheels/layout/HouseFits.h"
#include "wheels/layout/Leaders.h"
#include "wheels/layout/PlanCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace wheels::layout {
namespace {

// A ring about (400, 400) between radii 120 and 300, twelve houses of 30
// degrees counter-clockwise from the left; house 10 runs from 90 (the top)
// to 120 degrees.
RingGeometry TestRing(double inner = 120)
{
    RingGeometry ring;
    ring.centre = QPointF(400, 400);
    ring.inner = inner;
    ring.outer = 300;
    ring.digit = 6;
    ring.textGap = 1;
    ring.margin = 1.5;
    for (int h = 1; h <= 12; ++h)
        ring.houses.push_back({std::fmod(180.0 + 30 * (h - 1), 360.0), 30});
    return ring;
}

// A glyph of 12 x 12 and five texts below it.
const ColumnInk kFull{{12, 12}, {7, 9}, {7, 9}, {10, 10}, {7, 9}, {7, 9}};
const ColumnInk kSmall{{8, 8}, {5, 6}, {5, 6}, {6, 6}, {5, 6}, {5, 6}};

struct House {
    RingGeometry ring;
    HouseTask task;
};
House HouseOf(const RingGeometry& ring, int house, const std::vector<double>& own, const ColumnInk& ink = kFull)
{
    House h{ring, {}};
    h.task.ring = &h.ring;
    h.task.arc = ring.houses[size_t(house - 1)];
    h.task.own = own;
    h.task.ink.assign(own.size(), &ink);
    return h;
}

double RadiusOf(QPointF p) { return std::hypot(p.x() - 400, p.y() - 400); }
double AngleAt(QPointF p)
{
    const double a = std::atan2(400 - p.y(), p.x() - 400) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}
double Gap(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::max(dx, dy);
}

// What every plan must keep: columns a digit apart, each row in order,
// every column inside its house and the ring, every leader from its own
// degree on the outer circle, none crossing another.
void ExpectReadable(const House& h, const HousePlan& plan)
{
    ASSERT_EQ(plan.size(), h.task.own.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(i);
        for (const QRectF& box : plan[i].boxes) {
            for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                EXPECT_GE(AngleAt(p), h.task.arc.start);
                EXPECT_LE(AngleAt(p), h.task.arc.start + h.task.arc.span);
                EXPECT_GT(RadiusOf(p), h.ring.inner);
                EXPECT_LT(RadiusOf(p), h.ring.outer);
            }
            for (size_t j = i + 1; j < plan.size(); ++j)
                for (const QRectF& other : plan[j].boxes)
                    EXPECT_GE(Gap(box, other), h.ring.digit - 0.5) << "column " << j;
        }
        for (size_t j = i + 1; j < plan.size(); ++j) {
            if (plan[j].row == plan[i].row)
                EXPECT_GT(plan[j].angle, plan[i].angle) << "row out of order at " << j;
        }
        if (plan[i].leader.empty())
            continue;
        const QPointF tick = plan[i].leader.front();
        EXPECT_NEAR(RadiusOf(tick), h.ring.outer, 1e-6);
        EXPECT_NEAR(AngleAt(tick), h.task.own[i], 1e-6);
        // Past the tick it runs well inside the outer circle, never along
        // it, and ends over its own glyph.
        ASSERT_GE(plan[i].leader.size(), 3u);
        for (size_t k = 2; k < plan[i].leader.size(); ++k)
            for (double f = 0; f <= 1; f += 0.125) {
                const QPointF p = plan[i].leader[k - 1] * (1 - f) + plan[i].leader[k] * f;
                EXPECT_LE(RadiusOf(p), h.ring.outer - 3 + 1e-6) << "leader " << i << " part " << k;
            }
        EXPECT_LT(Gap(QRectF(plan[i].leader.back(), QSizeF(0, 0)), plan[i].boxes.front()), 3);
        // Clear of every other column's texts all the way.
        for (size_t k = 1; k < plan[i].leader.size(); ++k)
            for (double f = 0; f <= 1; f += 1.0 / 64) {
                const QPointF p = plan[i].leader[k - 1] * (1 - f) + plan[i].leader[k] * f;
                for (size_t j = 0; j < plan.size(); ++j)
                    for (const QRectF& box : plan[j].boxes)
                        if (j != i)
                            EXPECT_FALSE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p))
                                << "leader " << i << " through column " << j;
            }
        // Leaders from one degree start together and part at once.
        for (size_t j = i + 1; j < plan.size(); ++j)
            for (size_t a = 2; a < plan[i].leader.size(); ++a)
                for (size_t b = 2; b < plan[j].leader.size(); ++b) {
                    const bool together = a == 2 && b == 2 && h.task.own[i] == h.task.own[j];
                    if (!together)
                        EXPECT_FALSE(SegmentsMeet(plan[i].leader[a - 1], plan[i].leader[a], plan[j].leader[b - 1],
                                                  plan[j].leader[b]))
                            << "leaders " << i << " and " << j;
                }
    }
    EXPECT_EQ(CountFaults(h.ring, h.task.arc, h.task.own, plan), 0);
}

TEST(HouseFitsTest, SegmentsMeetOnlyWhereTheyCrossOrTouch)
{
    EXPECT_TRUE(SegmentsMeet({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_FALSE(SegmentsMeet({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    EXPECT_TRUE(SegmentsMeet({0, 0}, {10, 0}, {10, 0}, {10, 5}));   // an end on the other
    EXPECT_FALSE(SegmentsMeet({0, 0}, {4, 4}, {5, 5}, {9, 9}));     // in line, apart
    EXPECT_DOUBLE_EQ(BoxGap(QRectF(0, 0, 2, 2), QRectF(5, 6, 1, 1)), 4);   // 3 across, 4 down
}

TEST(HouseFitsTest, ColumnsApartStandOnTheirDegreesAgainstTheRim)
{
    const House h = HouseOf(TestRing(), 10, {95, 110});
    const auto plan = PlaceAtDegrees(h.task);
    ASSERT_TRUE(plan.has_value());
    ExpectReadable(h, *plan);
    // At 95 degrees a 12 x 12 glyph reaches 12 |cos 95| + 12 sin 95 along
    // the radius; its middle stands half that below the outer end at
    // 300 - 1.5.
    const double along = 12 * std::fabs(std::cos(95 * M_PI / 180)) + 12 * std::sin(95 * M_PI / 180);
    const double r = 298.5 - along / 2;
    EXPECT_NEAR((*plan)[0].boxes[0].center().x(), 400 + r * std::cos(95 * M_PI / 180), 1e-9);
    EXPECT_NEAR((*plan)[0].boxes[0].center().y(), 400 - r * std::sin(95 * M_PI / 180), 1e-9);
    EXPECT_TRUE((*plan)[0].leader.empty());
    EXPECT_TRUE((*plan)[1].leader.empty());

    // One degree apart (five pixels at the rim) there is no room.
    EXPECT_FALSE(PlaceAtDegrees(HouseOf(TestRing(), 10, {100, 101}).task).has_value());
    // Nor against the spoke at 90.
    EXPECT_FALSE(PlaceAtDegrees(HouseOf(TestRing(), 10, {90.2}).task).has_value());
}

TEST(HouseFitsTest, ATextAtTheRimSendsTheColumnInwardOnItsDegree)
{
    RingGeometry ring = TestRing();
    // A label over the rim at 100 degrees.
    const QPointF at(400 + 292 * std::cos(100 * M_PI / 180), 400 - 292 * std::sin(100 * M_PI / 180));
    ring.obstacles.push_back(QRectF(at.x() - 10, at.y() - 8, 20, 16));
    const House h = HouseOf(ring, 10, {100});
    const auto plan = PlaceAtDegrees(h.task);
    ASSERT_TRUE(plan.has_value());
    EXPECT_DOUBLE_EQ((*plan)[0].angle, 100);
    EXPECT_GE(Gap((*plan)[0].boxes[0], ring.obstacles[0]), 1);
    EXPECT_LT((*plan)[0].top, 298.5);
}

TEST(HouseFitsTest, ACrowdedHouseSpreadsInOrderAboutItsDegrees)
{
    const House h = HouseOf(TestRing(), 10, {105, 105, 105, 105});
    ASSERT_FALSE(PlaceAtDegrees(h.task).has_value());
    const auto plan = SpreadInOneRow(h.task);
    ASSERT_TRUE(plan.has_value());
    ExpectReadable(h, *plan);
    // With the least move the columns keep the mean of their degrees;
    // the outer two stand well off 105 and have leaders.
    double sum = 0;
    for (const PlannedColumn& c : *plan) {
        sum += c.angle;
        EXPECT_EQ(c.row, 1);
    }
    EXPECT_NEAR(sum / 4, 105, 1e-9);
    EXPECT_FALSE((*plan)[0].leader.empty());
    EXPECT_FALSE((*plan)[3].leader.empty());

    // Nine such columns do not go into 30 degrees in one row.
    EXPECT_FALSE(SpreadInOneRow(HouseOf(TestRing(), 10, std::vector<double>(9, 105)).task).has_value());
}

TEST(HouseFitsTest, SpreadKeepsTheOrderOfDegreesNearTheCusp)
{
    // Five points in the last degree of house 12 (150 to 180) and one at
    // its start: the late ones stay at the late end, after the early one.
    const House h = HouseOf(TestRing(), 12, {157, 179.5, 179.6, 179.7, 179.8, 179.9});
    const auto plan = SpreadInOneRow(h.task);
    ASSERT_TRUE(plan.has_value());
    ExpectReadable(h, *plan);
    // The early one keeps near its degree (within its glyph's width), the
    // late ones stand after it toward the cusp.
    EXPECT_NEAR((*plan)[0].angle, 157, 2);
    EXPECT_TRUE((*plan)[0].leader.empty());
    EXPECT_GT((*plan)[5].angle, 175);
}

TEST(HouseFitsTest, TwoRowsWhereOneIsTooShortAndTheRingIsDeep)
{
    const House h = HouseOf(TestRing(), 10, std::vector<double>(8, 105));
    ASSERT_FALSE(SpreadInOneRow(h.task).has_value());
    const auto plan = SplitIntoTwoRows(h.task);
    ASSERT_TRUE(plan.has_value());
    ExpectReadable(h, *plan);
    double rowOneBottom = 1e9;
    for (size_t i = 0; i < plan->size(); ++i) {
        const PlannedColumn& c = (*plan)[i];
        EXPECT_EQ(c.row, i % 2 == 0 ? 1 : 2);
        if (c.row == 1)
            for (const QRectF& b : c.boxes)
                rowOneBottom = std::min(rowOneBottom, RadiusOf(b.center()));
    }
    for (const PlannedColumn& c : *plan)
        if (c.row == 2) {
            EXPECT_LT(RadiusOf(c.boxes.front().center()), rowOneBottom);
            EXPECT_FALSE(c.leader.empty());
        }

    // A ring 100 pixels deep has no room for two rows of 63-pixel columns,
    // nor one 180 deep for twelve.
    EXPECT_FALSE(SplitIntoTwoRows(HouseOf(TestRing(), 10, std::vector<double>(12, 105)).task).has_value());
    EXPECT_FALSE(SplitIntoTwoRows(HouseOf(TestRing(200), 10, std::vector<double>(8, 105)).task).has_value());
}

TEST(HouseFitsTest, AHouseWithNoRoomStillShowsEveryColumnInOrder)
{
    const House h = HouseOf(TestRing(200), 10, {91, 95, 100, 100, 101, 103, 108, 110, 111, 115, 119, 119.5});
    ASSERT_FALSE(SpreadInOneRow(h.task).has_value());
    const HousePlan plan = SqueezeIntoHouse(h.task);
    ASSERT_EQ(plan.size(), 12u);
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_FALSE(plan[i].fits);
        EXPECT_EQ(plan[i].boxes.size(), kFull.size());
        if (i > 0) {
            EXPECT_GT(plan[i].angle, plan[i - 1].angle);
        }
        EXPECT_GE(plan[i].angle, 90);
        EXPECT_LE(plan[i].angle, 120);
    }
}

// Whatever a way of fitting answers holds every rule: houses of two to
// nine columns at random degrees (a fixed seed), in rings deep and
// shallow, wide and narrow, with and without a label on the rim.
TEST(HouseFitsTest, EveryPlanAWayOfFittingAnswersHoldsTheRules)
{
    std::mt19937 random(1994);
    std::uniform_real_distribution<double> unit(0, 1);
    int answered = 0;
    for (int k = 0; k < 120; ++k) {
        RingGeometry ring = TestRing(unit(random) < 0.5 ? 120 : 200);
        const int house = 1 + static_cast<int>(unit(random) * 12) % 12;
        const HouseArc arc = ring.houses[size_t(house - 1)];
        if (unit(random) < 0.3) {
            const double a = arc.start + arc.span * unit(random);
            const QPointF at(400 + 292 * std::cos(a * M_PI / 180), 400 - 292 * std::sin(a * M_PI / 180));
            ring.obstacles.push_back(QRectF(at.x() - 8, at.y() - 6, 16, 12));
        }
        const int n = 2 + static_cast<int>(unit(random) * 8);
        // Bunched toward a random spot of the house, in order.
        const double spot = unit(random), spread = unit(random);
        std::vector<double> own;
        for (int i = 0; i < n; ++i)
            own.push_back(arc.start + arc.span * std::clamp(spot + spread * (unit(random) - 0.5), 0.0, 0.999));
        std::sort(own.begin(), own.end());
        const House h = HouseOf(ring, house, own, unit(random) < 0.5 ? kFull : kSmall);
        SCOPED_TRACE(testing::Message() << "case " << k << ": house " << house << ", " << n << " columns");
        for (auto fit : {PlaceAtDegrees, SpreadInOneRow, SplitIntoTwoRows})
            if (const auto plan = fit(h.task)) {
                ++answered;
                ExpectReadable(h, *plan);
            }
    }
    EXPECT_GT(answered, 100);
}

// The engine: each house fitted on its own, in the first way that holds
// at the largest size that lets one hold.
TEST(HouseFitsTest, TheRingTakesTheFirstWayThatHoldsAndTighterTypeLast)
{
    RingGeometry ring = TestRing(200);
    auto point = [](int house, double angle) {
        RingPoint p;
        p.house = house;
        p.angle = angle;
        p.degree = angle;
        p.sizes = {kFull, kSmall};
        return p;
    };
    std::vector<RingPoint> points{point(10, 95), point(10, 110), point(12, 157), point(12, 179.9), point(1, 180.1)};
    for (int k = 0; k < 4; ++k)
        points.push_back(point(12, 179.5 + 0.1 * k));
    // Eight in house 3 (240 to 270): too many for one row at the full
    // size, and the ring too shallow for two.
    for (int k = 0; k < 8; ++k)
        points.push_back(point(3, 250 + k));
    const std::vector<PlannedColumn> plan = PlanRing(ring, points);
    ASSERT_EQ(plan.size(), points.size());
    EXPECT_DOUBLE_EQ(plan[0].angle, 95);
    EXPECT_DOUBLE_EQ(plan[1].angle, 110);
    // House 1's column, a hair past the Ascendant, moves off the spoke
    // into its own house.
    EXPECT_GT(plan[4].angle, 180.1);
    EXPECT_LT(plan[4].angle, 185);
    for (const PlannedColumn& c : plan)
        EXPECT_TRUE(c.fits);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(plan[i].size, points[i].house == 3 ? 1 : 0) << i;
        EXPECT_EQ(plan[i].row, 1) << i;
    }
    // In house 12 the order of the degrees: 157, then 179.5 .. 179.9.
    const std::vector<size_t> house12{2, 5, 6, 7, 8, 3};
    for (size_t k = 1; k < house12.size(); ++k)
        EXPECT_GT(plan[house12[k]].angle, plan[house12[k - 1]].angle) << k;
}

} // namespace
} // namespace wheels::layout
