// A dial column measured with the faces it is drawn in: on a slanting slot
// the steps across and down are shorter than a character, so each
// character goes on toward the centre until it clears the ones before it;
// where the written steps already clear them they stand as written. A
// number standing for a symbol keeps more room before the degrees that
// follow it.
#include "legibility/LegibilityCheck.h"
#include "legibility/MeasuringSurface.h"

#include "common/TestSupport.h"
#include "core/Config.h"
#include "dial/DialPaint.h"
#include "dial/DialRings.h"
#include "platform/InkBoard.h"
#include "platform/Surface.h"
#include "dial/DialState.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace dial;

namespace {

void SetOption(int k, float v)
{
    core::Config().OptionValue[static_cast<size_t>(k)] = v;
}

class DialColumnInk : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        for (int k = 60; k <= 67; ++k)
            SetOption(k, 0);
        // The shipped sizes: symbols 12, degrees 10, sign 11, minutes 8.
        SetOption(72, 14);
        SetOption(124, 12);
        SetOption(73, 10);
        SetOption(74, 11);
        SetOption(75, 8);
        SetOption(76, 8);
        SetOption(193, 10);
        SetOption(194, 1);
        SetOption(28, 0);
        SetOption(50, 1);
        DialState& d = Dial();
        d.DialGlyphCode.assign(60, 0);
        for (int i = 1; i <= 27; ++i)
            d.DialGlyphCode[static_cast<size_t>(i)] = 223 + i;
        d.DialLongitude1.assign(60, 45.5 + 90);
        d.DialDrawingOuter = 1;
        SetDialTextScale(1.0);
    }

    // The column of entry e at a screen angle in pseudo-house h, drawn on a
    // 1024 x 768 image at the scale the options were tuned for.
    template <typename S>
    void Draw(S& s, int entry, double angle, int house)
    {
        s.SetScale(-300, 225, 300, -225);
        s.SetFont(QStringLiteral("Kestro_90"), 14);
        DialPaintTarget t{s, false, {}, {}};
        DialGlyphMetricsStep(t);
        DialDrawPlanetColumn(s, {entry, 45.5, house, angle, 206, true, QStringLiteral("RRRRRRRRRRRRRRRRRRRRRRRRRRRRR"), false});
    }
};

// The angles of the two halves (pseudo-house 1 builds degrees first, 6
// minutes first), slanting and straight up, down and across.
struct Slot {
    double angle;
    int house;
};
const Slot kSlots[] = {
    {135, 12}, {150, 12}, {180, 1}, {210, 2}, {225, 2}, {315, 6},
    {330, 6},  {0, 7},    {45, 8},  {60, 9},  {90, 10}, {270, 4},
};

} // namespace

TEST_F(DialColumnInk, EveryCharacterOfAColumnClearsTheOnesBeforeIt)
{
    for (const int entry : {1, 28}) {
        for (const Slot& slot : kSlots) {
            SCOPED_TRACE(::testing::Message() << "entry " << entry << " at " << slot.angle);
            QImage image(1024, 768, QImage::Format_RGB32);
            legibility::MeasuringSurface s(image);
            s.Clear(Qt::white);
            Draw(s, entry, slot.angle, slot.house);
            ASSERT_EQ(s.texts.size(), 7);   // symbol, degrees, sign, minutes, mark
            const legibility::Report r = legibility::Check(s);
            EXPECT_TRUE(r.Clean()) << r.Describe(s).toStdString();
            if (entry == 28) {
                // "01" and the digit beside it: a third of the number's
                // height apart at least.
                const QRectF number = s.texts[0].ink, next = s.texts[1].ink;
                const double apart = std::max({next.left() - number.right(), number.left() - next.right(),
                                               next.top() - number.bottom(), number.top() - next.bottom()});
                EXPECT_GE(apart, number.height() / 3 - 0.5);
            }
        }
    }
}

