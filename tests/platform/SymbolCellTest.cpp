// Symbol text on the Qt surface sits in the cell of a digit of the same
// size: a sign or planet symbol written at the spot where a digit would be
// written has its ink inside that digit's cell and level with the digit's
// ink, its measured height is the digit's, and an opaque background covers
// exactly the cell it measures. Checked on an image at screen resolution
// and on a PDF page at printer resolution (rasterized with pdftoppm).
#include "common/TestSupport.h"
#include "platform/QtSurface.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace platform;

namespace {

struct SymbolCase {
    const char* font;
    int code;
    const char* what;
};

// Signs and bodies from both faces of the symbols: descenders (Scorpio,
// Capricorn), the tallest symbol (Pholus) and one at the cell's foot
// (sesqui-square).
const SymbolCase kSymbols[] = {
    {"Kestro_90", 192, "Aries"},     {"Kestro_90", 199, "Scorpio"},   {"Kestro_90", 201, "Capricorn"},
    {"Kestro123", 224, "Sun"},       {"Kestro123", 233, "Moon"},      {"Kestro123", 232, "Pluto"},
    {"Kestro_90", 239, "Pholus"},    {"Kestro_90", 244, "Cupido"},    {"Kestro123", 169, "sesqui-square"},
    {"Kestro123", 163, "square"},
};
const double kSizes[] = {8, 11, 14, 20};

// The page is laid out in inches: a slot for each symbol and size, the
// symbol at the slot's corner and a digit "0" of the same font and size
// beside it, at the same height.
constexpr double kSlotW = 0.8, kSlotH = 0.8, kMargin = 0.2, kDigitDX = 0.4;
constexpr double kPageW = 2 * kMargin + 10 * kSlotW, kPageH = 2 * kMargin + 5 * kSlotH;

struct Placed {
    SymbolCase symbol;
    double points = 0;
    double x = 0, y = 0;          // the symbol's corner; the digit's is x + kDigitDX
    double digitHeight = 0;       // the digit's cell height
    double symbolHeight = 0;      // the symbol's
};

// The opaque-background line: mixed digits and symbols in one text.
struct Filled {
    QString text;
    double x = 0, y = 0, width = 0, height = 0;
};

struct Drawing {
    std::vector<Placed> placed;
    Filled filled;
};

Drawing Draw(Surface& s)
{
    Drawing d;
    s.SetScaleInches();
    s.Clear(Qt::white);
    s.SetForeColor(Qt::black);
    int row = 0;
    for (double points : kSizes) {
        int col = 0;
        for (const SymbolCase& c : kSymbols) {
            Placed p{c, points, kMargin + col * kSlotW, kMargin + row * kSlotH};
            s.SetFont(QString::fromLatin1(c.font), points);
            const QString symbol(QChar(c.code));
            p.symbolHeight = s.TextHeight(symbol);
            p.digitHeight = s.TextHeight(QStringLiteral("0"));
            s.MoveTo(p.x, p.y);
            s.Print(symbol);
            s.MoveTo(p.x + kDigitDX, p.y);
            s.Print(QStringLiteral("0"));
            d.placed.push_back(p);
            ++col;
        }
        ++row;
    }
    // "2", Leo, "5", the Sun, Scorpio on a green cell.
    s.SetFont(QStringLiteral("Kestro123"), 14);
    d.filled.text = QStringLiteral("2") + QChar(196) + QStringLiteral("5") + QChar(224) + QChar(199);
    d.filled.x = kMargin;
    d.filled.y = kMargin + row * kSlotH;
    d.filled.width = s.TextWidth(d.filled.text);
    d.filled.height = s.TextHeight(d.filled.text);
    s.SetTransparentText(false);
    s.SetBackColor(QColor(0, 255, 0));
    s.MoveTo(d.filled.x, d.filled.y);
    s.Print(d.filled.text);
    s.SetTransparentText(true);
    return d;
}

// Rows (in pixels) between which a region holds dark ink.
struct Rows {
    int top = 0, bottom = 0;
};

std::optional<Rows> InkRows(const QImage& img, QRect r, int (*isInk)(QRgb))
{
    r = r.intersected(img.rect());
    std::optional<Rows> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(img.pixel(x, y))) {
                if (!out)
                    out = Rows{y, y};
                out->bottom = y;
                break;
            }
    return out;
}

int Dark(QRgb c)
{
    return qGray(c) < 128;
}

int Green(QRgb c)
{
    return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100;
}

