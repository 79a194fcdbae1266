// The dial's paint pipeline on the recording surface: the screen scale,
// the pointer and its sectors, frames, house numbers and sizes, the header
// blocks and the printed legend.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "dial/DialData.h"
#include "dial/DialPaint.h"
#include "dial/DialState.h"
#include "platform/RecordingSurface.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

using namespace dial;
using platform::RecordingSurface;
using platform::SurfaceOp;

namespace {

void SetOption(int k, float v)
{
    core::Config().OptionValue[static_cast<size_t>(k)] = v;
}

double AngleOf(const SurfaceOp& line, double squash)
{
    double a = std::atan2(line.y2 / squash, line.x2) * 180.0 / 3.1415926535;
    if (a < 0)
        a += 360;
    return a;
}

class DialPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        for (int k : {68, 69, 78, 79})
            SetOption(k, 8);
        SetOption(100, 7);
        SetOption(101, 1);
        SetOption(102, 8);
        SetOption(122, 4);
        SetOption(115, 2);
        SetOption(116, 3);
        SetOption(135, 5);
    }
};

} // namespace

TEST(DialScale, FromTheDrawingAreaInPixels)
{
    const struct {
        int w, h, S;
    } cases[] = {{1024, 768, 300}, {1000, 1000, 225}, {900, 800, 253}, {768, 1024, 244}, {0, 0, 244}};
    for (const auto& c : cases)
        EXPECT_EQ(DialScaleForArea(c.w, c.h), c.S) << c.w << "x" << c.h;
}

TEST_F(DialPaintTest, PointerKeysAndSectors)
{
    struct Case {
        int angle1;      // arm 1 before the key
        int step;
        int key;
        int orb;
        int angleAfter;  // arm 1 after
        int start, end;  // its sector
    };
    const Case cases[] = {
        {1, 2, 39, 4, 359, 355, 3},        // Right wraps below 0
        {359, 2, 37, 4, 1, 357, 5},        // Left wraps above 359
        {0, 2, 37, 4, 2, 358, 6},          // the sector runs through 0
        {2, 2, 37, 4, 4, 360, 8},          // lo of 0 becomes 360
        {200, 2, 38, 100, 90, 190, 350},   // Up: home; an orb of 100 gives the other side
        {90, 725, 37, 4, 95, 91, 99},      // a step of two turns and more
        {90, 360, 39, 4, 90, 86, 94},
        {90, 2, 38, 400, 90, 269, 271},    // the orb held at 179
        {90, 2, 38, 0, 90, 89, 91},        // and at 1
    };
    for (const Case& c : cases) {
        DialState& d = Dial();
        d.DialPointerAngle1 = c.angle1;
        d.DialPointerAngle2 = (c.angle1 + 120) % 360;
        d.DialPointerAngle3 = (c.angle1 + 240) % 360;
        core::Config().DialPointerStep = c.step;
        core::Config().DialPointerOrb = c.orb;
        ASSERT_TRUE(DialPointerKey(c.key));
        EXPECT_EQ(d.DialPointerAngle1, c.angleAfter) << c.angle1 << " key " << c.key;
        EXPECT_EQ((d.DialPointerAngle2 - d.DialPointerAngle1 + 360) % 360, 120);
        RecordingSurface s;
        s.SetScale(-300, 225, 300, -225);
        DrawDialPointerSectors(s);
        const QList<SurfaceOp> pies = s.OpsOf(SurfaceOp::Pie);
        ASSERT_EQ(pies.size(), 3);
        EXPECT_EQ(pies[0].startDeg, c.start) << c.angle1 << " orb " << c.orb;
        EXPECT_EQ(pies[0].endDeg, c.end) << c.angle1 << " orb " << c.orb;
        for (const SurfaceOp& p : pies) {
            EXPECT_EQ(p.drawMode, platform::DrawMode::MergeNotPen);
            EXPECT_TRUE(p.filled);
            EXPECT_EQ(p.fillColor, platform::PaletteColor(14));
            EXPECT_EQ(p.radius, 217);
            EXPECT_TRUE(p.startDeg > 0 && p.startDeg <= 360 && p.endDeg > 0 && p.endDeg <= 360);
        }
        // The three sectors centre on the three arms.
        EXPECT_EQ(static_cast<int>(pies[1].startDeg) % 360, (c.start + 120) % 360);
        EXPECT_EQ(s.GetDrawMode(), platform::DrawMode::CopyPen);
        EXPECT_EQ(s.GetFillStyle(), platform::FillStyle::Transparent);
    }
    // Down hides the pointer and resets it; other keys only repaint.
    EXPECT_FALSE(DialPointerKey(40));
    EXPECT_FALSE(Dial().DialPointerShown);
    EXPECT_EQ(Dial().DialPointerAngle1, 90);
    EXPECT_EQ(Dial().DialPointerAngle3, 330);
    EXPECT_FALSE(DialPointerKey(65));
    core::Config().DialPointerStep = 2;
    EXPECT_TRUE(DialPointerKey(39));
    EXPECT_EQ(Dial().DialPointerAngle1, 88);
}