// Where the written steps already keep a character clear of the ones
// before it, it stands where they write it; the first that would overlap
// goes on, and those after it follow from there.
TEST_F(DialColumnInk, CharactersTheWrittenStepsClearStayWhereWritten)
{
    // The same surface without ink: the column as its steps write it.
    struct Inkless : legibility::MeasuringSurface {
        using MeasuringSurface::MeasuringSurface;
        QRectF TextInkBox(const QString&) const override { return QRectF(); }
    };
    int kept = 0;
    for (const Slot& slot : kSlots) {
        SCOPED_TRACE(slot.angle);
        QImage image(1024, 768, QImage::Format_RGB32), plain(1024, 768, QImage::Format_RGB32);
        legibility::MeasuringSurface measured(image);
        Draw(measured, 1, slot.angle, slot.house);
        Inkless written(plain);
        Draw(written, 1, slot.angle, slot.house);
        ASSERT_EQ(written.texts.size(), measured.texts.size());
        // The written ink: the measured ink's place in its cell, at the
        // written cell.
        QList<QRectF> ink;
        int firstMoved = static_cast<int>(measured.texts.size());
        for (int i = 0; i < measured.texts.size(); ++i) {
            const legibility::TextMark& m = measured.texts[i];
            ink.append(m.ink.translated(written.texts[i].cell.topLeft() - m.cell.topLeft()));
            for (int j = 0; j < i; ++j) {
                const QSizeF shared = legibility::Shared(ink[j], ink[i]);
                if (shared.width() > 0 && shared.height() > 0)
                    firstMoved = std::min(firstMoved, i);
            }
        }
        for (int i = 0; i < firstMoved; ++i) {
            EXPECT_NEAR(measured.texts[i].cell.left(), written.texts[i].cell.left(), 1e-6) << i;
            EXPECT_NEAR(measured.texts[i].cell.top(), written.texts[i].cell.top(), 1e-6) << i;
        }
        if (firstMoved < measured.texts.size()) {
            const QSizeF shared = legibility::Shared(measured.texts[firstMoved - 1].ink, measured.texts[firstMoved].ink);
            EXPECT_FALSE(shared.width() > 0 && shared.height() > 0) << firstMoved;
        }
        kept += firstMoved == measured.texts.size();
    }
    // At least one slot writes a column that already clears itself, and
    // it stands whole as written.
    EXPECT_GE(kept, 1);
}

