// The keyword texts window: buttons and selections to files, the shipped
// files, and what opening the window does to the saved file paths.
#include "core/CoreState.h"
#include "pages/DataPage.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/Meanings.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"
#include "reports/windows/KEY_WORD.h"
#include "reports/ReportsTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace reports;
using reports_test::ReportsTest;

namespace {
// Follows a keyword text from the stored selection to the page: indexes in Reports() become file
// names, the files are read through ProgramTextFile, and the window is then driven by clicks. The
// window and the tests share Reports() and core::State(), so a test sets them up first and reads
// the outcome from the same place. A button leaves its choice in TextFilePath, which
// AppendTextFileToDataPage reads once a Data page has been begun.
class KeywordTextsTest : public ReportsTest {};
} // namespace

TEST_F(KeywordTextsTest, SelectionsToFiles)
{
    struct Case {
        int sign, house, planet;
        const char* signFile;
        const char* houseFile;
        const char* planetFile;
    };
    // Indexes count from 0, so house 11 is 12.TXT and sign 9 is CAP.TXT. The planets shown use
    // three letters, except the Sun with The_Sun.TXT. The last row is one past the end of each
    // list, 12 signs, 12 houses and 10 planets, and must give empty names.
    const Case cases[] = {
        {0, 0, 0, "ARI.TXT", "1.TXT", "The_Sun.TXT"},
        {9, 11, 4, "CAP.TXT", "12.TXT", "Mar.TXT"},
        {8, 9, 1, "SAG.TXT", "10.TXT", "Moo.TXT"},
        {11, 6, 9, "PIS.TXT", "7.TXT", "Plu.TXT"},
        {12, 12, 10, "", "", ""},
    };
    for (const Case& c : cases) {
        Reports().SelectedSign = c.sign;
        Reports().SelectedHouse = c.house;
        Reports().SelectedPlanet = c.planet;
        EXPECT_EQ(KeywordSignFile(), QString::fromLatin1(c.signFile));
        EXPECT_EQ(KeywordHouseFile(), QString::fromLatin1(c.houseFile));
        EXPECT_EQ(KeywordPlanetFile(), QString::fromLatin1(c.planetFile));
    }
}

TEST_F(KeywordTextsTest, AllFortyOneFilesAreShipped)
{
    // Seven fixed names, then 12 signs, 12 houses and 10 planets, make 41.
    QStringList names = {"INTRO1.TXT", "INTRO2.TXT", "GENERAL.TXT", "KEY.TXT", "EXAMPLE1.TXT", "EXAMPLE2.TXT",
                         "ASPECTS.TXT"};
    for (int i = 0; i < 12; ++i) {
        // Sign and house names come from separate selections, so one index can step through both
        // lists at once.
        Reports().SelectedSign = i;
        Reports().SelectedHouse = i;
        names << KeywordSignFile() << KeywordHouseFile();
    }
    for (int i = 0; i < 10; ++i) {
        Reports().SelectedPlanet = i;
        names << KeywordPlanetFile();
    }
    // Two selections that shared a file would collapse here and bring the count below 41.
    names.removeDuplicates();
    ASSERT_EQ(names.size(), 41);
    for (const QString& n : names) {
        const auto lines = platform::ReadTextLines(ProgramTextFile(n));
        // Stops before the optional is dereferenced, which is undefined when it holds no lines.
        ASSERT_TRUE(lines.has_value()) << n.toStdString();
        EXPECT_GE(lines->size(), 3) << n.toStdString();
        for (const QString& l : *lines)
            EXPECT_LE(l.size(), 72) << n.toStdString();
    }
}

