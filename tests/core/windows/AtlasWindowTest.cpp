// The atlas window: what it hands to the atlas at load, what Lookup reads
// back, and the "ACS Atlas" links of the input windows with the built-in
// atlas and with a scripted one.
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "core/windows/ACS_Atlas.h"
#include "core/windows/AtlasFilesEditors.h"
#include "core/windows/InputWindowControls.h"
#include "platform/AtlasStandIn.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace core;
using testing_support::InputControls;

namespace {

// An atlas whose answers the test sets; it records what it was handed.
struct AtlasScript {
    // The last value given for each property number; a repeated call overwrites it, while order
    // keeps every call in sequence.
    QMap<int, QVariant> handed;
    QList<int> order;
    // Values returned by property number. A number the test leaves out is answered with 0.
    QMap<int, QVariant> answers;
    bool chosen = true;
};

// The control and the test share one AtlasScript. The test can therefore change answers while the
// window is open, and can still read what was handed over after the window and its control are
// gone.
class ScriptedAtlas : public platform::AtlasControl {
public:
    // The widget is a child of parent, which deletes it; widget_ is only a plain pointer to it.
    ScriptedAtlas(QWidget* parent, std::shared_ptr<AtlasScript> s) : widget_(new QWidget(parent)), s_(std::move(s)) {}
    QWidget* Widget() override { return widget_; }
    void SetProperty(int n, const QVariant& v) override
    {
        s_->handed[n] = v;
        s_->order << n;
    }
    // The hour is answered from what was handed in, trimmed and turned into a number, so " 15"
    // gives 15 and text that is no number gives 0. All other properties come from answers.
    QVariant Property(int n) const override
    {
        if (n == platform::AtlasProperty::Hour)
            return s_->handed.value(n).toString().trimmed().toInt();
        return s_->answers.value(n, 0);
    }
    bool PlaceChosen() const override { return s_->chosen; }

private:
    QWidget* widget_;
    std::shared_ptr<AtlasScript> s_;
};

class AtlasWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::RegisterInputWindowsForAtlasTests();
        RegisterAtlasSelectorAndEditors();
        State().AcsAtlasPresent = 1;
        // Never let a modal wait hang the tests.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { platform::Unload(QStringLiteral("ACS_Atlas")); });
        // After ten seconds the window is unloaded, which ends the wait; the test then goes on to
        // its own checks instead of blocking the run.
        guard.start(10000);
    }
    void TearDown() override
    {
        // Stopped before the windows go, so that the timer cannot fire during the clean-up.
        guard.stop();
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnregisterAtlasSelectorAndEditorServices();
    }
    // Affects only atlas windows loaded after this call. A window that is already loaded keeps its
    // control, which is why tests that call this in a loop unload ACS_Atlas first.
    std::shared_ptr<AtlasScript> useScriptedAtlas()
    {
        auto s = std::make_shared<AtlasScript>();
        scoped.reset();   // the old factory goes before the new one is installed
        // Assignment alone would construct the new factory first and destroy the old one
        // afterwards, so the old destructor would have run last. The reset above prevents that.
        scoped = std::make_unique<platform::ScopedAtlasControlFactory>(
            [s](QWidget* parent) { return std::make_unique<ScriptedAtlas>(parent, s); });
        return s;
    }
    // Runs step inside the atlas window's modal wait.
    static void WhileShown(std::function<void(ACS_Atlas*)> step)
    {
        // The zero timer fires only when an event loop runs, which happens inside the modal wait.
        // It must therefore be queued before the call that opens the window. The step is copied,
        // but anything it captures by reference has to live until that call returns. A failed
        // ASSERT leaves only the lambda, and the guard timer then ends the wait.
        QTimer::singleShot(0, [step] {
            auto* w = qobject_cast<ACS_Atlas*>(platform::LoadedWindow(QStringLiteral("ACS_Atlas")));
            ASSERT_NE(w, nullptr);
            step(w);
        });
    }

    testing_support::TempProgramFolder folder;
    platform::MessageCapture capture;
    // Stays installed through TearDown, so the windows are unloaded before the factory is taken
    // away.
    std::unique_ptr<platform::ScopedAtlasControlFactory> scoped;
    QTimer guard;
};

