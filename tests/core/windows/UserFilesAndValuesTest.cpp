// The chart core as a user tries it with files of their own and with
// hand-typed and pasted values: records go into the names file on show,
// and values no chart can be made of are refused, not computed.
#include "core/windows/LongListSupport.h"
#include "common/KestruneTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NamesFile.h"
#include "core/windows/Names.h"
#include "app/Registration.h"
#include "core/windows/SelectFIle.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {

// Presses Save to disk and, in the file selector it opens, Select with
// whatever the selector preselected; returns the file name selected.
QString SaveWithThePreselectedFile()
{
    // The timer's function writes into this local by reference, so it has to run before this
    // function returns: the click on Save must not come back until the selector is closed.
    QString preselected;
    // Set up before the click, because nothing after the click runs while the selector is open.
    QTimer::singleShot(50, [&] {
        auto* selector = qobject_cast<SelectFIle*>(platform::LoadedWindow(QStringLiteral("SelectFIle")));
        ASSERT_NE(selector, nullptr);
        // With nothing preselected the result stays empty, and the caller's comparison with the
        // file name fails.
        if (selector->filList->currentItem())
            preselected = selector->filList->currentItem()->text();
        QTest::mouseClick(selector->cmdSelect, Qt::LeftButton);
    });
    QTest::mouseClick(platform::Control<QPushButton>(QStringLiteral("InputD"), QStringLiteral("cmdSave")),
                      Qt::LeftButton);
    return preselected;
}

} // namespace

// The save must follow the file on show by its whole path. Each name tempts a shortcut: an equal
// file name, a name not found in the program folder, and one that merely ends in NAMES.FIL. In all
// three the program's own file has to keep its bytes.
TEST(SaveToDiskWithANamesFileElsewhere, TheRecordGoesIntoTheFileOnShow)
{
    const QByteArray kTheirs = "Bo,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n";
    // The same name as the program's own file, a name the program folder
    // lacks, and a name whose end is the program's file name.
    for (const char* fileName : {"NAMES.FIL", "FAMILY.FIL", "MYNAMES.FIL"}) {
        SCOPED_TRACE(fileName);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        // Read before the save, to be compared byte for byte after it.
        const QByteArray programsOwn = run.folder.read(QStringLiteral("NAMES.FIL"));
        QTemporaryDir elsewhere;
        const QString theirs = QDir(elsewhere.path()).filePath(QString::fromLatin1(fileName));
        {
            // The block closes the file, so its bytes are on disk before the names window reads
            // it.
            QFile f(theirs);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kTheirs);
        }
        // What Change List does once a file was chosen.
        static_cast<Names*>(platform::Window(QStringLiteral("Names")))->ShowNamesFile(theirs);
        platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName"))
            ->setText(QStringLiteral("Ada"));
        // Drops the messages of the start-up; those left below come from the save.
        run.boxes.clear();
        EXPECT_EQ(SaveWithThePreselectedFile(), QString::fromLatin1(fileName));
        EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();

        // Reads the file again from disk instead of trusting the list: the record that was there
        // stays first and the new one follows it.
        const auto saved = core::ReadNamesFile(theirs);
        ASSERT_TRUE(saved.opened);
        ASSERT_EQ(saved.records.size(), 2u);
        EXPECT_EQ(saved.records[1].name, QStringLiteral("Ada"));
        EXPECT_EQ(run.folder.read(QStringLiteral("NAMES.FIL")), programsOwn);
        // The window on screen must agree with the disk: two names, still under the chosen file's
        // name.
        auto* names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
        EXPECT_EQ(names->NamesOnFile->count(), 2);
        EXPECT_EQ(names->lblNamesOnFile->text(), QString::fromLatin1(fileName));
    }
}