// The checks on a picture of the drawing at ppi pixels an inch. The
// tolerance is a pixel of the picture for antialiasing and rounding.
void ExpectSymbolsInDigitCells(const Drawing& d, const QImage& img, double ppi)
{
    ASSERT_FALSE(img.isNull());
    auto px = [ppi](double inches) { return static_cast<int>(std::lround(inches * ppi)); };
    for (const Placed& p : d.placed) {
        SCOPED_TRACE(::testing::Message() << p.symbol.what << " (" << p.symbol.font << " " << p.symbol.code << ") at "
                                          << p.points << " pt, " << ppi << " px/in");
        EXPECT_NEAR(p.symbolHeight, p.digitHeight, 1e-9) << "a symbol's cell is a digit's cell";
        const QRect symbolArea(px(p.x - 0.1), px(p.y - 0.2), px(kDigitDX), px(kSlotH));
        const QRect digitArea(px(p.x + kDigitDX - 0.02), px(p.y - 0.2), px(kSlotW - kDigitDX), px(kSlotH));
        const auto symbol = InkRows(img, symbolArea, Dark);
        const auto digit = InkRows(img, digitArea, Dark);
        ASSERT_TRUE(symbol && digit) << "nothing drawn";
        const double cellTop = p.y * ppi, cellBottom = (p.y + p.digitHeight) * ppi;
        EXPECT_GE(symbol->top, cellTop - 1) << "ink above the digit's cell";
        EXPECT_LE(symbol->bottom, cellBottom + 1) << "ink below the digit's cell (cell " << cellTop << " to "
                                                  << cellBottom << ", ink " << symbol->top << " to "
                                                  << symbol->bottom << ")";
        const double middle = (symbol->top + symbol->bottom) / 2.0;
        EXPECT_GE(middle, digit->top) << "symbol hangs above the digit beside it";
        EXPECT_LE(middle, digit->bottom) << "symbol hangs below the digit beside it (digit ink " << digit->top
                                         << " to " << digit->bottom << ", symbol " << symbol->top << " to "
                                         << symbol->bottom << ")";
    }
    // The opaque line: the green fill is the measured cell, and every ink
    // of its digits and symbols lies on it.
    const Filled& f = d.filled;
    const QRect around(px(f.x - 0.2), px(f.y - 0.2), px(f.width + 0.4), px(f.height + 0.4));
    const auto green = InkRows(img, around, Green);
    const auto ink = InkRows(img, around, Dark);
    ASSERT_TRUE(green && ink);
    EXPECT_NEAR(green->top, f.y * ppi, 1.0);
    EXPECT_NEAR(green->bottom + 1, (f.y + f.height) * ppi, 1.0);
    EXPECT_GE(ink->top, green->top);
    EXPECT_LE(ink->bottom, green->bottom);
    int left = img.width(), right = -1;
    for (int y = green->top; y <= green->bottom; ++y)
        for (int x = around.left(); x <= std::min(around.right(), img.width() - 1); ++x)
            if (Green(img.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR(left, f.x * ppi, 1.0);
    EXPECT_NEAR(right + 1, (f.x + f.width) * ppi, 1.0);
}

} // namespace

TEST(SymbolCell, OnTheScreenSymbolsSitInADigitsCell)
{
    const double ppi = 1440.0 / 15;
    QImage img(static_cast<int>(kPageW * ppi), static_cast<int>(kPageH * ppi), QImage::Format_RGB32);
    Drawing d;
    {
        QtSurface s(img);
        ASSERT_NEAR(s.DeviceDpiY(), ppi, 1e-9);
        d = Draw(s);
    }
    img.save(testing_support::TestOutputDir() + QStringLiteral("/symbol_cells_screen.png"));
    ExpectSymbolsInDigitCells(d, img, ppi);
}

TEST(SymbolCell, OnThePrintedPageSymbolsSitInADigitsCell)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cells.pdf"));
    Drawing d;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(kPageW, kPageH), QPageSize::Inch),
                                          QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QtSurface s(printer);
        ASSERT_TRUE(s.IsActive());
        ASSERT_GE(s.DeviceDpiY(), 600);
        d = Draw(s);
        s.End();
    }
    const int ppi = 300;
    const QString png = testing_support::TestOutputDir() + QStringLiteral("/symbol_cells_printer.png");
    QString stem = png;
    stem.chop(4);
    QProcess p;
    p.start(pdftoppm,
            {QStringLiteral("-r"), QString::number(ppi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    ASSERT_TRUE(p.waitForFinished(testing_support::kPatientMs));
    ExpectSymbolsInDigitCells(d, QImage(png), ppi);
}