// Fills the natal window with a moment on the twelve-hour clock; the minute is fixed at 15. It
// must run before the atlas window loads, because the moment is handed over at load.
void SetNatalMoment(const QString& month, const QString& day, const QString& year, const QString& hour, bool pm)
{
    auto w = InputControls(QStringLiteral("InputD"));
    w->edit("txtMonth")->setText(month);
    w->edit("txtDay")->setText(day);
    w->edit("txtYear")->setText(year);
    w->edit("txtBirthHour")->setText(hour);
    w->edit("txtBirthMinute")->setText(QStringLiteral("15"));
    (pm ? w->pm : w->am)->setChecked(true);
}

} // namespace

TEST_F(AtlasWindow, LoadHandsOverDataPathAndTheMomentOnTheTwentyFourHourClock)
{
    // Twelve is the edge case of the conversion: 12 PM stays 12 and 12 AM becomes 0, while 3 PM
    // becomes 15 and 3 AM stays 3.
    struct Case {
        const char* hour;
        bool pm;
        int handed;
    } cases[] = {{"3", true, 15}, {"12", true, 12}, {"12", false, 0}, {"3", false, 3}};
    for (const Case& c : cases) {
        auto s = useScriptedAtlas();
        SetNatalMoment("7", "4", "1976", QString::fromLatin1(c.hour), c.pm);
        State().AtlasTargetForm = 1;
        // Without this the second case would get the window of the first, still tied to the old
        // script, and no new load would take place.
        platform::Unload(QStringLiteral("ACS_Atlas"));
        auto* w = platform::Form<ACS_Atlas>();
        EXPECT_EQ(s->handed.value(18).toInt(), c.handed) << c.hour << (c.pm ? " PM" : " AM");
        ASSERT_FALSE(s->order.isEmpty());
        // Property 22 has to be set before the data path and the moment, so the sequence is
        // checked as well as the values.
        EXPECT_EQ(s->order.first(), 22);
        EXPECT_EQ(s->handed.value(22).toInt(), 1);
        EXPECT_EQ(s->handed.value(12).toString(), folder.file("atlas"));
        EXPECT_EQ(w->AtlasDataPath, folder.file("atlas"));
        // Properties 15 to 19 are month, day, year, hour and minute. Only the hour is converted;
        // the others arrive as the text of their fields.
        EXPECT_EQ(s->handed.value(15).toString(), "7");
        EXPECT_EQ(s->handed.value(16).toString(), "4");
        EXPECT_EQ(s->handed.value(17).toString(), "1976");
        EXPECT_EQ(s->handed.value(19).toString(), "15");
    }

    // The diurnal window's moment when it asked.
    auto s = useScriptedAtlas();
    auto d = InputControls(QStringLiteral("InputD1"));
    d->edit("txtDiurnalMonth")->setText("12");
    d->edit("txtDiurnalHour")->setText("9");
    d->pm->setChecked(true);
    // 1 takes the moment from InputD and 2 from InputD1. The natal window still holds 3 AM in
    // July, so month 12 and hour 21 can only have come from the diurnal window.
    State().AtlasTargetForm = 2;
    platform::Unload(QStringLiteral("ACS_Atlas"));
    platform::Form<ACS_Atlas>();
    EXPECT_EQ(s->handed.value(15).toString(), "12");
    EXPECT_EQ(s->handed.value(18).toInt(), 21);
}

