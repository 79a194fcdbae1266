// The Data window: fonts, messages, saving, the print preview and its
// printing to PDF, the More menu, and a screenshot of a page.
#include "pages/PagesTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "pages/HelpTexts.h"
#include "pages/PageState.h"
#include "pages/windows/OutputD1.h"
#include "pages/windows/PrntFile.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace pages;
using pages_test::PagesTest;

namespace {

// Returns the raw bytes, so line ends and form feeds can be compared exactly. A file that cannot
// be opened gives an empty array, the same as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page count and text of a PDF, through poppler's tools.
int PdfPageCount(const QString& pdf)
{
    // Runs pdfinfo and takes the number after "Pages:", so "Pages:   3" gives 3. If the tool does
    // not run or prints no such line the result is -1, which matches no expected count.
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(testing_support::kPatientMs);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString PdfPageText(const QString& pdf, int page)
{
    QProcess p;
    // The same number as first and last page limits the output to that page, and the final "-"
    // sends the text to standard output instead of a file. The layout option keeps lines as they
    // stand on the sheet, which can put blanks before them, so callers trim before they test how a
    // page starts.
    p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(testing_support::kPatientMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Puts lines on the Data window the way a listing does and hands back the window, so a test can
// call its menu handlers directly.
class DataWindowTest : public PagesTest {
protected:
    // The order is fixed: begin the page, append, then show. Showing closes the page with one
    // empty line, so a page of n lines counts n + 1 in the tests that look at line counts, saved
    // files or printed pages. Settings that should act on the opening window have to be set before
    // this call.
    OutputD1* ShowLines(const QStringList& lines)
    {
        BeginDataPage();
        AppendLines(lines);
        ShowDataPage();
        return platform::Form<OutputD1>();
    }
};

} // namespace

TEST_F(DataWindowTest, MenusCarryTheirNamesCaptionsAndShortcuts)
{
    // The window has to be open before its menu items can be looked up by name.
    auto* w = ShowLines({"x"});
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence key;
    };
    // An empty key means that the item must have no shortcut.
    const Item items[] = {
        {"mnuFileSave", "&Save", Qt::Key_F5},          {"mnuFileSaveAs", "Save &As", Qt::Key_F6},
        {"mnuFontsIncrease", "&Increase", Qt::Key_F7}, {"mnuFontsDecrease", "&Decrease", Qt::Key_F8},
        {"mnuFontsBold", "&Bold", Qt::Key_F11},        {"mnuFontsItalic", "I&talic", Qt::Key_F12},
        {"mnuClearBuffer", "&Clear all data", {}},     {"mnuPrint", "&Print page", {}},
        {"mnuPrintData", "Print &data", {}},           {"mnuMore", "&More", {}},
        {"mnuMoreZForward", "&Forward", Qt::Key_F2},   {"mnuMoreBackward", "&Backward", Qt::Key_F3},
        {"mnuMoreNewDate", "&New Date", Qt::Key_F4},   {"mnuHelp", "&Help", {}},
        {"mnuFile", "&File", {}},                      {"mnuFonts", "F&ont", {}},
    };
    for (const Item& i : items) {
        QAction* a = platform::FindMenuItem("OutputD1", i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString(i.caption)) << i.name;
        EXPECT_EQ(a->shortcut(), i.key) << i.name;
        if (!i.key.isEmpty()) {
            // This context limits a key to the time when the focus is in the window or one of its
            // children. A wider one would let F7 change the font while another window is in use.
            EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << i.name;
        }
    }
    EXPECT_NE(w->findChild<QPlainTextEdit*>("RichText1"), nullptr);
}

TEST_F(DataWindowTest, FontSizeStepsRunToTheirEndsAndDisableTheItem)
{
    // Each click moves the size by half of FontSizeStep, here 0.75: 8.5 becomes 9.25 and goes on
    // to 12.25, where the sixth click changes nothing.
    core::Config().DataFontSize = 8.5;
    core::State().FontSizeStep = 1.5;
    auto* w = ShowLines({"page"});
    std::vector<double> sizes;
    for (int i = 0; i < 6; ++i) {
        w->mnuFontsIncrease_Click();
        sizes.push_back(core::Config().DataFontSize);
    }
    EXPECT_EQ(sizes, (std::vector<double>{9.25, 10, 10.75, 11.5, 12.25, 12.25}));
    EXPECT_FALSE(w->mnuFontsIncrease->isEnabled());
    EXPECT_TRUE(w->mnuFontsDecrease->isEnabled());
    EXPECT_DOUBLE_EQ(w->RichText1->font().pointSizeF(), 12.25);

    // The size is set behind the window's back, and the next click must start from this value: 8.5
    // less 0.75 is 7.75. That is the lower end, so Decrease goes grey while Increase, disabled
    // above, has to come back.
    core::Config().DataFontSize = 8.5;
    w->mnuFontsDecrease_Click();
    EXPECT_DOUBLE_EQ(core::Config().DataFontSize, 7.75);
    EXPECT_FALSE(w->mnuFontsDecrease->isEnabled());
    EXPECT_TRUE(w->mnuFontsIncrease->isEnabled());
}

TEST_F(DataWindowTest, BoldAndItalicToggleStateAndCheckMarks)
{
    // Set before the window opens, so the first check mark and the bold font must come from the
    // settings. The flags are stored as -1 for on and 0 for off.
    core::Config().DataFontBold = -1;
    auto* w = ShowLines({"page"});
    EXPECT_TRUE(w->mnuFontsBold->isChecked());
    EXPECT_FALSE(w->mnuFontsItalic->isChecked());
    EXPECT_TRUE(w->RichText1->font().bold());
    w->mnuFontsBold_Click();
    w->mnuFontsItalic_Click();
    EXPECT_EQ(core::Config().DataFontBold, 0);
    EXPECT_EQ(core::Config().DataFontItalic, -1);
    EXPECT_FALSE(w->mnuFontsBold->isChecked());
    EXPECT_TRUE(w->mnuFontsItalic->isChecked());
    EXPECT_TRUE(w->RichText1->font().italic());
    // QFontInfo tells which font is really in use. Bold and italic must not lead to a proportional
    // substitute, which would break the columns of the listings.
    EXPECT_TRUE(QFontInfo(w->RichText1->font()).fixedPitch());
}

TEST_F(DataWindowTest, GeometryComesFromAndGoesToTheSettings)
{
    // A reference to the live settings, so the values read after the resize are those the window
    // has written back.
    core::ConfigState& c = core::Config();
    c.DataTop = 1500;
    c.DataLeft = 300;
    c.DataWidth = 9000;
    c.DataHeight = 6000;
    auto* w = ShowLines({"x"});
    // The settings are in twips, 15 to a pixel here: 9000 gives 600 and 6000 gives 400. On the way
    // back 660 pixels become 9900 and 450 become 6750.
    EXPECT_EQ(w->width(), 600);
    EXPECT_EQ(w->height(), 400);
    w->resize(660, 450);
    EXPECT_EQ(c.DataWidth, 9900);
    EXPECT_EQ(c.DataHeight, 6750);
}

TEST_F(DataWindowTest, EmptyDataMessagesAndClearMessage)
{
    auto* w = ShowLines({"page"});
    platform::MessageCapture capture;
    // Clearing has to come first, as it leaves the next three choices without data. The messages
    // are then compared by position, in the order of these calls.
    w->mnuClearBuffer_Click();
    w->mnuFileSave_Click();
    w->mnuFileSaveAs_Click();
    w->mnuPrintData_Click();
    ASSERT_EQ(capture.messages.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"All data cleared from buffer.", "Information!"},
        {"No data to write to file.", "Information"},
        {"No data to write to file.", "Information"},
        {"No data to print.", "Information"},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(capture.messages[i].text, QString(expected[i].first));
        EXPECT_EQ(capture.messages[i].title, QString(expected[i].second));
        EXPECT_EQ(capture.messages[i].icon, platform::MsgIcon::Exclamation);
    }
    // The page is still on the screen, and Print page still previews it.
    EXPECT_EQ(w->RichText1->toPlainText(), QString("page\n"));
    // Checked before Print page is chosen, to show that Print data opened no preview when it had
    // nothing to print.
    EXPECT_FALSE(platform::IsLoaded("PrntFile"));
    w->mnuPrint_Click();
    EXPECT_TRUE(platform::IsLoaded("PrntFile"));
}

TEST_F(DataWindowTest, SaveAsProposesTheNameAndSaveUsesTheWindowsOwnPath)
{
    // Option 45 is the number of lines after which a saved file gets a form feed.
    core::Config().OptionValue[45] = 3;
    core::State().NatalName = "Bartholomew Smith";
    QString offeredFolder, offeredName;
    const QString target = folder->file("chosen.DOC");
    // Stands in for the file dialog: it notes the folder and the name offered and returns the path
    // the user is supposed to have picked.
    SetSaveAsChooserForTests([&](const QString& f, const QString& n) {
        offeredFolder = f;
        offeredName = n;
        return target;
    });
    auto* w = ShowLines({"L1", "L2", "L3", "L4", "L5", "L6"});   // seven data lines with the page's end
    w->mnuFileSave_Click();   // no path yet: acts as Save As
    EXPECT_EQ(offeredFolder, folder->path());
    // The name offered is the first eight characters of the natal name with .DOC added.
    EXPECT_EQ(offeredName, "Bartholo.DOC");
    EXPECT_EQ(core::State().SaveFilePath, target);
    // Seven lines at three to a page make groups of 3, 3 and 1, each closed by a form feed on a
    // line of its own. The single line of the last group is the empty one that ends the page.
    EXPECT_EQ(ReadAll(target), QByteArray("L1\r\nL2\r\nL3\r\n\f\r\nL4\r\nL5\r\nL6\r\n\f\r\n\r\n\f\r\n"));

    // Save writes the window's own path without asking again.
    offeredName.clear();
    // Goes into the data without a new page. It becomes the eighth line, so it joins the empty
    // line in the third group and the form feed moves behind it.
    AppendLines({"more"});
    w->mnuFileSave_Click();
    // Emptied before the save, so it would be filled again if the chooser had been asked.
    EXPECT_TRUE(offeredName.isEmpty());
    EXPECT_TRUE(ReadAll(target).endsWith("more\r\n\f\r\n"));

    // Cancel keeps the path and says nothing.
    platform::MessageCapture capture;
    // An empty path is how the chooser reports Cancel.
    SetSaveAsChooserForTests([](const QString&, const QString&) { return QString(); });
    w->mnuFileSaveAs_Click();
    EXPECT_EQ(core::State().SaveFilePath, target);
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(DataWindowTest, FailedSaveIsReportedAndLeavesTheOldFile)
{
    const QString target = folder->write("old.DOC", "old contents");
    // With a path already set, Save writes at once and does not ask.
    core::State().SaveFilePath = target;
    auto* w = ShowLines({"new"});
    platform::MessageCapture capture;
    {
        // Makes writes fail until the end of the block, so only this save is affected and the Save
        // As further down fails for its own reason, the folder that is not there.
        platform::ScopedWriteFailure failing;
        w->mnuFileSave_Click();
    }
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("old.DOC"));
    // The old contents must survive, so a save may not empty the target before the new contents
    // are known to be written.
    EXPECT_EQ(ReadAll(target), QByteArray("old contents"));

    // Save As into a folder that does not exist is reported too.
    capture.clear();
    SetSaveAsChooserForTests([&](const QString&, const QString&) { return folder->file("gone/x.DOC"); });
    w->mnuFileSaveAs_Click();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("x.DOC"));
}

