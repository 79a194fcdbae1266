/*
 * Runs tables of worked cases through the functions that turn angles, coordinates and numbers into
 * text. An angle is first split into sign, degrees and minutes, either rounded to minutes or cut
 * down to seconds; the text functions are then held to many of the same angles, so a change in a
 * split shows up in both places. Numbers are checked with a fixed count of decimals and through
 * patterns of # and 0.
 */
#include "core/Formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace core;

// Signs count from 1 in steps of 30 degrees, so 100.125 lies 10.125 degrees into sign 4. The
// fraction times 60 gives 7.5 minutes, which round to 8, while 59.7 would round to 60 and is held
// at 59. 360 is not wrapped to 0 but gives sign 13.
TEST(Formatting, SplitDegreesRounded)
{
    struct Case { double angle; double whole; int sign, degrees, minutes; double exactMinutes; };
    const Case cases[] = {
        {100.125, 100, 4, 10, 8, 7.5},   // 7.5 minutes round up
        {29.995, 29, 1, 29, 59, 59.7},   // capped at 59, no carry into Taurus
        {0, 0, 1, 0, 0, 0},
        {359.5, 359, 12, 29, 30, 30},
        {360, 360, 13, 0, 0, 0},
        {32, 32, 2, 2, 0, 0},            // not 1: the sign fraction is rounded first
        {57, 57, 2, 27, 0, 0},
        {29.999999, 29, 1, 29, 59, 59.99994},
        {30, 30, 2, 0, 0, 0},
        {45.49, 45, 2, 15, 29, 29.4},
        {299.9916, 299, 10, 29, 59, 59.496},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const SplitResult r = SplitDegreesRounded(c.angle);
        EXPECT_EQ(r.SplitWholeDegrees, c.whole);
        EXPECT_EQ(r.SignOrAspect, c.sign);
        EXPECT_EQ(r.SplitDegrees, c.degrees);
        EXPECT_EQ(r.SplitMinutes, c.minutes);
        // In this split SplitSeconds holds the minutes before rounding, not seconds: 299.9916
        // gives 59.496 here and 59 in SplitMinutes. The tolerance allows for the binary error in
        // the fraction.
        EXPECT_NEAR(r.SplitSeconds, c.exactMinutes, 1e-6);
    }
}

// Here everything is cut, not rounded: 359.999 leaves 0.999 * 60 = 59.94 minutes, and 0.94 * 60 =
// 56.4 seconds, which become 56.
TEST(Formatting, SplitDegreesDms)
{
    struct Case { double angle; int sign, degrees, minutes, seconds; };
    const Case cases[] = {
        {100.125, 4, 10, 7, 30},
        {29.995, 1, 29, 59, 42},
        {0, 1, 0, 0, 0},
        {359.999, 12, 29, 59, 56},
        {12.5 + 1.5 / 3600, 1, 12, 30, 1},
        {12.5 + 1.0 / 3600, 1, 12, 30, 0},   // truncated: a hair below one second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const SplitResult r = SplitDegreesDms(c.angle);
        EXPECT_EQ(r.SignOrAspect, c.sign);
        EXPECT_EQ(r.SplitDegrees, c.degrees);
        EXPECT_EQ(r.SplitMinutes, c.minutes);
        EXPECT_EQ(r.SplitSeconds, c.seconds);
    }
}

