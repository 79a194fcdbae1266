// The atlas answer turned into coordinate texts and zones, the hour handed
// to the atlas, the fill texts of an input window, and the built-in atlas's
// zone for a moment from the system's time-zone database.
#include "common/TestSupport.h"
#include "core/AtlasLookup.h"
#include "core/CoreState.h"
#include "platform/AtlasSearch.h"
#include "platform/AtlasStandIn.h"

#include <QFile>
#include <gtest/gtest.h>

#include <limits>

using namespace core;

// Minutes are rounded half to even over the whole value, not over the seconds alone: 74 degrees
// and 30 seconds are 4440.5 minutes, which become 4440 and so 74W0. The minutes are written
// without a leading zero.
TEST(AtlasCoordinateText, RoundsWholeArcSecondsToMinutes)
{
    struct Case {
        qint64 seconds;
        bool longitude;
        const char* text;
    } cases[] = {
        {74 * 3600, true, "74W0"},
        {-2 * 3600, true, "2E0"},
        {40 * 3600 + 43 * 60, false, "40N43"},
        {74 * 3600 + 30, true, "74W0"},            // half a minute to the even 0
        {74 * 3600 + 90, true, "74W2"},            // 1.5 minutes to the even 2
        {73 * 3600 + 59 * 60 + 45, true, "74W0"},  // 60 minutes carry into the degrees
        {-(118 * 3600 + 15 * 60), true, "118E15"},
        {-(33 * 3600 + 52 * 60 + 31), false, "33S53"},
        {0, false, "0N0"},                          // 0 counts as north / west
        {-29, true, "0E0"},
        {-(179 * 3600 + 59 * 60 + 31), true, "180E0"},
    };
    // A positive value takes the first letter and a negative one the second. The sign is taken
    // before rounding, so -29 seconds round to 0 minutes and still read 0E0.
    for (const Case& c : cases) {
        const QString t = c.longitude ? AtlasCoordinateText(c.seconds, QLatin1Char('W'), QLatin1Char('E'))
                                      : AtlasCoordinateText(c.seconds, QLatin1Char('N'), QLatin1Char('S'));
        EXPECT_EQ(t, QString::fromLatin1(c.text)) << c.seconds;
    }
}

// A zone counts 900 units to the hour, positive west of Greenwich, so 4500 is 5 hours. Codes 1 and
// 2 take one hour off and code 3 takes two: -900 with code 1 is -1 - 1 = -2. A code outside 0 to
// 3, here 4 and -1, means local mean time and leaves the zone as it is.
TEST(AtlasZoneFromClockCode, SubtractsTheDaylightHoursOnce)
{
    struct Case {
        int units, code;
        float zone;
        bool lmt;
    } cases[] = {
        {4500, 0, 5, false}, {4500, 1, 4, false}, {4500, 2, 4, false}, {4500, 3, 3, false},
        {4500, 4, 5, true},  {4500, -1, 5, true}, {-900, 1, -2, false}, {4950, 0, 5.5f, false},
    };
    for (const Case& c : cases) {
        const AtlasZoneAnswer a = AtlasZoneFromClockCode(c.units, c.code);
        EXPECT_FLOAT_EQ(a.zone, c.zone) << c.units << " code " << c.code;
        EXPECT_EQ(a.localMeanTime, c.lmt) << c.code;
    }
}

// The second argument is true for A.M. Twelve is the special case: 12 A.M. becomes 0 and 12 P.M.
// stays 12, while the other P.M. hours gain 12.
TEST(AtlasHour24, TwelveHourClockToTheAtlasHour)
{
    EXPECT_EQ(AtlasHour24(3, false), 15);
    EXPECT_EQ(AtlasHour24(12, false), 12);
    EXPECT_EQ(AtlasHour24(12, true), 0);
    EXPECT_EQ(AtlasHour24(3, true), 3);
    EXPECT_EQ(AtlasHour24(11, false), 23);
}