namespace {

// Goes through the clipboard because setText would pass by a validator of the box, which a user's
// paste does not. Selecting all first makes the pasted text replace the old value instead of
// joining it.
void Paste(const char* window, const char* box, const char* text)
{
    auto* edit = platform::Control<QLineEdit>(QLatin1String(window), QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    QApplication::clipboard()->setText(QLatin1String(text));
    edit->setFocus();
    edit->selectAll();
    edit->paste();
}

} // namespace

TEST(PastedNegativeValues, AreRefusedWithTheBoxAndItsRange)
{
    struct Case {
        const char* window;
        const char* box;
        const char* text;
        const char* expected;   // empty: the chart is made
    };
    // The message names the value, the section and the range. The last two cases are the
    // counter-check: a minute in range, and a negative year, which is allowed where a negative
    // month or day is not.
    const Case cases[] = {
        {"InputD", "txtMonth", "-3", "The month -3 in the natal input data section is outside 1 to 12. Please correct."},
        {"InputD", "txtDay", "-4", "The day -4 in the natal input data section is outside 1 to 31. Please correct."},
        {"InputD", "txtBirthHour", "-5", "The hour -5 in the natal input data section is outside 1 to 12. Please correct."},
        {"InputD", "txtBirthMinute", "-30",
         "The minute -30 in the natal input data section is outside 0 to 59. Please correct."},
        {"InputD", "txtLongDeg", "-5",
         "The longitude of -5 degrees in the natal input data section is outside 0 to 180 degrees. Please correct."},
        {"InputD1", "txtDiurnalMonth", "-3",
         "The month -3 in the diurnal input data section is outside 1 to 12. Please correct."},
        {"InputD1", "txtDiurnalDay", "-4", "The day -4 in the diurnal input data section is outside 1 to 31. Please correct."},
        {"InputD1", "txtDiurnalHour", "-5",
         "The hour -5 in the diurnal input data section is outside 1 to 12. Please correct."},
        {"InputD1", "txtDiurnalMinute", "-30",
         "The minute -30 in the diurnal input data section is outside 0 to 59. Please correct."},
        {"InputD1", "txtDiurnalLatDeg", "-40",
         "The latitude of -40 degrees in the diurnal input data section is outside 0 to 90 degrees. Please correct."},
        {"InputD", "txtBirthMinute", "30", ""},
        {"InputD", "txtYear", "-500", ""},   // a year before the era is a date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        // The boxes are filled with good data first, so the pasted value is the one thing that can
        // be refused.
        kestrune_test::TypeExampleBirthData();
        Paste(c.window, c.box, c.text);
        // Makes sure the minus sign arrived. A box that dropped it would hold a valid 30 instead
        // of -30, and the refusal would not be tested at all.
        ASSERT_EQ(platform::Control<QLineEdit>(QLatin1String(c.window), QLatin1String(c.box))->text(),
                  QLatin1String(c.text));
        run.boxes.clear();
        // The flag is shared state; it is cleared so that a 1 below can only come from this click.
        core::State().InputError = 0;
        // The natal window's OK starts the chart for both windows, so the diurnal cases press it
        // too.
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
        if (!*c.expected) {
            // Other messages may appear here; what must not is one that blames the input.
            EXPECT_EQ(core::State().InputError, 0);
            EXPECT_FALSE(run.boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("input data section")))
                << run.boxes.texts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_EQ(core::State().InputError, 1);
            // Compares the whole list: exactly one message, with no second one following from the
            // same value.
            EXPECT_EQ(run.boxes.texts(), QStringList{QLatin1String(c.expected)});
        }
    }
}

// Dates typed into the two input windows as a user types them: a day that
// does not exist is refused with the date and the reason, and no chart is
// made of another day under its heading.
TEST(TypedDatesThatDoNotExist, AreRefusedInBothInputWindows)
{
    struct Case {
        const char* window;
        const char* month;
        const char* day;
        const char* year;
        const char* expected;   // empty: the chart is made
    };
    // The accepted dates stand at the edges of the refused ones. 2000 is a leap year because 400
    // divides it, 1900 is not. 10 October 1582 falls in the gap of 5 to 14 October, and the 15th
    // is the first day after it.
    const Case cases[] = {
        {"InputD", "2", "31", "1990",
         "The date 31 Feb 1990 in the natal input data section does not exist: February 1990 has 28 days. Please "
         "correct."},
        {"InputD", "10", "10", "1582",
         "The date 10 Oct 1582 in the natal input data section does not exist: the calendar went from 4 October to "
         "15 October 1582. Please correct."},
        {"InputD", "2", "29", "2000", ""},
        {"InputD1", "2", "29", "1900",
         "The date 29 Feb 1900 in the diurnal input data section does not exist: February 1900 has 28 days. Please "
         "correct."},
        {"InputD1", "10", "15", "1582", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.month + "/" + c.day + "/" + c.year);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        kestrune_test::TypeExampleBirthData();
        const bool natal = QLatin1String(c.window) == QLatin1String("InputD");
        kestrune_test::Type(c.window, natal ? "txtMonth" : "txtDiurnalMonth", c.month);
        kestrune_test::Type(c.window, natal ? "txtDay" : "txtDiurnalDay", c.day);
        kestrune_test::Type(c.window, natal ? "txtYear" : "txtDiurnalYear", c.year);
        run.boxes.clear();
        core::State().InputError = 0;
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
        if (!*c.expected) {
            EXPECT_EQ(core::State().InputError, 0) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
            // The Data menu entry serves as the sign that a chart was made; after a refusal it has
            // to stay hidden.
            EXPECT_TRUE(run.Item(QStringLiteral("mnuData"))->isVisible());
            const core::CoreState& s = core::State();
            // The day and year the chart used must be the typed ones, not a neighbouring date the
            // calendar arithmetic slid to.
            EXPECT_EQ(natal ? s.NatalDay : s.DiurnalDay, std::atoi(c.day));
            EXPECT_EQ(natal ? s.NatalYear : s.DiurnalYear, std::atoi(c.year));
        } else {
            EXPECT_EQ(run.boxes.texts(), QStringList{QLatin1String(c.expected)});
            // The window with the wrong date stays open, so the user can correct it.
            EXPECT_TRUE(platform::Window(QLatin1String(c.window))->isVisible());
            EXPECT_FALSE(run.Item(QStringLiteral("mnuData"))->isVisible());
        }
    }
}