TEST_F(DataWindowTest, FailedSaveAsKeepsTheSavePathForTheNextSave)
{
    const QString good = folder->file("good.DOC");
    SetSaveAsChooserForTests([&](const QString&, const QString&) { return good; });
    auto* w = ShowLines({"first"});
    // A first Save As that succeeds sets the path which the failed one must not replace.
    w->mnuFileSaveAs_Click();
    ASSERT_EQ(core::State().SaveFilePath, good);

    // Save As into a folder that does not exist: reported, and the bad path
    // does not become the save path.
    platform::MessageCapture capture;
    SetSaveAsChooserForTests([&](const QString&, const QString&) { return folder->file("missing/bad.DOC"); });
    w->mnuFileSaveAs_Click();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("bad.DOC"));
    EXPECT_EQ(core::State().SaveFilePath, good);

    // The next Save writes where the last good Save As wrote, quietly.
    capture.clear();
    AppendLines({"second"});
    w->mnuFileSave_Click();
    EXPECT_TRUE(capture.messages.empty()) << capture.texts().join('|').toStdString();
    // The added line has to arrive in the good file, which shows that Save used the kept path and
    // took the current data.
    EXPECT_TRUE(ReadAll(good).contains("second\r\n"));
    // A failed save must not create the folder it was pointed at.
    EXPECT_FALSE(QFileInfo::exists(folder->file("missing")));

    // A failed Save As with no earlier path leaves none: Save asks again.
    core::State().SaveFilePath.clear();
    // The chooser still returns the bad path here, so the save path could only be filled by a
    // failed save.
    w->mnuFileSaveAs_Click();
    EXPECT_TRUE(core::State().SaveFilePath.isEmpty());
}