TEST_F(AtlasWindow, LookupReadsThePlaceAndTheZone)
{
    // Property 4 counts 900 to the hour, so 4500 is 5 hours. Clock codes 1 and 2 take one hour off
    // and code 3 takes two, giving 4, 4 and 3. Code 7 leaves the 5 hours alone but reports that
    // LMT is used.
    struct Case {
        int clockCode;
        float zone;
        bool lmtMessage;
    } cases[] = {{0, 5, false}, {1, 4, false}, {2, 4, false}, {3, 3, false}, {7, 5, true}};
    for (const Case& c : cases) {
        auto s = useScriptedAtlas();
        // Latitude and longitude are in seconds of arc, north and west positive. 73 degrees 59
        // minutes 45 seconds rounds up to 60 minutes, which must carry into the degrees and give
        // 74W0 rather than 73W60. The 999 in property 21 is the highest value tested that still
        // counts as a single city.
        s->answers = {{1, 40 * 3600 + 43 * 60}, {2, 73 * 3600 + 59 * 60 + 45}, {3, c.clockCode}, {4, 4500}, {21, 999}};
        capture.clear();
        // Cleared in each round, so that the 1 checked below comes from this lookup and not from
        // the previous case.
        State().AtlasResultOk = 0;
        platform::Unload(QStringLiteral("ACS_Atlas"));
        platform::Form<ACS_Atlas>()->cmdLookup_Click();
        EXPECT_EQ(State().AtlasLongitudeText, "74W0");
        EXPECT_EQ(State().AtlasLatitudeText, "40N43");
        EXPECT_FLOAT_EQ(State().AtlasZone, c.zone) << c.clockCode;
        EXPECT_EQ(State().AtlasAnswer, 6);
        EXPECT_EQ(State().AtlasResultOk, 1);
        EXPECT_FALSE(platform::IsLoaded(QStringLiteral("ACS_Atlas")));   // a single city closes the window
        if (c.lmtMessage) {
            ASSERT_EQ(capture.messages.size(), 1u);
            EXPECT_EQ(capture.messages[0].text, "LMT is used");
            EXPECT_EQ(capture.messages[0].title, "LMT used");
            EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(capture.messages.empty()) << c.clockCode;
        }
    }
}

TEST_F(AtlasWindow, DuplicateCityKeepsTheWindowOpenUnderItsCaption)
{
    auto s = useScriptedAtlas();
    // 1000 in property 21 already marks a duplicate, while 999 in the test before does not.
    // Property 3 is left out and so reads as 0, which means no clock change.
    s->answers = {{1, 3600}, {2, 7200}, {4, 4500}, {21, 1000}};
    auto* w = platform::Form<ACS_Atlas>();
    EXPECT_EQ(w->windowTitle(), "ACS Atlas");
    w->cmdLookup_Click();
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("ACS_Atlas")));
    EXPECT_EQ(w->windowTitle(), "THIS IS A DUPLICATE CITY");
    // The control in the open window reads the same script, so the second lookup sees a single
    // city, restores the caption and closes the window.
    s->answers[21] = 0;
    w->cmdLookup_Click();
    // The title is read through w after the lookup has unloaded the window, so the window object
    // has to outlive its unloading.
    EXPECT_EQ(w->windowTitle(), "ACS Atlas");
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("ACS_Atlas")));
}

TEST_F(AtlasWindow, ClosingWithoutLookupLeavesTheInputWindowAsItWas)
{
    useScriptedAtlas();
    // The answer of an earlier lookup is still in the shared variables.
    State().AtlasLongitudeText = QStringLiteral("2E20");
    // Together with the longitude, zone and flags around it this looks like an accepted lookup. If
    // the link did not clear the result before opening the window, closing it would copy 2E20 and
    // zone -1 into the input fields.
    State().AtlasLatitudeText = QStringLiteral("48N52");
    State().AtlasZone = -1;
    State().AtlasResultOk = 1;
    State().AtlasAnswer = 6;
    auto in = InputControls(QStringLiteral("InputD"));
    in->zone->setText("5");
    in->edit("txtLongDeg")->setText("74");

    // Closes the window without a lookup, as a user who changes his mind would.
    WhileShown([](ACS_Atlas* w) { w->close(); });
    platform::CallService(QStringLiteral("InputD.Label2_Click"));

    EXPECT_EQ(in->zone->text(), "5");
    EXPECT_EQ(in->edit("txtLongDeg")->text(), "74");
    EXPECT_TRUE(in->west->isChecked());
}

