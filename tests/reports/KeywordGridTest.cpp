// The keyword grid: its cells, the layout of each kind of text and the
// window as clicked.
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "reports/KeywordGrid.h"
#include "reports/ReportsState.h"
#include "reports/windows/Keywords.h"
#include "reports/ReportsTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace reports;
using reports_test::ReportsTest;

namespace {

// Checks the keyword grid in three layers: the caption at each position, the text a caption leads
// to, and the live window clicked through Qt's test events. The caption is the link between them,
// since KeywordGridCell turns a position into a caption and KeywordTopicText turns that caption
// into text. The window tests open Keywords through its service, click cells and compare the
// recorded message boxes with the same text. The fixture's constructor clears copyShippedFiles,
// because GoogleTest constructs the fixture before it calls SetUp.
class KeywordGridTest : public ReportsTest {
protected:
    KeywordGridTest() { copyShippedFiles = false; }
};

// The layouts a topic's text can have. The test works out the kind from the cell's position and
// caption, so a text that changes its layout fails here.
enum class Kind { Planet, Sign, OneLine, Aspects, Essay };

} // namespace

TEST_F(KeywordGridTest, CellsAsATable)
{
    struct Case {
        int row, column;
        const char* text;
    };
    // Rows and columns count from 0. Column 3 holds groups parted by blank cells at rows 4 and 8.
    // Positions just outside the grid, such as row 12, column 4 or row -1, must give an empty
    // string.
    const Case cases[] = {
        {0, 0, "Sun"},        {9, 0, "Pluto"},       {10, 0, "Aspects"},     {11, 0, "Symbolism"},
        {0, 1, "Aries"},      {8, 1, "Sagittarius"}, {11, 1, "Pisces"},      {0, 2, "1st house"},
        {6, 2, "7th house"},  {11, 2, "12th house"}, {0, 3, "Fire"},         {3, 3, "Water"},
        {4, 3, ""},           {5, 3, "Cardinal"},    {7, 3, "Common"},       {8, 3, ""},
        {9, 3, "General 1"},  {11, 3, "General 3"},  {12, 0, ""},            {0, 4, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeywordGridCell(c.row, c.column), QString::fromLatin1(c.text)) << c.row << "," << c.column;
}

TEST_F(KeywordGridTest, EveryTopicHasItsKindsLayout)
{
    const QString crlf = QStringLiteral("\r\n");
    int topics = 0;
    for (int r = 0; r < kKeywordGridRows; ++r)
        for (int c = 0; c < kKeywordGridColumns; ++c) {
            const QString cell = KeywordGridCell(r, c);
            const QString text = KeywordTopicText(cell);
            if (cell.isEmpty()) {
                EXPECT_TRUE(text.isEmpty());
                continue;
            }
            ++topics;
            ASSERT_FALSE(text.isEmpty()) << cell.toStdString();
            // The order of these conditions matters: column 0 is a planet only for rows 0 to 9, so
            // Aspects at row 10 and Symbolism at row 11 fall through to the caption checks.
            // Cardinal, at row 5 of column 3, matches none of them and ends as OneLine.
            const Kind kind = c == 0 && r < 10 ? Kind::Planet
                              : c == 1         ? Kind::Sign
                              : cell == QLatin1String("Aspects") ? Kind::Aspects
                              : cell == QLatin1String("Symbolism") || cell.startsWith(QLatin1String("General"))
                                  ? Kind::Essay
                                  : Kind::OneLine;
            // Splitting on CR LF gives one piece more than there are breaks, so a lone LF inside a
            // piece makes the two counts below differ.
            const QStringList lines = text.split(crlf);
            // Every line break is CR LF.
            EXPECT_EQ(text.count(QLatin1Char('\n')), lines.size() - 1) << cell.toStdString();
            switch (kind) {
            case Kind::Planet:
                // An ASSERT, since the checks that follow index up to lines[4] and a shorter text
                // must end the test before they run.
                ASSERT_EQ(lines.size(), 5) << cell.toStdString();
                EXPECT_TRUE(lines[1].isEmpty());
                EXPECT_TRUE(lines[2].startsWith(QLatin1String("Best quality: ")));
                EXPECT_TRUE(lines[3].startsWith(QLatin1String("Worst quality: ")));
                EXPECT_TRUE(lines[4].startsWith(QLatin1String("Thought series: ")));
                break;
            case Kind::Sign:
                ASSERT_EQ(lines.size(), 7) << cell.toStdString();
                EXPECT_EQ(lines[0], QStringLiteral("In the house where ") + cell +
                                        QStringLiteral(" rules the cusp is where:"));
                EXPECT_TRUE(lines[1].isEmpty());
                EXPECT_FALSE(lines[2].isEmpty());
                EXPECT_TRUE(lines[3].isEmpty());
                EXPECT_TRUE(lines[4].startsWith(QLatin1String("Best quality: ")));
                EXPECT_TRUE(lines[6].startsWith(QLatin1String("Thought series: ")));
                break;
            case Kind::OneLine:
            case Kind::Essay:
                EXPECT_EQ(lines.size(), 1) << cell.toStdString();
                break;
            case Kind::Aspects:
                // Five lines each closed by CR LF split into six pieces, the last one empty. The
                // other kinds end without a break.
                ASSERT_EQ(lines.size(), 6);
                EXPECT_TRUE(lines[5].isEmpty()) << "each of the five lines ends in CR LF";
                for (const char* name : {"Conjunction", "Sextile", "Trine", "Semi-square", "Sesquisquare"})
                    EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
                EXPECT_TRUE(lines[0].startsWith(QLatin1String("Conjunction")));
                EXPECT_TRUE(lines[4].contains(QLatin1String("Parallel")));
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(lines[i].count(QLatin1Char('=')), 2) << i;
                break;
            }
        }
    // 12 rows by 4 columns make 48 cells, less the two blank ones in column 3.
    EXPECT_EQ(topics, 46);
    EXPECT_TRUE(KeywordTopicText(QStringLiteral("sun")).isEmpty()) << "letter case counts";
    EXPECT_TRUE(KeywordTopicText(QStringLiteral("Sun")).endsWith(
        QStringLiteral("Best quality: Rulership\r\nWorst quality: Dictativeness\r\nThought series: Power")));
    EXPECT_TRUE(KeywordTopicText(QStringLiteral("Taurus"))
                    .startsWith(QStringLiteral("In the house where Taurus rules the cusp is where:\r\n\r\n")));
}

TEST_F(KeywordGridTest, WindowClickedAsAUser)
{
    // Records each box, so that a click on a topic returns at once instead of waiting for someone
    // to close it.
    platform::MessageCapture boxes;
    ASSERT_TRUE(platform::HasService(QStringLiteral("Kestrune.mnuKeywordsGeneral_Click")));
    platform::CallService(QStringLiteral("Kestrune.mnuKeywordsGeneral_Click"));
    auto* w = platform::Form<Keywords>();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Keywords"));
    // Sizes are given in twips. At 15 twips to a pixel, 5295 by 4440 is 353 by 296 pixels, and a
    // column of 1200 is 80 wide.
    EXPECT_EQ(w->size(), platform::TwipsRect(0, 0, 5295, 4440).size());
    QTableWidget* g = w->grdOutput;
    EXPECT_EQ(g->rowCount(), 12);
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_FALSE(g->horizontalHeader()->isVisible());
    EXPECT_FALSE(g->verticalHeader()->isVisible());
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(g->rowHeight(r), platform::TwipsToPixels(250));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g->columnWidth(c), platform::TwipsToPixels(1200));
    EXPECT_EQ(g->item(6, 2)->text(), QStringLiteral("7th house"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("NOTE: Click on a topic for information"));

    auto clickCell = [&](int r, int c) {
        // The item's rectangle is in viewport coordinates, and a table takes its mouse events on
        // the viewport, so the click is sent there and not to the table itself.
        const QRect rect = g->visualItemRect(g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    };
    clickCell(0, 0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Sun"));
    EXPECT_EQ(boxes.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxes.messages[0].text, KeywordTopicText(QStringLiteral("Sun")));
    EXPECT_EQ(Reports().KeywordText, boxes.messages[0].text);

    clickCell(6, 2);
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].title, QStringLiteral("7th house"));
    EXPECT_FALSE(boxes.messages[1].text.contains(QLatin1Char('\n')));

    clickCell(4, 3);
    clickCell(8, 3);
    EXPECT_EQ(boxes.messages.size(), 2u) << "the empty cells show nothing";

    clickCell(1, 1);
    ASSERT_EQ(boxes.messages.size(), 3u);
    EXPECT_EQ(boxes.messages[2].title, QStringLiteral("Taurus"));
    w->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("keywords_window.png")));
}