TEST_F(DataWindowTest, PrintPageWritesThePrintFileAndAFailedWriteIsReported)
{
    auto* w = ShowLines({"first", "second"});
    w->mnuPrint_Click();
    // The page goes to PRNTFILE.XXX with CR LF line ends, and the empty third line is the one that
    // closes the page. The preview then shows the same three lines with plain line feeds.
    EXPECT_EQ(ReadAll(folder->file("PRNTFILE.XXX")), QByteArray("first\r\nsecond\r\n\r\n"));
    auto* preview = platform::Form<PrntFile>();
    EXPECT_EQ(preview->RichtxtContent->toPlainText(), QString("first\nsecond\n\n"));
    // Closed here so that the last check of the test can only find a preview opened by the failed
    // Print data.
    platform::Unload("PrntFile");

    platform::MessageCapture capture;
    {
        platform::ScopedWriteFailure failing;
        w->mnuPrintData_Click();
    }
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("PRNTFILE.XXX"));
    // With the print file not written there is nothing to preview, so the box is all the user
    // gets.
    EXPECT_FALSE(platform::IsLoaded("PrntFile"));
}

TEST_F(DataWindowTest, HundredTwentyLinesPrintOnTheExpectedPdfPages)
{
    // Option 30 is the number of lines on a printed page; options 117 and 118 are the line lengths
    // beyond which a smaller font is chosen.
    core::Config().OptionValue[30] = 50;
    core::Config().OptionValue[117] = 80;
    core::Config().OptionValue[118] = 96;
    QStringList lines;
    for (int i = 1; i <= 119; ++i)
        lines << QString("Line %1").arg(i, 3, 10, QChar('0'));
    auto* w = ShowLines(lines);   // 119 lines and the page's empty line: 120
    ASSERT_EQ(Page().PageLineCount, 120);
    w->mnuPrint_Click();
    auto* preview = platform::Form<PrntFile>();
    // 0 is the normal font; these lines of eight characters are far below the limit of 80.
    EXPECT_EQ(Page().PrintFontChoice, 0);
    const QString pdf = folder->file("out.pdf");
    // Sends the print to a PDF file, and has to be set before the print button is used.
    SetPrintTargetForTests(pdf);
    preview->btnPrint_Click();
    EXPECT_FALSE(platform::IsLoaded("PrntFile"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains("Line 001"));
    EXPECT_TRUE(PdfPageText(pdf, 1).contains("Line 050"));
    EXPECT_TRUE(PdfPageText(pdf, 2).trimmed().startsWith("Line 051"));
    EXPECT_TRUE(PdfPageText(pdf, 3).trimmed().startsWith("Line 101"));
    EXPECT_TRUE(PdfPageText(pdf, 3).contains("Line 119"));
}

TEST_F(DataWindowTest, EditedTextIsPrintedAndCancelDiscardsIt)
{
    core::Config().OptionValue[30] = 0;   // no page length: the paper decides
    auto* w = ShowLines({"as written"});
    w->mnuPrint_Click();
    auto* preview = platform::Form<PrntFile>();
    // Printing takes the text as it stands in the preview. With no page length set, the form feed
    // is what makes this short text two pages.
    preview->RichtxtContent->setPlainText("typed by the user\n\f\nsecond page");
    const QString pdf = folder->file("edited.pdf");
    SetPrintTargetForTests(pdf);
    preview->btnPrint_Click();
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains("typed by the user"));
    EXPECT_TRUE(PdfPageText(pdf, 2).contains("second page"));

    // The page itself was never changed by the typing, so every new preview starts from "as
    // written" again, after a print as well as after Cancel.
    w->mnuPrint_Click();
    platform::Form<PrntFile>()->RichtxtContent->setPlainText("discarded");
    platform::Form<PrntFile>()->btnCancel_Click();
    w->mnuPrint_Click();
    EXPECT_EQ(platform::Form<PrntFile>()->RichtxtContent->toPlainText(), QString("as written\n\n"));
}

