/*
 * Checks how city-list text becomes coordinates and records. Two tables pass single longitude and
 * latitude texts to the decoders, which return an optional that is empty when the text is too
 * short. The other tests write small lists into a temporary folder and read them back, either
 * through the keeping reader, where the identity of the result matters, or through the plain one,
 * where the split into fields does.
 */
#include "core/CityFile.h"

#include "common/TestSupport.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(CityFile, DecodesLongitudeTexts)
{
    struct Case { const char* text; bool ok; int degrees; bool east; int minutes; };
    // The degrees may have two or three digits: 118E15 gives 118 and 15, 03W41 gives 3 and 41. A
    // small letter still decodes, but as West.
    const Case cases[] = {
        {"74W00", true, 74, false, 0},
        {"118E15", true, 118, true, 15},
        {"118W15 ", true, 118, false, 15},   // trailing blank ignored
        {"03W41", true, 3, false, 41},
        {"74e00", true, 74, false, 0},       // only a capital E means East
        {"151e12", true, 151, false, 12},
        {"74W0", true, 74, false, 0},        // four characters: the six-character rule
        {"7W", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = core::DecodeCityLongitude(QString::fromLatin1(c.text));
        // Ends the test on a mismatch, because the lines below dereference the optional.
        ASSERT_EQ(d.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(d->degrees, c.degrees);
        EXPECT_EQ(d->eastOrSouth, c.east);
        EXPECT_EQ(d->minutes, c.minutes);
    }
}

TEST(CityFile, DecodesLatitudeTexts)
{
    struct Case { const char* text; int degrees; bool south; int minutes; };
    const Case cases[] = {
        {"33S52", 33, true, 52},
        {"40N43", 40, false, 43},
        {"33s52", 33, false, 52},   // only a capital S means South
        {"05N30  ", 5, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = core::DecodeCityLatitude(QString::fromLatin1(c.text));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->degrees, c.degrees);
        // Both decoders share this flag: here true means South, for a longitude it means East.
        EXPECT_EQ(d->eastOrSouth, c.south);
        EXPECT_EQ(d->minutes, c.minutes);
    }
    EXPECT_FALSE(core::DecodeCityLatitude(QStringLiteral("4N")).has_value());
}

// The city list keeps what it read while the file is unchanged and reads a
// changed file again.
TEST(KeptCityFile, AnUnchangedFileIsNotReadAgainAChangedOneIs)
{
    testing_support::TempProgramFolder folder(false);
    // Puts the program's clock a minute ahead of the system's, so a file just written looks a
    // minute old by it.
    platform::SetClockForTests([] { return QDateTime::currentDateTime().addSecs(60); });
    const QString path = folder.write("K.LL", "Perth,WA,115E51,31S57,-8\r\n");
    const auto first = core::KeptCityFile(path);
    ASSERT_EQ(first->records.size(), 1u);
    // Compares the pointers, not the records: an equal list read afresh would fail here.
    EXPECT_EQ(core::KeptCityFile(path), first);
    // The added line also changes the file's size, so the two versions differ by more than their
    // write time.
    folder.write("K.LL", "Perth,WA,115E51,31S57,-8\r\nMadrid,Spain,03W41,40N24,-1\r\n");
    const auto second = core::KeptCityFile(path);
    EXPECT_NE(second, first);
    ASSERT_EQ(second->records.size(), 2u);
    EXPECT_EQ(second->records[1].Key(), QStringLiteral("Madrid,Spain"));
    EXPECT_EQ(core::KeptCityFile(path), second);
    platform::SetClockForTests({});
}

// A place's key is its city and region joined by one comma, however the
// line spaced or quoted them.
TEST(CityFile, KeysJoinTheCityAndRegionAsRead)
{
    struct Case { const char* line; const char* key; };
    // Blanks before the region go, but one after it stays in the key.
    const Case cases[] = {
        {"Perth,WA,115E51,31S57,-8", "Perth,WA"},
        {"Perth, WA,115E51,31S57,-8", "Perth,WA"},                // blank before the region
        {"\"Perth\",WA,115E51,31S57,-8", "Perth,WA"},             // quoted city
        {"\"Perth\" x,WA,115E51,31S57,-8", "Perth,WA"},           // text after the quote dropped
        {"\"Perth, City\",\"WA\",115E51,31S57,-8", "Perth, City,WA"},
        {"Perth,,115E51,31S57,-8", "Perth,"},                     // no region
        {"Perth,\tWA ,115E51,31S57,-8", "Perth,WA "},
    };
    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The Madrid line shows that odd quoting in the first line does not spill into the next.
        const QString path = folder.write("KEY.LL", QByteArray(c.line) + "\r\nMadrid,Spain,03W41,40N24,-1\r\n");
        const core::CityFileContent file = core::ReadCityFile(path);
        ASSERT_EQ(file.records.size(), 2u);
        EXPECT_EQ(file.records[0].Key(), QString::fromUtf8(c.key));
        EXPECT_EQ(file.records[1].Key(), QStringLiteral("Madrid,Spain"));
        // Splitting at the comma inside "Perth, City" would shift the fields and put WA here.
        EXPECT_EQ(file.records[0].longitude, QStringLiteral("115E51"));
    }
}
