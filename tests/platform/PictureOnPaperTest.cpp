// A window's picture printed on a page (QtSurface(QPrinter&, QRectF,
// QSize)): laid out as in a window of the picture's size, drawn on the
// page at the printer's resolution in lines and text, and where the page
// shows it, the window's picture scaled.
#include "common/PrintedPages.h"
#include "common/TestSupport.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QSize kPicture(400, 300);

// Lines, a circle, a filled box, a line of text and two symbols, in a
// system of x from -100 to 100 and y from 100 down to -100: on a 400 x 300
// picture one x unit is 2 pixels and one y unit 1.5.
void DrawFigure(Surface& s)
{
    s.SetScale(-100, 100, 100, -100);
    s.Clear(PaletteColor(15));
    s.Line(-90, 0, 90, 0, PaletteColor(0));
    s.Line(0, -90, 0, 90, PaletteColor(0));
    s.Circle(0, 0, 50, PaletteColor(0));
    s.Box(60, -60, 80, -80, PaletteColor(0), true);
    s.SetForeColor(PaletteColor(0));
    s.SetFont(QStringLiteral("Arial"), 12);
    s.MoveTo(-90, 90);
    s.Print(QStringLiteral("Kestrune"));
    s.SetFont(QStringLiteral("Kestro123"), 14);
    s.MoveTo(-90, -60);
    s.Print(QString(QChar(224)) + QChar(196));
}

class PictureOnPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = dir.filePath(QStringLiteral("picture.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        // Across the page's whole width, in the picture's shape.
        area = QRectF(0, 0, printer.width(), printer.width() * 0.75);
    }
    // Points of the page per pixel of the picture.
    double PointsPerPixel() const { return printer.pageLayout().fullRect(QPageLayout::Point).width() / kPicture.width(); }

    QTemporaryDir dir;
    QString pdf;
    QPrinter printer{QPrinter::HighResolution};
    QRectF area;
};

TEST_F(PictureOnPaper, MeasuresAndPlacesEveryTextAsTheWindowDoes)
{
    QImage window(kPicture, QImage::Format_RGB32);
    QList<QRectF> onWindow, onPaper;
    QtSurface screen(window);
    screen.SetInkLog(&onWindow);
    DrawFigure(screen);

    QtSurface paper(printer, area, kPicture);
    ASSERT_TRUE(paper.IsActive());
    paper.SetInkLog(&onPaper);
    DrawFigure(paper);
    EXPECT_EQ(paper.DeviceSize(), QSizeF(kPicture));
    EXPECT_EQ(paper.DeviceDpiX(), screen.DeviceDpiX());
    EXPECT_EQ(paper.TwipsPerPixelY(), screen.TwipsPerPixelY());
    for (const char* text : {"Kestrune", "0", "12"}) {
        EXPECT_DOUBLE_EQ(paper.TextWidth(QLatin1String(text)), screen.TextWidth(QLatin1String(text))) << text;
        EXPECT_DOUBLE_EQ(paper.TextHeight(QLatin1String(text)), screen.TextHeight(QLatin1String(text))) << text;
    }
    paper.End();
    ASSERT_EQ(onPaper.size(), 2);
    ASSERT_EQ(onPaper.size(), onWindow.size());
    for (qsizetype i = 0; i < onPaper.size(); ++i)
        EXPECT_EQ(onPaper[i], onWindow[i]) << i;
    // "Kestrune" has its cell's corner at (-90, 90): pixel (20, 15).
    EXPECT_GE(onPaper[0].left(), 20);
    EXPECT_LT(onPaper[0].left(), 23);
    EXPECT_GE(onPaper[0].top(), 15);
}

TEST_F(PictureOnPaper, IsPrintedInLinesAndTextWhereTheWindowsPictureWouldStand)
{
    if (!testing_support::PdfToolsInstalled() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's tools not installed";
    {
        QtSurface paper(printer, area, kPicture);
        ASSERT_TRUE(paper.IsActive());
        DrawFigure(paper);
    }
    // No bitmap on the page: its texts are texts in a font.
    EXPECT_EQ(testing_support::PdfImageCount(pdf), 0);
    EXPECT_GE(testing_support::PdfFontCount(pdf), 1);

    // The word's box on the page: the pixel (20, 15) of the picture is
    // 20 and 15 times the points per pixel (595.28 / 400 = 1.488 on A4)
    // from the page's corner; the word is the picture's width of it, scaled.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(testing_support::kPatientMs));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">Kestrune</word>"));
    const QRegularExpressionMatch m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const double k = PointsPerPixel();
    ASSERT_NEAR(k, 595.28 / 400, 0.01);
    QImage window(kPicture, QImage::Format_RGB32);
    double width = 0;
    {
        QtSurface screen(window);
        DrawFigure(screen);
        screen.SetScalePixels();
        screen.SetFont(QStringLiteral("Arial"), 12);
        width = screen.TextWidth(QStringLiteral("Kestrune"));
    }
    EXPECT_NEAR(m.captured(1).toDouble(), 20 * k, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 15 * k, 2.0);
    EXPECT_NEAR(m.captured(3).toDouble() - m.captured(1).toDouble(), width * k, 0.05 * width * k);

    // Rasterized at one pixel per pixel of the picture, the page shows the
    // window's picture.
    const QImage page = testing_support::PdfPageImage(pdf, 72.0 / k);
    ASSERT_FALSE(page.isNull());
    page.save(testing_support::TestOutputDir() + QStringLiteral("/picture-on-paper.png"));
    EXPECT_GT(testing_support::DarkPixelsFound(window, page, QPointF(0, 0)), 0.99);
    EXPECT_GT(testing_support::DarkPixelsFoundOnPicture(page, QPointF(0, 0), window), 0.99);
}

// The picture keeps the window's size while the page shows a 7-point text
// of it at 6 points or more (printed at 6/7 of the screen's size or more),
// else shrinks to the size printed at exactly 6/7, in the window's shape.
TEST(PrintedPicture, IsTheWindowItselfWhereItsTextsReadOnPaperElseTheLargestThatReads)
{
    const struct {
        const char* name;
        QSize window;
        QSizeF room;  // inches
        QSize picture;
    } cases[] = {
        // 8 in at 96 dpi is 768 pixels: an 800-pixel window prints at 0.96.
        {"fits the width", QSize(800, 600), QSizeF(8, 10), QSize(800, 600)},
        // 1280 pixels print at 768 / 1280 = 0.6; shrunk by 0.6 / (6/7) =
        // 0.7 to 896 x 700, which prints at 768 / 896 = 6/7.
        {"too wide", QSize(1280, 1000), QSizeF(8, 10.5), QSize(896, 700)},
        // 1920 pixels print at 0.4: shrunk by 0.4667 to 896 x 466.
        {"far too wide", QSize(1920, 1000), QSizeF(8, 10.5), QSize(896, 466)},
        // A short room: 4 in is 384 pixels, 1000 of them print at 0.384;
        // shrunk by 0.448 to 448 x 448, which prints 4 in tall at 6/7.
        {"too tall for the room", QSize(1000, 1000), QSizeF(8, 4), QSize(448, 448)},
        // Exactly at 6/7: 672 pixels across 6 in (576 pixels).
        {"at the floor", QSize(672, 500), QSizeF(6, 10), QSize(672, 500)},
        {"no window", QSize(0, 0), QSizeF(8, 10), QSize(0, 0)},
        {"no room", QSize(800, 600), QSizeF(0, 10), QSize(800, 600)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedPictureSize(c.window, c.room, 96, 7, 6), c.picture) << c.name;
}

} // namespace
