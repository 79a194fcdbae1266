/*
 * Tests of the small windows around the main program (tips, splash, About box, progress bar) and
 * of two drawing helpers, for control borders and for the printer's scale. The fixture registers
 * the windows before a test and unloads them after it. The tests open a window by its type, drive
 * it with mouse clicks and keys as a user would, and read the result from its labels, from the
 * pixels of its picture or from a recorded list of drawing operations. The program state is shared
 * between tests, so a test that checks a flag sets it first.
 */
#include "common/KestruneTestSupport.h"

#include "core/CoreState.h"
#include "core/windows/About.h"
#include "core/windows/Borders.h"
#include "core/windows/StatusDlg.h"
#include "core/windows/TipOfTheDay.h"
#include "core/windows/Title.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using kestrune_test::FlushDeletes;

namespace {
// The temporary folder is a member, so it exists before SetUp and goes after TearDown: the windows
// are unloaded while their files are still there.
class SmallWindows : public ::testing::Test {
protected:
    void SetUp() override { core::RegisterMainWindows(); }
    void TearDown() override
    {
        platform::UnloadAll();
        FlushDeletes();
    }
    testing_support::TempProgramFolder folder;
};

// Makes a tips file of n numbered lines: Lines(2) is "tip 1\r\ntip 2\r\n". The last line ends in
// CR LF too, and n = 0 gives an empty file.
QByteArray Lines(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "tip " + QByteArray::number(i) + "\r\n";
    return b;
}

// Looks the label up by window and control name at the moment of the call, so no pointer outlives
// a window that was closed and opened again.
QString Shown()
{
    return platform::Control<QLabel>("frmTip", "lblTipText")->text();
}

void Next()
{
    QTest::mouseClick(platform::Control<QPushButton>("frmTip", "cmdNextTip"), Qt::LeftButton);
}
void Back()
{
    QTest::mouseClick(platform::Control<QPushButton>("frmTip", "Command1"), Qt::LeftButton);
}
} // namespace

TEST_F(SmallWindows, ShippedTipsAreNineteenLines)
{
    testing_support::TempProgramFolder shipped;
    // The file's last CR LF leaves an empty piece after it; skipping empty parts keeps that out of
    // the count of 19.
    const auto tips = QString::fromUtf8(shipped.read("TIPOFDAY.TXT")).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(tips.size(), 19);
    frmTip* tip = platform::Form<frmTip>();
    EXPECT_EQ(tip->TipNumber, 1);
    EXPECT_EQ(Shown(), tips[0]);
    EXPECT_EQ(tip->windowTitle(), "Tip of the Day");
    EXPECT_EQ(tip->cmdNextTip->text(), "&Next Tip of 19");
    EXPECT_EQ(tip->Command1->text(), "Go &Back");
    EXPECT_EQ(tip->lblLabel2->text(), "Change option #42 to remove Tips at startup");
}

// With 5 lines, Next is pressed four times to reach tip 5, a fifth press shows tip 1, Go Back
// shows 5 and another Go Back 4. With 25 lines the first Go Back from tip 1 lands on 19, not 25,
// and the next one on 18.
TEST_F(SmallWindows, TipsWrapBothWays)
{
    struct Case {
        int lines;
        int nextFromLastGoesTo;
        int backFromFirstGoesTo;
    };
    // 19 tips wrap 19 -> 1 and 1 -> 19; 25 run through all and Go Back from
    // 1 goes to 19; 5 go back to the last tip there is.
    const Case cases[] = {{19, 1, 19}, {25, 1, 19}, {5, 1, 5}};
    for (const Case& c : cases) {
        folder.write("TIPOFDAY.TXT", Lines(c.lines));
        platform::Form<frmTip>();
        EXPECT_EQ(Shown(), "tip 1");
        // Starts at 2 because tip 1 is already on show: n tips take n - 1 presses.
        for (int i = 2; i <= c.lines; ++i)
            Next();
        EXPECT_EQ(Shown(), QString("tip %1").arg(c.lines));
        Next();
        EXPECT_EQ(Shown(), QString("tip %1").arg(c.nextFromLastGoesTo)) << c.lines;
        Back();
        EXPECT_EQ(Shown(), QString("tip %1").arg(c.backFromFirstGoesTo)) << c.lines;
        Back();
        EXPECT_EQ(Shown(), QString("tip %1").arg(c.backFromFirstGoesTo - 1)) << c.lines;
        // OK unloads; the next opening starts at tip 1 again.
        QTest::mouseClick(platform::Control<QPushButton>("frmTip", "cmdOK"), Qt::LeftButton);
        EXPECT_FALSE(platform::IsLoaded("frmTip"));
        // The next case writes a new tips file and opens the window again, so the closed window is
        // cleared away first.
        FlushDeletes();
    }
}

