// The meanings, keyword texts and keyword grid windows opened as a user
// opens them: the example chart computed, then the main window's shortcut
// or its menu item. Each is pictured beside the Data window; after the
// keyword texts window opens, Save in the Data and Report windows shows the
// Save As file dialog again.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "pages/windows/OutputD1.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"
#include "reports/windows/KEY_WORD.h"
#include "reports/windows/Keywords.h"
#include "reports/windows/MEANINGS.h"
#include "reports/windows/Report.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace reports;

namespace {

// The screen area that holds the Data window and w, as a user sees it:
// each window drawn where it stands, over the desktop's ground.
void SaveBesideDataWindow(QWidget* w, const QString& fileName)
{
    QWidget* data = platform::LoadedWindow(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    const QRect area = data->frameGeometry().united(w->frameGeometry());
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(QColor(0, 96, 96));
    QPainter p(&picture);
    for (QWidget* shown : {data, w})
        p.drawPixmap(shown->geometry().topLeft() - area.topLeft(), shown->grab());
    p.end();
    picture.save(QDir(testing_support::TestOutputDir()).filePath(fileName));
}

// Answers the Save As file dialogs that open while it is armed: each is
// recorded, then given the answer's file name and accepted, or cancelled
// when the answer is "".
class SaveAsDialogs {
public:
    SaveAsDialogs()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            titles << dialog->windowTitle();
            folders << QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            if (answer.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(answer);
                static_cast<QDialog*>(dialog)->accept();   // the dialog's own checks, as Save does
            }
        });
    }
    // Runs action with the dialogs answered; how many opened.
    qsizetype During(const std::function<void()>& action)
    {
        const qsizetype before = titles.size();
        timer_.start();
        action();
        QApplication::processEvents();
        timer_.stop();
        return titles.size() - before;
    }
    QString answer;
    QStringList titles, folders;

private:
    QTimer timer_;
};

class ReportsMenuWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
        kestrune_test::ComputeExampleChart(*run);
        ASSERT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
        data = platform::Form<OutputD1>();
        ASSERT_TRUE(data->isVisible());
    }
    void TearDown() override { run.reset(); }

    // The shortcut pressed in the main window, as a user does after
    // clicking it.
    void Press(Qt::Key key)
    {
        main->activateWindow();
        QApplication::setActiveWindow(main);
        QTest::keyClick(main, key, Qt::ControlModifier);
        QApplication::processEvents();
    }
    // A window of the reports stands at the Data window's right edge and
    // top, moved left only as far as the screen asks.
    void ExpectBesideDataWindow(QWidget* w)
    {
        const QRect screen = w->screen()->availableGeometry();
        const int wanted = data->x() + data->frameGeometry().width();
        EXPECT_EQ(w->x(), std::min(wanted, screen.right() + 1 - w->frameGeometry().width()));
        EXPECT_EQ(w->y(), data->y());
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << "wholly on the screen";
    }
    QString DataText() const { return data->RichText1->toPlainText(); }
    std::vector<int> Selections() const
    {
        const auto& s = Reports();
        return {s.SelectedSign, s.SelectedHouse, s.SelectedPlanet, s.SelectedAspectKind, s.SelectedSecondPlanet};
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
    OutputD1* data = nullptr;
};

} // namespace