TEST(AtlasAnswerToFill, SplitsTheTextsIntoBoxValues)
{
    AtlasPlaceFill f = AtlasAnswerToFill(QStringLiteral("74W00"), QStringLiteral("40N43"), 5);
    // Stops here if the answer was refused, since the box texts below are only worth comparing
    // when it was accepted.
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.zone, "5");
    EXPECT_EQ(f.longDeg, "74");
    EXPECT_EQ(f.longMin, "0");
    EXPECT_TRUE(f.west);
    EXPECT_EQ(f.latDeg, "40");
    EXPECT_EQ(f.latMin, "43");
    EXPECT_TRUE(f.north);

    // East and south clear the west and north flags and the degree boxes stay unsigned; only the
    // zone carries a minus sign.
    f = AtlasAnswerToFill(QStringLiteral("151E12"), QStringLiteral("33S52"), -10);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.zone, "-10");
    EXPECT_EQ(f.longDeg, "151");
    EXPECT_EQ(f.longMin, "12");
    EXPECT_FALSE(f.west);
    EXPECT_EQ(f.latDeg, "33");
    EXPECT_EQ(f.latMin, "52");
    EXPECT_FALSE(f.north);

    // Leading zeros go, only two digits after the letter are minutes, and
    // a half-hour zone keeps its "." whatever the locale.
    f = AtlasAnswerToFill(QStringLiteral("074W05"), QStringLiteral("05N075"), 3.5f);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.longDeg, "74");
    EXPECT_EQ(f.longMin, "5");
    EXPECT_EQ(f.latDeg, "5");
    // The minutes 075 are cut to 07, which then loses its zero.
    EXPECT_EQ(f.latMin, "7");
    EXPECT_EQ(f.zone, "3.5");
}

TEST(AtlasAnswerToFill, RefusesAnAnswerThatCannotFillEveryBox)
{
    const char* refused[][2] = {
        {"", "40N43"},         // no longitude
        {"7400", "40N43"},     // no direction letter
        {"181W00", "40N43"},   // beyond 180
        {"180W30", "40N43"},   // 180.30 reads above 180
        {"74W00", "4043"},     // latitude without N or S
        {"74W00", ""},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(AtlasAnswerToFill(QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), 5).ok) << r[0] << " " << r[1];
    // The limit itself is accepted: 180 degrees with no minutes passes, and so does a latitude of
    // 0 with a single minute digit.
    EXPECT_TRUE(AtlasAnswerToFill(QStringLiteral("180E00"), QStringLiteral("0N0"), 12).ok);
}

// The units hold the standard offset and the code tells the daylight state apart from it. Sydney
// in January is -9000, 10 hours east, with code 1; adding the daylight hour to the units as well
// would count it twice once AtlasZoneFromClockCode takes it off. New York in July, 4500 with code
// 1, ends up as zone 4.
TEST(AtlasZoneAt, DaylightStateForTheMomentFromTheTimeZoneDatabase)
{
    struct Case {
        const char* zone;
        QDate date;
        QTime time;
        int units, code;
    } cases[] = {
        {"America/New_York", QDate(1976, 7, 4), QTime(15, 15), 4500, 1},
        {"America/New_York", QDate(1976, 1, 4), QTime(15, 15), 4500, 0},
        {"America/New_York", QDate(1943, 1, 10), QTime(12, 0), 4500, 2},      // war time all year
        {"Europe/London", QDate(1944, 6, 6), QTime(12, 0), 0, 3},             // double summer time
        {"Europe/London", QDate(1990, 1, 1), QTime(12, 0), 0, 0},
        {"Europe/Madrid", QDate(1976, 1, 4), QTime(12, 0), -900, 0},
        {"Asia/Kolkata", QDate(2000, 1, 1), QTime(12, 0), -4950, 0},          // 5.5 hours east
        {"Australia/Sydney", QDate(2000, 1, 1), QTime(12, 0), -9000, 1},      // southern summer
        {"America/Indiana/Indianapolis", QDate(1990, 7, 1), QTime(12, 0), 4500, 0},  // no daylight time then
    };
    for (const Case& c : cases) {
        const platform::AtlasZoneState st = platform::AtlasZoneAt(c.zone, c.date, c.time);
        EXPECT_EQ(st.zoneUnits, c.units) << c.zone << " " << c.date.toString().toStdString();
        EXPECT_EQ(st.clockCode, c.code) << c.zone << " " << c.date.toString().toStdString();
    }
    // Before standard time the place kept its local mean time: a code that
    // makes the lookup say so, with the mean-time offset as the zone.
    const platform::AtlasZoneState lmt = platform::AtlasZoneAt("America/New_York", QDate(1850, 1, 1), QTime(12, 0));
    EXPECT_EQ(lmt.clockCode, 9);
    // New York's mean time is 4 hours 56 minutes 2 seconds behind Greenwich, or 4.934 hours. The
    // tolerance of 0.01 hour is 9 units, wide enough for rounding to a whole unit.
    EXPECT_NEAR(lmt.zoneUnits / 900.0, 4.934, 0.01);
}