TEST_F(SmallWindows, MissingTipsFileIsSaid)
{
    QFile::remove(folder.file("TIPOFDAY.TXT"));
    platform::Form<frmTip>();
    EXPECT_EQ(Shown(), "that the TIPOFDAY.TXT file was not found?");
    // With no tips loaded both buttons must leave the message standing instead of stepping to a
    // tip that does not exist.
    Next();
    Back();
    EXPECT_EQ(Shown(), "that the TIPOFDAY.TXT file was not found?");
    EXPECT_FALSE(platform::Form<frmTip>()->LoadTips(QString()));
}

TEST_F(SmallWindows, TipsFileIsFoundWithoutRegardToCase)
{
    // Where file names are case-sensitive both spellings could lie side by side; with the
    // upper-case one gone, only the lower-case file can supply the text.
    QFile::remove(folder.file("TIPOFDAY.TXT"));
    folder.write("tipofday.txt", "only\r\n");
    platform::Form<frmTip>();
    EXPECT_EQ(Shown(), "only");
}

// The tip stands beside the row of input windows, clear of their boxes:
// right of the row where the screen has room, else left of it (a main
// window and its row moved right, or a small screen), else as far right
// as the screen allows. The tip's frame is 392 x 381 pixels.
TEST(TipPlacement, BesideTheRowWhereTheScreenHasRoom)
{
    // The function works on rectangles alone, so this test needs neither the fixture nor an open
    // window.
    const QRect laptop(0, 0, 1366, 768);
    struct Case {
        const char* what;
        QRect besideRow;
        int rowLeft;
        QRect expected;
    };
    // Traced on the 1366 x 768 screen: 720 + 392 = 1112 fits, so the tip stays. 1215 + 392 = 1607
    // does not, so it goes left of the row, to 575 - 392 = 183. A top of 769 is pulled up to 768 -
    // 381 = 387. With the row at 200 the left side would need 200 - 392 = -192, so the tip ends at
    // the screen's right edge, 1366 - 392 = 974.
    const Case cases[] = {
        {"room right of the row", QRect(720, 49, 392, 381), 0, QRect(720, 49, 392, 381)},
        {"the row moved right: left of it", QRect(1215, 289, 392, 381), 575, QRect(183, 289, 392, 381)},
        {"the row at the screen's bottom: left of it, on the screen", QRect(1215, 769, 392, 381), 575,
         QRect(183, 387, 392, 381)},
        {"no room either side: as far right as the screen allows", QRect(1100, 49, 392, 381), 200,
         QRect(974, 49, 392, 381)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::TipOuterBesideRow(c.besideRow, c.rowLeft, laptop), c.expected);
    }
}

TEST_F(SmallWindows, SplashContinueSetsTheFlagAndUnloads)
{
    // The state outlives a test; a 1 left by an earlier one would let the check below pass without
    // any key press.
    core::State().SplashDone = 0;
    TITLE* t = platform::Form<TITLE>();
    // isVisibleTo asks whether the button would show if its window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(t->cmdOK->isVisibleTo(t));   // hidden until the start-up shows it
    EXPECT_EQ(t->Label2->text(), "Version 1.03");
    EXPECT_EQ(t->Label1->text(), "Kestrune");
    EXPECT_TRUE(t->Label6->text().startsWith("For a listing of changes to the program, please see Revision History "
                                             "under HELP in the main Kestrune window.  Please review"));
    EXPECT_TRUE(t->Label4->text().contains("GNU Affero General Public License"));
    EXPECT_TRUE(t->Label7->text().contains("NO WARRANTY"));
    // The start-up does not run here, so the test shows the button itself before it presses
    // Return.
    t->cmdOK->setVisible(true);
    QTest::keyClick(t, Qt::Key_Return);   // Continue is the default button
    EXPECT_EQ(core::State().SplashDone, 1);
    EXPECT_FALSE(platform::IsLoaded("TITLE"));
}