namespace {

// A ring whose entries crowd one pseudo-house: the ring's slots would push
// the last of them on into the next house.
struct CrowdCase {
    const char* name;
    std::vector<double> positions;   // dial degrees, entries 1..n
    int house;
    // The single dial's inner circle drawn and kept clear, as the frame
    // does: the ring is then only that deep.
    bool innerCircle = false;
    // Other texts take the house's band from outside its columns down to
    // this radius (units), all across the house.
    double takenDownTo = 0;
};
const CrowdCase kCrowds[] = {
    {"eight at the end of house 4", {52.0, 52.1, 52.2, 52.3, 52.35, 52.4, 52.45, 52.49}, 4},
    {"seven on the cusp of house 10", {0.0, 0.0, 0.05, 0.1, 0.1, 0.2, 0.3}, 10},
    {"six across house 1", {22.6, 23.5, 25.0, 26.5, 28.0, 29.9}, 1},
};

// Device angle (degrees counter-clockwise) of a point about a centre.
double AngleAbout(QPointF c, QPointF p)
{
    return std::fmod(std::atan2(c.y() - p.y(), p.x() - c.x()) * 180.0 / M_PI + 720.0, 360.0);
}

// Paints the ring of a crowd, alone, on a 1024 x 768 image at the scale
// the options were tuned for, six slots to a house: what it drew.
DialDrawnRecord PaintRing(legibility::MeasuringSurface& s, const CrowdCase& crowd)
{
    SetOption(169, 6);
    DialState& d = Dial();
    const int n = static_cast<int>(crowd.positions.size());
    d.DialSetupCount = n;
    d.DialSecondPassStart = 48;
    d.DialTestMode = 0;
    d.DialDual = 0;
    d.DialOuterLongitude.assign(static_cast<size_t>(n) + 1, 0.0);
    d.DialHouseText.clear();
    for (int i = 1; i <= n; ++i) {
        d.DialOuterLongitude[static_cast<size_t>(i)] = crowd.positions[static_cast<size_t>(i - 1)];
        d.DialHouseText += QStringLiteral("%1").arg(crowd.house, 2, 10, QLatin1Char('0')).leftJustified(10);
    }
    for (int k = 1; k <= 12; ++k)
        d.DialCusps[static_cast<size_t>(k)] = 7.5 * (k - 1);
    DialMeasureHouseSizes();
    s.Clear(Qt::white);
    s.SetScale(-300, 225, 300, -225);
    s.SetFont(QStringLiteral("Kestro_90"), 14);
    DialPaintTarget t{s, false, {}, {}};
    t.ink = std::make_unique<platform::InkBoard>(s, 1.0);
    if (crowd.innerCircle) {
        s.Circle(0, 0, 120, Qt::black);
        t.ink->AddCircle(t.ink->CircleAt(0, 0, 120));
    }
    if (crowd.takenDownTo > 0) {
        const double a0 = DialHouseStartAngle(crowd.house), span = DialHouseSpanAngle(crowd.house);
        for (double r = crowd.takenDownTo; r <= kDialRadius + 8; r += 3)
            for (double a = a0 - 1; a <= a0 + span + 1; a += 0.5) {
                const QPointF p = s.ToDevice(r * std::cos(a * M_PI / 180), r * std::sin(a * M_PI / 180));
                t.ink->Reserve(QRectF(p.x() - 3, p.y() - 3, 6, 6));
            }
    }
    DialGlyphMetricsStep(t);
    DialRing1Step(t);
    t.ink.reset();
    return std::move(t.drawn);
}

} // namespace

// Every entry of a crowded house stands in that house, its symbol within
// reach of its degree, and one standing off its degree is tied to it by a
// grey leader from the rim.
TEST_F(DialColumnInk, ACrowdedHouseKeepsItsEntriesWithLeadersToTheirDegrees)
{
    for (const CrowdCase& crowd : kCrowds) {
        SCOPED_TRACE(crowd.name);
        const int n = static_cast<int>(crowd.positions.size());
        QImage image(1024, 768, QImage::Format_RGB32);
        legibility::MeasuringSurface s(image);
        const std::vector<DialDrawnEntry> drawn = PaintRing(s, crowd).entries;
        ASSERT_EQ(static_cast<int>(drawn.size()), n) << "every entry drawn";
        const QPointF c = s.ToDevice(0, 0);
        const double ppu = s.PixelsPerUnitX();
        for (const DialDrawnEntry& e : drawn) {
            SCOPED_TRACE(e.entry);
            EXPECT_EQ(e.house, crowd.house);
            const double start = DialHouseStartAngle(crowd.house);
            for (const QRectF& box : e.ink)
                for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                    EXPECT_LE(std::fmod(AngleAbout(c, p) - start + 720.0, 360.0), DialHouseSpanAngle(crowd.house) + 0.5)
                        << "outside its house";
            const double own = DialOwnAngle(e.house, e.position);
            const QPointF g = e.ink.front().center();
            const QPointF ownPoint(c.x() + e.startRadius * ppu * std::cos(own * M_PI / 180),
                                   c.y() - e.startRadius * ppu * std::sin(own * M_PI / 180));
            EXPECT_LE(std::hypot(g.x() - ownPoint.x(), g.y() - ownPoint.y()), kDialEntryReach * ppu + 0.5);
            const double r = std::hypot(g.x() - c.x(), g.y() - c.y());
            const QPointF along(c.x() + r * std::cos(own * M_PI / 180), c.y() - r * std::sin(own * M_PI / 180));
            const QRectF sym = e.ink.front();
            if (std::hypot(g.x() - along.x(), g.y() - along.y()) > std::max(sym.width(), sym.height()) + 0.5) {
                ASSERT_FALSE(e.leader.isEmpty()) << "off its degree without a leader";
                const QPointF rim(c.x() + kDialRadius * ppu * std::cos(own * M_PI / 180),
                                  c.y() - kDialRadius * ppu * std::sin(own * M_PI / 180));
                EXPECT_LT(std::hypot(e.leader.front().x() - rim.x(), e.leader.front().y() - rim.y()), 0.5);
                ASSERT_FALSE(e.leaderPieces.isEmpty());
                bool drawnGrey = false;
                for (const legibility::LineMark& l : s.lines)
                    drawnGrey = drawnGrey || (std::hypot(l.a.x() - e.leaderPieces.front().first.x(),
                                                         l.a.y() - e.leaderPieces.front().first.y()) < 0.05 &&
                                              l.color == platform::PaletteColor(8));
                EXPECT_TRUE(drawnGrey) << "the leader drawn in grey";
            }
        }
    }
}

