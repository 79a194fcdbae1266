// The cost of a box on an ink board: a box off the drawing is worse than
// one meeting any number of texts; on the drawing a meeting weighs as much
// as a thousand square pixels of ink shared; counting stops at a limit.
#include "platform/InkBoard.h"
#include "platform/QtSurface.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

using platform::InkBoard;
using platform::InkCost;

namespace {

std::string Told(const InkCost& c)
{
    return std::to_string(c.offDrawing) + " off, " + std::to_string(c.meetings) + " meetings, area " +
           std::to_string(c.area);
}

// Costs ordered by hand: each case's first is the better place.
TEST(InkCost, OrdersOffTheDrawingFirstThenMeetingsWeighedWithTheirInk)
{
    struct Case {
        const char* name;
        InkCost better, worse;
    } cases[] = {
        {"clear before a hair of shared ink", {}, {0, 0, 1e-9}},
        {"a meeting of 10 pixels before one of 11", InkCost::Meeting(10), InkCost::Meeting(11)},
        {"one meeting of 999 pixels before two of none", InkCost::Meeting(999), {0, 2, 0}},
        {"two grazes of 2 pixels before a text 3600 pixels under another", {0, 2, 4}, InkCost::Meeting(3600)},
        {"a circle come within the air of before one crossed", InkCost::Meeting(-0.5), InkCost::Meeting(0.5)},
        // 1,001,000 against 1,000,000 as one number: the lost text won.
        {"a thousand and one meetings before a text off the drawing", {0, 1001, 0}, InkCost::OffTheDrawing()},
        {"off once before off twice", {1, 50, 1e6}, {2, 0, 0}},
        {"anything before no place at all", {1000, 1000, 1e300}, InkCost::Worst()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.better < c.worse) << Told(c.better) << " against " << Told(c.worse);
        EXPECT_FALSE(c.worse < c.better);
        EXPECT_FALSE(c.better == c.worse);
    }
    EXPECT_TRUE(InkCost{}.Clear());
    EXPECT_FALSE(InkCost::AnyAtAll().Clear());
    EXPECT_TRUE(InkCost{} < InkCost::AnyAtAll());
    EXPECT_FALSE(InkCost::Meeting() < InkCost::AnyAtAll());
    // Sums count every field, and stop at no place at all.
    EXPECT_TRUE(InkCost::Meeting(5) + InkCost::Meeting(7) + InkCost::OffTheDrawing() == (InkCost{1, 2, 12}));
    EXPECT_TRUE(InkCost::Worst() + InkCost::Meeting() == InkCost::Worst());
}

class InkBoardCost : public ::testing::Test {
protected:
    QImage image{200, 120, QImage::Format_RGB32};
    platform::QtSurface surface{image};
    InkBoard board{surface, 0};
};

// A text that would stand wholly on a big one is worse off than one that
// grazes the corners of two small ones; the board measures both.
TEST_F(InkBoardCost, TwoGrazesAreBetterThanATextWhollyOnAnother)
{
    board.Reserve(QRectF(10, 10, 60, 60));
    board.Reserve(QRectF(100, 10, 10, 10));
    board.Reserve(QRectF(110, 10, 10, 10));
    const InkCost whole = board.Cost(QRectF(10, 10, 60, 60));
    const InkCost corners = board.Cost(QRectF(109, 18, 2, 2));
    EXPECT_EQ(whole.meetings, 1);
    EXPECT_DOUBLE_EQ(whole.area, 3600);
    EXPECT_EQ(corners.meetings, 2);
    EXPECT_DOUBLE_EQ(corners.area, 2 * 1 * 2);
    EXPECT_TRUE(corners < whole) << Told(corners) << " against " << Told(whole);
}

// A box meeting more than a thousand texts still stands on the drawing: a
// box that leaves it is worse.
TEST_F(InkBoardCost, ABoxOffTheDrawingIsWorseThanOneMeetingAnyNumberOfTexts)
{
    for (int row = 0; row < 40; ++row)
        for (int col = 0; col < 30; ++col)
            board.Reserve(QRectF(10 + 3 * col, 5 + 2.5 * row, 1, 1));
    const InkCost crowded = board.Cost(QRectF(9, 4, 92, 102));
    const InkCost off = board.Cost(QRectF(195, 50, 10, 10));
    EXPECT_EQ(crowded.meetings, 1200);
    EXPECT_EQ(crowded.offDrawing, 0);
    EXPECT_TRUE(off == InkCost::OffTheDrawing()) << Told(off);
    EXPECT_TRUE(crowded < off);
}

// Counting stops once the sum reaches the limit; what a box costs adds to
// what came before it.
TEST_F(InkBoardCost, CountingAddsToWhatCameBeforeAndStopsAtTheLimit)
{
    board.Reserve(QRectF(10, 10, 10, 10));
    board.Reserve(QRectF(30, 10, 10, 10));
    board.Reserve(QRectF(50, 10, 10, 10));
    const QRectF across(15, 12, 40, 4);   // 5 x 4 of the first and the last, 10 x 4 of the middle
    const InkCost all = board.Cost(across);
    EXPECT_TRUE(all == (InkCost{0, 3, 80})) << Told(all);
    const InkCost first = board.Cost(across, 0, InkCost::AnyAtAll());
    EXPECT_EQ(first.meetings, 1) << "stops at the first thing met";
    const InkCost before{0, 2, 7};
    EXPECT_TRUE(board.Cost(across, 0, InkCost::Worst(), -1, before) == (InkCost{0, 5, 87}));
    EXPECT_TRUE(board.Cost(QRectF(150, 80, 5, 5), 0, InkCost::Worst(), -1, before) == before) << "a clear box adds nothing";
    EXPECT_TRUE(board.Cost(QRectF(), 0, InkCost::Worst(), -1, before) == before) << "nor an empty one";
    // With the limit at three meetings, a sum of two before stops at the
    // first of the box's.
    EXPECT_EQ(board.Cost(across, 0, InkCost{0, 3, 0}, -1, before).meetings, 3);
}

} // namespace
