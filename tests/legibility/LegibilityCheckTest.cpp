// The measure and its checks: texts are measured with the faces they are
// drawn in (a letter form such as "AC" is wider than a planet symbol), and
// the checks find overlaps, texts outside the area or below the floor and
// texts crossed by a barrier, on screen and on paper.
#include "legibility/LegibilityCheck.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace legibility;

namespace {

const QString kSymbols = QStringLiteral("Kestro123");
const QString kLetters = QStringLiteral("Arial");
const QChar kSun(224), kAscendant(237), kLeo(196);

struct ScreenDrawing {
    QImage image{400, 300, QImage::Format_RGB32};
    MeasuringSurface s{image};
    ScreenDrawing() { s.Clear(Qt::white); }
    void Text(const QString& font, double points, double x, double y, const QString& text, bool bold = false)
    {
        s.SetFont(font, points, bold);
        s.MoveTo(x, y);
        s.Print(text);
    }
};

} // namespace

// Draws three symbols and a blank, one under the other, and compares the recorded ink with the
// cells and with each other.
TEST(LegibilityMeasure, InkComesFromTheFaceTheTextIsDrawnIn)
{
    ScreenDrawing d;
    d.Text(kSymbols, 12, 10, 10, QString(kSun));
    d.Text(kSymbols, 12, 10, 60, QString(kAscendant));
    d.Text(kSymbols, 12, 10, 110, QString(kLeo));
    d.Text(kLetters, 12, 10, 160, QStringLiteral(" "));
    // An assertion, since the lines below index the list and must not run when a text is absent.
    ASSERT_EQ(d.s.texts.size(), 4);
    const QRectF sun = d.s.texts[0].ink, ac = d.s.texts[1].ink, leo = d.s.texts[2].ink;
    // The two letters of the Ascendant are far wider than one symbol.
    EXPECT_GT(ac.width(), 1.4 * sun.width());
    // Each ink lies within a little of its cell (symbols are placed in the
    // letters face's cell) and starts near the spot the text was written at.
    for (int i = 0; i < 3; ++i) {
        const TextMark& t = d.s.texts[i];
        EXPECT_FALSE(t.ink.isEmpty()) << i;
        EXPECT_LT(std::abs(t.ink.left() - 10), 4) << i;
        EXPECT_GE(t.ink.top(), t.cell.top() - 1) << i;
        EXPECT_LE(t.ink.bottom(), t.cell.bottom() + 1) << i;
    }
    // More than 5 pixels of height rules out ink that is only a dot or a hairline.
    EXPECT_GT(leo.height(), 5);
    // A space is still recorded as a text, but its ink is empty, and this is what keeps blanks out
    // of the findings.
    EXPECT_TRUE(d.s.texts[3].ink.isEmpty());
    // A clear forgets what it covers.
    d.s.Clear(Qt::white);
    EXPECT_TRUE(d.s.texts.isEmpty());
}

// One table: each case draws a few texts (and marks) and names what the
// check must find.
struct CheckCase {
    // Printed with a failed count, so that the row can be told from the others.
    const char* name;
    // Receives a fresh drawing. It may also edit the recorded marks afterwards, to place them more
    // exactly than drawing could.
    std::function<void(ScreenDrawing&)> draw;
    // The expected counts, in the order of Finding::Kind: a row ending in 0, 1, 0, 0, 0 expects
    // one text outside the area and nothing else.
    int overlaps, outside, belowFloor, circles, lines;
};