TEST(NamesRecordBeforeTheEra, IsRefusedNotReadAsAnotherYear)
{
    // The year must be refused under each of the three date orders, not just under the default.
    for (int dateOrder : {0, 1, 2}) {
        SCOPED_TRACE(dateOrder);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        // Written before Start, so that the program finds these two records when it opens the
        // names file.
        run.folder.write(QStringLiteral("NAMES.FIL"), "Early,12 May -1000,10.43,A,6,087.39,41.51,\r\n"
                                                      "Later,12 May 1959,10.43,A,6,087.39,41.51,\r\n");
        run.Start();
        core::Config().DateOrder = dateOrder;
        auto* names = static_cast<Names*>(platform::Window(QStringLiteral("Names")));
        auto* year = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtYear"));
        // Clicks the row as a user does. The name must occur exactly once, or the click could hit
        // another record; the click goes to the viewport, since that is where a Qt list takes its
        // mouse events.
        auto clickName = [&](const QString& name) {
            const QList<int> found = long_list::RowsOf(names->NamesOnFile, name);
            ASSERT_EQ(found.size(), 1);
            const QRect r = long_list::RowRect(names->NamesOnFile, found[0]);
            QTest::mouseClick(names->NamesOnFile->viewport(), Qt::LeftButton, {}, r.center());
        };
        // The good record goes first and leaves 1959 in the year box. If the early record were
        // read after all, the box would change to its year, with or without the sign.
        clickName(QStringLiteral("Later"));
        EXPECT_EQ(year->text(), QStringLiteral("1959"));
        run.boxes.clear();
        clickName(QStringLiteral("Early"));
        EXPECT_EQ(run.boxes.texts(), QStringList{core::NameRecordFormatErrorText()});
        EXPECT_EQ(year->text(), QStringLiteral("1959"));   // left as it was, never 1000
    }
}

TEST(DamagedEphemerisFile, IsNamedInsteadOfAnInputError)
{
    MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    // A cut-off copy of the planets' file of the years 1800 to 2400 in the
    // program's own ephems folder, which the library reads first.
    QFile installed(QStringLiteral("/usr/share/libswe/ephe/sepl_18.se1"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QDir(run.folder.path()).mkpath(QStringLiteral("ephems")));
    // Keeps the first 3000 bytes: the file can be found and opened, but its data break off. It is
    // in place before the program starts.
    const QString damaged = run.folder.write(QStringLiteral("ephems/sepl_18.se1"), installed.read(3000));
    run.Start();

    kestrune_test::ComputeExampleChart(run);
    const QStringList texts = run.boxes.texts();
    // One message in all: the damage must not set off a row of follow-up errors.
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("sepl_18.se1"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("is damaged"))) << texts[0].toStdString();
    // The user's data are right, so the text must not send them to correct the input.
    EXPECT_FALSE(texts[0].contains(QStringLiteral("input data section")));
    EXPECT_EQ(run.boxes.messages[0].icon, platform::MsgIcon::Stop);
    // The flag is set as for a refused input, although the cause is a file; it is what marks that
    // no chart was made.
    EXPECT_EQ(core::State().InputError, 1);

    // Once the damaged copy is gone, the same chart is made without a word.
    ASSERT_TRUE(QFile::remove(damaged));
    run.boxes.clear();
    // Both the messages and the flag still hold the failure, so they are cleared before the second
    // try.
    core::State().InputError = 0;
    // The typed data are still in the boxes; pressing OK again is all a user has to do, without a
    // restart.
    kestrune_test::Click("InputD", "cmdOK");
    QApplication::processEvents();
    EXPECT_EQ(core::State().InputError, 0);
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
}