TEST_F(ReportsMenuWindows, MeaningsFromCtrlF6AndTheMenu)
{
    ASSERT_TRUE(run->Item(QStringLiteral("mnuDataMeaningsNatal"))->isEnabled());
    Press(Qt::Key_F6);
    auto* w = qobject_cast<MEANINGS*>(platform::LoadedWindow(QStringLiteral("MEANINGS")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Natal Chart Meanings"));
    EXPECT_EQ(Selections(), (std::vector<int>{6, 6, 0, 2, 1}));
    ExpectBesideDataWindow(w);
    SaveBesideDataWindow(w, QStringLiteral("meanings_beside_data_window.png"));

    // The defaults' paragraph on the Data window's page.
    QTest::mouseClick(w->OKAspects, Qt::LeftButton);
    // The section's key line, then its text as the shipped file has it.
    const QStringList sunMoon = platform::ReadTextLines(ProgramTextFile(QStringLiteral("Sun.TXT")))
                                    .value_or(QStringList());
    const qsizetype key = sunMoon.indexOf(QStringLiteral("Sun discordant to Moon"));
    ASSERT_GE(key, 0);
    EXPECT_TRUE(DataText().contains(QStringLiteral("  Sun discordant to Moon")) &&
                DataText().contains(sunMoon.value(key + 1).trimmed()))
        << DataText().toStdString();

    // A choice, then the menu item: a fresh window with the defaults.
    QTest::mouseClick(w->Option3[4], Qt::LeftButton);
    EXPECT_EQ(Reports().SelectedPlanet, 4);
    run->Item(QStringLiteral("mnuDataMeaningsNatal"))->trigger();
    kestrune_test::FlushDeletes();
    auto* again = qobject_cast<MEANINGS*>(platform::LoadedWindow(QStringLiteral("MEANINGS")));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(Selections(), (std::vector<int>{6, 6, 0, 2, 1}));
    EXPECT_TRUE(again->Option3[0]->isChecked());
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ReportsMenuWindows, KeywordTextsFromCtrlF2)
{
    ASSERT_TRUE(run->Item(QStringLiteral("mnuKeywordsSystem"))->isEnabled());
    Press(Qt::Key_F2);
    auto* w = qobject_cast<KEY_WORD*>(platform::LoadedWindow(QStringLiteral("KEY_WORD")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delineation by Keywords"));
    EXPECT_EQ(Selections(), (std::vector<int>{6, 6, 4, 0, 1}));
    EXPECT_TRUE(w->Option1[6]->isChecked());
    EXPECT_TRUE(w->Option2[6]->isChecked());
    EXPECT_TRUE(w->Option3[4]->isChecked());
    ExpectBesideDataWindow(w);
    SaveBesideDataWindow(w, QStringLiteral("key_word_beside_data_window.png"));

    // Mars as checked at the load: the whole of Mar.TXT, indented.
    QTest::mouseClick(w->OKPlanet1, Qt::LeftButton);
    EXPECT_TRUE(DataText().startsWith(QStringLiteral("\n  MARS - WHAT"))) << DataText().left(200).toStdString();
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ReportsMenuWindows, KeywordGridFromCtrlF1AndTheMenu)
{
    ASSERT_TRUE(run->Item(QStringLiteral("mnuKeywordsGeneral"))->isEnabled());
    Press(Qt::Key_F1);
    auto* w = qobject_cast<Keywords*>(platform::LoadedWindow(QStringLiteral("Keywords")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Keywords"));
    ExpectBesideDataWindow(w);
    SaveBesideDataWindow(w, QStringLiteral("keywords_beside_data_window.png"));
    // Every cell wholly in view, the last row too, and the grid clear of the
    // note below it.
    QTableWidget* grid = w->grdOutput;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(r, c))))
                << r << "," << c;
    EXPECT_LE(grid->geometry().bottom(), w->Label2->geometry().top());

    // A topic clicked in the grid shows its box.
    const QRect sun = w->grdOutput->visualRect(w->grdOutput->model()->index(0, 0));
    QTest::mouseClick(w->grdOutput->viewport(), Qt::LeftButton, {}, sun.center());
    ASSERT_EQ(run->boxes.messages.size(), 1u);
    EXPECT_EQ(run->boxes.messages[0].title, QStringLiteral("Sun"));

    // The menu item puts up a fresh window.
    run->Item(QStringLiteral("mnuKeywordsGeneral"))->trigger();
    kestrune_test::FlushDeletes();
    auto* again = qobject_cast<Keywords*>(platform::LoadedWindow(QStringLiteral("Keywords")));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(ReportsMenuWindows, AfterTheKeywordTextsWindowSaveAsksForAFileAgain)
{
    SaveAsDialogs dialogs;
    const QString dataFile = QDir(run->folder.path()).filePath(QStringLiteral("ann_page.doc"));
    const QString reportFile = QDir(run->folder.path()).filePath(QStringLiteral("ann_report.txt"));
    QDir(run->folder.path()).mkpath(QStringLiteral("n_report"));

    // The Data window: the first Save asks, the next writes the same file.
    dialogs.answer = dataFile;
    EXPECT_EQ(dialogs.During([&] { data->mnuFileSave->trigger(); }), 1);
    EXPECT_EQ(dialogs.titles.value(0), QStringLiteral("Save As"));
    EXPECT_EQ(dialogs.folders.value(0), QFileInfo(run->folder.path()).canonicalFilePath());
    ASSERT_TRUE(QFileInfo::exists(dataFile));
    EXPECT_EQ(dialogs.During([&] { data->mnuFileSave->trigger(); }), 0);

    // The Report window, with a one-day transit report: the same.
    run->boxes.inputAnswers.push_back(QStringLiteral("1"));
    Press(Qt::Key_F4);
    auto* report = qobject_cast<Report*>(platform::LoadedWindow(QStringLiteral("Report")));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isVisible());
    dialogs.answer = reportFile;
    EXPECT_EQ(dialogs.During([&] { QTest::mouseClick(report->cmdSave, Qt::LeftButton); }), 1);
    EXPECT_EQ(dialogs.folders.value(1), QFileInfo(ReportSaveFolder()).canonicalFilePath());
    ASSERT_TRUE(QFileInfo::exists(reportFile));
    EXPECT_EQ(dialogs.During([&] { QTest::mouseClick(report->cmdSave, Qt::LeftButton); }), 0);

    // Once the keyword texts window is open, each Save shows the dialog
    // again; Cancel writes nothing and keeps asking.
    Press(Qt::Key_F2);
    ASSERT_TRUE(platform::IsLoaded(QStringLiteral("KEY_WORD")));
    dialogs.answer.clear();
    QFile::remove(dataFile);
    QFile::remove(reportFile);
    EXPECT_EQ(dialogs.During([&] { data->mnuFileSave->trigger(); }), 1);
    EXPECT_EQ(dialogs.During([&] { QTest::mouseClick(report->cmdSave, Qt::LeftButton); }), 1);
    EXPECT_EQ(dialogs.During([&] { data->mnuFileSave->trigger(); }), 1);
    EXPECT_EQ(dialogs.titles, QStringList(5, QStringLiteral("Save As")));
    EXPECT_FALSE(QFileInfo::exists(dataFile));
    EXPECT_FALSE(QFileInfo::exists(reportFile));
    for (const auto& m : run->boxes.messages)
        EXPECT_TRUE(m.isInputBox) << m.text.toStdString();
}