TEST(LegibilityCheck, FindsEachKindOfFaultOnScreen)
{
    const CheckCase cases[] = {
        {"a digit beside a digit one cell on", [](ScreenDrawing& d) {
             d.Text(kLetters, 10, 20, 20, QStringLiteral("1"));
             // TextWidth measures in the font that is set at the time, here still the one of the
             // first digit, so the second digit starts exactly one advance further on.
             d.Text(kLetters, 10, 20 + d.s.TextWidth(QStringLiteral("1")), 20, QStringLiteral("7"));
         }, 0, 0, 0, 0, 0},
        {"a digit stepped by a symbol's width after the Ascendant", [](ScreenDrawing& d) {
             d.Text(kSymbols, 12, 20, 20, QString(kSun));
             // Taken while the symbol font is still set; after the digit's font is chosen the same
             // call would measure something else. With a step of 20 the digit starts at 116,
             // inside the Ascendant's two letters, which are much wider than one symbol.
             const double step = d.s.TextWidth(QString(kSun));
             d.Text(kSymbols, 12, 100, 20, QString(kAscendant));
             d.Text(kLetters, 12, 100 + 0.8 * step, 20, QStringLiteral("5"), true);
         }, 1, 0, 0, 0, 0},
        {"the same text twice at one spot", [](ScreenDrawing& d) {
             // Both calls add a record, so the list holds two texts with the same ink. The check
             // has to recognise them as one text and not report a full overlap.
             d.Text(kSymbols, 12, 50, 50, QString(QChar(164)));
             d.Text(kSymbols, 12, 50, 50, QString(QChar(164)));
         }, 0, 0, 0, 0, 0},
        {"digits one above the other, touching by less than half a pixel", [](ScreenDrawing& d) {
             d.Text(kLetters, 10, 20, 20, QStringLiteral("8"));
             // A copy and not a reference, because the next text is appended to the same list and
             // may move its elements.
             const QRectF a = d.s.texts[0].ink;
             // Bold, so that the two digits differ in font and do not count as one text written
             // twice.
             d.Text(kLetters, 10, 20, 20, QStringLiteral("8"), true);
             const QRectF b = d.s.texts[1].ink;
             // Moves only the record, not the pixels. With a bottom of 34 for the first and a top
             // of 22 for the second, the shift is 11.6 and the new top 33.6: they share 0.4
             // pixels, under the tolerance of 0.5.
             d.s.texts[1].ink = b.translated(0, a.bottom() - b.top() - 0.4);
         }, 0, 0, 0, 0, 0},
        {"a label cut at the left edge", [](ScreenDrawing& d) {
             d.Text(kLetters, 10, -4, 20, QStringLiteral("17"));
         }, 0, 1, 0, 0, 0},
        {"a label cut at the bottom", [](ScreenDrawing& d) {
             // The image is 300 pixels high, so only 5 pixels are left below the starting point.
             d.Text(kLetters, 10, 40, 295, QStringLiteral("17"));
         }, 0, 1, 0, 0, 0},
        {"six points on screen", [](ScreenDrawing& d) {
             // Only this text is a finding: the one at 7 points stands exactly on the floor, which
             // is allowed.
             d.Text(kLetters, 6, 40, 40, QStringLiteral("Placidus"));
             d.Text(kLetters, 7, 40, 80, QStringLiteral("Placidus"));
         }, 0, 0, 1, 0, 0},
        {"a circle through a glyph and one around it", [](ScreenDrawing& d) {
             d.Text(kSymbols, 14, 200, 150, QString(kSun));
             const QRectF ink = d.s.texts[0].ink;
             // The recorded ink is in device pixels, so the surface must take pixels before the
             // ink's centre and width can be used as drawing coordinates.
             d.s.SetScalePixels();
             // For ink 18 pixels wide this radius is 6, so the outline runs inside the box and
             // counts as crossing. The next circle has radius 36 and passes clear around the
             // glyph.
             d.s.Circle(ink.center().x(), ink.center().y(), ink.width() / 3, Qt::black);
             d.s.Circle(ink.center().x(), ink.center().y(), ink.width() * 2, Qt::black);
         }, 0, 0, 0, 1, 0},
        {"a spoke through a glyph and one beside it", [](ScreenDrawing& d) {
             d.Text(kSymbols, 14, 200, 150, QString(kSun));
             const QRectF ink = d.s.texts[0].ink;
             d.s.Line(ink.center().x(), 0, ink.center().x(), 300);
             // Two pixels beyond the ink is more than the tolerance, so this line must not be
             // reported.
             d.s.Line(ink.right() + 2, 0, ink.right() + 2, 300);
         }, 0, 0, 0, 0, 1},
    };
    for (const CheckCase& c : cases) {
        // A new surface for each row, so that no marks carry over from the row before.
        ScreenDrawing d;
        c.draw(d);
        Rules rules = RulesFor(d.s);
        // Every circle and line is a barrier here. With these two unset none would be, and the
        // last two columns of the table could only be 0.
        rules.barrierCircle = [](const CircleMark&) { return true; };
        rules.barrierLine = [](const LineMark&) { return true; };
        const Report r = Check(d.s, rules);
        EXPECT_EQ(r.Count(Finding::Overlap), c.overlaps) << c.name << "\n" << r.Describe(d.s).toStdString();
        EXPECT_EQ(r.Count(Finding::Outside), c.outside) << c.name;
        EXPECT_EQ(r.Count(Finding::BelowFloor), c.belowFloor) << c.name;
        EXPECT_EQ(r.Count(Finding::CrossesCircle), c.circles) << c.name;
        EXPECT_EQ(r.Count(Finding::CrossesLine), c.lines) << c.name;
    }
}