namespace {

// Houses that hold more columns than one row of their slots: the house is
// laid out as a whole, in rows, each column within reach of its degree.
const CrowdCase kPacked[] = {
    {"eight at the end of house 4", {52.0, 52.1, 52.2, 52.3, 52.35, 52.4, 52.45, 52.49}, 4},
    {"seven on the cusp of house 10", {0.0, 0.0, 0.05, 0.1, 0.1, 0.2, 0.3}, 10},
    {"ten spread over house 7", {67.6, 68.1, 68.5, 69.4, 70.2, 71.0, 71.8, 72.7, 73.5, 74.7}, 7},
    {"eleven on one degree in house 2", std::vector<double>(11, 33.0), 2},
};

} // namespace

// The widest digit (a 1 aside) an entry's column writes, as measured; a
// column written tight counts half of each two-digit text after its symbol.
double WidestDigit(const legibility::MeasuringSurface& s, const DialDrawnEntry& e)
{
    double widest = 0;
    for (qsizetype k = 0; k < e.ink.size(); ++k)
        for (const legibility::TextMark& t : s.texts) {
            if (t.ink != e.ink[k])
                continue;
            if (t.text.size() == 1 && t.text[0].isDigit() && t.text[0] != QLatin1Char('1'))
                widest = std::max(widest, t.ink.width());
            else if (k > 0 && t.text.size() == 2 && t.text[0].isDigit() && t.text[1].isDigit())
                widest = std::max(widest, t.ink.width() / 2);
        }
    return widest;
}

// A crowded house packed as a whole reads: no two of its texts touch, no
// line or circle runs through one, two columns keep a digit's width apart
// (across or down) so that no number reads on into the next column, and
// every entry stands in its house.
void ExpectPackedClear(legibility::MeasuringSurface& s, const CrowdCase& crowd,
                       const std::vector<DialDrawnEntry>& drawn)
{
    ASSERT_EQ(drawn.size(), crowd.positions.size()) << "every entry drawn";
    legibility::Rules rules = legibility::RulesFor(s);
    rules.barrierCircle = [](const legibility::CircleMark&) { return true; };
    const legibility::Report r = legibility::Check(s, rules);
    EXPECT_EQ(r.Count(legibility::Finding::Overlap), 0) << r.Describe(s).toStdString();
    EXPECT_EQ(r.Count(legibility::Finding::CrossesCircle), 0) << r.Describe(s).toStdString();
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const double need = std::min(WidestDigit(s, drawn[i]), WidestDigit(s, drawn[j])) - rules.tolerance;
            for (const QRectF& a : drawn[i].ink)
                for (const QRectF& b : drawn[j].ink) {
                    const QSizeF shared = legibility::Shared(a, b);
                    EXPECT_FALSE(!a.isEmpty() && !b.isEmpty() && -shared.width() < need && -shared.height() < need)
                        << "entries " << drawn[i].entry << " and " << drawn[j].entry
                        << " stand closer than a digit's width";
                }
        }
    for (const DialDrawnEntry& e : drawn)
        EXPECT_EQ(e.house, crowd.house);
}

