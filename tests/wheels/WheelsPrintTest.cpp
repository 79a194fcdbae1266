// Printing the chart wheel through its Print item: the question, then a
// full page drawn on the printer or the maximized window's picture on half
// a page, into a PDF file in place of the printer.
#include "common/KestruneTestSupport.h"
#include "common/PrintedPages.h"
#include "core/Config.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/Surface.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelState.h"
#include "wheels/WheelsTestSupport.h"
#include "wheels/windows/Wheels.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a command-line tool to its end, or until the patience limit is reached, and returns its
// standard output read as UTF-8. Neither the exit code nor standard error is looked at, so a tool
// that cannot start gives an empty string, and each caller below turns that into a value of its
// own.
QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(testing_support::kPatientMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    // A line such as "Pages:          1" loses its six-character label, then its padding, and
    // gives 1. Without such a line the result is -1, which no expected page count can equal.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

int ImageCount(const QString& pdf)
{
    // The listing has two header lines, then one line per image.
    const QStringList lines = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three images make five lines, so 5 - 2 = 3. Empty output would give -2 and is raised to 0,
    // which is why the tests assert that the PDF exists before they expect no images.
    return std::max(0, int(lines.size()) - 2);
}

// Adds to the started program a print target in a temporary folder, so that each test looks at a
// PDF of its own.
class WheelPrinting : public wheels_test::WheelsThroughTheProgram {
protected:
    void SetUp() override
    {
        // The tools are looked for before the program is started. GTEST_SKIP returns from SetUp at
        // once, but TearDown still runs, with run still null; reset() accepts that.
        for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " not installed";
        WheelsThroughTheProgram::SetUp();
        pdf = dir.filePath(QStringLiteral("wheel.pdf"));
        platform::SetPrintTargetForTests(pdf);
    }
    void TearDown() override
    {
        // The print target lives outside the fixture, so it is reset here; otherwise it would go
        // on naming a file in a folder that is deleted with this test.
        platform::SetPrintTargetForTests(QString());
        WheelsThroughTheProgram::TearDown();
    }

    Wheels* Open(int key = Qt::Key_F9)
    {
        wheels_test::PressKey(main, key);
        return WheelWindow();
    }
    // The answer is queued before the menu item is triggered, because the question is asked during
    // the trigger. Clearing the records first makes messages[0] the question of this print, and
    // messages[1] whatever the print said after it.
    void Print(Wheels* w, platform::MsgResult answer)
    {
        run->boxes.clear();
        run->boxes.answers.push_back(answer);
        w->mnuPrintChartwheel->trigger();
        QApplication::processEvents();
    }
    QString PdfText() const { return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

    QTemporaryDir dir;
    QString pdf;
};

TEST_F(WheelPrinting, TheQuestionAsksFullOrHalfPage)
{
    Wheels* w = Open();
    ASSERT_NE(w, nullptr);
    Print(w, platform::MsgResult::Cancel);
    ASSERT_EQ(run->boxes.messages.size(), 1u);
    const platform::MessageRecord& m = run->boxes.messages[0];
    EXPECT_EQ(m.text, QStringLiteral("Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel."));
    EXPECT_EQ(m.title, QStringLiteral("Full page or half page chartwheel"));
    EXPECT_EQ(m.icon, platform::MsgIcon::Question);
    EXPECT_EQ(m.buttons, platform::MsgButtons::YesNoCancel);
    // Cancel prints nothing, says nothing more, and the window is drawn again.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(WheelPrinting, FullPageHoldsTheHeadersAndThePersonalLines)
{
    // The bytes C3 A9 are the UTF-8 form of one letter, é. The text taken from the PDF must show
    // it as that single letter, so the check on the name below also covers the decoding of the
    // file.
    run->folder.write(QStringLiteral("PERSONAL.NAM"), QByteArray("Jos\xc3\xa9 Astrologer\r\nSomewhere 5\r\n"));
    core::Config().OptionValue[174] = 1;
    Wheels* w = Open();
    ASSERT_NE(w, nullptr);
    const int paints = w->PaintCount();
    Print(w, platform::MsgResult::Yes);
    // One message is the question alone; a warning about the print would be a second one, and its
    // text would appear in the failure output.
    EXPECT_EQ(run->boxes.messages.size(), 1u) << run->boxes.texts().join('|').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PageCount(pdf), 1);
    const QString text = PdfText();
    for (const char* expected : {"Ann Example - natal", "12 May 1959", "10.43 A.M. (6)", "Placidus"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("José Astrologer"))) << text.toStdString();
    // No image in the file means that the wheel was drawn as lines and text, not pasted in as a
    // bitmap.
    EXPECT_EQ(ImageCount(pdf), 0);
    EXPECT_GT(w->PaintCount(), paints);
    const QString kept = testing_support::TestOutputDir() + QStringLiteral("/wheels_full_page.pdf");
    // QFile::copy does not overwrite, so a copy kept by an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    EXPECT_FALSE(w->isMaximized());
}

TEST_F(WheelPrinting, AMaximizedWindowPrintsBothPagesAndComesBackNormal)
{
    Wheels* w = Open();
    ASSERT_NE(w, nullptr);
    w->showMaximized();
    QApplication::processEvents();
    Print(w, platform::MsgResult::Yes);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(PdfText().contains(QStringLiteral("Ann Example - natal")));
    EXPECT_FALSE(w->isMaximized());

    // With the full page's file gone, the check for the file below can be met only by the
    // half-page print.
    QFile::remove(pdf);
    w->showMaximized();
    QApplication::processEvents();
    Print(w, platform::MsgResult::No);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(PdfText().contains(QStringLiteral("Ann Example - natal")));
    EXPECT_EQ(ImageCount(pdf), 0);
    EXPECT_FALSE(w->isMaximized());
}

// The half page is the maximized window's picture in white with black
// spokes, drawn on the page in lines and text at the printer's
// resolution: rasterized at one pixel per pixel of the window, the page
// shows the window's picture, every column where the window has it.
TEST_F(WheelPrinting, HalfPageIsTheMaximizedWindowsPictureInLinesAndText)
{
    if (!testing_support::PdfToolsInstalled())
        GTEST_SKIP() << "poppler's tools not installed";
    Wheels* w = Open();
    ASSERT_NE(w, nullptr);
    Print(w, platform::MsgResult::No);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(ImageCount(pdf), 0);
    EXPECT_GE(testing_support::PdfFontCount(pdf), 1);
    EXPECT_TRUE(PdfText().contains(QStringLiteral("Ann Example - natal"))) << PdfText().toStdString();
    const QString kept = testing_support::TestOutputDir() + QStringLiteral("/wheels_half_page.pdf");
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    // The window itself keeps its own colours.
    EXPECT_EQ(w->KeptImage().pixelColor(2, w->KeptImage().height() / 2 - 40),
              platform::PaletteColor(core::Option(100)));
    EXPECT_EQ(wheels::Wheel().HalfPagePrint, 0);

    // Where the print put it: across the printable width of the page.
    QPrinter printer(QPrinter::HighResolution);
    // With full page off, paintRect leaves out the margins, so its top left corner is where the
    // picture is expected to begin.
    printer.setFullPage(false);
    ASSERT_TRUE(platform::ChoosePrinter(printer, nullptr));
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    // The maximized window's picture as a half-page print draws it: on
    // this screen the page shows it whole (under 900 pixels wide, it prints
    // at more than 6/7 of its size on A4).
    const QSize client = w->MaximizedClientSize();
    ASSERT_GT(client.width(), 400);
    ASSERT_LT(client.width(), 900);
    // The printable size goes in as inches, at 72 points to the inch: 540 points are 7.5 inches.
    EXPECT_EQ(wheels::HalfPagePictureSize(printable.size() / 72.0, client), client);
    QImage picture(client, QImage::Format_RGB32);
    core::ConfigState& c = core::Config();
    const int keptScale = c.WheelScaleHalf;
    // The scale is shared configuration. It is set for this picture's size just for the painting
    // and put back afterwards.
    c.WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
    {
        platform::QtSurface surface(picture);
        wheels::PaintWheel(surface, wheels::WheelTarget::HalfPage);
    }
    c.WheelScaleHalf = keptScale;
    // If 540 printable points hold 720 window pixels, a pixel is 0.75 points and the page is
    // rasterized at 72 / 0.75 = 96 dots per inch. A margin of 27 points then becomes an offset of
    // 36 pixels, and both pictures can be compared pixel for pixel.
    const double pointsPerPixel = printable.width() / client.width();
    const QImage page = testing_support::PdfPageImage(pdf, 72.0 / pointsPerPixel);
    ASSERT_FALSE(page.isNull());
    const QPointF at = printable.topLeft() / pointsPerPixel;
    // The comparison runs both ways: a part of the wheel lost on the page fails the first check,
    // and something on the page that the window does not have fails the second.
    EXPECT_GT(testing_support::DarkPixelsFound(picture, page, at), 0.99);
    EXPECT_GT(testing_support::DarkPixelsFoundOnPicture(page, at, picture), 0.99);
    picture.save(testing_support::TestOutputDir() + QStringLiteral("/wheels_half_page_window.png"));
    page.save(testing_support::TestOutputDir() + QStringLiteral("/wheels_half_page_printed.png"));
}

TEST_F(WheelPrinting, APrintLeavesTheSwitchAlone)
{
    // The fixture's chart request named no second person, so the box is ticked and captioned here,
    // before F11 opens the wheel that shows the name.
    auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    ASSERT_NE(box, nullptr);
    box->setChecked(true);
    box->setText(QStringLiteral("Bob"));
    Wheels* w = Open(Qt::Key_F11);
    ASSERT_NE(w, nullptr);
    w->mnuSwitch->trigger();
    ASSERT_EQ(wheels::Wheel().DualWheelSwitched, 1);
    Print(w, platform::MsgResult::Yes);
    EXPECT_TRUE(PdfText().contains(QStringLiteral("Bob - natal")));
    EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 1);
    // Switching back after the print must bring the first person's header again, which shows that
    // the print left both the flag and the charts behind it as they were.
    w->mnuSwitch->trigger();
    EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 0);
    EXPECT_EQ(wheels::Wheel().WheelHeader1[1], QStringLiteral("Ann Example - natal"));
}

TEST_F(WheelPrinting, AFailedPrintSaysNothingWasPrinted)
{
    Wheels* w = Open();
    ASSERT_NE(w, nullptr);
    // The folder does not exist, so the PDF cannot be created, whichever page is asked for.
    platform::SetPrintTargetForTests(dir.filePath(QStringLiteral("no/such/folder/wheel.pdf")));
    for (auto answer : {platform::MsgResult::Yes, platform::MsgResult::No}) {
        Print(w, answer);
        // Print clears the records each time, so both rounds start from zero: the question, then
        // the warning. The assertion also guards the index 1 below.
        ASSERT_EQ(run->boxes.messages.size(), 2u);
        const platform::MessageRecord& m = run->boxes.messages[1];
        EXPECT_EQ(m.title, QStringLiteral("Warning!"));
        EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);
        EXPECT_TRUE(m.text.contains(QStringLiteral("Nothing was printed"))) << m.text.toStdString();
    }
}

} // namespace
