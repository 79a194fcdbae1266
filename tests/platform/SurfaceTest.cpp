#include "common/TestSupport.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// The test figure: a wheel-like system (origin at the centre, y up), a
// cross of lines, a circle, a filled box and a line of text.
void DrawFigure(Surface& s)
{
    s.SetScale(-100, 100, 100, -100);
    s.Clear(PaletteColor(15));
    s.Line(-90, 0, 90, 0, PaletteColor(12));
    s.Line(0, -90, 0, 90, PaletteColor(9));
    s.Circle(0, 0, 50, PaletteColor(0));
    s.Box(60, -60, 80, -80, PaletteColor(2), true);
    s.SetForeColor(PaletteColor(0));
    s.SetFont(QStringLiteral("Arial"), 12);
    s.MoveTo(-90, 90);
    s.Print(QStringLiteral("Kestrune"));
    s.SetFont(QStringLiteral("Kestro123"), 14);
    s.MoveTo(-90, -60);
    s.Print(QString(QChar(224)) + QChar(196));
}

bool IsColor(const QImage& img, int x, int y, QColor c)
{
    return img.pixelColor(x, y).rgb() == c.rgb();
}

int CountNonWhite(const QImage& img, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y).rgb() != QColor(Qt::white).rgb();
    return n;
}
} // namespace

TEST(Surface, PaletteRoundsAndHasSixteenColours)
{
    EXPECT_EQ(PaletteColor(12), QColor(255, 0, 0));
    EXPECT_EQ(PaletteColor(11.6), QColor(255, 0, 0));
    EXPECT_EQ(PaletteColor(7), QColor(192, 192, 192));
    EXPECT_EQ(PaletteColor(8), QColor(128, 128, 128));
    EXPECT_EQ(PaletteColor(1), QColor(0, 0, 128));
    EXPECT_FALSE(IsPaletteIndex(16));
    EXPECT_FALSE(IsPaletteIndex(-1));
    EXPECT_EQ(PaletteColor(16), QColor(0, 0, 0));
}

TEST(Surface, QtSurfaceDrawsTheFigureIntoAnImage)
{
    QImage img(201, 201, QImage::Format_RGB32);
    {
        QtSurface s(img);
        DrawFigure(s);
    }
    img.save(testing_support::TestOutputDir() + QStringLiteral("/surface-figure.png"));
    // Device pixels: x = (lx + 100) * 201 / 200, y = (100 - ly) * 201 / 200.
    EXPECT_TRUE(IsColor(img, 30, 100, QColor(255, 0, 0)));   // the red axis
    EXPECT_TRUE(IsColor(img, 100, 30, QColor(0, 0, 255)));   // the blue axis
    EXPECT_TRUE(IsColor(img, 5, 195, Qt::white));
    EXPECT_TRUE(IsColor(img, 170, 170, QColor(0, 128, 0)));  // inside the filled box, lower right
    // The circle of radius 50 passes through (100 + 50, 100) give or take a pixel.
    EXPECT_GT(CountNonWhite(img, QRect(148, 70, 5, 20)), 3);
    EXPECT_EQ(CountNonWhite(img, QRect(110, 80, 10, 10)), 0);
    // Text lies below and right of its top-left corner (y up: below = smaller y).
    EXPECT_GT(CountNonWhite(img, QRect(10, 10, 60, 20)), 20);
    EXPECT_EQ(CountNonWhite(img, QRect(10, 0, 60, 9)), 0);
    // The symbols were drawn (Sun and Leo) below their corner at (-90, -60).
    EXPECT_GT(CountNonWhite(img, QRect(10, 161, 40, 25)), 20);
}

