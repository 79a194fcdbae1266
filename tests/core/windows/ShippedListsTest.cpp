// Every entry of the lists the program folder ships (city lists, the time
// zones, the names file) is put into the input windows as a user would
// pick it, and the chart request's own checks must accept the result: a
// shipped place that ends in "Error in natal input data section" is a
// fault of the list, not of the user.
#include "ListWindowFixture.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/Validation.h"
#include "core/windows/Geograph.h"
#include "core/windows/TimeZone.h"

#include <QDir>

using inputs::Select;

namespace {
const QString D = QStringLiteral("InputD");

// The checks the chart request runs, in its order. Porphyry houses: the
// latitude limit of Placidus and Koch is the house system's, and its
// message tells the user to change systems.
QStringList RefusalsOfTheInputWindows()
{
    platform::MessageCapture capture;
    core::State().HouseSystem = QStringLiteral("O");
    core::State().InputError = 0;
    const core::InputSnapshot in = core::TakeInputSnapshot();
    core::ValidateInputPresence(in);
    core::CheckHouseSystemLatitude(in);
    core::ValidateNatalRanges(in);
    core::ValidateDiurnalRanges(in);
    QStringList texts;
    for (const platform::MessageRecord& m : capture.messages)
        texts << m.text;
    return texts;
}

QStringList Items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
QStringList Items(const core::LongList* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->text(i);
    return out;
}
} // namespace

class ShippedLists : public ListWindowTest {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        ASSERT_TRUE(QFile::exists(folder->file(QStringLiteral("GA_MA.LL"))));
        ASSERT_TRUE(QFile::exists(folder->file(QStringLiteral("TZ.DAT"))));
        ASSERT_TRUE(QFile::exists(folder->file(QStringLiteral("NAMES.FIL"))));
    }

    // Picks each item of the list in turn; refusals are collected with the
    // item that caused them.
    template <class List>
    QStringList PickEach(List* list, const std::function<void(const QString&)>& afterPick = {})
    {
        QStringList refused;
        for (const QString& item : Items(list)) {
            Choose(list, item);
            if (afterPick)
                afterPick(item);
            const QStringList r = RefusalsOfTheInputWindows();
            if (!r.isEmpty())
                refused << item + QStringLiteral(": ") + r.join(QStringLiteral(" / "));
            if (!capture.messages.empty()) {
                refused << item + QStringLiteral(": picking it showed \"") + capture.messages.front().text +
                               QLatin1Char('"');
                capture.clear();
            }
        }
        return refused;
    }
};

TEST_F(ShippedLists, EveryPlaceOfEveryCityListIsAccepted)
{
    const QStringList lists = QDir(folder->path()).entryList({QStringLiteral("*.LL")}, QDir::Files);
    ASSERT_FALSE(lists.isEmpty());
    for (const QString& name : lists) {
        SCOPED_TRACE(name.toStdString());
        core::Config().CityFilePath = folder->file(name);
        platform::Unload(QStringLiteral("Geograph"));
        Geograph* g = platform::Form<Geograph>();
        EXPECT_TRUE(capture.messages.empty()) << "loading showed: " << capture.messages.front().text.toStdString();
        capture.clear();
        EXPECT_GT(g->CitiesOnFile->count(), 0);
        const QStringList refused = PickEach(g->CitiesOnFile);
        EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ShippedLists, EveryTimeZoneIsAccepted)
{
    core::State().ZoneTargetForm = 0;
    TimeZone* tz = platform::Form<TimeZone>();
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_GT(tz->lstTimeZones->count(), 40);
    // A zone comes with a place on its own side of Greenwich: east of it
    // for the zones ahead of Greenwich time.
    const QStringList refused = PickEach(tz->lstTimeZones, [](const QString&) {
        const double zone = core::BoxValue(inputs::Text(D, QStringLiteral("txtTZ")));
        Select(D, zone < 0 ? QStringLiteral("optEast") : QStringLiteral("optWest"));
    });
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShippedLists, EveryRecordOfTheShippedNamesFileIsAccepted)
{
    core::Config().NamesFilePath = folder->file(QStringLiteral("NAMES.FIL"));
    platform::Unload(QStringLiteral("Names"));
    Names* n = platform::Form<Names>();
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_GT(n->NamesOnFile->count(), 1);
    const QStringList refused = PickEach(n->NamesOnFile);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
}

// The checks themselves refuse what the lists used to hold, so the test
// above would have seen it.
TEST_F(ShippedLists, TheChecksRefuseTheEntriesTheListsNoLongerHold)
{
    const QByteArray kDropped = "Apia,Samoa (western),171W44,13S50,-13\r\n"
                                "Kiritimati,Kiribati,157W20,01N52,-14\r\n"
                                "Chatham,New Zealand,176W33,43S57,-12.75\r\n";
    core::Config().CityFilePath = folder->write(QStringLiteral("OLD.LL"), kDropped);
    Geograph* g = platform::Form<Geograph>();
    const QStringList refused = PickEach(g->CitiesOnFile);
    EXPECT_EQ(refused.size(), 3) << refused.join(QLatin1Char('\n')).toStdString();
}
