#include "core/NumberReader.h"

#include <gtest/gtest.h>

using core::NumberRule;
using core::ReadNumber;

TEST(NumberReader, ReadsTheLeadingNumber)
{
    struct Case { const char* text; NumberRule rule; double expected; };
    const Case cases[] = {
        {"  2.5 x", NumberRule::SkipInnerBlanks, 2.5},
        {"3abc", NumberRule::SkipInnerBlanks, 3},
        {"word", NumberRule::SkipInnerBlanks, 0},
        {"- 1 2.5", NumberRule::SkipInnerBlanks, -12.5},
        {"- 1 2.5", NumberRule::Leading, 0},
        {"1 2", NumberRule::Leading, 1},
        {"-74.05", NumberRule::Leading, -74.05},
        {"10.43,", NumberRule::Leading, 10.43},
        {"", NumberRule::Leading, 0},
        {"-", NumberRule::Leading, 0},
        {".", NumberRule::Leading, 0},
        {".5", NumberRule::Leading, 0.5},
        {"-.5", NumberRule::Leading, -0.5},
        {"-0", NumberRule::Leading, 0},
        {"1,5", NumberRule::Leading, 1},
        {"+7", NumberRule::Leading, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double v = ReadNumber(QString::fromLatin1(c.text), c.rule);
        EXPECT_EQ(v, c.expected);
        EXPECT_FALSE(std::signbit(v) && v == 0.0);
    }
}
