// The Report window driven as a user drives it: paging by buttons and keys,
// Save and Save As, printing to PDF.
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "pages/PageState.h"
#include "pages/windows/OutputD1.h"
#include "pages/windows/RegisterDataWindow.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportLayout.h"
#include "reports/ReportsState.h"
#include "reports/windows/Report.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTimer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace reports;
using reports_test::NumberedLines;
using reports_test::ReportsTest;

namespace {

// Runs pdfinfo and reads the number after "Pages:" in its output. If the tool cannot be run or
// prints no such line the result is -1, which matches no expected count, so the test fails rather
// than passing unnoticed.
int PdfPageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(testing_support::kPatientMs);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString PdfText(const QString& pdf)
{
    QProcess p;
    // The "-" sends the text to standard output, where it is read back, and -layout keeps the
    // placing of the page. If the tool does not run the text is empty and the searches for lines
    // and footers fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(testing_support::kPatientMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportWindowTest : public ReportsTest {
protected:
    // The chooser set by AnswerSaveAs holds this fixture's pointer, so it is taken out before the
    // fixture goes. The base class comes last, as it unloads the windows and removes the folder.
    void TearDown() override
    {
        SetReportSaveAsChooserForTests({});
        platform::SetPrintTargetForTests(QString());
        ReportsTest::TearDown();
    }
    Report* OpenWithLines(int count)
    {
        // The store is filled before the window is opened, because the tests expect the first page
        // to be there on opening. Handling the pending events lets the window's showing and focus
        // settle before a test looks at them.
        FillStore(count);
        auto* w = platform::Form<Report>();
        QApplication::processEvents();
        return w;
    }
    // Save As answers: the chosen paths in turn ("" is Cancel); the asks are
    // counted with their folder and proposed name.
    void AnswerSaveAs(QStringList answers)
    {
        // A new list replaces the answers left over, but asks goes on growing, so a test that
        // calls this twice must count from the first call. Once the answers run out, each further
        // question counts as Cancel.
        answers_ = std::move(answers);
        SetReportSaveAsChooserForTests([this](const QString& folder, const QString& proposed) {
            asks.push_back({folder, proposed});
            return answers_.isEmpty() ? QString() : answers_.takeFirst();
        });
    }
    // Reads the raw bytes, so CR LF and the form feed can be compared exactly. A file that is
    // missing or cannot be opened gives an empty array, the same as an empty file.
    QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lays out the store and options as they are at the time of the call, so it must be called
    // before a test changes either of them after a save.
    QByteArray ExpectedFile()
    {
        return platform::JoinCrLf(ReportLayoutLines(Reports().ReportLines, ReportLayoutFromOptions(), true)).toUtf8();
    }
    std::vector<std::pair<QString, QString>> asks;

private:
    QStringList answers_;
};

QString FirstShownLine(Report* w)
{
    return w->txtContent->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

} // namespace

TEST_F(ReportWindowTest, LayoutAndFirstPage)
{
    Report* w = OpenWithLines(40);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kestrune - REPORT"));
    EXPECT_EQ(w->size(), platform::TwipsRect(0, 0, 9480, 6795).size());
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->txtContent->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(w->txtContent->geometry(), platform::TwipsRect(240, 240, 9015, 5415));
    EXPECT_EQ(Reports().ReportPageLines, 23);
    // The store sends CR LF after each line and the text box gives back plain line feeds, so the
    // text of 23 lines ends with one more line feed.
    EXPECT_EQ(w->txtContent->toPlainText(), NumberedLines(0, 22).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdPageDOWN);

    const std::pair<const char*, const char*> buttons[] = {
        {"btnPrint", "&Print"},       {"cmdSave", "&Save"},          {"cmdSaveAs", "Save &As"},
        {"btnCancel", "CANCEL"},      {"cmdPageUP", "Page &Up"},     {"cmdPageDOWN", "Page &Down"},
        {"cmdUp1", "Up 1 &Line"},     {"cmdDown1", "Down &1 Line"},
    };
    // One pixel left of the text box, so the first button may start flush with its edge under the
    // strict comparison below.
    int lastRight = w->txtContent->geometry().left() - 1;
    for (auto [name, caption] : buttons) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
        // The lookup goes by object name and gives null for a button that lacks it; ASSERT stops
        // before the pointer is used.
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromLatin1(caption));
        EXPECT_EQ(b->geometry().top(), platform::TwipsToPixels(5880)) << name;
        EXPECT_GT(b->geometry().left(), lastRight) << name;   // left to right, not overlapping
        lastRight = b->geometry().right();
    }
    EXPECT_LE(lastRight, w->txtContent->geometry().right() + 1);
}