TEST_F(DataWindowTest, LongLinesPrintInASmallerFont)
{
    core::Config().OptionValue[117] = 80;
    core::Config().OptionValue[118] = 96;
    // 85 characters lie between the limits of 80 and 96 and give the first smaller font.
    auto* w = ShowLines({QString(85, 'x')});
    w->mnuPrint_Click();
    EXPECT_EQ(Page().PrintFontChoice, 1);
    platform::Unload("PrntFile");
    // The longest line decides for the whole page: 100 characters pass the limit of 96 and give
    // the second smaller font, although the line after it has only 10.
    ShowLines({QString(100, 'y'), QString(10, 'z')});
    w->mnuPrint_Click();
    EXPECT_EQ(Page().PrintFontChoice, 2);
}

TEST_F(DataWindowTest, MoreItemsAreDisabledWithoutTheTransitListing)
{
    auto* w = ShowLines({"x"});
    // Makes the items visible by hand. Being visible is not enough: they stay disabled as long as
    // no transit listing has been made.
    w->SetMoreMenuVisible(true);
    w->SetNewDateVisible(true);
    EXPECT_FALSE(w->mnuMoreZForward->isEnabled());
    EXPECT_FALSE(w->mnuMoreNewDate->isEnabled());
}

TEST_F(DataWindowTest, ForwardAndBackwardListTransitDaysBetweenBeginAndShow)
{
    std::vector<double> listed;
    // Replaces the real listing under the same service name and records which day each call was
    // asked for. It leaves the day number one higher than the day it listed, and Forward and
    // Backward both rely on that.
    platform::RegisterService("ListTransitInterpretations", [&] {
        // What the transit listing does: shows the More menu and lists the day.
        Page().MoreMenuShown = 1;
        platform::FindMenuItem("OutputD1", "mnuMore")->setVisible(true);
        platform::FindMenuItem("OutputD1", "mnuMoreNewDate")->setVisible(true);
        listed.push_back(core::State().TransitDayNumber);
        AppendLine("day " + QString::number(core::State().TransitDayNumber, 'f', 0));
        core::State().TransitDayNumber += 1;
    });
    core::State().TransitDayNumber = 2460005;
    BeginDataPage();
    // Called between begin and show, as its lines have to land on the page that is being built.
    platform::CallService("ListTransitInterpretations");
    ShowDataPage();
    auto* w = platform::Form<OutputD1>();
    EXPECT_TRUE(w->mnuMoreZForward->isEnabled());
    EXPECT_TRUE(w->mnuMoreNewDate->isEnabled());

    // Forward lists the day number as it stands, 2460006, and leaves it at 2460007. Backward
    // therefore has to go back two to reach the day before the one on the screen, 2460005.
    w->mnuMoreZForward_Click();
    w->mnuMoreBackward_Click();
    EXPECT_EQ(listed, (std::vector<double>{2460005, 2460006, 2460005}));
    // Only the last day is there, so each step starts a new page instead of adding to the old one.
    EXPECT_EQ(w->RichText1->toPlainText(), QString("day 2460005\n"));
    // The service holds a reference to the local vector listed, so it must not stay registered
    // after the test.
    platform::UnregisterService("ListTransitInterpretations");
}

