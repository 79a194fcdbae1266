/*
 * Checks how the date order and the clock are taken from the locale's formats or from a format
 * string. Date order 0 puts the month first, 1 the day and 2 the year; the clock is 1 for 24 hours
 * and 0 for 12.
 */
#include "core/Config.h"
#include "core/Regional.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

class RegionalSettings : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetAllState(); }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    // Copies the default locale when the test object is built, before the test changes it, so
    // TearDown can put it back for the tests that follow.
    QLocale saved_;
};

} // namespace

TEST_F(RegionalSettings, DateOrderAndClockFollowTheLocale)
{
    struct Case { const char* locale; int dateOrder; int clock24; };
    const Case cases[] = {
        {"en_US", 0, 0},   // M/d/yy, h:mm AP
        {"de_DE", 1, 1},   // dd.MM.yy, HH:mm
        {"en_GB", 1, 1},
        {"bg_BG", 1, 1},   // quoted text after the year
        {"ja_JP", 2, 1},   // yyyy/MM/dd
        {"sv_SE", 2, 1},
        {"ko_KR", 2, 0},   // yy. M. d., AP h:mm
        {"en_CA", 2, 0},   // yyyy-MM-dd with a 12-hour clock
        {"C", 0, 0},       // no regional settings at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // No row expects 7, so a value that loading leaves untouched cannot pass.
        core::Config().DateOrder = 7;
        core::Config().Clock24 = 7;
        core::LoadRegionalSettings();
        EXPECT_EQ(core::Config().DateOrder, c.dateOrder);
        EXPECT_EQ(core::Config().Clock24, c.clock24);
    }
}

TEST_F(RegionalSettings, QuotedTextInAFormatIsNotAPatternLetter)
{
    EXPECT_EQ(core::DateOrderFromFormat(QStringLiteral("'day' MM/dd/yyyy")), 0);
    EXPECT_EQ(core::DateOrderFromFormat(QStringLiteral("'Month' d.M.yyyy")), 1);
    // Two quotes inside quoted text stand for one quote and do not end it.
    EXPECT_EQ(core::DateOrderFromFormat(QStringLiteral("'it''s' yyyy-MM-dd")), 2);
    EXPECT_EQ(core::DateOrderFromFormat(QString()), 0);
    EXPECT_EQ(core::Clock24FromFormat(QStringLiteral("HH 'h' mm")), 1);
    EXPECT_EQ(core::Clock24FromFormat(QStringLiteral("HH:mm 'am Abend'")), 1);
    EXPECT_EQ(core::Clock24FromFormat(QStringLiteral("h:mm ap")), 0);
}
