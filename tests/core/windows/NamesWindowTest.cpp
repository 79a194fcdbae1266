/*
 * Runs the Names window on small and large names files and checks what it lists, what a chosen row
 * copies into the input windows and which messages appear. Load writes a file, points the
 * configuration at it and creates the window anew; a test then chooses, clicks or double-clicks a
 * row and reads the input fields back. The window shares the configuration and core::State() with
 * the program, so the date order, the lock and the position flag have to be set before it is
 * created. The LongLists tests need no program window: they compare the search for the widest row
 * and the sorting with plain list widgets and font metrics.
 */
#include "ListWindowFixture.h"
#include "LongListSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/windows/Geograph.h"
#include "core/windows/InputTargets.h"
#include "pages/PageState.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QScrollBar>
#include <algorithm>

using inputs::On;
using inputs::Text;

namespace {
const QString D = QStringLiteral("InputD");
const QString D1 = QStringLiteral("InputD1");

// The two Graces differ in their e-mail, which tells whose record was copied. The signs carry the
// direction: -74.05 is 74 degrees 5 minutes East and 3.41 is West, while a latitude of -33.52 is
// South. The records are out of alphabetical order on purpose, so that row and place in the file
// differ.
const QByteArray kThree = "Grace,14 Mar 1951,10.43,P,5,-74.05,40.43,grace@example.com\r\n"
                          "Ann,12 May 1959,1.07,A,-1,3.41,-33.52,\r\n"
                          "Grace,01 Jan 2000,2.00,A,0,0.10,51.30,second@example.com\r\n";
} // namespace

class NamesWindow : public ListWindowTest {
protected:
    // The path has to be set before Form creates the window, which reads the file as it loads. A
    // pointer from an earlier Load must not be used after this call, because that window is
    // unloaded here.
    Names* Load(const QByteArray& bytes, const QString& file = QStringLiteral("NAMES.FIL"))
    {
        core::Config().NamesFilePath = folder->write(file, bytes);
        platform::Unload(QStringLiteral("Names"));   // the input windows show it when they load
        return platform::Form<Names>();
    }
    static QStringList Items(const core::LongList* list) { return long_list::Texts(list); }
};