TEST_F(DataWindowTest, ScreenshotOfAPage)
{
    SetAnnaMariaLopez();
    BeginNatalDataPage();
    AppendBlankLine();
    AppendLines({"  Planet      Longitude     Declination",
                 "  Sun         21 TAU 12       18N04",
                 "  Moon        05 LIB 40        3S12",
                 "  Name with <b>markup</b> & stays plain"});
    ShowDataPage();
    auto* w = platform::Form<OutputD1>();
    w->resize(700, 300);
    // Gives the event loop a moment to lay out and paint the window before it is grabbed.
    QTest::qWait(20);
    // The text is shown as plain text: markup in a name has to appear letter for letter and not
    // turn into bold type.
    EXPECT_TRUE(w->RichText1->toPlainText().contains("<b>markup</b>"));
    const QString png = QDir(testing_support::TestOutputDir()).filePath("data-window.png");
    ASSERT_TRUE(w->grab().save(png));
    EXPECT_GT(QFileInfo(png).size(), 1000);

    w->mnuPrint_Click();
    auto* preview = platform::Form<PrntFile>();
    QTest::qWait(20);
    ASSERT_TRUE(preview->grab().save(QDir(testing_support::TestOutputDir()).filePath("print-preview.png")));
}

TEST_F(DataWindowTest, ShortcutsWorkWhileTheWindowHasTheFocus)
{
    core::Config().DataFontSize = 9;
    core::State().FontSizeStep = 1.2;
    auto* w = ShowLines({"page"});
    w->activateWindow();
    // Activation is up to the window system and comes some time after the request. Key presses
    // sent earlier might not reach the shortcuts, so the test waits and stops if the window never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
    w->RichText1->setFocus();
    QTest::keyClick(w->RichText1, Qt::Key_F7);
    // Half of the step 1.2 is added to 9.
    EXPECT_DOUBLE_EQ(core::Config().DataFontSize, 9.6);
    QTest::keyClick(w->RichText1, Qt::Key_F11);
    EXPECT_EQ(core::Config().DataFontBold, -1);

    // In another window the same keys do nothing here.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, testing_support::kPatientMs));
    QTest::keyClick(&other, Qt::Key_F7);
    // A shortcut valid for the whole application would have made this 10.2.
    EXPECT_DOUBLE_EQ(core::Config().DataFontSize, 9.6);
}

