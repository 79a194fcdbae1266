#include "core/NumberReader.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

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

namespace {

struct ReaderCase {
    const char* text;
    double expected;
};

void CheckAll(const ReaderCase* begin, const ReaderCase* end, NumberRule rule)
{
    for (const ReaderCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << "\"" << c->text << "\"");
        const double v = ReadNumber(QString::fromUtf8(c->text), rule);
        EXPECT_EQ(v, c->expected);
        EXPECT_FALSE(std::signbit(v) && v == 0.0) << "negative zero";
    }
}

} // namespace

TEST(NumberReader, OptionAndOrbFilesSkipBlanksBetweenTheCharacters)
{
    const ReaderCase cases[] = {
        {"  2.5 House system", 2.5},   // two blanks, the value, a description
        {"3Placidus", 3},
        {"Placidus", 0},
        {"       ", 0},
        {"1 5 . 2 5x", 15.25},
        {"- 8", -8},
        {" +  8", 8},
        {"\t12\t", 12},
        {"0.5.5", 0.5},             // a second point cannot continue the number
        {"12-3", 12},
        {"-0.0", 0},
        {"1e3", 1},                 // no exponent: digits and one point only
        {"12,5", 12},
        {"7 options", 7},
    };
    CheckAll(std::begin(cases), std::end(cases), NumberRule::SkipInnerBlanks);
}

TEST(NumberReader, RecordsAndBoxesReadTheLeadingNumberOnly)
{
    const ReaderCase cases[] = {
        {"-74.05", -74.05},         // a longitude field: East
        {"75.23", 75.23},
        {"10.43", 10.43},           // a time field
        {"5", 5},                   // a zone field
        {"  -5.5", -5.5},           // blanks before the number are skipped
        {"5.5", 5.5},
        {"1 5", 1},                 // reading stops at an inner blank
        {"- 5", 0},                 // a sign must be followed by the number
        {"+-5", 0},
        {"12,5", 12},               // a decimal comma ends the number
        {"-0,5", 0},                // reads as 0, never as -0
        {"0x1A", 0},
        {"1e3", 1},
        {"\xC2\xA0" "5", 0},        // a no-break space is not a blank
        {"\xD9\xA3", 0},            // nor are other scripts' digits digits
        {"0012.50", 12.5},
        {"999999999999", 999999999999.0},
        {"0.1", 0.1},               // correctly rounded, as the compiler reads it
        {"3.14159265358979", 3.14159265358979},
    };
    CheckAll(std::begin(cases), std::end(cases), NumberRule::Leading);
}

TEST(NumberReader, TheDecimalPointIsAPointInEveryLocale)
{
    const QLocale saved;
    for (QLocale::Language language : {QLocale::German, QLocale::French, QLocale::Arabic, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        SCOPED_TRACE(QLocale().name().toStdString());
        EXPECT_EQ(ReadNumber(QStringLiteral("5.5")), 5.5);
        EXPECT_EQ(ReadNumber(QStringLiteral("5,5")), 5);
        EXPECT_EQ(ReadNumber(QStringLiteral("1.234,5")), 1.234);
        EXPECT_EQ(ReadNumber(QStringLiteral("2 . 5"), NumberRule::SkipInnerBlanks), 2.5);
    }
    QLocale::setDefault(saved);
}

TEST(NumberReader, LongDigitRunsKeepTheirSize)
{
    const QString nines(400, QLatin1Char('9'));
    EXPECT_EQ(ReadNumber(nines), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(QLatin1Char('-') + nines), -std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(QLatin1String("1.") + QString(400, QLatin1Char('0')) + QLatin1Char('7')), 1.0);
    EXPECT_EQ(ReadNumber(QLatin1String("0.") + QString(400, QLatin1Char('0')) + QLatin1Char('7')), 0.0);
    EXPECT_EQ(ReadNumber(QString(500, QLatin1Char('0')) + QLatin1String("25")), 25.0);
    EXPECT_EQ(ReadNumber(QLatin1String("1") + QString(300, QLatin1Char('0'))), 1e300);
}

// Decimal texts of 1 to 18 digits with the point anywhere, signed or not:
// each reads as the C library reads it (correctly rounded), the short ones
// that boxes and files hold as well as the long ones.
TEST(NumberReader, EveryLengthOfDigitsReadsAsTheCLibraryReadsIt)
{
    std::mt19937_64 random(20240307);
    for (int length = 1; length <= 18; ++length) {
        for (int trial = 0; trial < 400; ++trial) {
            std::string digits;
            for (int k = 0; k < length; ++k)
                digits += static_cast<char>('0' + random() % 10);
            const int point = static_cast<int>(random() % static_cast<unsigned>(length + 1));
            std::string text = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
            if (point == length && random() % 2)
                text.pop_back();   // no point at all
            const bool negative = random() % 3 == 0;
            if (negative)
                text.insert(0, "-");
            SCOPED_TRACE(text);
            double expected = std::strtod(text.c_str(), nullptr);
            if (expected == 0.0)
                expected = 0.0;   // never a negative zero
            const QString typed = QString::fromLatin1(text);
            EXPECT_EQ(ReadNumber(typed), expected);
            EXPECT_EQ(ReadNumber(QStringLiteral("  ") + typed + QStringLiteral(" km")), expected);
            EXPECT_EQ(ReadNumber(typed + QStringLiteral(",5"), NumberRule::SkipInnerBlanks), expected);
        }
    }
}
