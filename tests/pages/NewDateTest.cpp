// The transit date dialog and the More menu's New Date.
#include "pages/PagesTestSupport.h"

#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "pages/windows/NewDate.h"
#include "pages/windows/OutputD1.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QDir>

using namespace pages;
using pages_test::PagesTest;

namespace {

// A small replacement for the transit listing is registered under the real service name. It notes
// the day it was asked for and moves the state on by one day, so the tests see through "listed"
// which dates the New Date item causes to be listed. The dialog takes its opening date from the
// same TransitDayNumber and writes the typed one back to it.
class NewDateTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        // The function captures this fixture, so it must not stay registered after the test;
        // TearDown() removes it.
        platform::RegisterService("ListTransitInterpretations", [this] {
            Page().MoreMenuShown = 1;
            platform::FindMenuItem("OutputD1", "mnuMore")->setVisible(true);
            platform::FindMenuItem("OutputD1", "mnuMoreNewDate")->setVisible(true);
            const double day = core::State().TransitDayNumber;
            listed.push_back(core::JulianDayToDateText(day, 0));
            AppendLine("transits of " + listed.back());
            // Leaves the state one day past the page just listed, which is the date the dialog
            // then offers.
            core::State().TransitDayNumber = day + 1;
        });
    }
    void TearDown() override
    {
        platform::UnregisterService("ListTransitInterpretations");
        PagesTest::TearDown();
    }
    // A transit page of the day, as the main window's Data menu lists it.
    OutputD1* ShowTransitPage(double day)
    {
        // The day is set first because the listing reads it. The listing then has to come between
        // beginning the page and showing it, since that is when its line enters the data.
        core::State().TransitDayNumber = day;
        BeginDataPage();
        platform::CallService("ListTransitInterpretations");
        ShowDataPage();
        return platform::Form<OutputD1>();
    }
    std::vector<QString> listed;
};

} // namespace

TEST_F(NewDateTest, OpensOnTheDayAfterTheLastTransitPage)
{
    auto* w = ShowTransitPage(core::DateToJulianDay(2024, 12, 31));
    QString month, day, year;
    // The runner takes the place of the user while the menu handler waits for the dialog. The
    // texts are copied out because the dialog is already unloaded when they are checked below.
    SetModalRunnerForTests([&](QDialog* d) {
        auto* dlg = static_cast<NewDate*>(d);
        month = dlg->txtMonth->text();
        day = dlg->txtDay->text();
        year = dlg->txtYear->text();
        EXPECT_EQ(dlg->windowTitle(), "New Transit Date");
        dlg->close();   // the close box: no change
    });
    w->mnuMoreNewDate_Click();
    EXPECT_EQ(month, "1");
    EXPECT_EQ(day, "1");
    EXPECT_EQ(year, "2025");
    // The close box keeps the offered date but does not cancel the listing: the second page is
    // listed for 1 January 2025, the day after 31 December 2024.
    EXPECT_EQ(listed, (std::vector<QString>{"12/31/2024", "01/01/2025"}));
    EXPECT_FALSE(platform::IsLoaded("NewDate"));
}

TEST_F(NewDateTest, OkListsTheDayTyped)
{
    const struct {
        const char *month, *day, *year, *lists;
    } cases[] = {
        {"2", "28", "2023", "02/28/2023"},
        {"2", "29", "2024", "02/29/2024"},
        {"12", "31", "2023", "12/31/2023"},
        {"10", "15", "1582", "10/15/1582"},   // the first day of the Gregorian calendar
        {"10", "4", "1582", "10/14/1582"},    // the Julian day before it, written in the Gregorian calendar
    };
    for (const auto& c : cases) {
        auto* w = ShowTransitPage(core::DateToJulianDay(2020, 6, 1));
        // Drops the entry for 1 June 2020 that ShowTransitPage() has just made, so that only the
        // listing caused by the dialog is left to compare.
        listed.clear();
        SetModalRunnerForTests([&](QDialog* d) {
            auto* dlg = static_cast<NewDate*>(d);
            dlg->txtMonth->setText(c.month);
            dlg->txtDay->setText(c.day);
            dlg->txtYear->setText(c.year);
            // A real click, so the button's connection to its handler is tested as well as the
            // handler.
            QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
        });
        w->mnuMoreNewDate_Click();
        EXPECT_EQ(listed, std::vector<QString>{c.lists}) << c.month << "/" << c.day;
    }
}