TEST_F(DataWindowTest, AFontWithoutFixedPitchIsReportedAndTheWindowStillOpens)
{
    // A proportional font, set before the window opens because the font is checked at that time.
    core::State().DataFontName = "Liberation Sans";
    platform::MessageCapture capture;
    auto* w = ShowLines({"page"});
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, "Information!");
    EXPECT_EQ(capture.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(capture.messages[0].text.startsWith("You must have the COURIER NEW font installed."));
    EXPECT_FALSE(capture.messages[0].text.contains("Windows"));
    EXPECT_TRUE(w->isVisible());

    // The program's own name for it is found as its twin, without a message.
    capture.clear();
    // The check has to run again on a new window, so the old one is closed; w must not be used
    // until it is assigned again below.
    platform::UnloadAll();
    // Windows marked for later deletion are destroyed only when the event loop gets to them. No
    // loop runs between these lines, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::State().DataFontName = "COURIER NEW";
    w = ShowLines({"page"});
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_TRUE(QFontInfo(w->RichText1->font()).fixedPitch());
}

TEST_F(DataWindowTest, BackwardAfterTheFirstTransitPageListsTheDayBefore)
{
    std::vector<double> listed;
    // Like the real listing it moves the day number on by one when it is done, which is what
    // Backward has to allow for.
    platform::RegisterService("ListTransitInterpretations", [&] {
        Page().MoreMenuShown = 1;
        platform::FindMenuItem("OutputD1", "mnuMore")->setVisible(true);
        listed.push_back(core::State().TransitDayNumber);
        core::State().TransitDayNumber += 1;
    });
    const double diurnalDay = 2460005;
    core::State().TransitDayNumber = diurnalDay;
    BeginDataPage();
    platform::CallService("ListTransitInterpretations");
    ShowDataPage();
    platform::Form<OutputD1>()->mnuMoreBackward_Click();
    // After the first page the number stands at 2460006. Going back by one only would list the
    // same day again; going back by two gives 2460004.
    EXPECT_EQ(listed, (std::vector<double>{diurnalDay, diurnalDay - 1}));
    platform::UnregisterService("ListTransitInterpretations");
}