TEST_F(ReportWindowTest, PagingByButtonsAndKeys)
{
    Report* w = OpenWithLines(100);
    struct Step {
        const char* what;
        std::function<void()> act;
        int top;
    };
    auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); };
    // The steps run in this order on one window, so each expected top line builds on the step
    // before; a step put in or taken out shifts those after it. Four page downs from 1 go 24, 47,
    // 70, 93, and a fifth stays, as 100 < 93 + 22.
    const Step steps[] = {
        {"Page Down button", [&] { click(w->cmdPageDOWN); }, 23},
        {"key 34 on Page Down", [&] { QTest::keyClick(w->cmdPageDOWN, Qt::Key_PageDown); }, 46},
        {"key 35 (End): one line down", [&] { QTest::keyClick(w->cmdPageDOWN, Qt::Key_End); }, 47},
        {"key 36 (Home): one line up", [&] { QTest::keyClick(w->cmdPageDOWN, Qt::Key_Home); }, 46},
        {"key 33 on Page Down", [&] { QTest::keyClick(w->cmdPageDOWN, Qt::Key_PageUp); }, 23},
        {"Page Up button", [&] { click(w->cmdPageUP); }, 0},
        {"key 34 on Page Up", [&] { QTest::keyClick(w->cmdPageUP, Qt::Key_PageDown); }, 23},
        {"key 33 on Page Up", [&] { QTest::keyClick(w->cmdPageUP, Qt::Key_PageUp); }, 0},
        {"Down 1 Line", [&] { click(w->cmdDown1); }, 1},
        {"Up 1 Line", [&] { click(w->cmdUp1); }, 0},
        {"Up 1 Line at the top", [&] { click(w->cmdUp1); }, 0},
        {"key 35 on the window", [&] { QTest::keyClick(w, Qt::Key_End); }, 1},
        {"other keys do nothing", [&] { QTest::keyClick(w->cmdPageDOWN, Qt::Key_Down); }, 1},
        {"to the last page", [&] { for (int i = 0; i < 4; ++i) click(w->cmdPageDOWN); }, 93},
        {"no page down past it", [&] { click(w->cmdPageDOWN); }, 93},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Reports().ReportTopLine, s.top) << s.what;
        // The state alone could move without the text being redrawn, so the first line on show is
        // compared as well.
        EXPECT_EQ(FirstShownLine(w), QStringLiteral("line %1").arg(s.top)) << s.what;
    }
    // Page Up leaves the focus on its own button, every other move on Page Down.
    click(w->cmdPageUP);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdPageUP);
    click(w->cmdDown1);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdPageDOWN);
}

TEST_F(ReportWindowTest, CancelUnloadsAndKeepsTheStore)
{
    Report* w = OpenWithLines(30);
    // The click unloads the window, so w must not be used after it.
    QTest::mouseClick(w->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("Report")));
    EXPECT_EQ(Reports().ReportLineCount, 30);
}