TEST_F(AtlasWindow, ClosingAfterADuplicateLookupUsesThatLookup)
{
    auto s = useScriptedAtlas();
    // Negative latitude is south and negative longitude is east, so this is 33S52 and 151E12. The
    // zone is -9000 / 900 = -10, and 1001 marks a duplicate city.
    s->answers = {{1, -(33 * 3600 + 52 * 60)}, {2, -(151 * 3600 + 12 * 60)}, {3, 0}, {4, -9000}, {21, 1001}};
    auto in = InputControls(QStringLiteral("InputD1"));

    WhileShown([](ACS_Atlas* w) {
        // The lookup stores its answer although the window stays open. Closing the window
        // afterwards ends the wait, and the link then copies that stored answer into the input
        // window.
        w->cmdLookup->click();
        EXPECT_TRUE(platform::IsLoaded(QStringLiteral("ACS_Atlas")));
        w->close();
    });
    platform::CallService(QStringLiteral("InputD1.Label2_Click"));

    EXPECT_EQ(in->zone->text(), "-10");
    EXPECT_EQ(in->edit("txtDiurnalLongDeg")->text(), "151");
    EXPECT_EQ(in->edit("txtDiurnalLongMin")->text(), "12");
    EXPECT_TRUE(in->east->isChecked());
    EXPECT_EQ(in->edit("txtDiurnalLatDeg")->text(), "33");
    EXPECT_EQ(in->edit("txtDiurnalLatMin")->text(), "52");
    EXPECT_TRUE(in->south->isChecked());
}

namespace {

// Types a place into the built-in atlas, takes the first match and looks it up.
void ChooseAndLookUp(ACS_Atlas* w, const QString& place)
{
    // Present only while no scripted factory is installed. No row is selected here because typing
    // already selects the first match. A failed ASSERT leaves only this helper, and the caller's
    // step goes on.
    auto* atlas = w->findChild<platform::StandInAtlas*>();
    ASSERT_NE(atlas, nullptr);
    QTest::keyClicks(atlas->searchBox(), place);
    ASSERT_GT(atlas->placeList()->count(), 0) << place.toStdString();
    QTest::mouseClick(w->cmdLookup, Qt::LeftButton);
}

} // namespace

TEST_F(AtlasWindow, BuiltInAtlasAnswersForTheChartsDate)
{
    // The two New York rows differ only in the month, so the change from 4 to 5 must come from the
    // chart's date. Madrid has a western longitude with a zone of -1, so the sign of the zone
    // cannot be derived from the side.
    struct Case {
        const char* place;
        const char* month;
        const char* zone;
        const char* longDeg;
        const char* longMin;
        bool west;
        const char* latDeg;
        const char* latMin;
    } cases[] = {
        {"New York", "7", "4", "74", "0", true, "40", "43"},   // daylight time on 4 July 1976
        {"New York", "1", "5", "74", "0", true, "40", "43"},
        {"Madrid", "1", "-1", "3", "42", true, "40", "25"},    // west of Greenwich, zone east
    };
    for (const Case& c : cases) {
        SetNatalMoment(QString::fromLatin1(c.month), "4", "1976", "3", true);
        auto in = InputControls(QStringLiteral("InputD"));
        in->zone->setText("1");
        in->east->setChecked(true);   // so that selecting West runs the zone-sign rule
        // Written again after East is chosen, so that the window starts from -1 whatever that
        // choice did to the text.
        in->zone->setText("-1");
        const QString place = QString::fromLatin1(c.place);
        WhileShown([place](ACS_Atlas* w) {
            ChooseAndLookUp(w, place);
            // A place that shares its name keeps the window open under its
            // caption; closing it takes that lookup, as a user does.
            if (platform::IsLoaded(QStringLiteral("ACS_Atlas")))
                w->close();
        });
        platform::CallService(QStringLiteral("InputD.Label2_Click"));

        EXPECT_EQ(in->zone->text(), c.zone) << c.place << " month " << c.month;
        EXPECT_EQ(in->edit("txtLongDeg")->text(), c.longDeg) << c.place;
        EXPECT_EQ(in->edit("txtLongMin")->text(), c.longMin) << c.place;
        EXPECT_EQ(in->west->isChecked(), c.west) << c.place;
        EXPECT_EQ(in->edit("txtLatDeg")->text(), c.latDeg) << c.place;
        EXPECT_EQ(in->edit("txtLatMin")->text(), c.latMin) << c.place;
        EXPECT_TRUE(in->north->isChecked());
    }
    // No case may fall back to mean time, which would have brought up the LMT message.
    EXPECT_TRUE(capture.messages.empty());
}