TEST_F(DataWindowTest, EscAndTheRightButtonGiveTheMainWindowTheFocus)
{
    auto* main = new QWidget;
    main->setObjectName("Kestrune");
    // Registers a plain widget under the main window's name, so the Data window finds it when it
    // looks for the window to return to.
    platform::AdoptWindow("Kestrune", main);
    main->show();
    auto* w = ShowLines({"page"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The round before gave the focus away, so the window has to be made active again for the
        // second way out.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, testing_support::kPatientMs));
        if (attempt == 0)
            QTest::keyClick(w->RichText1, Qt::Key_Escape);
        else
            QTest::mouseClick(w->RichText1->viewport(), Qt::RightButton);
        // Waits for the change, as the window system need not have made it by the time the click
        // returns.
        EXPECT_TRUE(QTest::qWaitForWindowActive(main, testing_support::kPatientMs)) << attempt;
    }
}

TEST_F(DataWindowTest, ShippedPageLengthFitsOnA4In12Points)
{
    // Replaces the test's settings with the options from the file, so the page length tested is
    // the one users start with.
    ASSERT_TRUE(core::LoadOptions());
    const int perPage = static_cast<int>(core::Option(30));
    // Stops the test here because the page count below is divided by this number.
    ASSERT_GT(perPage, 0);
    QStringList lines;
    for (int i = 1; i <= 119; ++i)
        lines << QString("Line %1").arg(i, 3, 10, QChar('0'));
    auto* w = ShowLines(lines);
    w->mnuPrint_Click();
    ASSERT_EQ(Page().PrintFontChoice, 0);
    const QString pdf = folder->file("shipped.pdf");
    SetPrintTargetForTests(pdf);
    platform::Form<PrntFile>()->btnPrint_Click();
    // 120 lines: as many pages as the page length gives, each full but the last.
    EXPECT_EQ(PdfPageCount(pdf), (120 + perPage - 1) / perPage);
    EXPECT_TRUE(PdfPageText(pdf, 2).trimmed().startsWith(QString("Line %1").arg(perPage + 1, 3, 10, QChar('0'))));
}

TEST_F(DataWindowTest, PrintedHelpPagesNeverEndOnASheetOfEmptyLines)
{
    core::Config().OptionValue[117] = 80;
    core::Config().OptionValue[118] = 96;
    // A help text and the number of sheets it may take. The cases lie at the edge: a text that
    // just fills the page must not push its closing empty lines onto another sheet, while one line
    // more does need a second.
    struct Case {
        int linesPerPage;     // option 30
        int helpLines;
        bool endsInFormFeed;
        int sheets;
    };
    const Case cases[] = {
        {55, 55, false, 1}, {55, 56, false, 2},   // the help page ends with two empty lines
        {56, 56, false, 1}, {56, 57, false, 2},   // the shipped page length
        {56, 20, true, 1},                        // the form feed's new page holds only the empty lines
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linesPerPage << " a page, " << c.helpLines << " lines"
                                        << (c.endsInFormFeed ? " and a form feed" : ""));
        core::Config().OptionValue[30] = static_cast<float>(c.linesPerPage);
        QByteArray help;
        // Each line carries its number, so a sheet without help text can be told from one that has
        // some, and the last line can be found.
        for (int i = 1; i <= c.helpLines; ++i)
            help += QString("Help line %1\r\n").arg(i, 3, 10, QChar('0')).toUtf8();
        if (c.endsInFormFeed)
            help += "\f\r\n";
        folder->write("LONG.HLP", help);
        // The name begins with a backslash and is looked up in the program folder, where the file
        // was just written.
        ASSERT_TRUE(ShowHelpFile("\\LONG.HLP"));
        auto* w = platform::Form<OutputD1>();
        w->mnuPrint_Click();
        // A new name in each round, so the PDF of an earlier case cannot pass for this one.
        const QString pdf = folder->file(QString("help%1.pdf").arg(++n));
        SetPrintTargetForTests(pdf);
        platform::Form<PrntFile>()->btnPrint_Click();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        ASSERT_EQ(PdfPageCount(pdf), c.sheets);
        for (int sheet = 1; sheet <= c.sheets; ++sheet)
            EXPECT_TRUE(PdfPageText(pdf, sheet).contains("Help line")) << "sheet " << sheet;
        // The last help line must be on the last sheet; nothing but empty lines may follow it.
        EXPECT_TRUE(PdfPageText(pdf, c.sheets).contains(QString("Help line %1").arg(c.helpLines, 3, 10, QChar('0'))));
    }
}

TEST_F(DataWindowTest, IsAToolWindowOfTheMainWindowWithoutAMinimizeButton)
{
    auto* main = new QWidget;
    main->setObjectName("Kestrune");
    platform::AdoptWindow("Kestrune", main);
    main->show();
    auto* w = ShowLines({"page"});
    // A tool window has no task-bar entry; the window manager is asked for
    // no minimize button.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // The native window exists only once the widget has been created on the screen, and the next
    // check reads from it.
    ASSERT_NE(w->windowHandle(), nullptr);
    // Not transient for the main window, which a window manager would
    // minimize along with it.
    EXPECT_NE(w->windowHandle()->transientParent(), main->windowHandle());
}