TEST_F(ReportWindowTest, EmptyStoreRefusesSaveAndSaveAs)
{
    Report* w = OpenWithLines(0);
    platform::MessageCapture boxes;
    // An answer lies ready, so a question asked by mistake would show both in asks and as a
    // written file.
    AnswerSaveAs({folder->file(QStringLiteral("n_report/x.TXT"))});
    w->cmdSave_Click();
    w->cmdSaveAs_Click();
    ASSERT_EQ(boxes.messages.size(), 2u);
    for (const auto& m : boxes.messages) {
        EXPECT_EQ(m.text, QStringLiteral("No data to write to file."));
        EXPECT_EQ(m.title, QStringLiteral("Information"));
        EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);
    }
    EXPECT_TRUE(asks.empty());
    EXPECT_FALSE(QFileInfo::exists(folder->file(QStringLiteral("n_report/x.TXT"))));
}

TEST_F(ReportWindowTest, SaveAsProposesTheNameThenSaveWritesTheSameFile)
{
    core::State().NatalName = QStringLiteral("Anne Smith");
    // The same values as Options(6, 60, 2) in the layout test, so these 106 lines give the 123
    // lines checked below.
    SetOption(129, 6);
    SetOption(131, 60);
    SetOption(132, 2);
    Report* w = OpenWithLines(106);
    const QString target = folder->file(QStringLiteral("n_report/Anne.TXT"));
    // The first question is cancelled and the second gets the target. Both are needed: Save with
    // no path asks first, then Save As asks again.
    AnswerSaveAs({QString(), target});
    platform::MessageCapture boxes;

    w->cmdSave_Click();   // no path yet: Save As, cancelled
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].first, folder->file(QStringLiteral("n_report")));
    EXPECT_EQ(asks[0].second, QStringLiteral("Anne.TXT"));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(Reports().ReportSaveFilePath.isEmpty());

    w->cmdSaveAs_Click();
    EXPECT_EQ(Reports().ReportSaveFilePath, target);
    EXPECT_EQ(Bytes(target), ExpectedFile());
    EXPECT_EQ(platform::SplitLines(QString::fromUtf8(Bytes(target))).size(), 123);
    EXPECT_TRUE(Bytes(target).endsWith("\r\n\x0C\r\n"));

    // With the file removed, only the following Save can have written what is compared next.
    QFile::remove(target);
    w->cmdSave_Click();   // the path is known: no question
    EXPECT_EQ(asks.size(), 2u);
    EXPECT_EQ(Bytes(target), ExpectedFile());
    EXPECT_TRUE(boxes.messages.empty());

    // Cancel keeps the old path.
    AnswerSaveAs({QString()});
    w->cmdSaveAs_Click();
    EXPECT_EQ(Reports().ReportSaveFilePath, target);
}

TEST_F(ReportWindowTest, AFailedSaveIsToldAndLeavesTheOldFileWhole)
{
    Report* w = OpenWithLines(10);
    const QString target = folder->write(QStringLiteral("n_report/old.TXT"), "the old report\r\n");
    // A path set beforehand makes Save write straight to the old file without asking.
    Reports().ReportSaveFilePath = target;
    platform::MessageCapture boxes;
    {
        // Writes fail only while this object lives, so the block must end before the test goes on
        // to check the result.
        platform::ScopedWriteFailure failing;
        w->cmdSave_Click();
    }
    // The old bytes must still be there, so a save may not empty or shorten the file before the
    // new text is written.
    EXPECT_EQ(Bytes(target), QByteArray("the old report\r\n"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("old.TXT"))) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
}