TEST_F(KeywordTextsTest, WindowClickedAsAUser)
{
    platform::MessageCapture boxes;
    // Both paths and the aspect kind start with values the load has to change; left at their
    // defaults, the checks below could pass without the window doing anything.
    core::State().SaveFilePath = QStringLiteral("/somewhere/data.doc");
    Reports().ReportSaveFilePath = QStringLiteral("/somewhere/report.txt");
    Reports().SelectedAspectKind = 2;
    ASSERT_TRUE(platform::HasService(QStringLiteral("Kestrune.mnuKeywordsSystem_Click")));
    platform::CallService(QStringLiteral("Kestrune.mnuKeywordsSystem_Click"));
    auto* w = platform::Form<KEY_WORD>();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delineation by Keywords"));
    QCoreApplication::processEvents();
    const auto& s = Reports();
    // Libra, the 7th house and Mars, as indexes from 0. The aspect kind has gone from 2 to 0.
    EXPECT_EQ((std::vector<int>{s.SelectedSign, s.SelectedHouse, s.SelectedPlanet, s.SelectedAspectKind,
                                s.SelectedSecondPlanet}),
              (std::vector<int>{6, 6, 4, 0, 1}));
    EXPECT_TRUE(w->Option1[6]->isChecked());
    EXPECT_EQ(w->Option1[6]->text(), QStringLiteral("Libra"));
    EXPECT_TRUE(w->Option2[6]->isChecked());
    EXPECT_TRUE(w->Option3[4]->isChecked());
    EXPECT_EQ(w->Option3[0]->text(), QStringLiteral("The_Sun"));
    EXPECT_TRUE(core::State().SaveFilePath.isEmpty()) << "the next Data window Save asks for a file";
    EXPECT_TRUE(Reports().ReportSaveFilePath.isEmpty()) << "the next Report window Save asks for a file";

    QTest::mouseDClick(w->Option1[9], Qt::LeftButton);
    EXPECT_EQ(QFileInfo(Reports().TextFilePath).fileName(), QStringLiteral("CAP.TXT"));
    QTest::mouseDClick(w->Option2[11], Qt::LeftButton);
    EXPECT_EQ(QFileInfo(Reports().TextFilePath).fileName(), QStringLiteral("12.TXT"));
    QTest::mouseDClick(w->Option3[0], Qt::LeftButton);
    EXPECT_EQ(QFileInfo(Reports().TextFilePath).fileName(), QStringLiteral("The_Sun.TXT"));
    // The double-click above left the Sun selected, so this click has to store Mars before
    // OKPlanet1 reads the selection; otherwise The_Sun.TXT would come up again.
    QTest::mouseClick(w->Option3[4], Qt::LeftButton);
    w->OKPlanet1->click();
    EXPECT_EQ(QFileInfo(Reports().TextFilePath).fileName(), QStringLiteral("Mar.TXT"));
    w->OKExample1->click();
    EXPECT_EQ(QFileInfo(Reports().TextFilePath).fileName(), QStringLiteral("EXAMPLE1.TXT"));
    EXPECT_TRUE(boxes.messages.empty());

    // The page holds the whole file, each line indented by two blanks.
    pages::BeginDataPage();
    // This blank line is page[0] below, which puts the file's first line at page[1].
    pages::AppendBlankLine();
    Reports().TextFilePath = ProgramTextFile(QStringLiteral("Mar.TXT"));
    AppendTextFileToDataPage();
    const QStringList page = pages::CurrentPageLines();
    ASSERT_GE(page.size(), 3);
    EXPECT_EQ(page[0], QString());
    EXPECT_EQ(page[1], QStringLiteral("  MARS - WHAT"));

    w->Command2->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Helpful Hints"));
    EXPECT_EQ(boxes.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxes.messages[0].text, QStringLiteral("1. Double-click on Sign for further study.\r\n"
                                                     "2. Double-click on House for further study.\r\n"
                                                     "3. Double-click on Planet for further study."));
    w->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("key_word_window.png")));

    // A missing file is told.
    boxes.messages.clear();
    // Done at the end of the test, after the checks that need the shipped files. The box must then
    // be the only one, as the list was just cleared.
    QFile::remove(ProgramTextFile(QStringLiteral("KEY.TXT")));
    w->OKKey1->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.startsWith(QStringLiteral("Cannot find the file called ")));
}
