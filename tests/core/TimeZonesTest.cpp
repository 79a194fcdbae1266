/*
 * Checks the way of a time zone record from the table file to a line of the list and back.
 * ReadZoneTable turns the file into records, ZoneListItem lays one out as text in columns,
 * ZoneKeyFromItem takes the name out of that text again, and FindZone gives the index of that name
 * or -1.
 */
#include "core/TimeZones.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

TEST(TimeZones, ItemLaysOutNameAbbreviationAndOffset)
{
    // The 21-character name is filled up to 32 columns, the abbreviation to 4, and the whole part
    // of the offset is set right in 3, so that the decimals of 5.5 stick out behind it.
    EXPECT_EQ(core::ZoneListItem({"Eastern Standard Time", "EST", "5"}),
              QStringLiteral("Eastern Standard Time") + QString(11, QLatin1Char(' ')) + QStringLiteral(" - EST  =   5"));
    EXPECT_TRUE(core::ZoneListItem({"India Standard Time", "IST", "5.5"}).endsWith(QStringLiteral(" =   5.5")));
    EXPECT_TRUE(core::ZoneListItem({"Central European Time", "CET", "-1"}).endsWith(QStringLiteral(" =  -1")));
    EXPECT_TRUE(core::ZoneListItem({"Line Islands Time", "LINT", "-14"}).endsWith(QStringLiteral(" - LINT = -14")));
}

TEST(TimeZones, KeyIsTheTrimmedNameEvenWithADash)
{
    const std::vector<core::ZoneRecord> zones = {
        {"Eastern Standard Time", "EST", "5"},
        {"Hawaii-Aleutian Standard Time", "HST", "10"},
        {"Hawaii-Aleutian Standard Time  ", "XX", "11"},
    };
    // The third zone is left out: its trimmed name equals the second's, so its key finds index 1.
    for (size_t i = 0; i < 2; ++i) {
        const QString key = core::ZoneKeyFromItem(core::ZoneListItem(zones[i]));
        EXPECT_EQ(key, zones[i].name);
        EXPECT_EQ(core::FindZone(zones, key), static_cast<int>(i));   // the first match wins
    }
    EXPECT_EQ(core::FindZone(zones, QStringLiteral("Nowhere Time")), -1);
}

TEST(TimeZones, TooLongOrShortRecordsMarkTheTableCorruptAndKeepWhatCameBefore)
{
    testing_support::TempProgramFolder folder(false);
    struct Case { const char* name; const char* text; size_t kept; bool corrupt; };
    // A name takes up to 32 characters and an abbreviation up to 4. Reading stops at the first bad
    // record: the sound "C,C,1" after the 33-character name is not kept.
    const Case cases[] = {
        {"good", "A Time,AT,1\r\nB Time,BT,-2\r\n", 2, false},
        {"33-character name", "A Time,AT,1\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ1234567,X,1\r\nC,C,1\r\n", 1, true},
        {"32-character name is fine", "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456,X,1\r\n", 1, false},
        {"5-character abbreviation", "A Time,ABCDE,1\r\n", 0, true},
        {"short last zone", "A Time,AT,1\r\nB Time,BT\r\n", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = core::ReadZoneTable(folder.write("TZ.DAT", c.text));
        EXPECT_TRUE(t.opened);
        EXPECT_EQ(t.zones.size(), c.kept);
        EXPECT_EQ(t.corrupt, c.corrupt);
    }
}

TEST(TimeZones, ShippedTableReadsCleanly)
{
    testing_support::TempProgramFolder folder;
    const auto t = core::ReadZoneTable(folder.file("TZ.DAT"));
    ASSERT_TRUE(t.opened);
    EXPECT_FALSE(t.corrupt);
    EXPECT_GT(t.zones.size(), 30u);
}