// Paints each crowd's ring alone on its own 1024 x 768 image, checks that
// its house reads packed clear, then hands the surface and the entries
// drawn on to `more`.
template <size_t N, class More>
void ForEachPackedClear(const CrowdCase (&crowds)[N], More more)
{
    for (const CrowdCase& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        QImage image(1024, 768, QImage::Format_RGB32);
        legibility::MeasuringSurface s(image);
        const std::vector<DialDrawnEntry> drawn = PaintRing(s, crowd).entries;
        ExpectPackedClear(s, crowd, drawn);
        more(s, drawn);
    }
}

TEST_F(DialColumnInk, ACrowdedHouseIsPackedSoThatEveryTextStandsClear)
{
    ForEachPackedClear(kPacked, [](legibility::MeasuringSurface&, const std::vector<DialDrawnEntry>& drawn) {
        int moved = 0;
        for (const DialDrawnEntry& e : drawn) {
            EXPECT_TRUE(e.fits) << "entry " << e.entry << " gave way";
            moved += !e.leader.isEmpty();
        }
        EXPECT_GT(moved, 0) << "a crowd this size moves some entries off their degree";
    });
}

namespace {

// Houses too crowded for full columns in any rows the single dial's ring
// holds down to its inner circle, even at the floor size and spread over
// the whole house: written tight, each pair of digits as one text, the
// columns are shorter, a third row fits and the house stands clear. On
// both halves of the dial (degrees first, and minutes first).
const CrowdCase kTight[] = {
    {"fifteen across house 1",
     {22.80, 23.29, 23.79, 24.28, 24.77, 25.26, 25.76, 26.25, 26.74, 27.24, 27.73, 28.22, 28.71, 29.21, 29.70},
     1, true},
    {"seventeen across house 12",
     {15.30, 15.73, 16.16, 16.59, 17.03, 17.46, 17.89, 18.32, 18.75, 19.18, 19.61, 20.04, 20.48, 20.91, 21.34,
      21.77, 22.20},
     12, true},
    {"eighteen in two degrees of house 12",
     {15.30, 15.42, 15.54, 15.65, 15.77, 15.89, 16.01, 16.12, 16.24, 16.36, 16.48, 16.59, 16.71, 16.83, 16.95,
      17.06, 17.18, 17.30},
     12, true},
    {"fifteen across house 5, minutes first",
     {52.80, 53.29, 53.79, 54.28, 54.77, 55.26, 55.76, 56.25, 56.74, 57.24, 57.73, 58.22, 58.71, 59.21, 59.70},
     5, true},
    {"fifteen in two degrees of house 5",
     {52.80, 52.94, 53.09, 53.23, 53.37, 53.51, 53.66, 53.80, 53.94, 54.09, 54.23, 54.37, 54.51, 54.66, 54.80},
     5, true},
};

} // namespace

TEST_F(DialColumnInk, AHouseWithNoRoomForFullColumnsIsWrittenTightAndStandsClear)
{
    ForEachPackedClear(kTight, [](legibility::MeasuringSurface& s, const std::vector<DialDrawnEntry>& drawn) {
        for (const DialDrawnEntry& e : drawn) {
            SCOPED_TRACE(e.entry);
            // Named as giving way so, and written so: its degrees and its
            // minutes each one two-digit text.
            EXPECT_FALSE(e.fits);
            EXPECT_TRUE(e.gaveWay.startsWith(QStringLiteral("written tight"))) << e.gaveWay.toStdString();
            int pairs = 0, digits = 0;
            for (const legibility::TextMark& t : s.texts)
                if (e.ink.contains(t.ink) && t.ink != e.ink.front()) {
                    pairs += t.text.size() == 2 && t.text[0].isDigit() && t.text[1].isDigit();
                    digits += t.text.size() == 1 && t.text[0].isDigit();
                }
            EXPECT_EQ(pairs, 2);
            EXPECT_EQ(digits, 0);
        }
    });
}