TEST_F(DialPaintTest, DialFaceTicksFromTheTop)
{
    SetOption(50, 1);
    for (bool printer : {false, true}) {
        RecordingSurface s;
        printer ? DialPrintDualFrame(s) : DialDrawDualFrame(s);
        const double f = printer ? kDialPrinterSquash : kDialScreenSquash;
        const QList<SurfaceOp> lines = s.OpsOf(SurfaceOp::Line);
        ASSERT_EQ(lines.size(), 108);
        QList<SurfaceOp> fine, five;
        for (const SurfaceOp& l : lines) {
            const double r1 = std::hypot(l.x1, l.y1 / f);
            (std::abs(r1 - 215) < 1e-6 ? fine : five).append(l);
        }
        ASSERT_EQ(fine.size(), 90);
        ASSERT_EQ(five.size(), 18);
        EXPECT_NEAR(AngleOf(fine.first(), f), 90, 1e-6);
        EXPECT_NEAR(AngleOf(five.first(), f), 90, 1e-6);
        EXPECT_NEAR(AngleOf(fine.last(), f), 86, 1e-6);
        EXPECT_NEAR(AngleOf(five.last(), f), 70, 1e-6);
        EXPECT_NEAR(fine.first().y2, f * 217, 1e-9);
        // Screen: fine ticks 102, five 122; printer dual: fine 135, five 116.
        EXPECT_EQ(fine.first().color, platform::PaletteColor(core::Option(printer ? 135 : 102)));
        EXPECT_EQ(five.first().color, platform::PaletteColor(core::Option(printer ? 116 : 122)));
        const QList<SurfaceOp> circles = s.OpsOf(SurfaceOp::Circle);
        ASSERT_EQ(circles.size(), 2);   // no inner circles, no hub with the dial face
        EXPECT_EQ(circles[0].radius, 217);
        EXPECT_EQ(circles[1].radius, 138);
        EXPECT_EQ(circles[0].color, platform::PaletteColor(core::Option(printer ? 115 : 101)));
        // Order: screen ticks first, printer circles first (five-degree ticks before fine ones).
        if (printer) {
            EXPECT_EQ(s.ops.first().kind, SurfaceOp::Circle);
            EXPECT_NEAR(std::hypot(s.ops[2].x1, s.ops[2].y1 / f), 213, 1e-6);
        } else {
            EXPECT_EQ(s.ops.first().kind, SurfaceOp::Line);
            EXPECT_EQ(s.ops.last().kind, SurfaceOp::Circle);
        }
    }
    // The printer's single frame swaps the tick colours: fine 116, five 135.
    RecordingSurface single;
    DialPrintSingleFrame(single);
    const QList<SurfaceOp> lines = single.OpsOf(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 108);
    EXPECT_EQ(lines.first().color, platform::PaletteColor(core::Option(135)));   // five-degree ticks first
    EXPECT_EQ(lines.last().color, platform::PaletteColor(core::Option(116)));
    EXPECT_EQ(single.OpsOf(SurfaceOp::Circle)[1].radius, 120);
}

