/*
 * Checks the fixed tables in which names and numbers are looked up: packed strings with fields of
 * equal width, lists with one name per entry, and arrays of angles, days and powers. Tests take a
 * fresh CoreState from Filled and compare whole tables, so blanks and empty entries count too.
 * Fields are counted from 1, and index 0 of the lists and number arrays is a filler.
 */
#include "core/CoreState.h"
#include "core/NameTables.h"

#include <gtest/gtest.h>

using namespace core;

namespace {
// Fields of a packed table, written out one by one so that a shifted or
// short field shows up as the field that differs.
void ExpectFields(const QString& table, int width, const QStringList& fields)
{
    // The length has to be right first, or the fields below would be cut at the wrong places. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(table.size(), width * fields.size()) << table.toStdString();
    for (int k = 1; k <= fields.size(); ++k)
        EXPECT_EQ(TableField(table, k, width), fields[k - 1]) << "field " << k;
}

// Sizes the arrays before filling them and returns the state by value, so no test sees another's
// changes. option15 decides the name of point 13.
CoreState Filled(float option15)
{
    CoreState s;
    SizeSharedArrays(s);
    FillNameTables(s, option15);
    FillDaysInMonth(s);
    return s;
}
} // namespace

TEST(NameTables, PackedTablesMatchCharacterForCharacter)
{
    const CoreState s = Filled(0);
    EXPECT_EQ(s.PlanetNamesText,
              "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
              "PLUTO     MOON      N. NODE   S. NODE   Part F.   ASC       MC        CHIRON    ");
    EXPECT_EQ(s.SignAbbrevText, "ARITAUGEMCANLEOVIRLIBSCOSAGCPRAQUPIS");
    EXPECT_EQ(s.HouseNamesText, "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
    // Seventeen fields of 12 characters make 204. The first is blank, so a field number is also
    // the index of its angle in AspectAngle: field 3 is sextile and entry 3 is 60.
    EXPECT_EQ(s.AspectNamesText.size(), 204);
    EXPECT_EQ(s.AspectNamesText,
              "            conjunct    sextile     square      trine       "
              "opposite    PARALLEL    s.sextile   s.square    ses.square  "
              "quincunx    s.quintile  nonagen     quintile    trecile     "
              "bi-quintile septile     ");
    ExpectFields(s.AspectNamesText, 12,
                 {"            ", "conjunct    ", "sextile     ", "square      ", "trine       ", "opposite    ",
                  "PARALLEL    ", "s.sextile   ", "s.square    ", "ses.square  ", "quincunx    ", "s.quintile  ",
                  "nonagen     ", "quintile    ", "trecile     ", "bi-quintile ", "septile     "});
    ExpectFields(s.HouseNamesText, 4,
                 {"10TH", "11TH", "12TH", " 1ST", " 2ND", " 3RD", " 4TH", " 5TH", " 6TH", " 7TH", " 8TH", " 9TH",
                  "    "});
    // Beyond the last field a table reads as empty, never as an error.
    EXPECT_EQ(TableField(s.HouseNamesText, 14, 4), "");
    EXPECT_EQ(TableField(s.AspectNamesText, 18, 12), "");
    EXPECT_EQ(TableField(s.SignAbbrevText, 5, 3), "LEO");
}

// The three lists do not share one layout, so an index cannot be carried from one to another.
// PointName9 ends at entry 14 and leaves entry 12 empty, and GridPointName has the Moon at 2 where
// PointName has Mercury.
TEST(NameTables, PointNameArraysMatchCharacterForCharacter)
{
    const CoreState s = Filled(0);
    const QStringList pointName{"",        "SUN",    "MERCURY", "VENUS", "MARS",    "JUPITER",
                                "SATURN",  "URANUS", "NEPTUNE", "PLUTO", "MOON",    "N. NODE",
                                "S. NODE", "Part F.", "ASC",    "MC ",   "CHIRON "};
    EXPECT_EQ(s.PointName, pointName);
    const QStringList pointName9{"",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ",
                                 "JUPITER  ", "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ",
                                 "MOON     ", "NN       ", "",          "PART F.  ", "ASCENDANT"};
    EXPECT_EQ(s.PointName9, pointName9);
    const QStringList grid{"",        "Sun",    "Moon",   "Mercury", "Venus",  "Mars",
                           "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",  "N_Node",
                           "S_Node",  "P_of_F", "Asc",    "M_Heaven", "Chiron"};
    EXPECT_EQ(s.GridPointName, grid);
}

TEST(NameTables, OptionFifteenNamesPointThirteen)
{
    struct Case {
        float option15;
        const char* planetField;
        const char* pointName;
        const char* pointName9;
    };
    // 0 is the Part of Fortune; every other value is the apogee, as in the
    // calculation (2 and -1 are values the options file may hold).
    const Case cases[] = {{0, "Part F.   ", "Part F.", "PART F.  "},
                          {1, "BML       ", "BML", "BML      "},
                          {2, "BML       ", "BML", "BML      "},
                          {-1, "BML       ", "BML", "BML      "}};
    for (const Case& c : cases) {
        const CoreState s = Filled(c.option15);
        // The shorter name must be filled with blanks to 10 characters; otherwise the total would
        // fall below 160 and ASC would slip out of field 14.
        EXPECT_EQ(s.PlanetNamesText.size(), 160) << c.option15;
        EXPECT_EQ(TableField(s.PlanetNamesText, 13, 10), c.planetField) << c.option15;
        EXPECT_EQ(TableField(s.PlanetNamesText, 14, 10), "ASC       ") << c.option15;
        EXPECT_EQ(s.PointName[13], c.pointName) << c.option15;
        EXPECT_EQ(s.PointName9[13], c.pointName9) << c.option15;
        EXPECT_EQ(s.GridPointName[13], "P_of_F") << c.option15;
    }
    EXPECT_EQ(Filled(1).PlanetNamesText,
              "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
              "PLUTO     MOON      N. NODE   S. NODE   BML       ASC       MC        CHIRON    ");
}

TEST(NameTables, NumberTablesAndStartValues)
{
    const CoreState s = Filled(0);
    const std::array<int, 18> angles{0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144, 51};
    EXPECT_EQ(s.AspectAngle, angles);
    const std::array<int, 13> days{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    EXPECT_EQ(s.DaysInMonth, days);
    const std::array<float, 13> power{0, 15, 8.5f, 8, 14, 7.5f, 7, 14.5f, 10.9f, 10, 15, 11.9f, 9.3f};
    const std::array<float, 13> falloff{0, 2, 0.5f, 0.5f, 2, 0.5f, 0.5f, 2, 0.9f, 0.7f, 2, 1, 0.7f};
    EXPECT_EQ(s.CosmoCuspPower, power);
    EXPECT_EQ(s.CosmoPowerFalloff, falloff);
    EXPECT_EQ(s.WorkRetroFlags, QString(16, ' '));
    // The three checks below cover the whole text: 130 blanks, 20 characters of dashes and gaps,
    // and 10 blanks.
    ASSERT_EQ(s.WorkHouseText.size(), 160);
    EXPECT_EQ(s.WorkHouseText.left(130), QString(130, ' '));
    EXPECT_EQ(s.WorkHouseText.mid(130, 20), "---- --------- -----");
    EXPECT_EQ(s.WorkHouseText.right(10), QString(10, ' '));
    // Compared exactly, so the constant must keep these ten decimals; the closest double to pi
    // would fail here.
    EXPECT_EQ(s.Pi, 3.1415926535);
    EXPECT_EQ(s.WorkLongitude.size(), 17u);
    EXPECT_EQ(s.SortHouse.size(), 33u);
    EXPECT_EQ(s.PointName9.size(), 15);
}