// Each line of PLACES.TXT holds name, region, latitude, longitude and time zone name, separated by
// tabs, with the coordinates in seconds of arc. The file has to be written before the atlas window
// loads. The Lisbon line shows that a place with another name is not counted as a match.
TEST_F(AtlasWindow, BuiltInAtlasMarksPlacesSharingAName)
{
    // Two places of the user's own that share a name no town of the
    // library has.
    folder.write(QStringLiteral("atlas/PLACES.TXT"),
                 "# two places of one name\n"
                 "Kestrel Hollow\tUS Illinois\t143640\t322020\tAmerica/Chicago\n"
                 "Kestrel Hollow\tUS Massachusetts\t151020\t261540\tAmerica/New_York\n"
                 "Lisbon\tPT\t139800\t32940\tEurope/Lisbon\n");
    SetNatalMoment("1", "4", "1976", "3", true);
    QString captionAfterLookup;
    WhileShown([&captionAfterLookup](ACS_Atlas* w) {
        auto* atlas = w->findChild<platform::StandInAtlas*>();
        QTest::keyClicks(atlas->searchBox(), "kestrel");
        ASSERT_EQ(atlas->placeList()->count(), 2);
        // Row 1 is the Massachusetts place: 261540 seconds are 72 degrees 39 minutes, and New York
        // time in January gives zone 5. Row 0 would have given 89 degrees and zone 6, so the
        // result shows which row was used.
        atlas->placeList()->setCurrentRow(1);
        w->cmdLookup->click();
        // Taken before the window closes, and checked after the service call has returned.
        captionAfterLookup = w->windowTitle();
        w->close();
    });
    platform::CallService(QStringLiteral("InputD.Label2_Click"));
    EXPECT_EQ(captionAfterLookup, "THIS IS A DUPLICATE CITY");
    auto in = InputControls(QStringLiteral("InputD"));
    EXPECT_EQ(in->zone->text(), "5");
    EXPECT_EQ(in->edit("txtLongDeg")->text(), "72");
    EXPECT_EQ(in->edit("txtLongMin")->text(), "39");
}

// With no place chosen the lookup must stop before it touches the result: one message,
// AtlasResultOk still 0 and the window still open for a choice.
TEST_F(AtlasWindow, LookupWithoutAChosenPlaceAsksForOne)
{
    auto s = useScriptedAtlas();
    s->chosen = false;
    State().AtlasResultOk = 0;
    auto* w = platform::Form<ACS_Atlas>();
    w->cmdLookup_Click();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(State().AtlasResultOk, 0);
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("ACS_Atlas")));
}

TEST_F(AtlasWindow, OpensBelowTheNatalWindowAtItsLeftEdge)
{
    useScriptedAtlas();
    auto in = InputControls(QStringLiteral("InputD"));
    in->setGeometry(40, 30, 233, 453);
    const QRect f = in->frameGeometry();
    auto* w = platform::Form<ACS_Atlas>();
    // QRect::bottom() is top + height - 1, so the sum is used to get the first row below the
    // frame. Without a window frame, 30 + 453 puts the atlas window at 40, 483.
    EXPECT_EQ(w->pos(), QPoint(f.left(), f.top() + f.height()));
}