TEST_F(DialPaintTest, SpokesCirclesAndHubWithoutTheDialFace)
{
    SetOption(50, 0.5);
    RecordingSurface s;
    DialDrawDualFrame(s);
    const QList<SurfaceOp> spokes = s.OpsOf(SurfaceOp::Line);
    ASSERT_EQ(spokes.size(), 12);
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(AngleOf(spokes[k], 1.0), 30 * k, 1e-6);
        EXPECT_NEAR(std::hypot(spokes[k].x2, spokes[k].y2), 217, 1e-9);
        EXPECT_EQ(spokes[k].color, platform::PaletteColor(8));
    }
    const QList<SurfaceOp> circles = s.OpsOf(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 6);
    EXPECT_EQ(circles[2].radius, 62);
    EXPECT_EQ(circles[3].radius, 40);
    EXPECT_TRUE(circles[4].filled);
    EXPECT_EQ(circles[4].fillColor, platform::PaletteColor(7));   // the background
    EXPECT_FALSE(circles[5].filled);

    // In a half-page print: a white hub and black spokes, whatever the options.
    Dial().DialHalfPagePrint = 1;
    RecordingSurface half;
    DialDrawDualFrame(half);
    Dial().DialHalfPagePrint = 0;
    for (const SurfaceOp& l : half.OpsOf(SurfaceOp::Line))
        EXPECT_EQ(l.color, platform::PaletteColor(0));
    EXPECT_EQ(half.OpsOf(SurfaceOp::Circle)[4].fillColor, platform::PaletteColor(15));
    EXPECT_EQ(half.OpsOf(SurfaceOp::Circle)[0].color, platform::PaletteColor(1));   // circles keep 101

    // Printer dual spokes run from 40 to 217, squashed; single from 120.
    RecordingSurface printer, single;
    DialPrintDualFrame(printer);
    DialDrawSingleFrame(single);
    ASSERT_EQ(printer.OpsOf(SurfaceOp::Line).size(), 12);
    EXPECT_NEAR(printer.OpsOf(SurfaceOp::Line)[3].y1, 40 * kDialPrinterSquash, 1e-9);
    EXPECT_EQ(printer.OpsOf(SurfaceOp::Circle).size(), 4);
    EXPECT_NEAR(single.OpsOf(SurfaceOp::Line)[3].y1, 120 * kDialScreenSquash, 1e-9);
    EXPECT_EQ(single.OpsOf(SurfaceOp::Circle).size(), 2);

    // House numbers in the hub ring, one digit at a time.
    RecordingSurface numbers;
    DialDrawHouseNumbers(numbers);
    const QList<SurfaceOp> digits = numbers.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(digits.size(), 15);
    EXPECT_EQ(digits[0].text, QStringLiteral("1"));
    EXPECT_EQ(QPointF(digits[0].x1, digits[0].y1), QPointF(-52, -6));
    EXPECT_EQ(digits[9].text, QStringLiteral("1"));
    EXPECT_EQ(QPointF(digits[9].x1, digits[9].y1), QPointF(-20, 52));
    EXPECT_EQ(digits[10].text, QStringLiteral("0"));
    EXPECT_EQ(QPointF(digits[10].x1, digits[10].y1), QPointF(-12, 52));
    EXPECT_EQ(digits[14].text, QStringLiteral("2"));
    EXPECT_EQ(QPointF(digits[14].x1, digits[14].y1), QPointF(-48, 18));
    // With the dial face there are none.
    SetOption(50, 2);
    RecordingSurface none;
    DialPrintHouseNumbers(none);
    EXPECT_TRUE(none.ops.isEmpty());
}

TEST_F(DialPaintTest, HouseSizesCloseAtTheDialsWrap)
{
    SetDialPseudoCusps();
    Dial().DialCusps = core::State().WorkCusps;
    DialMeasureHouseSizes();
    for (int k = 1; k <= 12; ++k)
        EXPECT_DOUBLE_EQ(Dial().DrawHouseSize[static_cast<size_t>(k)], 7.5) << k;
    EXPECT_DOUBLE_EQ(Dial().DrawCusps[12], 82.5);
}