TEST_F(ReportWindowTest, TheDataWindowsSaveAsIsNotTheReportsFile)
{
    pages::RegisterDataWindowAndServices();
    core::State().NatalName = QStringLiteral("Mary");
    pages::BeginDataPage();
    pages::AppendLine(QStringLiteral("a data page"));
    pages::ShowDataPage();
    const QString docPath = folder->file(QStringLiteral("Mary.DOC"));
    // The Data window has a chooser of its own, apart from the one AnswerSaveAs sets. It refers to
    // the local docPath and is therefore taken out right after use.
    pages::SetSaveAsChooserForTests([&](const QString&, const QString&) { return docPath; });
    platform::Form<OutputD1>()->mnuFileSaveAs_Click();
    pages::SetSaveAsChooserForTests({});
    const QByteArray doc = Bytes(docPath);
    // Bytes gives an empty array for a missing file, so without this check the later comparison
    // could pass with two empty results.
    ASSERT_FALSE(doc.isEmpty());

    Report* w = OpenWithLines(5);
    const QString reportPath = folder->file(QStringLiteral("n_report/Mary.TXT"));
    AnswerSaveAs({reportPath});
    // The Data window has already stored its path in SaveFilePath. Save in the Report window must
    // ask all the same, because it goes by ReportSaveFilePath, which is still empty.
    w->cmdSave_Click();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].second, QStringLiteral("Mary.TXT"));
    EXPECT_EQ(Bytes(docPath), doc);
    EXPECT_EQ(Bytes(reportPath), ExpectedFile());
    EXPECT_EQ(core::State().SaveFilePath, docPath);
}

TEST_F(ReportWindowTest, PrintsPagesWithFootersToPdf)
{
    // These give 40 - 4 = 36 lines on page 1 and 34 on later pages after 2 top lines. 120 lines
    // are 36 + 34 + 34 + 16 on four pages; 104 end exactly on the third, and no sheet may follow
    // with top lines alone.
    SetOption(129, 4);
    SetOption(131, 40);
    SetOption(132, 2);
    struct Case {
        int lines;
        int pages;
    };
    for (const Case c : {Case{120, 4}, Case{104, 3}}) {
        ResetReportsState();
        Report* w = OpenWithLines(c.lines);
        const QString pdf = folder->file(QStringLiteral("report%1.pdf").arg(c.lines));
        platform::SetPrintTargetForTests(pdf);
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.lines;
        const QString text = PdfText(pdf);
        // Starts at 2 because a full page 1 has an empty line where its footer would be.
        for (int page = 2; page <= c.pages; ++page)
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << c.lines << " page " << page;
        EXPECT_FALSE(text.contains(QStringLiteral("Page %1").arg(c.pages + 1))) << c.lines;
        for (int i = 0; i < c.lines; ++i) {
            const QRegularExpression once(QStringLiteral("\\bline %1\\b").arg(i));
            EXPECT_EQ(text.count(once), 1) << "line " << i << " of " << c.lines;
        }
        // The next case needs a window opened on its own lines. Deferred deletes wait for an event
        // loop, which does not run here, so they are sent by hand to remove the old window now.
        platform::Unload(QStringLiteral("Report"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportWindowTest, AnEmptyStorePrintsNothing)
{
    Report* w = OpenWithLines(0);
    const QString pdf = folder->file(QStringLiteral("empty.pdf"));
    platform::SetPrintTargetForTests(pdf);
    platform::MessageCapture boxes;
    w->btnPrint_Click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Nor a report of empty lines only (it has no footer with B = 2 = u).
    SetOption(129, 6);
    SetOption(131, 60);
    SetOption(132, 2);
    // 54 lines fill page 1 exactly, which leaves its footer empty. With fewer lines the layout
    // would close with "Page 1", and there would be something to print.
    for (int i = 0; i < 54; ++i)
        AppendReportBlankLine();
    w->btnPrint_Click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ReportWindowTest, PrintOffersThePrintDialogAsEveryWindowDoes)
{
    // With or without a default printer, Print opens the print dialog, where
    // a printer or a PDF file is chosen; Cancel prints nothing and says
    // nothing.
    Report* w = OpenWithLines(3);
    // An empty target stands for no set PDF file, so Print goes the way a user sees, through the
    // dialog.
    platform::SetPrintTargetForTests(QString());
    platform::MessageCapture boxes;
    bool offered = false;
    // The click below does not return while the dialog is open, so the timer must be set first; it
    // fires in the dialog's own event loop. Without the reject the test would hang there.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(top); dialog && dialog->isVisible()) {
                offered = true;
                dialog->reject();
            }
        }
    });
    w->btnPrint_Click();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join('|').toStdString();
}