// Option values are floats, and 1e30 is far outside the range of an int, so it has to be limited
// before it is used as a count.
TEST_F(DataWindowTest, HugeHandEditedOptionsActAsTheLargestUsableValue)
{
    // 1e30 lines a page and line lengths: no breaks but the paper's, and
    // no line long enough for a smaller font.
    for (int k : {30, 45, 117, 118})
        core::Config().OptionValue[static_cast<size_t>(k)] = 1e30f;
    QStringList lines;
    for (int i = 1; i <= 119; ++i)
        lines << QString("Line %1").arg(i, 3, 10, QChar('0'));
    auto* w = ShowLines(lines);

    const QString saved = folder->file("huge.DOC");
    SetSaveAsChooserForTests([&](const QString&, const QString&) { return saved; });
    w->mnuFileSaveAs_Click();
    const QByteArray doc = ReadAll(saved);
    // The one form feed is the one that closes the file; no page break falls between the 120
    // lines.
    EXPECT_EQ(doc.count('\f'), 1);
    EXPECT_TRUE(doc.endsWith("Line 119\r\n\r\n\f\r\n"));

    w->mnuPrint_Click();
    EXPECT_EQ(Page().PrintFontChoice, 0);
    const QString pdf = folder->file("huge.pdf");
    SetPrintTargetForTests(pdf);
    platform::Form<PrntFile>()->btnPrint_Click();
    const int sheets = PdfPageCount(pdf);
    // How many lines fit on the paper depends on the height of the font, so a range is given and
    // not an exact count.
    EXPECT_GE(sheets, 2);   // where the A4 paper is full, at 12 points
    EXPECT_LE(sheets, 3);
    EXPECT_TRUE(PdfPageText(pdf, sheets).contains("Line 119"));
}

TEST_F(DataWindowTest, FontChangesAddNoLineToThePageOrTheData)
{
    core::Config().DataFontSize = 8.5;
    core::State().FontSizeStep = 1.5;
    auto* w = ShowLines({"  first line", "  second line"});
    const QString shown = w->RichText1->toPlainText();
    const int dataLines = Page().DataLineCount;
    // Only the first DataLineCount entries are data, so the copy is cut to that length before it
    // is compared.
    const QStringList data = Page().DataLines.mid(0, dataLines);
    const QByteArray lastPage = ReadAll(folder->file("REPORTS/LASTPAGE.TXT"));
    // ReadAll gives an empty array for a missing file, and without this check the comparisons in
    // the loop could pass with no file at all.
    ASSERT_FALSE(lastPage.isEmpty());
    for (QAction* item : {w->mnuFontsIncrease, w->mnuFontsIncrease, w->mnuFontsDecrease, w->mnuFontsBold,
                          w->mnuFontsItalic}) {
        SCOPED_TRACE(item->objectName().toStdString());
        // Triggered as a menu item, so the link from the item to its handler is tested along with
        // the handler.
        item->trigger();
        EXPECT_EQ(w->RichText1->toPlainText(), shown);
        EXPECT_EQ(Page().DataLineCount, dataLines);
        EXPECT_EQ(Page().DataLines.mid(0, Page().DataLineCount), data);
        EXPECT_EQ(ReadAll(folder->file("REPORTS/LASTPAGE.TXT")), lastPage);
    }
    // Two steps up and one down from 8.5, each of 0.75, end at 9.25. This shows that the clicks
    // did take effect while the text stayed the same.
    EXPECT_DOUBLE_EQ(w->RichText1->font().pointSizeF(), 9.25);
}

TEST_F(DataWindowTest, FirstPlacementHoldsTheWidestPageLineAndKeepsTheUsersWidth)
{
    // The widest page line: a natal cosmodynes row with a value of 1000
    // or more and a whole share.
    const QString widest = QStringLiteral("  MC                1000.00  100.0       1000.00            1000.00   100.0"
                                          "     1000.00    100.0");
    // Guards the sample line itself: if someone edits it to a shorter one, the width check below
    // would prove less than it says.
    ASSERT_EQ(widest.size(), 96);
    auto* w = ShowLines({widest});
    // Lets pending layout work finish, so that the scroll bar's range belongs to the final width.
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll to, so the whole line fits.
    EXPECT_EQ(w->RichText1->horizontalScrollBar()->maximum(), 0) << w->width();
    const QString out = testing_support::TestOutputDir() + "/data-window";
    QDir().mkpath(out);
    w->grab().save(out + "/first-placement.png");

    // A width the user left is kept, even if it cuts the line.
    platform::Unload(QStringLiteral("OutputD1"));
    // Set after the window is gone, because a resize of the open window writes its own width to
    // the settings. 6000 twips are 400 pixels.
    core::Config().DataWidth = 6000;
    w = ShowLines({widest});
    EXPECT_EQ(w->width(), platform::TwipsToPixels(6000));
}