TEST_F(AtlasWindow, WithoutAPlaceTableTheLibrarysPlacesAreStillFound)
{
    // A missing PLACES.TXT is no error: the user has no places of his own.
    QFile::remove(folder.file("atlas/PLACES.TXT"));
    auto* w = platform::Form<ACS_Atlas>();
    auto* atlas = w->findChild<platform::StandInAtlas*>();
    ASSERT_NE(atlas, nullptr);
    // Nothing typed yet: one row that asks for letters, which cannot be
    // looked up.
    ASSERT_EQ(atlas->placeList()->count(), 1);
    EXPECT_EQ(atlas->placeList()->item(0)->text(), "Type at least two letters of the place's name.");
    // Even when the hint row is made current, the lookup must treat it as no place and show its
    // message.
    atlas->placeList()->setCurrentRow(0);
    w->cmdLookup_Click();
    EXPECT_EQ(capture.messages.size(), 1u);   // nothing to look up
    EXPECT_NE(State().AtlasResultOk, 1);
    atlas->searchBox()->setText("Bochum");
    ASSERT_GE(atlas->placeList()->count(), 1);
    EXPECT_EQ(atlas->placeList()->item(0)->text(), "Bochum, North Rhine-Westphalia, Germany");
    // True without a row being selected by the test, because a search that finds something selects
    // its first match.
    EXPECT_TRUE(atlas->PlaceChosen());
}

TEST_F(AtlasWindow, TheInputWindowsAtlasLinksRunTheLookup)
{
    auto s = useScriptedAtlas();
    // The longitude of 7 seconds is still positive and therefore west, though it rounds to 0
    // degrees 0 minutes. Zone 0 with clock code 1 gives 0 - 1 = -1.
    s->answers = {{1, 51 * 3600 + 30 * 60}, {2, 7}, {3, 1}, {4, 0}, {21, 0}};
    for (const char* name : {"InputD", "InputD1"}) {
        QWidget* window = platform::Window(QString::fromLatin1(name));
        window->show();
        auto* link = window->findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_NE(link, nullptr);
        // A disabled label would swallow the click and no window would open, so this is checked
        // before clicking.
        ASSERT_TRUE(link->isEnabled()) << name;
        // Queued before the click, because the click does not return until the atlas window has
        // closed. Property 21 is 0, a single city, so the lookup closes the window by itself.
        WhileShown([](ACS_Atlas* w) { w->cmdLookup->click(); });
        QTest::mouseClick(link, Qt::LeftButton);
        const auto in = InputControls(QString::fromLatin1(name));
        EXPECT_EQ(in->zone->text(), "-1") << name;   // one daylight hour at Greenwich
        EXPECT_TRUE(in->west->isChecked());
        // The link itself records which window asked; the test never sets this value.
        EXPECT_EQ(State().AtlasTargetForm, QString::fromLatin1(name) == "InputD" ? 1 : 2);
    }
}

// Uses the atlas control by itself, without the atlas window or its services, so only the search
// and the selection are tested.
TEST(BuiltInAtlasSearch, FindsPlacesByTheStartOfTheirNameOrOfAWord)
{
    testing_support::TempProgramFolder folder;
    platform::StandInAtlas atlas;
    atlas.SetProperty(platform::AtlasProperty::DataPath, folder.file("atlas"));
    EXPECT_FALSE(atlas.PlaceChosen());
    QTest::keyClicks(atlas.searchBox(), "y");   // one letter: asks for more
    ASSERT_EQ(atlas.placeList()->count(), 1);
    EXPECT_FALSE(atlas.PlaceChosen());
    // Adds to the "y" already in the box, making "york". "New York" matches through the start of
    // its second word and therefore ranks after the names that begin with York.
    QTest::keyClicks(atlas.searchBox(), "ork");
    QStringList rows;
    for (int i = 0; i < atlas.placeList()->count(); ++i)
        rows << atlas.placeList()->item(i)->text();
    EXPECT_TRUE(rows.first().startsWith("York, ")) << rows.first().toStdString();   // names that begin with it first
    EXPECT_TRUE(rows.contains("New York, New York, United States of America"));
    EXPECT_TRUE(atlas.PlaceChosen());
    // Capitals and an unfinished second word must still match.
    atlas.searchBox()->setText("LOS AN");
    ASSERT_GE(atlas.placeList()->count(), 1);
    EXPECT_EQ(atlas.placeList()->item(0)->text(), "Los Angeles, California, United States of America");
    // Longitude is in seconds of arc with west positive, so whole division by 3600 leaves the
    // degrees.
    EXPECT_EQ(atlas.Property(platform::AtlasProperty::Longitude).toLongLong() / 3600, 118);
    // A failed search also shows one row, so the row count alone does not tell whether a place was
    // found; PlaceChosen does.
    atlas.searchBox()->setText("zzzz");
    ASSERT_EQ(atlas.placeList()->count(), 1);
    EXPECT_EQ(atlas.placeList()->item(0)->text(), "No place matches \"zzzz\".");
    EXPECT_FALSE(atlas.PlaceChosen());
}