TEST_F(DialPaintTest, HeaderBlocksOnScreenAndPaper)
{
    testing_support::TempProgramFolder folder(false);
    SetOption(68, 8);
    DialState& d = Dial();
    for (int i = 1; i <= 7; ++i) {
        d.DialHeader1[i] = QStringLiteral("A%1").arg(i);
        d.DialHeader2[i] = QStringLiteral("B%1").arg(i);
    }
    SetOption(243, 20);
    SetOption(191, 8);
    const DialPageFrame f{-300, 225, 600, -450};
    RecordingSurface s;
    s.SetScale(-300, 225, 300, -225);
    DialDrawChartHeaders(s, f);
    QList<SurfaceOp> text = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(text.size(), 14);
    const double th = 1.25 * 8;
    EXPECT_EQ(QPointF(text[0].x1, text[0].y1), QPointF(-290, 225));
    EXPECT_EQ(QPointF(text[1].x1, text[1].y1), QPointF(-290, 225 - th));
    EXPECT_EQ(text[7].text, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(text[7].y1, 8 * th - 225);
    EXPECT_DOUBLE_EQ(text[13].y1, 8 * th - 225 - 6 * th);   // ends one line above the bottom
    EXPECT_EQ(text[0].fontName, QStringLiteral("Kestro_90"));

    folder.write(QStringLiteral("PERSONAL.NAM"), "First Line\r\nSecond\r\n");
    for (int i = 1; i <= 7; ++i) {
        d.DialHeader1[i] = QStringLiteral("A%1").arg(i);
        d.DialHeader2[i] = QString();
    }
    SetOption(78, 10);
    SetOption(175, 8);
    SetOption(177, 30);
    SetOption(244, 20);
    for (float opt174 : {0.0f, 1.0f}) {
        SetOption(174, opt174);
        RecordingSurface p;
        const DialPageFrame pf{-251, 260.8, 502, -627.9};
        p.SetScale(-251, 260.8, 251, -627.9 + 260.8);
        DialPrintChartHeaders(p, pf);
        text = p.OpsOf(SurfaceOp::Text);
        ASSERT_EQ(text.size(), opt174 != 0 ? 16 : 14);
        EXPECT_EQ(QPointF(text[0].x1, text[0].y1), QPointF(-251 + 30, 260.8 - 20));
        EXPECT_DOUBLE_EQ(text[7].y1, 8 * 1.25 * 10 - 627.9 / 2);
        if (opt174 != 0) {
            EXPECT_EQ(text[14].text, QStringLiteral("First Line"));
            EXPECT_DOUBLE_EQ(text[14].x1, 251 - 30 - 10 * 0.5 * 8);
            EXPECT_DOUBLE_EQ(text[14].y1, 260.8 - 20);
            EXPECT_DOUBLE_EQ(text[15].y1, 260.8 - 20 - 10);
        }
    }
}

TEST_F(DialPaintTest, NumberedLegendColumns)
{
    DialState& d = Dial();
    d.DialSetupList = QStringList(1, QString());
    for (int i = 1; i <= 40; ++i)
        d.DialSetupList << QStringLiteral("%1Name%2").arg(QString::number(i).leftJustified(6), QString::number(i));
    d.DialSetupCount = 40;
    SetOption(200, 8);
    SetOption(201, 15);
    SetOption(202, 10);
    SetOption(203, 160.5);   // halves to even: 160
    SetOption(204, -490);
    SetOption(205, 10);
    const DialPageFrame f{-251, 260, 502, -627};
    const auto layout = [&](int chartCount) {
        d.DialChartCount = chartCount;
        RecordingSurface s;
        DialPrintNumberedLegend(s, f);
        return s.OpsOf(SurfaceOp::Text);
    };
    const double w = 6 * 0.5 * 8;   // "NameNN" in the legend font
    QList<SurfaceOp> dual = layout(2);
    ASSERT_EQ(dual.size(), 13);
    EXPECT_EQ(dual[0].text, QStringLiteral("01 = Name28"));
    EXPECT_EQ(dual[0].fontName, QStringLiteral("Arial"));
    EXPECT_EQ(QPointF(dual[0].x1, dual[0].y1), QPointF(-251 + 160, 260 - 490 - 40));   // row 4
    EXPECT_DOUBLE_EQ(dual[5].y1, 260 - 490 - 90);                                      // entry 33, row 9
    // The gap of option 201 (15) is narrower than the number before each
    // name ("01 = ", 20 units): a column then starts two blanks after the
    // previous one's widest line, not on top of its last letters.
    const double step = std::max(w + 15, 20 + w + 8);
    EXPECT_EQ(QPointF(dual[6].x1, dual[6].y1), QPointF(-251 + 160 + step, 260 - 490 - 40));   // entry 34
    EXPECT_EQ(QPointF(dual[12].x1, dual[12].y1), QPointF(-251 + 160 + 2 * step, 260 - 490));  // entry 40, row 0
    QList<SurfaceOp> single = layout(1);
    ASSERT_EQ(single.size(), 13);
    EXPECT_DOUBLE_EQ(single[0].y1, 260 - 490);
    EXPECT_DOUBLE_EQ(single[9].y1, 260 - 490 - 90);            // entry 37
    EXPECT_EQ(QPointF(single[10].x1, single[10].y1), QPointF(-251 + 160 + step, 260 - 490));   // entry 38
    // A row count never reached keeps one column; 27 entries print nothing.
    SetOption(205, 3.5);
    for (const SurfaceOp& t : layout(1))
        EXPECT_DOUBLE_EQ(t.x1, -251 + 160);
    d.DialSetupCount = 27;
    EXPECT_TRUE(layout(2).isEmpty());
}

TEST_F(DialPaintTest, PipelineOnBothPaths)
{
    SetOption(50, 0);
    DialState& d = Dial();
    d.DialSetupList = QStringList(1, QString());
    for (int i = 1; i <= 30; ++i)
        d.DialSetupList << QStringLiteral("0     Sun%1").arg(i);
    d.DialSetupCount = 30;
    core::Config().DialScaleHalf = 300;
    for (int dual : {0, 1}) {
        d.DialDual = dual;
        d.DialChartCount = dual + 1;
        RecordingSurface s(QSizeF(1024, 768));
        DialPaintTarget t{s, false, {}, {}};
        DialPaint(t);
        ASSERT_FALSE(s.ops.isEmpty());
        EXPECT_EQ(s.ops.first().kind, SurfaceOp::Clear);
        EXPECT_EQ(s.ops.first().color, platform::PaletteColor(7));
        EXPECT_DOUBLE_EQ(s.ScaleLeft(), -300);
        EXPECT_DOUBLE_EQ(s.ScaleTop(), 225);
        int digits = 0;
        for (const SurfaceOp& op : s.OpsOf(SurfaceOp::Text))
            digits += op.text.size() == 1 ? 1 : 0;
        // House numbers on a dual dial, the twelve pseudo-cusp labels of
        // five characters (option 50 is 0), the header lines; the bodies
        // name no pseudo-house here, so no column is drawn.
        EXPECT_EQ(digits, (dual ? 15 : 0) + 60);
        EXPECT_EQ(s.OpsOf(SurfaceOp::Text).size(), (dual ? 15 : 0) + 60 + 14);

        RecordingSurface p(QSizeF(4960, 7016), 600);
        DialPaintTarget pt{p, true, {}, {}};
        DialPaint(pt);
        EXPECT_EQ(core::Config().DialScaleHalf, 265);
        core::Config().DialScaleHalf = 300;
        EXPECT_TRUE(p.OpsOf(SurfaceOp::Clear).isEmpty());
        EXPECT_NEAR(p.ScaleLeft(), -0.9475 * 265, 1e-9);
        EXPECT_NEAR(p.ScaleTop(), 0.9475 * (265 / 0.8 - 56), 1e-9);
        // Square units on the page.
        EXPECT_NEAR(p.PixelsPerUnitX(), p.PixelsPerUnitY(), 1e-9);
        // The legend of entries 28 to 30 closes the printer path.
        EXPECT_EQ(p.ops.last().text, QStringLiteral("03 = Sun30"));
        EXPECT_NEAR(pt.frame.Height, -2 * 0.9475 * 265 / 0.8, 1e-9);
    }
}

// A list of 160 entries puts 133 numbered entries in the legend: at the
// shipped 12 rows a column that is 12 columns across an A4 page. The
// columns that fit keep their places; the rest continue below them and
// on the next page. Every entry is printed once and none leaves the page.
TEST_F(DialPaintTest, LongLegendContinuesBelowAndOnTheNextPage)
{
    SetOption(50, 0);
    SetOption(200, 8);
    SetOption(201, 30);
    SetOption(202, 10);
    SetOption(203, 160);
    SetOption(204, -500);
    SetOption(205, 12);
    DialState& d = Dial();
    d.DialSetupList = QStringList(1, QString());
    for (int i = 1; i <= 160; ++i)
        d.DialSetupList << QStringLiteral("0     Midpoint %1").arg(i);
    d.DialSetupCount = 160;
    for (int dual : {0, 1}) {
        SCOPED_TRACE(dual);
        d.DialDual = dual;
        d.DialChartCount = dual + 1;
        RecordingSurface p(QSizeF(4960, 7016), 600);   // A4 at 600 dpi
        DialPaintTarget t{p, true, {}, {}};
        QList<qsizetype> pageStarts{0};
        DialPaint(t, [&] {
            pageStarts << p.ops.size();
            return true;
        });
        const double left = p.ScaleLeft(), right = p.ScaleLeft() + p.ScaleWidth();
        const double top = p.ScaleTop(), bottom = p.ScaleTop() + p.ScaleHeight();
        EXPECT_GE(pageStarts.size(), 2) << "133 entries fit no A4 page below the dial";
        std::vector<int> seen(134, 0);   // entry numbers 01 to 133
        struct Placed {
            QRectF box;
            int page;
        };
        std::vector<Placed> placed;
        for (qsizetype i = 0; i < p.ops.size(); ++i) {
            const SurfaceOp& op = p.ops[i];
            if (op.kind != SurfaceOp::Text || op.fontName != QStringLiteral("Arial"))
                continue;
            const int n = op.text.section(QStringLiteral(" = "), 0, 0).toInt();
            ASSERT_TRUE(n >= 1 && n <= 133) << op.text.toStdString();
            ++seen[static_cast<size_t>(n)];
            EXPECT_EQ(op.text, QStringLiteral("%1 = Midpoint %2").arg(n, 2, 10, QLatin1Char('0')).arg(n + 27));
            const double w = op.text.size() * 0.5 * 8, h = 8 * 1.25;
            EXPECT_GE(op.x1, left) << op.text.toStdString();
            EXPECT_LE(op.x1 + w, right) << op.text.toStdString();
            EXPECT_LE(op.y1, top) << op.text.toStdString();
            EXPECT_GE(op.y1 - h, bottom) << op.text.toStdString();
            const int page = static_cast<int>(std::upper_bound(pageStarts.begin(), pageStarts.end(), i) -
                                              pageStarts.begin());
            placed.push_back({QRectF(op.x1, op.y1 - h, w, h), page});
        }
        for (int n = 1; n <= 133; ++n)
            EXPECT_EQ(seen[static_cast<size_t>(n)], 1) << "entry " << n;
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b) {
                if (placed[a].page == placed[b].page) {
                    const QRectF shared = placed[a].box.intersected(placed[b].box);
                    EXPECT_TRUE(shared.width() < 0.01 || shared.height() < 0.01) << a << " and " << b;
                }
            }
        // The first entry stands where the options put it.
        ASSERT_FALSE(placed.empty());
        EXPECT_DOUBLE_EQ(placed[0].box.left(), t.frame.Left + 160);
    }
}
