// Spreading in order: hand-worked cases of the least-move spread and of the
// squeeze for a span that is too short.
#include "wheels/layout/OrderedSpread.h"

#include <gtest/gtest.h>

namespace wheels::layout {
namespace {

struct SpreadCase {
    const char* what;
    std::vector<double> wanted, apart;
    double low, high;
    std::vector<double> expected;
};

TEST(OrderedSpreadTest, SpreadsWithTheLeastMoveInOrder)
{
    const SpreadCase cases[] = {
        {"already apart: nothing moves", {10, 20, 30}, {5, 5}, 0, 100, {10, 20, 30}},
        // Three wishes at 10, each 4 apart: a block about their mean.
        {"three on one spot", {10, 10, 10}, {4, 4}, 0, 100, {6, 10, 14}},
        // Shifted wishes 10 and 5 - 2 = 3 pool at 6.5.
        {"wishes out of order keep the order", {10, 5}, {2}, 0, 100, {6.5, 8.5}},
        {"held off the low bound", {0, 0}, {5}, 2, 100, {2, 7}},
        {"held off the high bound", {50, 50}, {6}, 0, 50, {44, 50}},
        // Only the crowded pair moves; the third keeps its wish.
        {"a block only where they crowd", {10, 11, 40}, {3, 3}, 0, 100, {9, 12, 40}},
        {"exactly the span", {5, 5, 5}, {5, 5}, 0, 10, {0, 5, 10}},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = SpreadInOrder(c.wanted, c.apart, c.low, c.high);
        ASSERT_TRUE(at.has_value());
        ASSERT_EQ(at->size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR((*at)[i], c.expected[i], 1e-9) << i;
    }
}

TEST(OrderedSpreadTest, AnswersNothingWhereTheSpanIsTooShortAndSqueezesEvenly)
{
    EXPECT_FALSE(SpreadInOrder({5, 5, 5}, {6, 6}, 0, 11.9).has_value());
    EXPECT_FALSE(SpreadInOrder({0, 1}, {60}, 0, 50).has_value());
    EXPECT_TRUE(SpreadInOrder({}, {}, 0, 0).has_value());

    // Separations 10 and 30 in a span of 20: half of each.
    const std::vector<double> squeezed = SqueezeInOrder({10, 30}, 0, 20);
    ASSERT_EQ(squeezed.size(), 3u);
    EXPECT_DOUBLE_EQ(squeezed[0], 0);
    EXPECT_DOUBLE_EQ(squeezed[1], 5);
    EXPECT_DOUBLE_EQ(squeezed[2], 20);
    EXPECT_EQ(SqueezeInOrder({}, 4, 8), std::vector<double>{6});
}

} // namespace
} // namespace wheels::layout