namespace {

// Returns the rows in the order shown, including a hint or "No place matches" row when that is all
// the list holds.
QStringList Rows(const platform::StandInAtlas* atlas)
{
    QStringList rows;
    for (int i = 0; i < atlas->placeList()->count(); ++i)
        rows << atlas->placeList()->item(i)->text();
    return rows;
}

// Types text into the atlas window's search box and chooses the row.
void Choose(ACS_Atlas* w, const QString& text, const QString& row)
{
    auto* atlas = w->findChild<platform::StandInAtlas*>();
    ASSERT_NE(atlas, nullptr);
    // The keys are added to whatever the box already holds, so it must be empty when this helper
    // is called.
    QTest::keyClicks(atlas->searchBox(), text);
    // The row must match its full text. indexOf gives -1 when it is missing, and the message then
    // prints the whole list.
    const int at = static_cast<int>(Rows(atlas).indexOf(row));
    ASSERT_GE(at, 0) << row.toStdString() << " in " << Rows(atlas).join(" | ").toStdString();
    atlas->placeList()->setCurrentRow(at);
}

} // namespace

TEST_F(AtlasWindow, SpringfieldIllinoisThroughTheNatalWindowsAtlasLink)
{
    struct Case {
        const char* month;
        const char* zone;   // central daylight time in July, standard time in January
    } cases[] = {{"7", "5"}, {"1", "6"}};
    for (const Case& c : cases) {
        SetNatalMoment(QString::fromLatin1(c.month), "4", "1976", "3", true);
        QStringList listed;
        QString caption;
        WhileShown([&](ACS_Atlas* w) {
            Choose(w, "Springfield", "Springfield, Illinois, United States of America");
            // Read before the lookup, while the window and its list are certain to exist.
            listed = Rows(w->findChild<platform::StandInAtlas*>());
            // The picture is taken in the July round only, with the chosen row visible. Nothing
            // checks whether it was saved.
            if (QString(c.month) == "7") {
                const QString pictures = testing_support::TestOutputDir();
                w->grab().save(pictures + "/atlas_springfield.png");
            }
            w->cmdLookup->click();
            caption = w->windowTitle();
            w->close();   // a duplicate name keeps the window open for another choice
        });
        auto* link = platform::Window(QStringLiteral("InputD"))->findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);

        // The three large Springfields, each with its state, most populous first.
        const QStringList wanted = {"Springfield, Missouri, United States of America",
                                    "Springfield, Massachusetts, United States of America",
                                    "Springfield, Illinois, United States of America"};
        // Only the first three rows are compared, so smaller places called Springfield may follow
        // them.
        EXPECT_EQ(listed.mid(0, 3), wanted);
        EXPECT_EQ(caption, "THIS IS A DUPLICATE CITY");
        auto in = InputControls(QStringLiteral("InputD"));
        EXPECT_EQ(in->edit("txtLongDeg")->text(), "89") << c.month;
        EXPECT_EQ(in->edit("txtLongMin")->text(), "39");
        EXPECT_TRUE(in->west->isChecked());
        EXPECT_EQ(in->edit("txtLatDeg")->text(), "39");
        EXPECT_EQ(in->edit("txtLatMin")->text(), "48");
        EXPECT_TRUE(in->north->isChecked());
        EXPECT_EQ(in->zone->text(), c.zone) << "month " << c.month;
    }
    EXPECT_TRUE(capture.messages.empty()) << capture.texts().join('|').toStdString();
}