TEST_F(NamesWindow, ListsSortedNamesAndShowsTheFileName)
{
    // The file name is given in small letters to show that the label puts it in capitals.
    Names* w = Load(kThree, QStringLiteral("mine.fil"));
    EXPECT_EQ(Items(w->NamesOnFile), (QStringList{"Ann", "Grace", "Grace"}));
    EXPECT_EQ(w->lblNamesOnFile->text(), QStringLiteral("MINE.FIL"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Names"));
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(NamesWindow, AnEmptyThirdLineEndsTheList)
{
    // The empty line counts as the end of the list, not as a fault: C behind it is left out and no
    // message appears.
    Names* w = Load("A,12 May 1959,1.00,A,0,1.00,1.00,\r\nB,12 May 1959,1.00,A,0,1.00,1.00,\r\n\r\n"
                    "C,12 May 1959,1.00,A,0,1.00,1.00,\r\n");
    EXPECT_EQ(Items(w->NamesOnFile), (QStringList{"A", "B"}));
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(NamesWindow, AShortLastRecordShowsTheErrorAndKeepsTheRecordsBefore)
{
    // The third record breaks off after its date. It is dropped with one error message, while A
    // and B, read before it, stay in the list.
    Names* w = Load("A,12 May 1959,1.00,A,0,1.00,1.00,\r\nB,12 May 1959,1.00,A,0,1.00,1.00,\r\nC,12 May 1959\r\n");
    EXPECT_EQ(Items(w->NamesOnFile), (QStringList{"A", "B"}));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, core::NamesFileErrorText());
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Stop);
}

TEST_F(NamesWindow, AMissingFileFallsBackToTheDefaultAndThenToAnEmptyList)
{
    core::Config().NamesFilePath = folder->file("gone.fil");
    Names* w = platform::Form<Names>();
    // The file on show is the current names file: its name is shown, and
    // Edit this List and Save to disk take it.
    EXPECT_EQ(QFileInfo(core::Config().NamesFilePath).fileName(), QStringLiteral("NAMES.FIL"));
    EXPECT_EQ(w->lblNamesOnFile->text(), QStringLiteral("NAMES.FIL"));
    EXPECT_GT(w->NamesOnFile->count(), 0);   // the shipped NAMES.FIL
    Flush();

    QFile::remove(folder->file("NAMES.FIL"));
    // Set again because the first load replaced the path with that of NAMES.FIL. With the default
    // file removed as well, the list is empty.
    core::Config().NamesFilePath = folder->file("gone.fil");
    EXPECT_EQ(platform::Form<Names>()->NamesOnFile->count(), 0);
}

TEST_F(NamesWindow, ClickFillsTheNatalWindowDirectionBeforeZone)
{
    Names* w = Load(kThree);
    inputs::Select(D, QStringLiteral("optWest"));   // the record is East: the zone must still end as 5
    // The copy has to turn West into East and still leave the record's own zone. The time 10.43
    // with P becomes 10, 43 and the PM button, not 22 hours, and -74.05 becomes 74, 5 and East.
    Choose(w->NamesOnFile, QStringLiteral("Grace"));
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Grace"));
    EXPECT_EQ(Text(D, "txtMonth"), QStringLiteral("3"));
    EXPECT_EQ(Text(D, "txtDay"), QStringLiteral("14"));
    EXPECT_EQ(Text(D, "txtYear"), QStringLiteral("1951"));
    EXPECT_EQ(Text(D, "txtBirthHour"), QStringLiteral("10"));
    EXPECT_EQ(Text(D, "txtBirthMinute"), QStringLiteral("43"));
    EXPECT_TRUE(On(D, "optPM"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("74"));
    EXPECT_EQ(Text(D, "txtLongMin"), QStringLiteral("5"));
    EXPECT_TRUE(On(D, "optEast"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("5"));
    EXPECT_EQ(Text(D, "txtLatDeg"), QStringLiteral("40"));
    EXPECT_EQ(Text(D, "txtLatMin"), QStringLiteral("43"));
    EXPECT_TRUE(On(D, "optNorth"));
    // The duplicate name fills from the first record in file order.
    EXPECT_EQ(Text(D, "txtEmail"), QStringLiteral("grace@example.com"));
    // "Use natal data" is ticked: the diurnal window takes the natal time and place.
    EXPECT_EQ(Text(D1, "txtDiurnalHour"), QStringLiteral("10"));
    EXPECT_EQ(Text(D1, "txtDiurnalLongDeg"), QStringLiteral("74"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("5"));
    EXPECT_TRUE(On(D1, "optDiurnalEast"));

    // Ann has the opposite of Grace in each choice: AM, West and South. Her time 1.07 is split
    // into 1 and 7, without the leading zero, and the sign of the zone -1 is kept in the field.
    Choose(w->NamesOnFile, QStringLiteral("Ann"));
    EXPECT_TRUE(On(D, "optAM"));
    EXPECT_TRUE(On(D, "optWest"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("-1"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("3"));
    EXPECT_EQ(Text(D, "txtLongMin"), QStringLiteral("41"));
    EXPECT_TRUE(On(D, "optSouth"));
    EXPECT_EQ(Text(D, "txtBirthHour"), QStringLiteral("1"));
    EXPECT_EQ(Text(D, "txtBirthMinute"), QStringLiteral("7"));

    inputs::Check(QStringLiteral("chkNatOrNow"))->setChecked(false);
    const QList<int> second = long_list::RowsOf(w->NamesOnFile, QStringLiteral("Grace"));
    // The row of the second Grace is chosen, yet the first Grace's e-mail is expected: the record
    // is looked up by name, not by row. The natal hour 10 below shows that the copy took place,
    // while the diurnal window no longer follows it.
    w->NamesOnFile->setCurrentRow(second.last());
    EXPECT_EQ(Text(D, "txtEmail"), QStringLiteral("grace@example.com"));
    // Without "Use natal data" the diurnal window goes back to the current moment.
    EXPECT_EQ(Text(D1, "txtDiurnalHour"), QStringLiteral("2"));
    EXPECT_EQ(Text(D1, "txtDiurnalMinute"), QStringLiteral("5"));
    EXPECT_EQ(Text(D, "txtBirthHour"), QStringLiteral("10"));
}

TEST_F(NamesWindow, AMouseClickCopiesOnce)
{
    // The record with the impossible month is there as a counter: copying it shows a message, so
    // the number of messages is the number of copies.
    Names* w = Load("Bad,31 Foo 1959,1.00,A,0,1.00,1.00,\r\n" + kThree);
    w->show();
    // The window has to be shown and laid out first, since the click is aimed at the place where
    // the row stands.
    QApplication::processEvents();
    auto click = [w](const QString& name) {
        const int row = long_list::RowsOf(w->NamesOnFile, name).first();
        QTest::mouseClick(w->NamesOnFile->viewport(), Qt::LeftButton, {},
                          long_list::RowRect(w->NamesOnFile, row).center());
    };
    click(QStringLiteral("Ann"));
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Ann"));
    // This click also changes the current row. If the row change and the click each copied the
    // record, two messages would appear here.
    click(QStringLiteral("Bad"));   // each copy of this record shows one message
    EXPECT_EQ(capture.messages.size(), 1u);
    click(QStringLiteral("Bad"));   // a click on the selected item copies again
    EXPECT_EQ(capture.messages.size(), 2u);
}

TEST_F(NamesWindow, YearFirstOrderKeepsTheRewrittenDate)
{
    core::Config().DateOrder = 2;
    Names* w = Load(kThree);
    // The file has 12 May 1959, and with this date order the text kept in the state is turned into
    // 1959 May 12 when the record is copied.
    Choose(w->NamesOnFile, QStringLiteral("Ann"));
    EXPECT_EQ(core::State().NameDate[1], QStringLiteral("1959 May 12"));
    EXPECT_EQ(Text(D, "txtMonth"), QStringLiteral("5"));
    EXPECT_EQ(Text(D, "txtDay"), QStringLiteral("12"));
    EXPECT_EQ(Text(D, "txtYear"), QStringLiteral("1959"));
    // Grace is chosen in between so that going back to Ann is a change of row and copies her
    // again, this time from the text already rewritten. Reading that text in the old order would
    // put the wrong parts into day and year.
    Choose(w->NamesOnFile, QStringLiteral("Grace"));
    Choose(w->NamesOnFile, QStringLiteral("Ann"));   // the kept text reads again
    EXPECT_EQ(core::State().NameDate[1], QStringLiteral("1959 May 12"));
    EXPECT_EQ(Text(D, "txtDay"), QStringLiteral("12"));
}

TEST_F(NamesWindow, ABadDateShowsTheFormatError)
{
    Names* w = Load("Bad,31 Foo 1959,1.00,A,0,1.00,1.00,\r\n");
    Choose(w->NamesOnFile, QStringLiteral("Bad"));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, core::NameRecordFormatErrorText());
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Error!"));
    // The name is filled in before the date is found to be bad, and the month is left alone: the
    // input window ends up with parts of two records.
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Bad"));
    EXPECT_EQ(Text(D, "txtMonth"), QStringLiteral("7"));   // as the window was loaded

    // A double-click on it computes nothing from the half-filled window.
    w->NamesOnFile_DblClick();
    EXPECT_EQ(computeCalls, 0);
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("Names")));
}

TEST_F(NamesWindow, LockedListComesBackScrolledToTheLockedEntry)
{
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("Person %1,12 May 1959,1.00,A,0,1.00,1.00,p%1@example.com\r\n")
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    struct Case { int locked; int selected; int top; };
    // With 40 rows, row 20 is shown with row 8 at the top, twelve above it; row 5 has fewer rows
    // before it, so the list starts at row 0. Index 100 lies past the end and becomes the last
    // row, 39. A negative top means that the scroll position is not checked.
    const Case cases[] = {{20, 20, 8}, {5, 5, 0}, {100, 39, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked);
        Flush();
        // The lock is set in the state before the window exists, because the locked entry is
        // restored when the list is loaded.
        auto& st = core::State();
        st.NameListLocked = 1;
        st.LockedNameIndex = c.locked;
        st.KeepNameListPosition = 0;
        core::Config().NamesFilePath = folder->write("NAMES.FIL", many);
        Names* w = platform::Form<Names>();
        w->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->Check1->isChecked());
        EXPECT_EQ(w->NamesOnFile->currentRow(), c.selected);
        // The state takes over the row actually selected: a stored 100 is corrected to 39, so the
        // next load finds an index that exists.
        EXPECT_EQ(st.LockedNameIndex, c.selected);
        if (c.top >= 0) {
            EXPECT_EQ(w->TopIndex(), c.top);
        }
        EXPECT_EQ(Text(D, "txtName"), w->NamesOnFile->text(c.selected));
    }

    // After a save the reload keeps the input window as it is.
    Flush();
    core::State().KeepNameListPosition = 1;
    inputs::SetText(D, "txtName", QStringLiteral("typed"));   // loading it shows the list
    Names* w = platform::Form<Names>();
    // No row is selected although there are 40, since selecting one would copy its record over the
    // typed name.
    EXPECT_EQ(w->NamesOnFile->currentRow(), -1);
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("typed"));
}

TEST_F(NamesWindow, LockListTogglesAndRemembersTheSelection)
{
    Names* w = Load(kThree);
    Choose(w->NamesOnFile, QStringLiteral("Grace"));
    w->Check1->setChecked(true);
    EXPECT_EQ(core::State().NameListLocked, 1);
    // Ann is row 0, so the first Grace is row 1. The index is that of the sorted list, not the
    // place in the file, where Grace comes first.
    EXPECT_EQ(core::State().LockedNameIndex, 1);
    w->Check1->setChecked(false);
    EXPECT_EQ(core::State().NameListLocked, 0);
}

TEST_F(NamesWindow, SecondPersonFillsTheDiurnalWindowAndDoubleClickComputesNothing)
{
    inputs::Check(QStringLiteral("chk2ndPerson"))->setChecked(true);
    Names* w = Load("Tom & Jerry,12 May 1959,10.43,A,6,75.23,39.45,tj@example.com\r\n");
    Choose(w->NamesOnFile, QStringLiteral("Tom & Jerry"));
    // A single & in the text of a check box marks the next character as its shortcut and is not
    // drawn; doubled, it shows as one & in the name.
    EXPECT_EQ(inputs::Check(QStringLiteral("chk2ndPerson"))->text(), QStringLiteral("Tom && Jerry"));
    EXPECT_EQ(Text(D1, "txtDiurnalLongDeg"), QStringLiteral("75"));
    EXPECT_EQ(Text(D1, "txtDiurnalTZ"), QStringLiteral("6"));
    EXPECT_EQ(Text(D1, "txtDiurnalEmail"), QStringLiteral("tj@example.com"));
    EXPECT_TRUE(On(D1, "optDiurnalWest"));
    // With the second person ticked the record goes to the diurnal window only, and the natal name
    // keeps what it had.
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Now"));
    EXPECT_EQ(Text(D1, "txtDiurnalMonth"), QStringLiteral("5"));
    EXPECT_EQ(Text(D1, "txtDiurnalYear"), QStringLiteral("1959"));
    EXPECT_EQ(Text(D1, "txtDiurnalHour"), QStringLiteral("10"));

    // The record is complete, so it is the second-person setting that holds back the charts here,
    // not bad data; the list stays open as well.
    w->NamesOnFile_DblClick();
    EXPECT_EQ(computeCalls, 0);
    EXPECT_TRUE(platform::IsLoaded(QStringLiteral("Names")));
}

TEST_F(NamesWindow, DoubleClickEmptiesTheDataBuffersAndRunsTheChartRequest)
{
    auto& page = pages::Page();
    // The arrays hold an unused entry at index 0, so the count of 2 belongs to three strings.
    page.DataLines = QStringList{"", "old", "lines"};
    page.DataLineCount = 2;
    page.PageLines = QStringList{"", "old"};
    page.PageLineCount = 1;
    Names* w = Load(kThree);
    w->NamesOnFile->setCurrentRow(0);
    // Starts at -1 so that a 0 can only come from the service having run. It notes the count
    // during the call, which shows that the buffer was emptied before the charts were requested
    // and not afterwards.
    int seenDataLines = -1;
    platform::RegisterService(QStringLiteral("ComputeCharts"), [&] {
        ++computeCalls;
        seenDataLines = pages::Page().DataLineCount;
    });
    w->NamesOnFile_DblClick();
    EXPECT_EQ(computeCalls, 1);
    EXPECT_EQ(seenDataLines, 0);
    EXPECT_EQ(page.PageLineCount, 0);
    // The double-click unloads the list, so w must not be used from here on.
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Names")));
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Ann"));
}

TEST_F(NamesWindow, ButtonsOfMissingServicesAreDisabled)
{
    Names* w = Load(kThree);
    EXPECT_FALSE(w->cmdNewFileList->isEnabled());
    EXPECT_FALSE(w->cmdEditList->isEnabled());
    // The button's state is checked on a window created after the service was registered. The
    // first window was made without the service, and its button was disabled.
    Flush();
    int runs = 0;
    platform::RegisterService(QStringLiteral("Names.cmdEditList_Click"), [&] { ++runs; });
    w = platform::Form<Names>();
    EXPECT_TRUE(w->cmdEditList->isEnabled());
    w->cmdEditList->click();
    EXPECT_EQ(runs, 1);
}

TEST_F(NamesWindow, ChangingTheFileShowsTheNewList)
{
    // An index of 7 has no row in the new list of one name, so changing the file has to put it
    // back to 0.
    core::State().LockedNameIndex = 7;
    Names* w = Load(kThree);
    w->ShowNamesFile(folder->write("other.FIL", "Zoe,12 May 1959,1.00,A,0,1.00,1.00,\r\n"));
    EXPECT_EQ(Items(w->NamesOnFile), QStringList{"Zoe"});
    EXPECT_EQ(w->lblNamesOnFile->text(), QStringLiteral("OTHER.FIL"));
    EXPECT_EQ(core::State().LockedNameIndex, 0);
    // The configuration keeps the path as it was given; the capitals are for the label alone.
    EXPECT_EQ(core::Config().NamesFilePath, folder->file("other.FIL"));
}

TEST_F(NamesWindow, SwapsWithTheCityList)
{
    Names* w = Load(kThree);
    w->Command1->click();
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Names")));
    ASSERT_TRUE(platform::IsLoaded(QStringLiteral("Geograph")));
    // Each swap unloads the window whose button was clicked, so the other one is fetched by name,
    // and only after the ASSERT has shown that it is loaded.
    auto* g = static_cast<Geograph*>(platform::Window(QStringLiteral("Geograph")));
    EXPECT_TRUE(g->isVisible());
    g->Command1->click();
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Geograph")));
    EXPECT_TRUE(platform::Window(QStringLiteral("Names"))->isVisible());
}

TEST_F(NamesWindow, FocusingTheListCopiesNothing)
{
    Names* w = Load(kThree);
    ASSERT_LT(w->NamesOnFile->currentRow(), 0);
    inputs::SetText(D, "txtName", QStringLiteral("Mine"));
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        // A Qt item view without a current row may make its first row current when it gets the
        // focus, and a change of row copies a record. Going back to -1 makes each focus reason
        // start from that state.
        w->NamesOnFile->setCurrentRow(-1);
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(w->NamesOnFile, &focusIn);
        EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Mine")) << reason;
    }
    EXPECT_TRUE(capture.messages.empty());
    QTest::keyClick(w->NamesOnFile, Qt::Key_Down);   // keys still choose and copy
    EXPECT_NE(Text(D, "txtName"), QStringLiteral("Mine"));
}

namespace {
// The scroll ranges a list of these items has with every row measured: a
// list of the same size and font that lays out each row by its own size.
std::pair<int, int> RangesWithEveryRowMeasured(const QWidget* shown, const QStringList& items)
{
    QListWidget measured;
    measured.setFont(shown->font());
    measured.resize(shown->size());
    measured.addItems(items);
    measured.show();
    // The scroll ranges are worked out during layout, so the list has to be shown and its events
    // handled before they are read. The size and font of the shown list must be final by then too.
    QApplication::processEvents();
    return {measured.horizontalScrollBar()->maximum(), measured.verticalScrollBar()->maximum()};
}
} // namespace

// A large names file: every record listed in order, the rows laid out as
// they would be with every row measured (the longest name scrolls wholly
// into view wherever it stands), and a record with odd text copied as it
// stands.
TEST_F(NamesWindow, ALargeFileIsListedWholeAsIfEveryRowWereMeasured)
{
    QByteArray bytes;
    // The name has spaces before its quotes and a comma inside them; the list is to show it
    // without spaces and quotes but with the comma. The small p must still mean PM, and the zone
    // is not a whole number.
    const QByteArray odd = "  \"\xC3\x98re, \xC3\x85se\",29 Feb 1960,11.59,p,-5.5,-179.59,-89.59,x@example.com\r\n";
    const QByteArray longest = "Maximiliana Wilhelmina Fitzgerald-Worthington of Wellington,12 May 1959,1.07,A,-1,3.41,"
                               "-33.52,\r\n";
    constexpr int kRecords = 30000;
    for (int i = 0; i < kRecords; ++i) {
        if (i == 12345)
            bytes += odd;
        if (i == 20000)
            bytes += longest;
        // Starting at 100000 gives each number six digits, so sorting as text is also sorting by
        // number.
        bytes += "Person " + QByteArray::number(100000 + i) + ",12 May 1959,1.07,A,-1,3.41,-33.52,\r\n";
    }
    Names* w = Load(bytes);
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(capture.messages.empty());
    const QStringList items = Items(w->NamesOnFile);
    ASSERT_EQ(items.size(), kRecords + 2);
    // M sorts before P, so the longest name is row 0 although it was written after 20000 others.
    // The numbered names follow in rows 1 to 30000, and the odd name, whose first letter sorts
    // behind P, is the last row, 30001.
    EXPECT_EQ(items.first(), QStringLiteral("Maximiliana Wilhelmina Fitzgerald-Worthington of Wellington"));
    EXPECT_EQ(items[1], QStringLiteral("Person 100000"));
    EXPECT_EQ(items[kRecords], QStringLiteral("Person 129999"));
    EXPECT_EQ(items.last(), QString::fromUtf8("\xC3\x98re, \xC3\x85se"));
    const auto [across, down] = RangesWithEveryRowMeasured(w->NamesOnFile, items);
    // Makes sure that the longest name really is wider than the list; with both ranges at 0 the
    // comparison below would prove nothing.
    EXPECT_GT(across, 0);
    EXPECT_EQ(w->NamesOnFile->horizontalScrollBar()->maximum(), across);
    EXPECT_EQ(w->NamesOnFile->verticalScrollBar()->maximum(), down);
    w->grab().save(testing_support::TestOutputDir() + QStringLiteral("/names-large-file.png"));

    // Row 30001 belongs to a record less than halfway through the file, so a copy that took the
    // row for the place in the file would fill in another person.
    Choose(w->NamesOnFile, QString::fromUtf8("\xC3\x98re, \xC3\x85se"));
    EXPECT_EQ(Text(D, "txtName"), QString::fromUtf8("\xC3\x98re, \xC3\x85se"));
    EXPECT_EQ(Text(D, "txtMonth"), QStringLiteral("2"));
    EXPECT_EQ(Text(D, "txtDay"), QStringLiteral("29"));
    EXPECT_EQ(Text(D, "txtYear"), QStringLiteral("1960"));
    EXPECT_EQ(Text(D, "txtBirthHour"), QStringLiteral("11"));
    EXPECT_EQ(Text(D, "txtBirthMinute"), QStringLiteral("59"));
    EXPECT_TRUE(On(D, "optPM"));
    EXPECT_EQ(Text(D, "txtTZ"), QStringLiteral("-5.5"));
    EXPECT_EQ(Text(D, "txtLongDeg"), QStringLiteral("179"));
    EXPECT_EQ(Text(D, "txtLongMin"), QStringLiteral("59"));
    EXPECT_TRUE(On(D, "optEast"));
    EXPECT_EQ(Text(D, "txtLatDeg"), QStringLiteral("89"));
    EXPECT_TRUE(On(D, "optSouth"));
    EXPECT_EQ(Text(D, "txtEmail"), QStringLiteral("x@example.com"));
    Choose(w->NamesOnFile, QStringLiteral("Person 129999"));
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Person 129999"));
    EXPECT_TRUE(capture.messages.empty());
}

// Rows as a city file of many places holds them: names alike, numbered,
// their digits as wide as each other, so that many rows are as wide as the
// widest or a fraction of a pixel from it.
namespace {
QStringList NumberedPlaces()
{
    const char* const families[] = {"Smith", "Jones", "Brown", "Green", "Hills", "Moore"};
    QStringList places;
    // 7 and 2000 have no common factor, so the numbers run through all of 0 to 1999 before they
    // repeat: i = 1 gives Jones Town 7 and i = 300 gives Smith Town 100. A number that comes back
    // after 2000 steps meets another family name, so no two texts are equal.
    for (int i = 0; i < 3000; ++i)
        places << QStringLiteral("%1 Town %2").arg(QLatin1String(families[i % 6])).arg(i * 7 % 2000);
    return places;
}
} // namespace

// The widest row is found without measuring every row: whatever the
// letters, it is the one measuring every row finds.
TEST(LongLists, TheWidestRowIsTheOneMeasuringEveryRowFinds)
{
    struct Case {
        const char* what;
        QStringList items;
    };
    // Kerning and combining marks make a text's width differ from the sum of its letters' widths.
    // These items are picked so that a search that trusted such sums, or the number of letters,
    // could settle on the wrong row.
    const Case cases[] = {
        {"narrow letters, many of them, against a few wide ones",
         {"iiiiiiiiiiiiiiiiiiiiiiii", "WWWWWWWWWWWW", "lllllllllllllllllllllllllll", "MMMMMMMMMM"}},
        {"combining marks and other scripts",
         {QString::fromUtf8("Zoe\xCC\x81\xCC\x81\xCC\x81\xCC\x81"), QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD"),
          "Tokyo", QString::fromUtf8("\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9")}},
        {"a tab and controls", {"A\tB", "AAAAAAAA", QStringLiteral("x") + QChar(0x01) + QStringLiteral("y")}},
        {"kerned pairs", {"AVAVAVAVAVAVAV", "To To To To To", "AVAWAVAWAVAWA", "VAVAVAVAVAVAVA"}},
        {"one item", {"Only"}},
        {"accents", {QString::fromUtf8("\xC3\x85sa \xC3\x96" "berg"), QString::fromUtf8("Zo\xC3\xAB \xC3\x87" "a\xC3\xA7\xC3\xA3o"),
                     QString::fromUtf8("N\xC3\xBA\xC3\xB1" "ez \xC3\x89\xC3\x88\xC3\x8A\xC3\x8B"), "Nunez EEEE", "Asa Oberg"}},
        {"wide letters", {QString::fromUtf8("\xC5\x92\xC3\x86\xC5\x92\xC3\x86"), "WMWM", "mmmmm", "WWWW", "@@@@"}},
        {"equal widths: places numbered alike", NumberedPlaces()},
        {"numbered, the kerned one first by its letters' advances",
         {"WAVAVAVAVAVAV 1", "MMXXXXXXXXXXX 2", "WAVAVAVAVAVAV 3", "MMXXXXXXXXXXX 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sizes in fractions of a pixel as well as whole ones: the rows
        // that round to the widest from below and above it.
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(style);
            QListWidget list;
            QFont f = list.font();
            // The four styles are plain, bold italic, enlarged, and both together.
            f.setBold(style % 2 != 0);
            f.setItalic(style % 2 != 0);
            if (style >= 2)
                f.setPointSizeF(f.pointSizeF() * 1.37);
            list.setFont(f);
            list.addItems(c.items);
            const QFontMetrics fm(list.font());
            int everyRow = 0;
            for (const QString& s : c.items)
                everyRow = std::max(everyRow, fm.horizontalAdvance(s));
            // The search gets the texts and the font, and measures a row through the callback by
            // its index; the metrics must be those of the same font, or the widths would not be
            // comparable.
            const core::WidestRow found = core::FindWidestRow(
                c.items, list.font(), [&](int row) { return fm.horizontalAdvance(c.items[row]); });
            EXPECT_EQ(found.width, everyRow);
            // The row is judged by its width and not by its index, because several rows may share
            // the greatest width and any of them will do.
            EXPECT_EQ(fm.horizontalAdvance(c.items[found.row]), everyRow);
        }
    }
    // An empty list has no widest row: the result is -1, whatever the callback would return.
    EXPECT_EQ(core::FindWidestRow(QStringList{}, QFont(), [](int) { return 1; }).row, -1);
}

// The list shown again for an unchanged file shows what was kept; a file
// changed since, by hand or replaced by one of the same size, is shown as
// it is now.
TEST_F(NamesWindow, ShowsTheFileAsItIsNowWhenItChanged)
{
    // Puts the program's clock a minute ahead, so that files written during the test are already
    // some time old by it.
    platform::SetClockForTests([] { return QDateTime::currentDateTime().addSecs(60); });
    auto reload = [] {
        platform::Unload(QStringLiteral("Names"));
        // Delivers pending deferred deletions at once, so that the old window is gone before Form
        // makes the new one. Pointers to the earlier window are invalid after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return platform::Form<Names>();
    };
    Names* w = Load(kThree);
    EXPECT_EQ(Items(w->NamesOnFile), (QStringList{"Ann", "Grace", "Grace"}));
    EXPECT_EQ(Items(reload()->NamesOnFile), (QStringList{"Ann", "Grace", "Grace"}));
    const QString path = core::Config().NamesFilePath;
    {
        // The inner block closes the file at its end, so the added line is on disk before the list
        // is loaded again.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("Bo,12 May 1959,1.00,A,0,1.00,1.00,\r\n");
    }
    EXPECT_EQ(Items(reload()->NamesOnFile), (QStringList{"Ann", "Bo", "Grace", "Grace"}));
    QByteArray same = folder->read("NAMES.FIL");
    // Both names have two letters, so the size of the file stays the same and cannot give the
    // change away.
    same.replace("Bo,", "Cy,");
    const QString other = folder->write("OTHER.FIL", same);
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Moves the modification time ten seconds past that of the file on show; with equal sizes,
        // it is the time that differs.
        ASSERT_TRUE(f.setFileTime(QFileInfo(path).lastModified().addSecs(10), QFileDevice::FileModificationTime));
    }
    // QFile::rename does not overwrite an existing file, so the old one has to be removed first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    Names* again = reload();
    EXPECT_EQ(Items(again->NamesOnFile), (QStringList{"Ann", "Cy", "Grace", "Grace"}));
    Choose(again->NamesOnFile, QStringLiteral("Cy"));
    EXPECT_EQ(Text(D, "txtName"), QStringLiteral("Cy"));
}

// The long lists sort as the other lists do, whatever the letters: capitals
// ignored as QString::compare ignores them, equal texts in file order.
// Long texts of few letters share long starts; the Latin-1 letters fold
// within Latin-1 except the micro sign, and the Kelvin sign folds into it.
TEST(LongLists, SortAsTheOtherListsSort)
{
    struct Case {
        const char* what;
        QString pool;
        quint32 longest;
    };
    const Case cases[] = {
        {"every kind of letter",
         QString::fromUtf8("aAbBzZ \xC3\x9F" "ss\xC3\xA9\xC3\x89\xC4\xB0i\xC4\xB1I\xCE\xA3\xCF\x83\xCF\x82"
                           "\xE2\x84\xAA" "k\xEA\xAD\xB0\xE1\x8E\xA0\xD8\xA7\xEF\xBC\xA1") +
             QString::fromUcs4(U"\U0001F600\U00010400\U00010428") + QChar(0xD800) + QChar(0xDC00),
         6},
        {"Latin-1 letters, long texts", QString::fromUtf8("aA \xC3\xA4\xC3\x84\xC3\x9F\xC3\xBF\xC3\xA9\xC3\x89" "1"), 40},
        {"Latin-1 letters and the Kelvin sign", QString::fromUtf8("kK\xE2\x84\xAA\xC3\xA4\xC3\x84 z"), 24},
        {"Latin-1 letters and the micro sign", QString::fromUtf8("m\xC2\xB5\xC3\xA9\xC3\x89\xC2\xBC z"), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same start value in each case gives the same texts in each run, so a failure can be
        // repeated.
        quint32 state = 7;
        auto next = [&state](quint32 below) {
            // Unsigned arithmetic wraps at 32 bits by definition. The lowest bits of such a
            // generator repeat after a few steps, so they are shifted out before the remainder is
            // taken. From 7 the state becomes 3429651764, shifted 13397077, and the remainder by 6
            // is 1: the first text of the first case has one character.
            state = state * 1103515245u + 12345u;
            return (state >> 8) % below;
        };
        QStringList items;
        for (int i = 0; i < 3000; ++i) {
            QString s;
            // The limit itself is not reached: a longest of 6 gives 0 to 5 characters, so empty
            // texts are sorted too. The pool is indexed by UTF-16 units, which means that halves
            // of surrogate pairs also turn up alone.
            for (quint32 n = next(c.longest); n > 0; --n)
                s += c.pool[next(static_cast<quint32>(c.pool.size()))];
            items << s;
        }
        QListWidget other;
        // The widget is filled before items is sorted in place below. Both sorts must start from
        // the same order, since texts equal but for capitals have to keep it.
        core::FillSortedList(&other, items);
        QStringList expected;
        for (int i = 0; i < other.count(); ++i)
            expected << other.item(i)->text();
        core::SortLikeFillSortedList(items);
        EXPECT_EQ(items, expected);
    }
}