namespace {

// Houses whose columns, kept near their degrees, crowd within a digit of
// one another in every arrangement of rows: spread evenly over the whole
// house (each row from one edge to the other, the rows staggered) they
// stand clear, full columns, without writing them tight.
const CrowdCase kSpread[] = {
    {"twenty-four across house 7",
     {67.80, 68.10, 68.40, 68.70, 69.00, 69.30, 69.60, 69.90, 70.20, 70.50, 70.80, 71.10, 71.40, 71.70, 72.00,
      72.30, 72.60, 72.90, 73.20, 73.50, 73.80, 74.10, 74.40, 74.70},
     7},
    {"twenty-two in two degrees of house 12",
     {15.30, 15.40, 15.49, 15.59, 15.68, 15.78, 15.87, 15.97, 16.06, 16.16, 16.25, 16.35, 16.44, 16.54, 16.63,
      16.73, 16.82, 16.92, 17.01, 17.11, 17.20, 17.30},
     12},
    {"twenty-two in four degrees of house 12",
     {15.30, 15.49, 15.68, 15.87, 16.06, 16.25, 16.44, 16.63, 16.82, 17.01, 17.20, 17.40, 17.59, 17.78, 17.97,
      18.16, 18.35, 18.54, 18.73, 18.92, 19.11, 19.30},
     12},
};

} // namespace

// (Spread so, two of them still stand a hair closer than a digit's
// width by the paint's own measure: such a house is then written across,
// and stands clear so, still in full text.)
TEST_F(DialColumnInk, AHouseThatCrowdsNearItsDegreesStandsClearInFullText)
{
    ForEachPackedClear(kSpread, [](legibility::MeasuringSurface&, const std::vector<DialDrawnEntry>& drawn) {
        for (const DialDrawnEntry& e : drawn) {
            EXPECT_FALSE(e.gaveWay.startsWith(QStringLiteral("written tight"))) << e.gaveWay.toStdString();
            EXPECT_TRUE(e.gaveWay.startsWith(QStringLiteral("spread")) ||
                        e.gaveWay.startsWith(QStringLiteral("written across")))
                << e.gaveWay.toStdString();
        }
    });
}

namespace {

// Houses too crowded for their columns along the radius in any rows, on
// a slant and across the dial's width, on either half: each entry written
// across, as one line of text (its symbol at the line's outer end), one
// line below another down the house.
const CrowdCase kAcross[] = {
    {"twenty-four across house 7", kSpread[0].positions, 7},
    {"twenty-two across house 11, on a slant",
     {7.60, 7.95, 8.30, 8.64, 8.99, 9.34, 9.69, 10.03, 10.38, 10.73, 11.08, 11.42, 11.77, 12.12, 12.47, 12.81,
      13.16, 13.51, 13.86, 14.20, 14.55, 14.90},
     11},
    {"twenty-two across house 2, on a slant",
     {30.10, 30.45, 30.80, 31.14, 31.49, 31.84, 32.19, 32.53, 32.88, 33.23, 33.58, 33.92, 34.27, 34.62, 34.97,
      35.31, 35.66, 36.01, 36.36, 36.70, 37.05, 37.40},
     2},
};

} // namespace

