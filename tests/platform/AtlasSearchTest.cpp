// The built-in atlas's search over the geonames library's places and the
// user's own: folding, order, limits and agreement with the library's own
// search.
#include "platform/AtlasSearch.h"
#include "platform/GeonamesPlaces.h"

#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QStringList Labels(const AtlasIndex& index, const QVector<int>& found)
{
    QStringList out;
    for (int i : found)
        out << AtlasPlaceLabel(index.place(i));
    return out;
}

AtlasPlace Own(const QString& city, const QString& region)
{
    AtlasPlace p;
    p.city = city;
    p.region = region;
    p.zoneName = "Europe/Berlin";
    return p;
}

} // namespace

TEST(AtlasSearch, FoldingIgnoresAccentsCapitalsAndPunctuation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Tromsø", "tromsoe"},   // a prefix of it is what is typed: "Tromso"
                 {"São Paulo", "sao paulo"},   {"  Val-d'Or ", "val d or"},
        {"BOCHUM", "bochum"},          {"Straße", "strasse"},        {"Łódź", "lodz"},
        {"Springfield, Il", "springfield il"}, {"", ""},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf8(text)), QByteArray(folded)) << text;
}

TEST(AtlasSearch, TheLibraryHoldsEveryLargeTownWithAZoneTheSystemKnows)
{
    const QVector<LibraryPlace>& all = LibraryPlaces();
    ASSERT_GT(all.size(), 24000);
    int unknownZones = 0;
    QSet<QByteArray> zones;
    for (const LibraryPlace& p : all)
        zones.insert(p.zoneName);
    for (const QByteArray& z : zones)
        unknownZones += QTimeZone(z).isValid() ? 0 : 1;
    // The few the system might not know answer from their longitude.
    EXPECT_LE(unknownZones, 5) << zones.size() << " zones";
    const LibraryPlace tromso = LibraryPlaceAt(LibraryQuery(QStringLiteral("Tromso")).value(0, -1));
    EXPECT_EQ(tromso.name, QString::fromUtf8("Tromsø"));
    EXPECT_EQ(tromso.zoneName, "Europe/Oslo");
    EXPECT_EQ(LibraryPlaceAt(-1).index, -1);
    EXPECT_EQ(LibraryPlaceAt(1 << 30).index, -1);
}

TEST(AtlasSearch, FindsWhatTheLibrarysOwnSearchFinds)
{
    const AtlasIndex index({}, true);
    for (const char* text : {"Springfield", "Tromso", "sao paulo", "New York", "Bochum", "Zurich", "Boc"}) {
        SCOPED_TRACE(text);
        QSet<int> ours;
        for (int i : index.Search(QString::fromUtf8(text), 100000))
            ours.insert(i);   // no places of the user's own: the numbers are the library's
        const QVector<int> theirs = LibraryQuery(QString::fromUtf8(text));
        ASSERT_FALSE(theirs.isEmpty());
        for (int i : theirs)
            EXPECT_TRUE(ours.contains(i)) << AtlasPlaceLabel(index.place(i)).toStdString();
    }
}

TEST(AtlasSearch, OrderLimitsAndTheTextAfterAComma)
{
    const AtlasIndex index({Own("Springfield", "Our farm"), Own("Tiny Hamlet", "Bavaria, Germany")}, true);
    bool more = true;
    QStringList rows = Labels(index, index.Search("springfield", 300, &more));
    EXPECT_FALSE(more);
    ASSERT_GE(rows.size(), 4);
    // The user's own first, then the library's by population; names that
    // begin with the text before those where a later word does.
    EXPECT_EQ(rows.mid(0, 4), QStringList({"Springfield, Our farm",
                                           "Springfield, Missouri, United States of America",
                                           "Springfield, Massachusetts, United States of America",
                                           "Springfield, Illinois, United States of America"}));
    EXPECT_TRUE(rows.last().startsWith("West Springfield"));

    EXPECT_EQ(Labels(index, index.Search("Springfield, il", 300)),
              QStringList({"Springfield, Illinois, United States of America"}));
    EXPECT_EQ(Labels(index, index.Search("hamlet", 300)), QStringList({"Tiny Hamlet, Bavaria, Germany"}));

    // Too short, nothing, and a short text that finds thousands.
    for (const char* text : {"", " ", "s", "s,", "-"})
        EXPECT_TRUE(index.Search(text, 300).isEmpty()) << text;
    EXPECT_TRUE(index.Search("qqxqq", 300).isEmpty());
    const QVector<int> many = index.Search("sa", 300, &more);
    EXPECT_EQ(many.size(), 300);
    EXPECT_TRUE(more);

    // Places of one name, counted over both sources.
    int rank = -1;
    const QVector<int> illinois = index.Search("Springfield, illinois", 1);
    ASSERT_EQ(illinois.size(), 1);
    EXPECT_GE(index.SameNameCount(illinois[0], &rank), 9);
    EXPECT_GT(rank, 0);
    EXPECT_EQ(index.SameNameCount(1, &rank), 1);   // the hamlet
}

TEST(AtlasSearch, AZoneTheSystemDoesNotKnowAnswersFromTheLongitude)
{
    AtlasPlace p = Own("Olympus Base", "Mars");
    p.zoneName = "Mars/Olympus";
    struct Case {
        qint64 longitudeSeconds;
        int zoneUnits;
    } cases[] = {{90 * 3600, 5400}, {-15 * 3600 - 30 * 60, -900}, {-22 * 3600 - 40 * 60, -1800}, {0, 0},
                 {1LL << 40, 10800}};   // the nearest whole hour; beyond 180 degrees, 180
    for (const Case& c : cases) {
        p.longitudeSeconds = c.longitudeSeconds;
        const AtlasZoneState st = AtlasPlaceZoneAt(p, QDate(1990, 6, 10), QTime(13, 0));
        EXPECT_EQ(st.clockCode, 9) << c.longitudeSeconds;   // "LMT is used"
        EXPECT_EQ(st.zoneUnits, c.zoneUnits) << c.longitudeSeconds;
    }
    p.zoneName = "Europe/Oslo";
    const AtlasZoneState oslo = AtlasPlaceZoneAt(p, QDate(1990, 6, 10), QTime(13, 0));
    EXPECT_EQ(oslo.clockCode, 1);
    EXPECT_EQ(oslo.zoneUnits, -900);
}