TEST(AtlasPlaces, ShippedTableIsForTheUsersOwnPlacesAndTheLibraryHoldsTheTowns)
{
    // The shipped files have to be copied here, because the test looks at the table as it is
    // delivered.
    testing_support::TempProgramFolder folder;
    // PLACES.TXT ships with its explanation only: the towns come from the
    // geonames library.
    const QString table = folder.file(QStringLiteral("atlas/PLACES.TXT"));
    ASSERT_TRUE(QFile::exists(table));
    EXPECT_TRUE(platform::ReadAtlasPlaces(table).isEmpty());

    const auto& places = platform::LibraryAtlasPlaces();
    ASSERT_GT(places.size(), 24000);
    // City and region are both compared, so that a place of the same name in another region is not
    // taken.
    const auto it = std::find_if(places.begin(), places.end(), [](const platform::AtlasPlace& p) {
        return p.city == QLatin1String("New York") && p.region == QLatin1String("New York");
    });
    // Has to be an ASSERT: the lines below dereference the iterator, which must not be the end.
    ASSERT_NE(it, places.end());
    EXPECT_EQ(it->zoneName, "America/New_York");
    EXPECT_EQ(it->country, "United States of America");
    EXPECT_EQ(AtlasCoordinateText(it->longitudeSeconds, QLatin1Char('W'), QLatin1Char('E')), "74W0");
    EXPECT_EQ(AtlasCoordinateText(it->latitudeSeconds, QLatin1Char('N'), QLatin1Char('S')), "40N43");
}

// Both functions look in the folder AppPath names and follow each change to the file, so the steps
// build on one another: the shipped file, a replaced one, one cut short, and none.
TEST(AtlasIni, DataPathIsTheSecondLineAfterFiveCharacters)
{
    testing_support::TempProgramFolder folder;
    EXPECT_TRUE(AtlasIniPresent());
    EXPECT_EQ(AtlasDataPathFromIni(), folder.file(QStringLiteral("atlas")));

    folder.write(QStringLiteral("acsatlas.ini"), "[x]\r\nPATH=/srv/places\r\n");
    // The five characters dropped from the second line are PATH= here; the rest is the path,
    // without the line end.
    EXPECT_EQ(AtlasDataPathFromIni(), "/srv/places");
    folder.write(QStringLiteral("acsatlas.ini"), "[x]\r\n");
    // With no second line the path is empty, although the file is there.
    EXPECT_EQ(AtlasDataPathFromIni(), "");

    QFile::remove(folder.file(QStringLiteral("acsatlas.ini")));
    EXPECT_FALSE(AtlasIniPresent());
}

// A fixed offset in the zone's name wins over the longitude: UTC+05:30 at 77 degrees east gives
// -4950, where the longitude would give -4500. For an unknown name the longitude is divided by 15
// degrees an hour and rounded to whole hours: 266400 seconds are 74 degrees, 4.93 hours, so 5
// hours or 4500 units. These cases report no daylight time.
TEST(AtlasZoneAt, ZonesWithoutOffsetDataFallBackToTheirOffsetOrTheLongitude)
{
    // "UTC" and fixed-offset zones give no offset data; an INT_MIN offset
    // once made the zone box show -596523.2 hours.
    struct Case {
        const char* zone;
        qint64 longitudeSeconds;
        int units;
    } cases[] = {
        {"UTC", -8280, 0},
        {"UTC+05:30", -277200, -4950},
        {"UTC-03:00", 169200, 2700},
        {"No/Such_Zone", 266400, 4500},           // 74 degrees west: five hours
        {"No/Such_Zone", -277200, -4500},         // 77 degrees east
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const platform::AtlasZoneState st =
            platform::AtlasZoneAt(c.zone, QDate(2000, 1, 1), QTime(12, 0), c.longitudeSeconds);
        EXPECT_EQ(st.zoneUnits, c.units);
        EXPECT_EQ(st.clockCode, 0);
    }
}