// The Continue button is left hidden here: Escape must end the splash without it.
TEST_F(SmallWindows, SplashEscapeContinuesToo)
{
    core::State().SplashDone = 0;
    platform::Form<TITLE>();
    QTest::keyClick(platform::LoadedWindow("TITLE"), Qt::Key_Escape);
    EXPECT_EQ(core::State().SplashDone, 1);
}

TEST_F(SmallWindows, AboutTitleAndClickToClose)
{
    platform::RecordingSurface s;
    s.SetScaleTwips();
    s.SetFont("Courier New", 9, true);
    core::DrawAboutTitle(s);
    const auto texts = s.OpsOf(platform::SurfaceOp::Text);
    // The title is 100 copies, each checked one a step further right and down (400,75 for the
    // first, 499,174 for the last, which is black), and then the yellow text on top at 500,175.
    // The assertion stops the test before the indexes below could run past a shorter list.
    ASSERT_EQ(texts.size(), 101);
    EXPECT_EQ(texts[0].x1, 400);
    EXPECT_EQ(texts[0].y1, 75);
    EXPECT_EQ(texts[99].x1, 499);
    EXPECT_EQ(texts[99].y1, 174);
    EXPECT_EQ(texts[99].color, QColor(0, 0, 0));
    EXPECT_EQ(texts[100].x1, 500);
    EXPECT_EQ(texts[100].y1, 175);
    EXPECT_EQ(texts[100].color, QColor(255, 255, 0));
    EXPECT_EQ(texts[100].fontSize, 24);
    EXPECT_EQ(texts[100].text, "Kestrune");
    EXPECT_EQ(s.FontSize(), 9);   // the box's size is restored

    About* a = platform::Form<About>();
    EXPECT_EQ(a->windowTitle(), "About");
    EXPECT_EQ(a->Label1->text(), "Version  1.03");
    QTest::mouseClick(a->lblAbout3, Qt::LeftButton);   // a click anywhere, a label too
    EXPECT_FALSE(platform::IsLoaded("About"));
}

TEST_F(SmallWindows, AboutCreditsThePlaceData)
{
    About* a = platform::Form<About>();
    ASSERT_NE(a->lblAbout5, nullptr);
    EXPECT_EQ(a->lblAbout5->text(), "Place data from GeoNames, CC BY 4.0");
    // The whole credit lies inside the box.
    EXPECT_TRUE(a->rect().contains(a->lblAbout5->geometry())) << a->lblAbout5->geometry().width();
    platform::Unload("About");
}

TEST_F(SmallWindows, ShowProgressFillsTheBar)
{
    struct Case {
        int done, total;
        double filled;
    };
    // 3 of 12 fills a quarter; 13 of 12 is held at a full bar instead of running over; 0 of 5
    // fills nothing.
    const Case cases[] = {{3, 12, 0.25}, {13, 12, 1.0}, {12, 12, 1.0}, {0, 5, 0.0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(core::ProgressFraction(c.done, c.total), c.filled);
        // The bar never shrinks within one window, so each case needs a fresh one: the empty bar
        // of 0 of 5 could not follow a full one.
        platform::Unload("StatusDlg");
        FlushDeletes();
        core::ShowProgress(c.done, c.total);   // loads and shows the window
        ASSERT_TRUE(platform::IsLoaded("StatusDlg"));
        auto* dlg = static_cast<StatusDlg*>(platform::LoadedWindow("StatusDlg"));
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), "% Completed");
        const QImage& img = dlg->Picture2->Image();
        const int w = img.width();
        // For a picture 200 pixels wide and a quarter filled the edge is 50: pixel 49 must be red
        // and pixel 51 white. Pixel 50 is passed over, as rounding may put it on either side.
        const int edge = static_cast<int>(w * c.filled);
        const QColor red(255, 0, 0);
        // An empty bar has no red pixel, and edge - 1 would lie outside the image.
        if (edge > 0) {
            EXPECT_EQ(img.pixelColor(edge - 1, img.height() / 2), red) << c.done;
        }
        if (edge < w) {
            EXPECT_EQ(img.pixelColor(edge + 1 < w ? edge + 1 : edge, img.height() / 2), QColor(Qt::white)) << c.done;
        }
        EXPECT_EQ(img.pixelColor(0, 0), c.filled > 0 ? red : QColor(Qt::white));
    }
    // The bar only grows: a later, smaller step draws over what is there.
    core::ShowProgress(6, 12);
    // One twelfth would end far left of the middle, so red just left of the middle must come from
    // the half drawn before. The last case of the loop left the bar empty.
    core::ShowProgress(1, 12);
    auto* dlg = static_cast<StatusDlg*>(platform::LoadedWindow("StatusDlg"));
    EXPECT_EQ(dlg->Picture2->Image().pixelColor(dlg->Picture2->Image().width() / 2 - 2, 3), QColor(255, 0, 0));
}