TEST(Surface, QtSurfaceMeasuresWhatIsDrawn)
{
    QImage img(400, 400, QImage::Format_RGB32);
    QtSurface s(img);
    s.SetScaleTwips();
    s.SetFont(QStringLiteral("Kestro123"), 12);
    const double w1 = s.TextWidth(QString(QChar(224)));
    const double w2 = s.TextWidth(QString(QChar(224)) + QChar(224));
    EXPECT_GT(w1, 0);
    EXPECT_NEAR(w2, 2 * w1, 1e-6);
    EXPECT_GT(s.TextHeight(QStringLiteral("0")), 0);
    // Print moves the position to the end of the text; PrintLine to the
    // next line at the left edge.
    s.MoveTo(100, 100);
    s.Print(QStringLiteral("0"));
    EXPECT_NEAR(s.CurrentX(), 100 + s.TextWidth(QStringLiteral("0")), 1e-6);
    s.PrintLine(QStringLiteral("0"));
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_NEAR(s.CurrentY(), 100 + s.TextHeight(QStringLiteral("0")), 1e-6);
}

TEST(Surface, QtSurfaceDrawsOnAPdfPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("figure.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QtSurface s(printer);
        ASSERT_TRUE(s.IsActive());
        EXPECT_GT(s.DeviceSize().width(), 1000);
        DrawFigure(s);
        s.SetScaleInches();
        s.SetFont(QStringLiteral("Courier New"), 10);
        s.MoveTo(1, 1);
        s.Print(QStringLiteral("Second line of text"));
        s.End();
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(testing_support::kPatientMs));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Kestrune"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Second line of text"))) << text.toStdString();
}

TEST(Surface, RecordingSurfaceKeepsLogicalCalls)
{
    RecordingSurface s;
    DrawFigure(s);
    ASSERT_EQ(s.ops.size(), 7);
    EXPECT_EQ(s.ops[0].kind, SurfaceOp::Clear);
    const SurfaceOp& line = s.ops[1];
    EXPECT_EQ(line.kind, SurfaceOp::Line);
    EXPECT_EQ(line.x1, -90);
    EXPECT_EQ(line.x2, 90);
    EXPECT_EQ(line.color, QColor(255, 0, 0));
    const SurfaceOp& circle = s.ops[3];
    EXPECT_EQ(circle.kind, SurfaceOp::Circle);
    EXPECT_EQ(circle.radius, 50);
    EXPECT_EQ(s.ops[4].kind, SurfaceOp::Box);
    EXPECT_TRUE(s.ops[4].filled);
    const SurfaceOp& text = s.ops[5];
    EXPECT_EQ(text.kind, SurfaceOp::Text);
    EXPECT_EQ(text.text, "Kestrune");
    EXPECT_EQ(text.x1, -90);
    EXPECT_EQ(text.y1, 90);
    EXPECT_EQ(text.fontName, "Arial");
    EXPECT_EQ(text.fontSize, 12);
    // Fixed metrics: 0.5 x size a character, 1.0 x size for a symbol code.
    EXPECT_EQ(s.ops[6].text, QString(QChar(224)) + QChar(196));
    EXPECT_EQ(s.CurrentX(), -90 + 2 * 14.0);
    s.SetFont(QStringLiteral("Arial"), 10);
    EXPECT_EQ(s.TextWidth(QStringLiteral("abcd")), 20);
    EXPECT_EQ(s.TextHeight(QStringLiteral("abcd")), 12.5);
    // PrintLine goes down the page: toward smaller y when y runs upward.
    s.MoveTo(0, 0);
    s.PrintLine(QStringLiteral("x"));
    EXPECT_EQ(s.CurrentX(), -100);
    EXPECT_EQ(s.CurrentY(), -12.5);
}

TEST(Surface, ScalesMapToTheDevice)
{
    RecordingSurface s(QSizeF(300, 150), 96);
    s.SetScale(-150, 75, 150, -75);
    EXPECT_EQ(s.ToDevice(0, 0), QPointF(150, 75));
    EXPECT_EQ(s.ToDevice(-150, 75), QPointF(0, 0));
    EXPECT_TRUE(s.YUp());
    s.SetScaleTwips();
    EXPECT_EQ(s.ScaleWidth(), 300 * 15);
    EXPECT_EQ(s.ToDevice(150, 15), QPointF(10, 1));
    s.SetScaleInches();
    EXPECT_EQ(s.ScaleWidth(), 300.0 / 96);
    EXPECT_EQ(s.ToDevice(1, 1), QPointF(96, 96));
}