// The smallest qint64 has a magnitude one above the largest, so negating it as a signed number
// would overflow. The two magnitudes leave 1808 and 1807 seconds over the whole degrees, and both
// round to 30 minutes.
TEST(AtlasCoordinateText, TheMostNegativeValueHasAMagnitude)
{
    EXPECT_EQ(AtlasCoordinateText(std::numeric_limits<qint64>::min(), QLatin1Char('W'), QLatin1Char('E')),
              QStringLiteral("2562047788015215E30"));
    EXPECT_EQ(AtlasCoordinateText(std::numeric_limits<qint64>::max(), QLatin1Char('W'), QLatin1Char('E')),
              QStringLiteral("2562047788015215W30"));
}

TEST(AtlasPlaces, LinesWithCoordinatesOutsideTheGlobeAreLeftOut)
{
    testing_support::TempProgramFolder folder(false);
    // The third field is the latitude and the fourth the longitude, in arc seconds: 90 degrees are
    // 324000 and 180 degrees are 648000. Edge stands exactly on both limits and is kept, North and
    // Wide are one second beyond, and the number in Huge does not fit into 64 bits.
    const QString path = folder.write(QStringLiteral("PLACES.TXT"),
                                      "Edge\tX\t324000\t-648000\tUTC\n"
                                      "Far\tX\t-9223372036854775808\t0\tUTC\n"
                                      "Wide\tX\t0\t648001\tUTC\n"
                                      "Huge\tX\t99999999999999999999\t0\tUTC\n"
                                      "North\tX\t324001\t0\tUTC\n"
                                      "Fine\tX\t-1\t1\tEurope/Paris\n");
    const auto places = platform::ReadAtlasPlaces(path);
    QStringList names;
    for (const auto& p : places)
        names << p.city;
    EXPECT_EQ(names, (QStringList{"Edge", "Fine"}));
}

// The same oversized hour comes as text, as a double and as a 64-bit integer, because the property
// takes a QVariant and each kind is converted in its own way. None of them fits an int, nor do
// -1e300 and nan, and the hour then reads 0.
TEST(AtlasStandIn, HourBoxesTooLargeForANumberReadAsNone)
{
    testing_support::TempProgramFolder folder;
    platform::StandInAtlas atlas;
    for (const QVariant& v : {QVariant(QStringLiteral("99999999999")), QVariant(99999999999.0),
                             QVariant(qint64(99999999999)), QVariant(QStringLiteral("-1e300")),
                             QVariant(QStringLiteral("nan"))}) {
        SCOPED_TRACE(v.toString().toStdString());
        atlas.SetProperty(platform::AtlasProperty::Hour, v);
        EXPECT_EQ(atlas.Property(platform::AtlasProperty::Hour).toInt(), 0);
    }
    // A fraction is cut off, not rounded: 17.5 gives 17.
    atlas.SetProperty(platform::AtlasProperty::Hour, QStringLiteral("17.5"));
    EXPECT_EQ(atlas.Property(platform::AtlasProperty::Hour).toInt(), 17);
}

TEST(AtlasPlaces, TheSetUpInstallsTheLibraryAndTheReadmeCreditsItsData)
{
    QFile packages(testing_support::SourceDir() + QStringLiteral("/scripts/packages.txt"));
    ASSERT_TRUE(packages.open(QIODevice::ReadOnly));
    // The names are compared as whole lines, so a package line with a trailing blank or a version
    // after the name would not be found.
    const QList<QByteArray> names = packages.readAll().split('\n');
    for (const char* name : {"libgeonames-dev", "libgeonames0", "libgeonames-common"})
        EXPECT_TRUE(names.contains(QByteArray(name))) << name;
    QFile readme(testing_support::SourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // simplified() turns line breaks and runs of blanks into single spaces, so the credit may be
    // wrapped in the README and still be found.
    EXPECT_TRUE(readme.readAll().simplified().contains("Place data from GeoNames, CC BY 4.0"));
}