// The two texts can differ in the minute, because only the short one rounds: 100.125 reads 08
// there and 07m 30s in the long one. For 360 the blanks on both sides of the missing abbreviation
// stay.
TEST(Formatting, SignPositionTexts)
{
    struct Case { double angle; const char* rounded; const char* dms; };
    const Case cases[] = {
        {100.125, "10 CAN 08", "10 CAN 07m 30s"},
        {29.995, "29 ARI 59", "29 ARI 59m 42s"},
        {0, "00 ARI 00", "00 ARI 00m 00s"},
        {359.5, "29 PIS 30", "29 PIS 30m 00s"},
        {360, "00  00", "00  00m 00s"},   // sign 13 has no abbreviation
        {15.5, "15 ARI 30", "15 ARI 30m 00s"},
        {280.368919, "10 CPR 22", "10 CPR 22m 08s"},
        {223.323751, "13 SCO 19", "13 SCO 19m 25s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(SignPositionText(c.angle).toStdString(), c.rounded);
        EXPECT_EQ(SignPositionDmsText(c.angle).toStdString(), c.dms);
    }
}

// The text goes straight after what the line already holds, with no separator, so a caller who
// wants a gap must put it there first, as the blanks after SUN do.
TEST(Formatting, AppendSignPositionAppendsAndReturnsTheSplit)
{
    QString line = QStringLiteral("SUN  ");
    const SplitResult r = AppendSignPosition(line, 100.125);
    EXPECT_EQ(line, QStringLiteral("SUN  10 CAN 08"));
    EXPECT_EQ(r.SignOrAspect, 4);
    const SplitResult d = AppendSignPositionDms(line, 100.125);
    EXPECT_EQ(line, QStringLiteral("SUN  10 CAN 0810 CAN 07m 30s"));
    EXPECT_EQ(d.SplitSeconds, 30);
    // A different table is used as given.
    QString other;
    // 45 degrees is 15 degrees into sign 2, so the second field of three letters is taken.
    AppendSignPosition(other, 45, QStringLiteral("AAABBBCCC"));
    EXPECT_EQ(other, QStringLiteral("15 BBB 00"));
}

// Signs outside 1 to 12 give an empty text instead of an error, which is what the 360 degree texts
// with sign 13 rest on.
TEST(Formatting, SignAbbreviation)
{
    struct Case { int sign; const char* expected; };
    const Case cases[] = {{1, "ARI"}, {4, "CAN"}, {12, "PIS"}, {13, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(SignAbbreviation(c.sign).toStdString(), c.expected) << c.sign;
}

TEST(Formatting, TwoDigits)
{
    EXPECT_EQ(TwoDigits(5), QStringLiteral("05"));
    EXPECT_EQ(TwoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(TwoDigits(29), QStringLiteral("29"));
    EXPECT_EQ(TwoDigits(123), QStringLiteral("123"));
}

// The digits after the point are minutes as written, not a fraction of a degree: 5.5 becomes 5e50,
// not 5e30. The direction comes from the word alone, so the minus of -33.52 is dropped.
TEST(Formatting, FormatCoordinate)
{
    struct Case { double value; const char* word; const char* expected; };
    const Case cases[] = {
        {74.0, "West", "74w00"},
        {40.43, "North", "40n43"},
        {-33.52, "South", "33s52"},
        {5.5, "East", "5e50"},
        {151.12, "East", "151e12"},
        {0, "West", "0w00"},
        {-0.001, "East", "0e00"},
        {0.05, "North", "0n05"},
        {75.23f, "West", "75w23"},   // a stored single
        {39.45f, "North", "39n45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatCoordinate(c.value, QString::fromLatin1(c.word)).toStdString(), c.expected);
    }
}

// The blanks depend on the value, not on the length of the text: 5.25 gets two in
// PadToWidth3Signed although it has four characters. In the unsigned routines a negative number
// counts as below 10, so -40 gets two blanks; in the signed ones the minus takes up a column, so
// -5.00 gets one where 5.25 gets two.
TEST(Formatting, PaddingRoutinesAddLeadingBlanksOnly)
{
    using Pad = QString (*)(const QString&);
    struct Case { Pad pad; const char* name; const char* text; int blanks; };
    const Case cases[] = {
        {PadToWidth2, "2", "5", 1}, {PadToWidth2, "2", "12", 0}, {PadToWidth2, "2", "-3", 1},
        {PadToWidth2, "2", "9.9", 1}, {PadToWidth2, "2", "10", 0}, {PadToWidth2, "2", "", 1},
        {PadToWidth3, "3", "5", 2}, {PadToWidth3, "3", "42", 1}, {PadToWidth3, "3", "100", 0},
        {PadToWidth3, "3", "-4", 2}, {PadToWidth3, "3", "99.9", 1}, {PadToWidth3, "3", "-40", 2},
        {PadToWidth3Signed, "3s", "5.25", 2}, {PadToWidth3Signed, "3s", "12.00", 1},
        {PadToWidth3Signed, "3s", "-5.00", 1}, {PadToWidth3Signed, "3s", "-12.50", 0},
        {PadToWidth3Signed, "3s", "150.00", 1}, {PadToWidth3Signed, "3s", "-0,50", 1},
        {PadToWidth3Signed, "3s", "0.00", 2}, {PadToWidth3Signed, "3s", "-0.50", 1},
        {PadToWidth3Signed, "3s", "-10.00", 0}, {PadToWidth3Signed, "3s", "0,50", 2},
        {PadToWidth4Signed, "4s", "150", 1}, {PadToWidth4Signed, "4s", "15", 2},
        {PadToWidth4Signed, "4s", "5", 3}, {PadToWidth4Signed, "4s", "-5", 2},
        {PadToWidth4Signed, "4s", "-15", 1}, {PadToWidth4Signed, "4s", "-150", 0},
        {PadToWidth4Signed, "4s", "-0,5", 2}, {PadToWidth4Signed, "4s", "0", 3},
        {PadToWidth4Signed, "4s", "-10", 1}, {PadToWidth4Signed, "4s", "-100", 0},
        {PadToWidth4Signed, "4s", "-99.99", 1}, {PadToWidth4Signed, "4s", "999.99", 1},
        {PadToWidth4Signed, "4s", "-0.5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PadToWidth" << c.name << "(\"" << c.text << "\")");
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.pad(text), QString(c.blanks, QLatin1Char(' ')) + text);
    }
}

// A result that rounds to zero loses its minus: -0.04 to one decimal is 0.0, while -0.05 is -0.1.
// The third argument is the least number of integer digits: 3 turns 74.05 into 074.05, and 0
// leaves .43 without a leading zero.
TEST(Formatting, FormatFixedRoundsHalvesAwayFromZero)
{
    struct Case { double value; int decimals; int minInt; const char* expected; };
    const Case cases[] = {
        {5.5, 2, 1, "5.50"},
        {2.675, 2, 1, "2.68"},    // the written half, not the binary value just below it
        {1.005, 2, 1, "1.01"},
        {0.125, 2, 1, "0.13"},
        {-0.125, 2, 1, "-0.13"},
        {-0.001, 2, 1, "0.00"},   // never a negative zero
        {-0.0, 1, 1, "0.0"},
        {-0.04, 1, 1, "0.0"},
        {-0.05, 1, 1, "-0.1"},
        {9.995, 2, 1, "10.00"},
        {99.95, 1, 1, "100.0"},
        {0.5, 0, 1, "1"},
        {-2.5, 0, 1, "-3"},
        {74.05, 2, 3, "074.05"},
        {0.43, 2, 0, ".43"},
        {123456789.0, 1, 1, "123456789.0"},
        {1e-7, 2, 1, "0.00"},
        // Four decimals, no integer digit asked for, a whole number, and
        // either side of 1e8 once scaled.
        {1.23456, 4, 1, "1.2346"},
        {0.0042, 4, 0, ".0042"},
        {-0.00005, 4, 1, "-0.0001"},
        {-0.4, 0, 1, "0"},
        {7.0, 3, 2, "07.000"},
        {999999.994, 2, 1, "999999.99"},
        {999999.996, 2, 1, "1000000.00"},
        {-99999999.5, 0, 1, "-100000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.minInt).toStdString(), c.expected);
        // Appended, the same number after the text already there.
        QString line = QStringLiteral("orb ");
        AppendFixed(line, c.value, c.decimals, c.minInt);
        EXPECT_EQ(line.toStdString(), std::string("orb ") + c.expected);
    }
}

TEST(Formatting, FormatFixedOfLongNumbersKeepsEveryDigit)
{
    // Past the digits a short number needs: the 301 integer digits of the
    // double nearest 1e300 as they are, and 130 or 200 decimals.
    const QString large = FormatFixed(1e300, 2);
    // The three extra characters are the point and two decimals.
    EXPECT_EQ(large.size(), 301 + 3);
    EXPECT_TRUE(large.startsWith(QStringLiteral("10000000000000000525047602552044202487044685811081")));
    EXPECT_TRUE(large.endsWith(QStringLiteral("459400540160.00"))) << large.toStdString();
    EXPECT_EQ(FormatFixed(0.5, 200), QStringLiteral("0.5") + QString(199, QLatin1Char('0')));
    EXPECT_EQ(FormatFixed(-123.456, 130, 4), QStringLiteral("-0123.456") + QString(127, QLatin1Char('0')));
    EXPECT_EQ(FormatFixed(-0.0999, 3), QStringLiteral("-0.100"));
    // Rounding adds an integer digit here, 999.96 to 1000.0, and the least width of five then
    // needs only one zero in front.
    EXPECT_EQ(FormatFixed(999.96, 1, 5), QStringLiteral("01000.0"));
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 1), QStringLiteral("inf"));
    QString line = QStringLiteral("x");
    AppendFixed(line, std::nan(""), 2);
    EXPECT_EQ(line, QStringLiteral("xnan"));
}

// The leftmost 0 before the point sets the least number of integer digits: #00#.#0 asks for three
// and gives 074.05, ##.#0 asks for none and gives .43. After the point, the last 0 sets the least
// decimals and the full length the most, so 0.0# keeps 5.1 but rounds 5.123 to 5.12. If no
// decimals remain, the point goes too.
TEST(Formatting, FormatNumberPattern)
{
    struct Case { double value; const char* pattern; const char* expected; };
    const Case cases[] = {
        {9.05, "#0.00", "9.05"},
        {10.4, "#0.00", "10.40"},
        {5, "##0.0", "5.0"},
        {-5.25, "##0.0", "-5.3"},
        {7.5, "#0", "8"},
        {0, "#0", "0"},
        {74.05, "#00#.#0", "074.05"},
        {-74.05, "#00#.#0", "-074.05"},
        {10.43, "##.#0", "10.43"},
        {0.43, "##.#0", ".43"},
        {5.1, "0.0#", "5.1"},
        {5.123, "0.0#", "5.12"},
        {5, "#.##", "5"},
        {0, "#", "0"},
        {-0.001, "#0.00", "0.00"},
        {12.345, "###0.00", "12.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.pattern);
        EXPECT_EQ(FormatNumberPattern(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected);
    }
}
