#include "common/PrintedPages.h"
#include "common/TestSupport.h"
#include "platform/PrintTarget.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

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

namespace {
// One primitive of a drawing and the state it is drawn in.
struct Stroke {
    enum Kind { Line, Circle, Pie, Box, Text } kind;
    double x1, y1, x2, y2;   // pixels; a circle's or pie's centre and radius in x1, y1, x2
    QColor color;
    int width = 1;
    bool solid = false;                       // filled (circle, pie, box)
    DrawMode mode = DrawMode::CopyPen;
};

void DrawStroke(QtSurface& s, const Stroke& k)
{
    s.SetDrawWidth(k.width);
    s.SetDrawMode(k.mode);
    s.SetFillStyle(k.solid ? FillStyle::Solid : FillStyle::Transparent);
    s.SetFillColor(k.color);
    switch (k.kind) {
    case Stroke::Line:
        s.Line(k.x1, k.y1, k.x2, k.y2, k.color);
        break;
    case Stroke::Circle:
        s.Circle(k.x1, k.y1, k.x2, k.color);
        break;
    case Stroke::Pie:
        s.Pie(k.x1, k.y1, k.x2, 30, 200, k.color);
        break;
    case Stroke::Box:
        s.Box(k.x1, k.y1, k.x2, k.y2, k.color, k.solid);
        break;
    case Stroke::Text:
        s.SetForeColor(k.color);
        s.SetFont(QStringLiteral("Arial"), 10 + k.width, k.solid);
        s.MoveTo(k.x1, k.y1);
        s.Print(QStringLiteral("Kestrune 27\u00b0"));
        break;
    }
}

// The same primitive drawn with the painter alone, its whole state told
// before it: pen, hints and composition as the surface draws it.
void PaintStroke(QPainter& p, const Stroke& k)
{
    p.setCompositionMode(k.mode == DrawMode::MergeNotPen ? QPainter::RasterOp_NotSourceOrDestination
                                                         : QPainter::CompositionMode_SourceOver);
    QPen pen(k.color);
    pen.setWidth(k.width);
    p.setPen(pen);
    const QBrush fill = k.solid ? QBrush(k.color) : QBrush(Qt::NoBrush);
    switch (k.kind) {
    case Stroke::Line: {
        const bool straight = k.x1 == k.x2 || k.y1 == k.y2;
        p.setRenderHint(QPainter::Antialiasing, !straight);
        p.drawLine(QPointF(k.x1, k.y1), QPointF(k.x2, k.y2));
        break;
    }
    case Stroke::Circle:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(fill);
        p.drawEllipse(QPointF(k.x1, k.y1), k.x2, k.x2);
        break;
    case Stroke::Pie:
        p.setRenderHint(QPainter::Antialiasing, k.mode != DrawMode::MergeNotPen);
        p.setBrush(fill);
        p.drawPie(QRectF(k.x1 - k.x2, k.y1 - k.x2, 2 * k.x2, 2 * k.x2), 30 * 16, 170 * 16);
        break;
    case Stroke::Box:
        p.setRenderHint(QPainter::Antialiasing, false);
        if (k.solid) {
            p.fillRect(QRectF(QPointF(k.x1, k.y1), QPointF(k.x2, k.y2)).normalized(), k.color);
        } else {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(QPointF(k.x1, k.y1), QPointF(k.x2, k.y2)).normalized());
        }
        break;
    case Stroke::Text:
        break;
    }
}

// Puts the painter in a state unlike any the strokes ask for, as a
// caller drawing on the surface's painter itself may leave it.
void DisturbPainter(QPainter& p)
{
    QPen pen(QColor(1, 2, 3));
    pen.setWidth(7);
    p.setPen(pen);
    p.setBrush(QColor(4, 5, 6));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
}
} // namespace

// The surface sets the painter's pen, hints and composition only where
// they differ from what the painter holds: drawings whose strokes alternate
// and repeat states, and the same with the painter disturbed by hand
// before every stroke, give the pixels of a painter told its whole state
// for each stroke (texts: those of the undisturbed drawing).
TEST(Surface, EveryStrokeIsDrawnInItsOwnStateHoweverTheStatesFollowOneAnother)
{
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), grey(128, 128, 128);
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
    };
    const Case cases[] = {
        {"one colour, lines straight and slanting in turn",
         {{Stroke::Line, 10, 10, 150, 10, red},
          {Stroke::Line, 10, 20, 150, 90, red},
          {Stroke::Line, 20, 10, 20, 150, red},
          {Stroke::Line, 150, 20, 10, 140, red}}},
        {"colours and widths alternating",
         {{Stroke::Line, 10, 10, 150, 60, red, 1},
          {Stroke::Line, 10, 60, 150, 10, blue, 3},
          {Stroke::Line, 10, 80, 150, 80, red, 3},
          {Stroke::Line, 10, 100, 150, 120, blue, 1},
          {Stroke::Line, 30, 100, 90, 100, blue, 1}}},
        {"circles filled and hollow between lines",
         {{Stroke::Circle, 80, 80, 60, 0, grey},
          {Stroke::Circle, 80, 80, 30, 0, green, 1, true},
          {Stroke::Line, 0, 80, 160, 80, grey},
          {Stroke::Circle, 50, 50, 20, 0, green, 2},
          {Stroke::Line, 0, 0, 160, 160, green, 2}}},
        {"a merged pie over what is drawn, then copying again",
         {{Stroke::Box, 20, 20, 140, 140, blue, 1, true},
          {Stroke::Pie, 80, 80, 70, 0, QColor(255, 255, 0), 1, true, DrawMode::MergeNotPen},
          {Stroke::Line, 10, 150, 150, 10, red},
          {Stroke::Box, 30, 30, 60, 60, red, 2, false}}},
        {"texts among lines, colours and weights changing",
         {{Stroke::Text, 10, 10, 0, 0, red, 1},
          {Stroke::Line, 10, 40, 150, 55, blue},
          {Stroke::Text, 10, 60, 0, 0, blue, 2, true},
          {Stroke::Text, 10, 100, 0, 0, blue, 2, true},
          {Stroke::Line, 10, 130, 150, 130, red, 2},
          {Stroke::Text, 20, 135, 0, 0, red, 0}}},
    };
    for (const Case& c : cases) {
        bool texts = false;
        for (const Stroke& k : c.strokes)
            texts = texts || k.kind == Stroke::Text;
        QImage plain(160, 160, QImage::Format_RGB32), disturbed(plain.size(), plain.format()),
            told(plain.size(), plain.format());
        for (QImage* image : {&plain, &disturbed, &told})
            image->fill(Qt::white);
        {
            QtSurface s(plain);
            for (const Stroke& k : c.strokes)
                DrawStroke(s, k);
        }
        {
            QtSurface s(disturbed);
            for (const Stroke& k : c.strokes) {
                DisturbPainter(s.Painter());
                DrawStroke(s, k);
            }
        }
        EXPECT_TRUE(plain == disturbed) << c.name << ": a disturbed painter drew other pixels";
        if (texts)
            continue;
        {
            QPainter p(&told);
            for (const Stroke& k : c.strokes)
                PaintStroke(p, k);
        }
        EXPECT_TRUE(plain == told) << c.name << ": other pixels than the painter told every state";
    }
}

// A window's picture printed on a page (QtSurface(QPrinter&, QRectF,
// QSize)): laid out as in a window of the picture's size, drawn on the
// page at the printer's resolution in lines and text, and where the page
// shows it, the window's picture scaled. The figure on a 400 x 300
// picture: one x unit is 2 pixels and one y unit 1.5.
namespace {
const QSize kPicture(400, 300);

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