TEST_F(SmallWindows, ControlBorderLinesByScreenDensity)
{
    struct Line {
        double x1, y1, x2, y2;
        QRgb color;
    };
    const QRgb grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
    // A control at left 1000, top 2000, 600 wide and 300 high.
    auto expected = [&](int d) {
        // The upright lines, d outside the control and longer by d at both ends: for d = 15 the
        // grey one stands at x 985 and the white one at 1615, both from y 1985 to 2315.
        return std::vector<Line>{{1000.0 - d, 2000.0 - d, 1000.0 - d, 2300.0 + d, grey},
                                 {1600.0 + d, 2000.0 - d, 1600.0 + d, 2300.0 + d, white}};
    };
    auto expectedH = [&](int d) {
        return std::vector<Line>{{1000.0 - d, 2000.0 - d, 1600.0 + d, 2000.0 - d, grey},
                                 {1000.0 - d, 2300.0 + d, 1600.0 + d, 2300.0 + d, white}};
    };
    struct Case {
        int twipsPerPixel;
        std::vector<int> distances;
    };
    // One pixel is 15 twips at 96 dots per inch (1440 / 96) and 12 at 120; there one line a side
    // is enough. At 7 twips a second line is drawn at 14.
    const Case cases[] = {{15, {15}}, {12, {12}}, {7, {7, 14}}};
    for (const Case& c : cases) {
        platform::RecordingSurface s(QSizeF(800, 600), 1440.0 / c.twipsPerPixel);
        s.SetScaleTwips();
        core::DrawControlBorder(s, 1000, 2000, 600, 300);
        // The lines are compared by index, so the order counts: the uprights of all distances come
        // first, then the level ones. One distance gives 4 lines, two give 8.
        std::vector<Line> want;
        for (int d : c.distances)
            for (const Line& l : expected(d))
                want.push_back(l);
        for (int d : c.distances)
            for (const Line& l : expectedH(d))
                want.push_back(l);
        ASSERT_EQ(s.ops.size(), want.size()) << c.twipsPerPixel;
        for (size_t i = 0; i < want.size(); ++i) {
            const platform::SurfaceOp& op = s.ops[static_cast<qsizetype>(i)];
            EXPECT_EQ(op.kind, platform::SurfaceOp::Line);
            EXPECT_EQ(QLineF(op.x1, op.y1, op.x2, op.y2), QLineF(want[i].x1, want[i].y1, want[i].x2, want[i].y2))
                << c.twipsPerPixel << " line " << i;
            EXPECT_EQ(op.color.rgb(), want[i].color) << c.twipsPerPixel << " line " << i;
        }
    }
    // Widths below one pixel are raised in the caller's frame.
    platform::RecordingSurface s(QSizeF(800, 600), 96);
    s.SetScaleTwips();
    // Widths of 3 and 0 are below the 15 twips of a pixel at 96 dots per inch. The raised values
    // are written back into f, so a caller that uses f again sees 15.
    core::BorderSpec f{0, 0, 100, 100, 3, 0, 0x808080, 0xFFFFFF};
    core::DrawBorderLines(s, f);
    EXPECT_EQ(f.XWidth, 15);
    EXPECT_EQ(f.YWidth, 15);
    EXPECT_EQ(s.ops.size(), 4);
}

TEST_F(SmallWindows, PrinterInchesFromThePrintableCorner)
{
    // Locals are destroyed in reverse order: the surface goes before the printer it draws on, and
    // the folder with the output file goes last.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("inches.pdf"));
    platform::QtSurface s(printer);
    // A scale with its centre in the middle and y pointing up is set first, to show that
    // SetPrinterInches replaces both the origin and the direction.
    s.SetScale(-10, 10, 10, -10);
    core::SetPrinterInches(s);
    EXPECT_EQ(s.ScaleLeft(), 0);
    EXPECT_EQ(s.ScaleTop(), 0);
    EXPECT_NEAR(s.ToDevice(1, 1).x(), printer.logicalDpiX(), 1e-6);
    EXPECT_NEAR(s.ToDevice(1, 2).y(), 2 * printer.logicalDpiY(), 1e-6);
}
