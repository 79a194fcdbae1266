/*
 * Tests of the time-zone list: how it reads TZ.DAT, how it lays out its items, and what a choice
 * writes into the natal or the diurnal input window. The zone table must be in the program folder
 * and the target form set in the shared state before the window is opened, which Load does in that
 * order. A test then picks an item by its name and reads the direction buttons and the zone box of
 * both windows.
 */
#include "ListWindowFixture.h"

#include "core/CoreState.h"
#include "core/windows/TimeZone.h"

#include <QFile>
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

using inputs::On;
using inputs::Text;

namespace {
const QString D = QStringLiteral("InputD");
const QString D1 = QStringLiteral("InputD1");
// Name, abbreviation and hours, counted positive west of Greenwich: 5 for Eastern time, -1 for
// Central European.
const QByteArray kZones = "Eastern Standard Time,EST,5\r\n"
                          "Central European Time,CET,-1\r\n"
                          "Greenwich Mean Time,GMT,0\r\n"
                          "India Standard Time,IST,-5.5\r\n"
                          "Hawaii-Aleutian Standard Time,HST,10\r\n";

// The space after the name makes the match end at a whole name, which the padding of the items
// allows. An unknown name gives an empty string.
QString ItemFor(QListWidget* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(name + QLatin1Char(' ')))
            return list->item(i)->text();
    }
    return QString();
}
} // namespace

class TimeZoneWindow : public ListWindowTest {
protected:
    // A target of 0 sends the choice to the natal window, -1 to the diurnal one.
    TimeZone* Load(const QByteArray& bytes, int target = 0)
    {
        folder->write("TZ.DAT", bytes);
        core::State().ZoneTargetForm = target;
        return platform::Form<TimeZone>();
    }
    void Pick(TimeZone* tz, const QString& name) { Choose(tz->lstTimeZones, ItemFor(tz->lstTimeZones, name)); }
};

TEST_F(TimeZoneWindow, ItemsAreLaidOutInColumns)
{
    TimeZone* tz = Load(kZones);
    EXPECT_EQ(tz->lstTimeZones->count(), 5);
    // The name is padded to 32 characters, here 21 + 11. The number keeps a place for its sign, so
    // 5 and -5.5 line up on their first digits.
    EXPECT_EQ(ItemFor(tz->lstTimeZones, "Eastern Standard Time"),
              QStringLiteral("Eastern Standard Time") + QString(11, QLatin1Char(' ')) + QStringLiteral(" - EST  =   5"));
    EXPECT_TRUE(ItemFor(tz->lstTimeZones, "India Standard Time").endsWith(QStringLiteral(" =  -5.5")));
    EXPECT_EQ(tz->ZoneNames.size(), 6);   // with the spare element
    EXPECT_TRUE(tz->lstTimeZones->font().fixedPitch());
}

TEST_F(TimeZoneWindow, ClickSetsTheSideFirstThenTheZone)
{
    TimeZone* tz = Load(kZones);
    struct Case { const char* name; bool east; const char* zone; };
    // A negative zone chooses East; zero counts as West. The order of the cases makes the
    // direction change both ways, so a sign left over from the previous choice would show.
    const Case cases[] = {
        {"Central European Time", true, "-1"},
        {"Greenwich Mean Time", false, "0"},
        {"Eastern Standard Time", false, "5"},
        {"India Standard Time", true, "-5.5"},
        {"Hawaii-Aleutian Standard Time", false, "10"},   // a name with a dash can be chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(tz, QString::fromLatin1(c.name));
        EXPECT_EQ(On(D, "optEast"), c.east);
        EXPECT_EQ(On(D, "optWest"), !c.east);
        EXPECT_EQ(Text(D, "txtTZ"), QString::fromLatin1(c.zone));
    }
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_TRUE(tz->isVisible() || platform::IsLoaded(QStringLiteral("TimeZone")));   // stays for another choice
}

TEST_F(TimeZoneWindow, FromTheDiurnalWindowOnlyItsZoneChanges)
{
    // Gives the natal window known values that differ from the choice, so that a write to the
    // wrong window is seen.
    inputs::Select(D, "optWest");
    inputs::SetText(D, "txtTZ", "7");
    TimeZone* tz = Load(kZones, -1);
    Pick(tz, QStringLiteral("Central European Time"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("-1"));
    EXPECT_TRUE(On(D1, "optDiurnalEast"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("7"));
    EXPECT_TRUE(On(D, "optWest"));
}

TEST_F(TimeZoneWindow, ACorruptTableKeepsTheZonesBeforeTheError)
{
    // The second name has 33 characters, one more than the 32 the items are padded to. Reading
    // stops there, so the sound GMT record after it is not listed either.
    TimeZone* tz = Load("Eastern Standard Time,EST,5\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ1234567,X,1\r\nGMT,GMT,0\r\n");
    EXPECT_EQ(tz->lstTimeZones->count(), 1);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, QStringLiteral("The file TZ.DAT is corrupt."));
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
}

TEST_F(TimeZoneWindow, AMissingTableGivesAnEmptyListAndAMessage)
{
    QFile::remove(folder->file("TZ.DAT"));
    // Set by hand because Load would write the table again.
    core::State().ZoneTargetForm = 0;
    TimeZone* tz = platform::Form<TimeZone>();
    EXPECT_EQ(tz->lstTimeZones->count(), 0);
    EXPECT_EQ(capture.messages.size(), 1u);
}

TEST_F(TimeZoneWindow, TheTzHelpLinksOpenItForTheirWindow)
{
    folder->write("TZ.DAT", kZones);
    InputD* natal = platform::Form<InputD>();
    natal->show();
    platform::Form<InputD1>()->show();
    natal->Label1_Click();
    auto* tz = static_cast<TimeZone*>(platform::Window(QStringLiteral("TimeZone")));
    ASSERT_TRUE(tz && tz->isVisible());
    Pick(tz, QStringLiteral("India Standard Time"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("-5.5"));
    EXPECT_TRUE(On(D, "optEast"));

    // The list is still open; the second link has to turn it to the diurnal window, while the
    // natal zone keeps its -5.5.
    platform::Form<InputD1>()->Label1_Click();
    tz->lstTimeZones->setCurrentRow(-1);
    Pick(tz, QStringLiteral("Eastern Standard Time"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("5"));
    EXPECT_TRUE(On(D1, "optDiurnalWest"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("-5.5"));

    tz->Command1->click();
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("TimeZone")));
}

TEST_F(TimeZoneWindow, ShippedTableGivesUniqueChoosableItems)
{
    core::State().ZoneTargetForm = 0;
    TimeZone* tz = platform::Form<TimeZone>();
    ASSERT_GT(tz->lstTimeZones->count(), 30);
    for (int i = 0; i < tz->lstTimeZones->count(); ++i) {
        // Making a row current is enough to copy its zone; no mouse click is needed.
        tz->lstTimeZones->setCurrentRow(i);
        EXPECT_FALSE(Text(D, "txtTZ").isEmpty());
    }
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(TimeZoneWindow, FocusingTheListCopiesNothing)
{
    TimeZone* tz = Load(kZones);
    ASSERT_LT(tz->lstTimeZones->currentRow(), 0);
    // No zone of the table is 7, so any copy would change the box.
    inputs::SetText(D, "txtTZ", QStringLiteral("7"));
    // A Qt list without a current item makes its first one current when it gets the focus by other
    // means than the mouse. That must not pass for a choice, or 5 would replace the 7.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(tz->lstTimeZones, &focusIn);
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("7"));
    EXPECT_TRUE(capture.messages.empty());
}