TEST_F(DialColumnInk, AHouseWithNoRoomAlongItsRadiusIsWrittenAcross)
{
    ForEachPackedClear(kAcross, [](legibility::MeasuringSurface& s, const std::vector<DialDrawnEntry>& drawn) {
        const QPointF c = s.ToDevice(0, 0);
        const double ppu = s.PixelsPerUnitX();
        for (const DialDrawnEntry& e : drawn) {
            SCOPED_TRACE(e.entry);
            EXPECT_FALSE(e.fits) << "named as giving way";
            EXPECT_TRUE(e.gaveWay.startsWith(QStringLiteral("written across"))) << e.gaveWay.toStdString();
            // One line: every text meets the level of the symbol's middle,
            // the symbol at the end away from the dial's middle.
            const QRectF symbol = e.ink.front();
            const bool leftHalf = symbol.center().x() < c.x();
            for (const QRectF& box : e.ink) {
                if (box.isEmpty())
                    continue;
                EXPECT_LE(box.top(), symbol.center().y());
                EXPECT_GE(box.bottom(), symbol.center().y());
                EXPECT_TRUE(leftHalf ? box.left() >= symbol.left() - 0.5 : box.right() <= symbol.right() + 0.5);
            }
            // Within reach of its degree, and tied to it where it stands off it.
            const double own = DialOwnAngle(e.house, e.position);
            const QPointF ownPoint(c.x() + e.startRadius * ppu * std::cos(own * M_PI / 180),
                                   c.y() - e.startRadius * ppu * std::sin(own * M_PI / 180));
            EXPECT_LE(std::hypot(symbol.center().x() - ownPoint.x(), symbol.center().y() - ownPoint.y()),
                      kDialEntryReach * ppu + 0.5);
            const double r = std::hypot(symbol.center().x() - c.x(), symbol.center().y() - c.y());
            const QPointF along(c.x() + r * std::cos(own * M_PI / 180), c.y() - r * std::sin(own * M_PI / 180));
            if (std::hypot(symbol.center().x() - along.x(), symbol.center().y() - along.y()) >
                std::max(symbol.width(), symbol.height()) + 0.5) {
                EXPECT_FALSE(e.leaderPieces.isEmpty()) << "off its degree without a leader";
            }
        }
    });
}


namespace {

// Houses whose band near the rim other texts have taken, down to some 60
// units below where their columns begin: no place among the nearest
// clears, but the whole of an entry's reach, deeper toward the centre,
// does.
const CrowdCase kTakenNear[] = {
    {"one in the middle of house 1", {26.2}, 1, false, 150},
    {"three across house 7", {68.0, 70.5, 73.0}, 7, false, 150},
    {"two near the start of house 4", {46.0, 46.4}, 4, false, 145},
};

} // namespace

TEST_F(DialColumnInk, AnEntryWithNoClearPlaceNearItsDegreeTakesOneInTheWholeOfItsReach)
{
    for (const CrowdCase& crowd : kTakenNear) {
        SCOPED_TRACE(crowd.name);
        QImage image(1024, 768, QImage::Format_RGB32);
        legibility::MeasuringSurface s(image);
        const std::vector<DialDrawnEntry> drawn = PaintRing(s, crowd).entries;
        ASSERT_EQ(drawn.size(), crowd.positions.size()) << "every entry drawn";
        const QPointF c = s.ToDevice(0, 0);
        const double ppu = s.PixelsPerUnitX();
        const legibility::Report r = legibility::Check(s, legibility::RulesFor(s));
        EXPECT_EQ(r.Count(legibility::Finding::Overlap), 0) << r.Describe(s).toStdString();
        int wide = 0;
        for (const DialDrawnEntry& e : drawn) {
            SCOPED_TRACE(e.entry);
            EXPECT_EQ(e.house, crowd.house);
            const double start = DialHouseStartAngle(crowd.house);
            for (const QRectF& box : e.ink)
                for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                    EXPECT_LE(std::fmod(AngleAbout(c, p) - start + 720.0, 360.0), DialHouseSpanAngle(crowd.house) + 0.5)
                        << "outside its house";
                    EXPECT_LT(std::hypot(p.x() - c.x(), p.y() - c.y()), crowd.takenDownTo * ppu - 3)
                        << "on the texts that took the band";
                }
            const double own = DialOwnAngle(e.house, e.position);
            const QPointF g = e.ink.front().center();
            const QPointF ownPoint(c.x() + e.startRadius * ppu * std::cos(own * M_PI / 180),
                                   c.y() - e.startRadius * ppu * std::sin(own * M_PI / 180));
            EXPECT_LE(std::hypot(g.x() - ownPoint.x(), g.y() - ownPoint.y()), kDialEntryReach * ppu + 0.5);
            EXPECT_FALSE(e.fits) << "named as giving way";
            wide += e.gaveWay.contains(QStringLiteral("whole of its reach"));
        }
        EXPECT_GT(wide, 0) << "named as standing in the whole of its reach";
    }
}