TEST_F(AtlasWindow, TromsoWithoutItsAccentFindsTromsoeOnDaylightTime)
{
    SetNatalMoment("6", "10", "1990", "1", true);
    QStringList listed;
    WhileShown([&](ACS_Atlas* w) {
        // The letter ø does not decompose in Unicode into an o and an accent, so removing
        // combining marks alone would not make this search match.
        Choose(w, "Tromso", "Tromsø, Troms og Finnmark, Norway");
        listed = Rows(w->findChild<platform::StandInAtlas*>());
        // No close is needed here: the name is unique, so the lookup closes the window.
        w->cmdLookup->click();
    });
    platform::CallService(QStringLiteral("InputD.Label2_Click"));
    EXPECT_EQ(listed, QStringList({"Tromsø, Troms og Finnmark, Norway"}));
    auto in = InputControls(QStringLiteral("InputD"));
    EXPECT_EQ(in->zone->text(), "-2");   // central European summer time
    EXPECT_EQ(in->edit("txtLongDeg")->text(), "18");
    EXPECT_EQ(in->edit("txtLongMin")->text(), "57");
    EXPECT_TRUE(in->east->isChecked());
    EXPECT_EQ(in->edit("txtLatDeg")->text(), "69");
    EXPECT_EQ(in->edit("txtLatMin")->text(), "39");
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(AtlasWindow, TheUsersOwnPlacesAreFoundAndListedFirst)
{
    // The second line has no tabs and Far Reach has a latitude that is no number; both must be
    // skipped without a message and without losing the lines after them. Little Quarry lies at
    // 158400 / 3600 = 44 degrees north and 259200 / 3600 = 72 degrees west.
    folder.write(QStringLiteral("atlas/PLACES.TXT"),
                 "# my places\n"
                 "Springfield\tOur farm, Illinois\t143000\t322000\tAmerica/Chicago\n"
                 "Malformed line without fields\n"
                 "Far Reach\tNowhere\tnot a number\t1\tEurope/Oslo\n"
                 "Little Quarry\tVermont\t158400\t259200\tAmerica/New_York\n"
                 "Olympus Base\tMars\t0\t324000\tMars/Olympus\n");
    SetNatalMoment("7", "4", "1976", "3", true);
    QStringList springfields, quarry, malformed;
    WhileShown([&](ACS_Atlas* w) {
        auto* atlas = w->findChild<platform::StandInAtlas*>();
        QTest::keyClicks(atlas->searchBox(), "springf");
        springfields = Rows(atlas);
        atlas->searchBox()->setText("far reach");
        malformed = Rows(atlas);
        // Choose types onto the existing text, so "far reach" has to go first.
        atlas->searchBox()->clear();
        Choose(w, "little q", "Little Quarry, Vermont");
        quarry = Rows(atlas);
        w->cmdLookup->click();
    });
    platform::CallService(QStringLiteral("InputD.Label2_Click"));
    ASSERT_GT(springfields.size(), 3);
    // The user's Springfield comes before the Missouri one, which leads the library's own list.
    EXPECT_EQ(springfields[0], "Springfield, Our farm, Illinois");
    EXPECT_EQ(springfields[1], "Springfield, Missouri, United States of America");
    EXPECT_EQ(malformed, QStringList({"No place matches \"far reach\"."}));
    EXPECT_EQ(quarry, QStringList({"Little Quarry, Vermont"}));
    auto in = InputControls(QStringLiteral("InputD"));
    EXPECT_EQ(in->edit("txtLongDeg")->text(), "72");
    EXPECT_EQ(in->edit("txtLatDeg")->text(), "44");
    EXPECT_EQ(in->zone->text(), "4");   // eastern daylight time

    // A zone name the system does not know: the longitude's mean time
    // (90 degrees west, 6 hours), and the lookup says LMT is used.
    capture.clear();
    WhileShown([&](ACS_Atlas* w) {
        Choose(w, "olympus", "Olympus Base, Mars");
        w->cmdLookup->click();
    });
    platform::CallService(QStringLiteral("InputD.Label2_Click"));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "LMT is used");
    // 324000 / 3600 = 90 degrees, and at 15 degrees to the hour that is 6. The date is still in
    // July, but mean time has no daylight hour to take off.
    EXPECT_EQ(in->zone->text(), "6");
    EXPECT_EQ(in->edit("txtLongDeg")->text(), "90");
}