TEST_F(KeywordGridTest, TheAspectsBoxKeepsItsTwoColumnsStraight)
{
    platform::CallService(QStringLiteral("Kestrune.mnuKeywordsGeneral_Click"));
    auto* w = platform::Form<Keywords>();
    QTableWidget* g = w->grdOutput;
    auto clickCell = [&](int r, int c) {
        const QRect rect = g->visualItemRect(g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
    };
    // Through the real box: its text is set in a fixed-pitch face, so the
    // right column starts at the same place on every line.
    platform::MessageCapture boxes;
    // The box now really opens and holds up the click until it is closed, so its closing must be
    // arranged before the click is made.
    boxes.showForReal = true;
    bool fixedPitch = false;
    QString shownText;
    // A zero timer fires once an event loop runs, here the box's own. The lambda writes to the
    // locals above by reference, which works because they outlive the click that opens the box.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    // QFontInfo reports the font actually found on the machine, where QFont would
                    // only repeat what was asked for.
                    fixedPitch = QFontInfo(label->font()).fixedPitch();
                    shownText = label->text();
                }
                box->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("keywords_aspects.png")));
                box->accept();
            }
        }
    });
    clickCell(10, 0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Aspects"));
    // The two locals start as false and empty, so if the timer found no box these checks fail
    // instead of passing unnoticed.
    EXPECT_TRUE(fixedPitch);
    EXPECT_EQ(shownText, KeywordTopicText(QStringLiteral("Aspects")));

}