TEST(LegibilityCheck, ArcsCountOnlyWhereTheyAreDrawn)
{
    // Angles run counterclockwise from the right while device y grows downwards, so 0 to 90
    // degrees is the upper right quarter, where y is negative.
    CircleMark arc{0, QPointF(0, 0), 100, true, 0, 90, Qt::black};
    // A box on the circle at 45 degrees (up and right on the device) and one
    // at 225 degrees.
    const QRectF upRight(60, -80, 20, 20), downLeft(-80, 60, 20, 20);
    EXPECT_TRUE(CircleCrosses(arc, upRight, 0));
    EXPECT_FALSE(CircleCrosses(arc, downLeft, 0));
    // As a full circle the mark still holds 0 and 90 degrees, but they must no longer limit it.
    arc.arc = false;
    EXPECT_TRUE(CircleCrosses(arc, downLeft, 0));
}

TEST(LegibilityCheck, PaperUsesPointsForTheToleranceAndItsOwnFloor)
{
    // Declared before the printer, so that the folder is removed only after the printer is gone.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    const QRectF page(QPointF(0, 0), QSizeF(printer.width(), printer.height()));
    MeasuringSurface s(printer, page);
    ASSERT_TRUE(s.IsActive());
    ASSERT_TRUE(s.OnPaper());
    // Positions are in inches from here on, which keeps the three rows of text an inch apart.
    s.SetScaleInches();
    // Exactly on the paper's floor, so only the 5.5 point text below may be reported.
    s.SetFont(kLetters, 6);
    s.MoveTo(1, 1);
    s.Print(QStringLiteral("Placidus"));
    s.SetFont(kLetters, 5.5);
    s.MoveTo(1, 2);
    s.Print(QStringLiteral("Placidus"));
    // Two digits sharing 0.15 pt: within the paper's tolerance.
    s.SetFont(kLetters, 10);
    s.MoveTo(1, 3);
    s.Print(QStringLiteral("4"));
    s.MoveTo(1, 3);
    s.Print(QStringLiteral("1"));
    const QRectF four = s.texts[2].ink;
    // A reference, because the test moves this record twice. It holds only as long as nothing more
    // is appended to the list.
    QRectF& one = s.texts[3].ink;
    // Both digits stand at the same height, so the share across decides. At 1200 dots per inch a
    // point is 16.67 pixels: they share 2.5 pixels where 3.33 are tolerated.
    one.moveLeft(four.right() - 0.15 * s.PixelsPerPoint());
    // The marks stay after the page is ended, and the checks below read those and not the page.
    s.End();
    const Rules rules = RulesFor(s);
    EXPECT_NEAR(rules.tolerance, 0.2 * printer.logicalDpiX() / 72.0, 1e-9);
    const Report r = Check(s, rules);
    EXPECT_EQ(r.Count(Finding::BelowFloor), 1) << r.Describe(s).toStdString();
    EXPECT_EQ(r.Count(Finding::Overlap), 0) << r.Describe(s).toStdString();
    EXPECT_EQ(r.Count(Finding::Outside), 0);
    // Now 0.3 points, or 5 pixels at 1200 dots per inch, which is over the same tolerance and must
    // be found.
    one.moveLeft(four.right() - 0.3 * s.PixelsPerPoint());
    EXPECT_EQ(Check(s, rules).Count(Finding::Overlap), 1);
}