// A day that does not exist would list another day: OK refuses it with
// the date and the reason, and the dialog stays open on the typed date.
TEST_F(NewDateTest, ADateThatDoesNotExistIsRefused)
{
    // The century years show which leap rule applies: 1900 and 1700 divide by 100 but not by 400
    // and have no 29 February, 2000 divides by 400 and has one, and 1500 falls under the older
    // calendar, where dividing by 4 is enough. A month outside 1 to 12 has no name, so its message
    // gives the number instead.
    const struct {
        const char *month, *day, *year;
        const char* message;   // empty: accepted
    } cases[] = {
        {"2", "31", "1990", "31 Feb 1990 does not exist: February 1990 has 28 days. Please correct."},
        {"2", "29", "1900", "29 Feb 1900 does not exist: February 1900 has 28 days. Please correct."},
        {"2", "29", "2000", ""},
        {"2", "29", "2023", "29 Feb 2023 does not exist: February 2023 has 28 days. Please correct."},
        {"4", "31", "2023", "31 Apr 2023 does not exist: April 2023 has 30 days. Please correct."},
        {"10", "5", "1582", "5 Oct 1582 does not exist: the calendar went from 4 October to 15 October 1582. "
                            "Please correct."},
        {"10", "4", "1582", ""},
        {"10", "15", "1582", ""},
        {"2", "29", "1500", ""},   // a Julian leap year
        {"2", "29", "1700", "29 Feb 1700 does not exist: February 1700 has 28 days. Please correct."},
        {"3", "0", "2023", "0 Mar 2023 does not exist: days are counted from 1. Please correct."},
        {"13", "1", "2023", "1 month 13 2023 does not exist: months run from 1 to 12. Please correct."},
        {"0", "1", "2023", "1 month 0 2023 does not exist: months run from 1 to 12. Please correct."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.day + "/" + c.year);
        const double before = core::DateToJulianDay(2023, 3, 1);
        // Must be set before the dialog is created, and it is also the value that a refused date
        // has to leave in place.
        core::State().TransitDayNumber = before;
        // Unloading makes Form() build a new dialog, so no result or text from the case before
        // carries over.
        platform::Unload("NewDate");
        auto* dlg = platform::Form<NewDate>();
        dlg->txtMonth->setText(c.month);
        dlg->txtDay->setText(c.day);
        dlg->txtYear->setText(c.year);
        platform::MessageCapture capture;
        // The handler is called directly, without a modal loop, so the dialog can still be
        // inspected after a refusal.
        dlg->cmdOK_Click();
        // Looks at the first character of the message; an empty string marks a date that must be
        // accepted.
        if (!*c.message) {
            EXPECT_TRUE(capture.messages.empty());
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            // The table holds month, day, year, while DateToJulianDay() takes the year first.
            EXPECT_EQ(core::State().TransitDayNumber,
                      core::DateToJulianDay(std::atof(c.year), std::atof(c.month), std::atof(c.day)));
            continue;
        }
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text.toStdString(), c.message);
        EXPECT_EQ(capture.messages[0].title, "Information");
        // A refused date must not reach the state, or the next listing would use it.
        EXPECT_EQ(core::State().TransitDayNumber, before);
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(dlg->txtDay->text(), c.day);   // the entry stays for correcting
    }
}

TEST_F(NewDateTest, BoxesTakeDigitsOnly)
{
    core::State().TransitDayNumber = core::DateToJulianDay(2023, 3, 1);
    platform::Unload("NewDate");
    auto* dlg = platform::Form<NewDate>();
    dlg->txtDay->setFocus();
    dlg->txtDay->setText("1");
    // Puts the cursor behind the "1" without selecting it, so that typed keys are added and do not
    // replace the text.
    dlg->txtDay->end(false);
    QTest::keyClicks(dlg->txtDay, "a-+.,x ");
    EXPECT_EQ(dlg->txtDay->text(), "1");
    // The box goes from "1" to "15", back to "1" and then to "17", which shows that Backspace
    // still works although other keys are filtered.
    QTest::keyClicks(dlg->txtDay, "5");
    QTest::keyClick(dlg->txtDay, Qt::Key_Backspace);
    QTest::keyClicks(dlg->txtDay, "7");
    EXPECT_EQ(dlg->txtDay->text(), "17");
}

TEST_F(NewDateTest, AnEmptyBoxIsRefusedWithAMessage)
{
    const double before = core::DateToJulianDay(2023, 3, 1);
    core::State().TransitDayNumber = before;
    platform::Unload("NewDate");
    auto* dlg = platform::Form<NewDate>();
    // Only the year is emptied. Month and day keep the values the dialog opened with, so one empty
    // box is enough for the refusal.
    dlg->txtYear->clear();
    platform::MessageCapture capture;
    dlg->cmdOK_Click();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "Please enter the transit month, day and year.");
    EXPECT_EQ(core::State().TransitDayNumber, before);
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

TEST_F(NewDateTest, ScreenshotOfTheDialog)
{
    core::State().TransitDayNumber = core::DateToJulianDay(2025, 1, 1);
    platform::Unload("NewDate");
    auto* dlg = platform::Form<NewDate>();
    dlg->show();
    // Gives the event loop 20 ms to lay out and paint the window before it is grabbed.
    QTest::qWait(20);
    const QString png = QDir(testing_support::TestOutputDir()).filePath("new-transit-date.png");
    // Only the saving is checked; the picture is not compared with anything and is there to be
    // looked at.
    ASSERT_TRUE(dlg->grab().save(png));
}
