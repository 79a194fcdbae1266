#include "dial/DialRings.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "dial/DialData.h"
#include "dial/DialLayout.h"
#include "dial/DialState.h"
#include "platform/InkBoard.h"
#include "platform/Surface.h"
#include "wheels/CuspLabels.h"
#include "wheels/RingGeometry.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace dial {

using wheels::DrawnAngle;
using wheels::FromDevice;

namespace {

const QString kDialFont = QStringLiteral("Kestro_90");

QColor Palette(int option)
{
    return platform::PaletteColor(core::Option(option));
}

int RoundEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// One character as a text. The column search lays a column out at up to
// some thousand places, each with its digits and glyphs: the texts of the
// codes 0 to 255 are made once and shared.
// They stand on characters of the program's own (QString::fromRawData),
// so that copying one, which every text of a plan does, counts no
// references.
QString Chr(int c)
{
    static const std::array<char16_t, 512> kCodes = [] {
        std::array<char16_t, 512> t{};
        for (int k = 0; k < 256; ++k)
            t[static_cast<size_t>(2 * k)] = static_cast<char16_t>(k);
        return t;
    }();
    static const std::array<QString, 256> kTexts = [] {
        std::array<QString, 256> t;
        for (int k = 0; k < 256; ++k)
            t[static_cast<size_t>(k)] = QString::fromRawData(reinterpret_cast<const QChar*>(&kCodes[size_t(2 * k)]), 1);
        return t;
    }();
    if (c >= 0 && c < 256)
        return kTexts[static_cast<size_t>(c)];
    return QString(QChar(static_cast<char16_t>(c)));
}

// A list entry's number as its column writes it (core::TwoDigits), alone
// and with a blank after it: the numbers 0 to 255 are made once and shared,
// since a column is laid out at many places.
QString EntryNumber(int n, bool blank)
{
    static const std::array<std::array<QString, 2>, 256> kTexts = [] {
        std::array<std::array<QString, 2>, 256> t;
        for (int k = 0; k < 256; ++k) {
            t[static_cast<size_t>(k)][0] = core::TwoDigits(k);
            t[static_cast<size_t>(k)][1] = core::TwoDigits(k) + QLatin1Char(' ');
        }
        return t;
    }();
    if (n >= 0 && n < 256)
        return kTexts[static_cast<size_t>(n)][blank ? 1 : 0];
    return blank ? core::TwoDigits(n) + QLatin1Char(' ') : core::TwoDigits(n);
}

// The options that differ between the window and the printed page.
struct ColumnOptions {
    int startSize, degreeSize, signSize, minuteSize, retroSize;
    int symbolColor, degreeColor, signColor, minuteColor, retroColor;
    int digitX, digitY, glyphX, glyphY;
    float stepDivisor;
};

const ColumnOptions kScreen{124, 73, 74, 75, 76, 92, 93, 94, 95, 96, 61, 63, 60, 62, 640.0f / 480.0f};
const ColumnOptions kPrinter{137, 147, 148, 149, 86, 107, 108, 109, 110, 111, 65, 67, 64, 66, 600.0f / 480.0f};

// A text of a column as laid out: what it writes, in which size and
// colour, where, and the box its ink covers on the device (empty where the
// surface does not know ink).
struct PlannedText {
    // Made member by member (a plan makes thousands of them a paint):
    // nothing is cleared first.
    PlannedText() {}
    QString text;
    double size = 0;
    bool bold = false;
    QColor color;
    double x = 0, y = 0;
    QRectF ink;
    bool number = false;   // a list entry's number standing for its symbol
};

// How far a box must move along the unit direction d (device pixels) to
// stand clear of another by the gap, across or down.
// A box that keeps `keep` from the other (0 for a box that merely does not
// overlap it) stays.
double PushToClear(const QRectF& other, const QRectF& box, QPointF d, double gap, double keep)
{
    const bool apart = box.left() >= other.right() + keep || box.right() <= other.left() - keep ||
                       box.top() >= other.bottom() + keep || box.bottom() <= other.top() - keep;
    if (apart)
        return 0;
    constexpr double kNone = 1e18;
    double tx = kNone, ty = kNone;
    if (d.x() > 1e-6)
        tx = (other.right() + gap - box.left()) / d.x();
    else if (d.x() < -1e-6)
        tx = (box.right() - other.left() + gap) / -d.x();
    if (d.y() > 1e-6)
        ty = (other.bottom() + gap - box.top()) / d.y();
    else if (d.y() < -1e-6)
        ty = (box.bottom() - other.top() + gap) / -d.y();
    const double t = std::min(tx, ty);
    return t >= kNone ? 0 : std::max(0.0, t);
}

// The ink boxes (from the cell's top-left corner) and sizes of a column's
// texts on one surface in the dial's font, by text, size and weight: a
// column is laid out at many places in a few sizes, and the surface's own
// store keys each look-up by the font's name and the whole text. One paint
// keeps one (both rings write the same texts on the one surface); it is
// emptied where another surface, font or resolution lays out. Outside a
// layout (between Begin and End) every look-up goes to the surface.
class InkMemo {
public:
    // A surface that knows no ink measures quickly: nothing is kept.
    void Begin(const platform::Surface& s)
    {
        if (&s != kept_ || s.FontName() != keptFont_ || s.DeviceDpiX() != keptDpi_)
            Clear();
        kept_ = &s;
        keptFont_ = s.FontName();
        keptDpi_ = s.DeviceDpiX();
        surface_ = s.TextInkBox(QStringLiteral("0")).isEmpty() ? nullptr : &s;
    }
    // The text's ink as InkBoard::InkAt gives it, the text written at the
    // logical point in the surface's current size and weight.
    QRectF At(const platform::Surface& s, double x, double y, const QString& text)
    {
        const QRectF ink = Box(s, text);
        return ink.isEmpty() ? ink : ink.translated(s.ToDevice(x, y));
    }
    // The text's ink as At gives it, about the point the text is written
    // at (device pixels from it).
    QRectF Box(const platform::Surface& s, const QString& text)
    {
        if (surface_ != &s || text.size() > 2)
            return s.TextInkBox(text);
        const uint64_t key = KeyOf(s, text);
        auto& map = s.FontBold() ? bold_ : boxes_;
        const QRectF* kept = map.Find(key);
        return kept ? *kept : map.Add(key, s.TextInkBox(text));
    }
    // The text's width and height (units) in the surface's current size
    // and weight, as Surface::TextWidth and TextHeight give them.
    std::pair<double, double> Size(const platform::Surface& s, const QString& text)
    {
        if (surface_ != &s || text.size() > 2)
            return {s.TextWidth(text), s.TextHeight(text)};
        const uint64_t key = KeyOf(s, text);
        auto& map = s.FontBold() ? boldSizes_ : sizes_;
        if (const std::pair<double, double>* kept = map.Find(key))
            return *kept;
        return map.Add(key, std::pair<double, double>(s.TextWidth(text), s.TextHeight(text)));
    }
    void End() { surface_ = nullptr; }
    void Clear()
    {
        boxes_.Clear();
        bold_.Clear();
        sizes_.Clear();
        boldSizes_.Clear();
    }

private:
    // A text of up to two characters in the current size.
    static uint64_t KeyOf(const platform::Surface& s, const QString& text)
    {
        const float size = static_cast<float>(s.FontSize());
        uint32_t bits = 0;
        std::memcpy(&bits, &size, sizeof bits);
        return (uint64_t(text.size() > 0 ? text.at(0).unicode() : 0)) |
               (uint64_t(text.size() > 1 ? text.at(1).unicode() : 0) << 16) | (uint64_t(bits) << 32);
    }
    // What is kept by key: open addressing in a table of a power of two
    // slots, at most half of them taken (a layout meets a few dozen keys).
    template <class Value>
    class Table {
    public:
        const Value* Find(uint64_t key) const
        {
            if (slots_.empty())
                return nullptr;
            for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
                const Slot& slot = slots_[i];
                if (!slot.used)
                    return nullptr;
                if (slot.key == key)
                    return &slot.value;
            }
        }
        const Value& Add(uint64_t key, const Value& value)
        {
            if (2 * (count_ + 1) > slots_.size())
                Grow();
            size_t i = Home(key);
            while (slots_[i].used)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = {key, true, value};
            ++count_;
            return slots_[i].value;
        }
        void Clear()
        {
            for (Slot& slot : slots_)
                slot.used = false;
            count_ = 0;
        }

    private:
        struct Slot {
            uint64_t key = 0;
            bool used = false;
            Value value{};
        };
        size_t Home(uint64_t key) const
        {
            return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
        }
        void Grow()
        {
            std::vector<Slot> old = std::move(slots_);
            bits_ = old.empty() ? 6 : bits_ + 1;
            slots_.assign(size_t(1) << bits_, Slot{});
            count_ = 0;
            for (const Slot& slot : old)
                if (slot.used)
                    Add(slot.key, slot.value);
        }
        std::vector<Slot> slots_;
        size_t count_ = 0;
        int bits_ = 0;
    };

    const platform::Surface* surface_ = nullptr;   // while a layout runs
    const platform::Surface* kept_ = nullptr;      // whose texts are kept,
    QString keptFont_;                             // in this font
    double keptDpi_ = 0;                           // and resolution
    Table<QRectF> boxes_, bold_;
    Table<std::pair<double, double>> sizes_, boldSizes_;
};

// The memo at work for one layout on one surface.
class ColumnInkScope {
public:
    ColumnInkScope(InkMemo& memo, const platform::Surface& s) : memo_(memo) { memo_.Begin(s); }
    ~ColumnInkScope() { memo_.End(); }
    ColumnInkScope(const ColumnInkScope&) = delete;
    ColumnInkScope& operator=(const ColumnInkScope&) = delete;

private:
    InkMemo& memo_;
};

// A full column written so far in this paint: its texts' ink and the
// width of its widest digit.
struct WrittenColumn {
    QRectF all;
    std::vector<QRectF> boxes;
    double digit = 0;
};

} // namespace

// What the ring steps keep while one paint lays its columns out: the memo
// of their texts' ink and the full columns written so far.
struct DialRingWork {
    InkMemo ink;
    std::vector<WrittenColumn> columns;
};

void DialRingWorkEnd::operator()(DialRingWork* work) const
{
    delete work;
}

namespace {

// The paint's working state, begun with its first ring step.
DialRingWork& WorkOf(DialPaintTarget& t)
{
    if (!t.rings)
        t.rings.reset(new DialRingWork);
    return *t.rings;
}

std::vector<WrittenColumn>& Written(DialPaintTarget& t)
{
    return WorkOf(t).columns;
}

// One column being laid out: the cursor, the metrics it changes and the
// texts it writes.
struct Column {
    platform::Surface& s;
    InkMemo& memo;
    bool printer;
    const ColumnOptions& o;
    // Where the paint keeps its ink; null where nothing is to be cleared.
    platform::InkBoard* board = nullptr;
    double angle = 0;
    double cosA = 1, sinA = 0;   // of the angle
    double cursorX = 0, cursorY = 0;
    std::vector<PlannedText> plan{};
    DialState& dial = Dial();   // its steps and metrics

    void MoveTo(double x, double y)
    {
        cursorX = x;
        cursorY = y;
        s.MoveTo(x, y);
    }
    void Step(double wx, double wy)
    {
        cursorX -= cosA * wx;
        cursorY -= sinA * (wy / o.stepDivisor);
        s.MoveTo(cursorX, cursorY);
    }
    void GlyphStep() { Step(dial.GlyphStepX, dial.GlyphStepY); }
    void DigitStep() { Step(dial.DigitStepX, dial.DigitStepY); }
    // Writes at the cursor. Where its ink would touch a text written
    // before it in the column (steps along a slanting column are shorter
    // than a character across and down), it goes on toward the centre
    // until it clears them, and the cursor with it.
    void Put(const QString& text, bool bold = false)
    {
        const bool was = s.FontBold();
        s.SetFontBold(bold);
        // Made where it stays, after the texts before it.
        PlannedText& t = plan.emplace_back();
        t.text = text;
        t.size = s.FontSize();
        t.bold = bold;
        t.color = s.ForeColor();
        t.x = cursorX;
        t.y = cursorY;
        if (board) {
            t.ink = memo.At(s, cursorX, cursorY, text);
            if (!t.ink.isEmpty())
                ClearOwn(t);
        }
        s.SetFontBold(was);
        s.MoveTo(cursorX, cursorY);
    }
    // Toward the centre along the radius, on the device, and its length:
    // worked out for the column's first text that has ink.
    QPointF inward{};
    double inwardLength = -1;
    // Moves t, the plan's last text, clear of those before it.
    void ClearOwn(PlannedText& t)
    {
        if (inwardLength < 0) {
            inward = QPointF(-cosA * s.PixelsPerUnitX(), (s.YUp() ? 1 : -1) * sinA * s.PixelsPerUnitY());
            inwardLength = std::hypot(inward.x(), inward.y());
        }
        if (inwardLength <= 0)
            return;
        const QPointF d = inward / inwardLength;
        const size_t before = plan.size() - 1;
        for (int round = 0; round < 8; ++round) {
            double push = 0;
            for (size_t j = 0; j < before; ++j)
                if (const PlannedText& p = plan[j]; !p.ink.isEmpty()) {
                    const double number = p.number ? p.ink.height() / 3 : 0.0;
                    push = std::max(push, PushToClear(p.ink, t.ink, d, std::max(board->Gap(), number), number));
                }
            if (push <= 1e-9)
                return;
            t.ink.translate(d * push);
            cursorX += d.x() * push / s.PixelsPerUnitX();
            cursorY += (s.YUp() ? -1 : 1) * d.y() * push / s.PixelsPerUnitY();
            t.x = cursorX;
            t.y = cursorY;
        }
    }
    void Measure(const QString& c, int addX, int addY)
    {
        const auto [w, h] = memo.Size(s, c);
        dial.DigitStepX = RoundEven(w + core::Option(addX));
        dial.DigitStepY = RoundEven(std::fabs(h) + core::Option(addY));
    }
    void Tighten()
    {
        DialState& d = dial;
        if (!printer) {
            if (core::Option(75) >= core::Option(193))
                d.DigitStepY = RoundEven(d.DigitStepY - core::Option(194));
        } else if (angle <= 75 || angle >= 310) {
            if (core::Option(85) >= core::Option(195))
                d.DigitStepY = RoundEven(d.DigitStepY - core::Option(196));
        }
    }
};

QString TensDigit(double n)
{
    return Chr(48 + std::clamp(static_cast<int>(std::trunc(n / 10.0)), 0, 9));
}

QString UnitsDigit(double n)
{
    return Chr(48 + ((RoundEven(n) % 10) + 10) % 10);
}

// A number of 0 to 99 as the two digits a tight column writes as one text.
QString TwoDigitText(int v)
{
    static const std::array<QString, 100> kTexts = [] {
        std::array<QString, 100> t;
        for (int k = 0; k < 100; ++k)
            t[static_cast<size_t>(k)] = core::TwoDigits(k);
        return t;
    }();
    return kTexts[static_cast<size_t>(std::clamp(v, 0, 99))];
}

bool IsRetrograde(const QString& flags, int entry)
{
    return entry >= 1 && entry <= flags.size() && flags.at(entry - 1) == QLatin1Char('R');
}

int SecondPassRadiusAdd(bool printer, bool outer, int house)
{
    if (!printer) {
        if (house == 4 || house == 9 || house == 10)
            return 12;
        return house == 3 ? 13 : 14;
    }
    if (outer) {
        switch (house) {
        case 4: return 16;
        case 3: case 9: case 10: return 18;
        case 5: return 20;
        case 1: case 12: return 24;
        default: return 22;
        }
    }
    switch (house) {
    case 3: case 4: case 9: case 10: return 14;
    case 5: return 15;
    case 12: return 19;
    default: return 17;
    }
}

// A label character at its spot. On the window the spots near the bottom
// lie so close to the drawing area's edge (y = -221 against an edge at
// -225 in every landscape window) that the character would hang below it
// and lose its lower half: such a character is lifted until its baseline
// is at the edge. The lower fifth of a cell is the font's descent, which
// digits and sign glyphs do not reach. At the top the spots stand above
// the edge (y = 226 against 225): the text's own blank above its ink hides
// that while a unit is a pixel or two, but in a window of some 1300
// pixels' height and more the top numeral's ink is cut, so a character
// whose ink would start above the edge is lowered until it starts on it.
// The page has room above and below the dial.
void PrintAt(platform::Surface& s, bool printer, double x, double y, const QString& text)
{
    if (!printer && s.YUp()) {
        const double bottom = s.ScaleTop() + s.ScaleHeight();
        const double ink = 0.8 * std::fabs(s.TextHeight(text));
        if (y - ink < bottom)
            y = bottom + ink;
        const double ppv = std::fabs(s.PixelsPerUnitY());
        if (y > s.ScaleTop() && ppv > 0) {
            const double edge = s.ToDevice(0, s.ScaleTop()).y();
            const QRectF box = s.TextInkRect(x, y, text);
            if (!box.isEmpty() && box.top() < edge)
                y -= (edge - box.top()) / ppv;
        }
    }
    DialPrintTaken(s, x, y, text);
}

// How far (units) texts standing outside the rim must move out along the
// radius through their middle for their ink to keep a pixel and a half
// clear of the rim circle; 0 where it does already or the surface does not
// know ink.
struct RimText {
    double x, y;
    QString text;
};
double PushOffRim(const platform::Surface& s, const std::vector<RimText>& texts)
{
    const double ppu = s.PixelsPerUnitX(), ppv = std::fabs(s.PixelsPerUnitY());
    if (!(ppu > 0) || !(ppv > 0))
        return 0;
    double mx = 0, my = 0;
    for (const RimText& t : texts) {
        mx += t.x / texts.size();
        my += t.y / texts.size();
    }
    const double len = std::hypot(mx, my);
    if (len <= 0)
        return 0;
    const QPointF c = s.ToDevice(0, 0);
    const double keep = kDialRadius + 1.5 / ppu;
    double out = 0;
    for (int round = 0; round < 4; ++round) {
        double nearest = 1e18;
        for (const RimText& t : texts) {
            const QRectF ink = s.TextInkRect(t.x + out * mx / len, t.y + out * my / len, t.text);
            if (ink.isEmpty())
                continue;
            // The ink's nearest point to the centre, in units.
            const double dx = std::max({ink.left() - c.x(), 0.0, c.x() - ink.right()}) / ppu;
            const double dy = std::max({ink.top() - c.y(), 0.0, c.y() - ink.bottom()}) / ppv;
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
        if (nearest >= keep || nearest > 1e17)
            break;
        out += keep - nearest;
    }
    return out;
}

void ScaleNumerals(platform::Surface& s, bool printer)
{
    struct Spot {
        int v, sx, sy, ux, uy, px, py, qx, qy;
    };
    static const Spot spots[] = {
        {0, -2, 226, 1, 226, -3, 226, 1, 226},           {85, 77, 213, 80, 213, 76, 213, 80, 213},
        {80, 145, 176, 148, 176, 145, 176, 149, 176},    {75, 197, 115, 200, 115, 198, 115, 202, 115},
        {70, 224, 43, 227, 43, 225, 42, 229, 42},        {65, 224, -38, 227, -38, 225, -36, 229, -36},
        {60, 197, -111, 200, -111, 196, -111, 200, -111}, {55, 145, -171, 148, -171, 146, -171, 150, -171},
        {50, 77, -208, 80, -208, 76, -209, 80, -209},    {45, -2, -221, 1, -221, -5, -221, -1, -221},
        {40, -81, -209, -79, -209, -84, -207, -80, -207}, {35, -149, -171, -146, -171, -152, -171, -148, -171},
        {30, -204, -111, -201, -111, -205, -111, -201, -111}, {25, -231, -38, -228, -38, -232, -38, -228, -38},
        {20, -231, 43, -228, 43, -232, 43, -228, 43},    {15, -204, 115, -201, 115, -205, 115, -201, 115},
        {10, -151, 176, -148, 176, -154, 176, -150, 176}, {5, -81, 213, -79, 213, -84, 213, -80, 213},
    };
    for (const Spot& p : spots) {
        s.SetFontSize(DialTextSize(core::Option(printer ? 136 : 123)));
        s.SetForeColor(Palette(89));
        s.SetFontBold(true);
        double tx = printer ? p.px : p.sx, ux = printer ? p.qx : p.ux;
        // The spots stand 3 to 4 units apart, less than a digit is wide
        // below the size the options were tuned for ("00" read as one 0):
        // the pair then spreads about its own middle to a digit's width.
        if (const double need = std::fabs(s.TextWidth(TensDigit(p.v))); ux - tx < need) {
            const double extra = need - (ux - tx);
            tx -= extra / 2;
            ux += extra / 2;
        }
        double ty = printer ? p.py : p.sy, uy = printer ? p.qy : p.uy;
        // Where the text stands larger than the units it was placed in (a
        // small drawing keeps the legible floor), the pair moves out along
        // its radius until its ink clears the rim circle it labels.
        const double out = PushOffRim(s, {{tx, ty, TensDigit(p.v)}, {ux, uy, UnitsDigit(p.v)}});
        if (out > 0) {
            const double mx = (tx + ux) / 2, my = (ty + uy) / 2, len = std::hypot(mx, my);
            if (len > 0) {
                tx += out * mx / len;
                ux += out * mx / len;
                ty += out * my / len;
                uy += out * my / len;
            }
        }
        PrintAt(s, printer, tx, ty, TensDigit(p.v));
        PrintAt(s, printer, ux, uy, UnitsDigit(p.v));
        s.SetFontBold(false);
    }
}

void PseudoCuspLabels(platform::Surface& s, bool printer)
{
    const DialState& d = Dial();
    for (int k = 1; k <= 12; ++k) {
        const core::SplitResult r = core::SplitDegreesRounded(d.DrawCusps[static_cast<size_t>(k)]);
        auto put = [&](int c, const QString& text) {
            const wheels::LabelSpot spot = wheels::CuspLabelSpot(k, c);
            PrintAt(s, printer, spot.x, spot.y, text);
        };
        s.SetFontSize(DialTextSize(core::Option(printer ? 79 : 69)));
        s.SetForeColor(Palette(printer ? 104 : 89));
        s.SetFontBold(true);
        put(1, TensDigit(r.SplitDegrees));
        put(2, UnitsDigit(r.SplitDegrees));
        s.SetFontBold(false);
        s.SetFontSize(DialTextSize(core::Option(printer ? 80 : 70)));
        s.SetForeColor(Palette(printer ? 105 : 90));
        put(3, Chr(191 + std::clamp(r.SignOrAspect, 1, 12)));
        s.SetForeColor(Palette(printer ? 106 : 91));
        s.SetFontSize(DialTextSize(core::Option(printer ? 81 : 71)));
        put(4, TensDigit(r.SplitMinutes));
        put(5, UnitsDigit(r.SplitMinutes));
    }
}

DialRingInput RingInputFor(DialRing ring)
{
    const DialState& d = Dial();
    core::CoreState& cs = core::State();
    DialRingInput in;
    in.ring = ring;
    in.count = d.DialSetupCount;
    in.secondPassStart = d.DialSecondPassStart;
    in.cusps = d.DrawCusps;
    in.houseSize = d.DrawHouseSize;
    if (ring == DialRing::Outer) {
        in.SlotsPerHouse = DialSlotsPerHouse(core::Option(169));
        in.positions = d.DialOuterLongitude;
        in.houseText = d.DialHouseText;
    } else {
        in.SlotsPerHouse = DialSlotsPerHouse(core::Option(170));
        in.positions.assign(cs.InnerLongitude.begin(), cs.InnerLongitude.end());
        // The inner ring's pseudo-houses, from the inner positions.
        const size_t n = std::min(cs.InnerLongitude.size(), cs.WorkLongitude.size());
        for (size_t i = 1; i < n && static_cast<int>(i) <= in.count; ++i)
            cs.WorkLongitude[i] = cs.InnerLongitude[i];
        for (int k = 1; k <= 12; ++k)
            cs.WorkCusps[static_cast<size_t>(k)] = d.DialCusps[static_cast<size_t>(k)];
        AssignDialHouses();
        in.houseText = cs.WorkHouseText;
    }
    in.count = std::min<int>(in.count, static_cast<int>(in.positions.size()) - 1);
    return in;
}

void PlaceColumn(DialPaintTarget& t, const DialColumnInput& c, double slotWidth);
void PlaceHouse(DialPaintTarget& t, const std::vector<DialColumnInput>& columns, double slotWidth);

// The columns a house at a time, the houses in the order their first
// column comes in.
void PlaceByHouse(DialPaintTarget& t, const std::vector<DialColumnInput>& all, double slotWidth)
{
    std::vector<std::vector<DialColumnInput>> houses;
    std::array<int, 13> slotOf{};
    slotOf.fill(-1);
    for (const DialColumnInput& c : all) {
        const int h = c.house >= 1 && c.house <= 12 ? c.house : 0;
        if (h == 0 || slotOf[size_t(h)] < 0) {
            if (h != 0)
                slotOf[size_t(h)] = static_cast<int>(houses.size());
            houses.emplace_back();
        }
        houses[size_t(h == 0 ? int(houses.size()) - 1 : slotOf[size_t(h)])].push_back(c);
    }
    for (const std::vector<DialColumnInput>& columns : houses)
        PlaceHouse(t, columns, slotWidth);
}

void DrawPlacements(DialPaintTarget& t, DialRing ring, const DialPassLayout& l, const QString& retro)
{
    std::vector<DialColumnInput> all;
    all.reserve(l.placements.size());
    for (const DialPlacement& p : l.placements) {
        DialColumnInput c;
        c.entry = p.entry;
        c.position = p.position;
        c.house = p.house;
        c.GlyphAngle = p.GlyphAngle;
        c.GlyphRadius = p.GlyphRadius;
        c.outer = ring == DialRing::Outer;
        c.retroFlags = retro;
        all.push_back(std::move(c));
    }
    PlaceByHouse(t, all, l.SlotWidth);
}

void RingStep(DialPaintTarget& t, bool outer)
{
    const ColumnInkScope memo(WorkOf(t).ink, t.surface);
    DialState& d = Dial();
    d.DialDrawingOuter = outer ? 1 : 0;
    const DialRing ring = (d.DialDual == 0 || outer) ? DialRing::Outer : DialRing::Inner;
    const QString retro = ring == DialRing::Outer ? d.OuterRetroFlags : d.DialInnerRetroFlags;
    if (d.DialTestMode == 1) {
        const int S = DialSlotsPerHouse(core::Option(ring == DialRing::Outer ? 169 : 170));
        const auto cols = DialPlaceTestRingGlyphs(ring, S, core::State().PointCount, d.DialSetupCount,
                                                  d.DialSecondPassStart);
        // Packed as the ring layout's houses are: the full columns a house
        // at a time, then the numbered entries standing with them.
        std::vector<DialColumnInput> full, numbered;
        for (const DialTestColumn& tc : cols) {
            DialColumnInput c;
            c.entry = RoundEven(tc.entry);
            c.position = std::fmod(tc.position, 90.0);
            c.house = tc.house;
            c.GlyphAngle = tc.GlyphAngle;
            c.GlyphRadius = tc.GlyphRadius;
            c.outer = ring == DialRing::Outer;
            c.retroFlags = d.OuterRetroFlags;
            c.testMode = true;
            full.push_back(c);
            if (tc.numberedEntry > 0) {
                c.entry = tc.numberedEntry;
                numbered.push_back(c);
            }
        }
        const double width = DialSlotWidth(S, ring);
        PlaceByHouse(t, full, width);
        PlaceByHouse(t, numbered, width);
        return;
    }
    const DialRingInput in = RingInputFor(ring);
    const DialPassLayout first = DialPlaceRingGlyphs(in);
    std::copy_n(first.SlotTaken.begin(), std::min(first.SlotTaken.size(), d.DialSlotTaken1.size()),
                d.DialSlotTaken1.begin());
    DrawPlacements(t, ring, first, retro);
    const DialPassLayout second = DialPlaceNumberedGlyphs(in);
    std::copy_n(second.SlotTaken.begin(), std::min(second.SlotTaken.size(), d.DialSlotTaken2.size()),
                d.DialSlotTaken2.begin());
    DrawPlacements(t, ring, second, retro);
    if (t.setCaption)
        t.setCaption(core::State().CaptionPrefix + QStringLiteral("planet list ") +
                     QString::number(core::Config().PlanetListNum));
}

// The size of a column's text (option: its size's option) at a size
// factor: its full size times the factor, never under the floor (nor
// over the full size).
double ColumnTextSize(bool printer, int option, double sizeFactor)
{
    const double floor = printer ? 6.0 : kDialScreenFloorPoints;
    const double full = DialTextSize(core::Option(option));
    return sizeFactor >= 1 ? full : std::max(std::min(full, floor), full * sizeFactor);
}

// The sizes of all a column's texts at a size factor: two factors that
// give the same write the same columns.
std::array<double, 5> ColumnTextSizes(bool printer, double sizeFactor)
{
    const ColumnOptions& o = printer ? kPrinter : kScreen;
    return {ColumnTextSize(printer, o.startSize, sizeFactor), ColumnTextSize(printer, o.degreeSize, sizeFactor),
            ColumnTextSize(printer, o.signSize, sizeFactor), ColumnTextSize(printer, o.minuteSize, sizeFactor),
            ColumnTextSize(printer, o.retroSize, sizeFactor)};
}

// The distance from the centre (units) a full column's symbol stands at,
// moved out by radiusShift.
double SymbolRadius(const DialColumnInput& in, bool printer, double radiusShift)
{
    double radius = in.GlyphRadius;
    if (printer)
        radius *= 0.97625;
    return radius + radiusShift;
}

// The texts of one column, laid out from its slot: the angle turned by
// angleShift screen degrees and the start moved radiusShift units out,
// text sizes times sizeFactor (never under the floor).
std::vector<PlannedText> PlanColumn(platform::Surface& s, InkMemo& memo, const DialColumnInput& in, bool printer,
                                    platform::InkBoard* board, double angleShift = 0, double radiusShift = 0,
                                    double sizeFactor = 1, bool symbolAlone = false)
{
    const ColumnOptions& o = printer ? kPrinter : kScreen;
    DialState& d = Dial();
    const int e = in.entry;
    if (e < 1)
        return {};
    Column col{s, memo, printer, o, board};
    col.plan.reserve(8);
    col.angle = core::NormalizeDegrees(in.GlyphAngle + angleShift);
    col.cosA = core::CosDeg(col.angle);
    col.sinA = core::SinDeg(col.angle);
    const auto size = [&](int option) { s.SetFontSize(ColumnTextSize(printer, option, sizeFactor)); };
    const int t = core::Option(28) == 1 ? 3 : 4;
    const core::SplitResult split = core::SplitDegreesRounded(in.position);
    const int D = split.SplitDegrees;
    const int M = std::min(split.SplitMinutes, 59);
    const int sgn = std::clamp(split.SignOrAspect, 1, 12);
    size(o.startSize);
    s.SetFontBold(false);

    // The symbol: entries 1 to 27 their glyph, later entries their number.
    QString symbol;
    if (e <= 27 && e < static_cast<int>(d.DialGlyphCode.size()) && d.DialGlyphCode[static_cast<size_t>(e)] >= 224)
        symbol = Chr(d.DialGlyphCode[static_cast<size_t>(e)]);
    else
        symbol = EntryNumber(e > 27 ? e - 27 : e, false);

    const DialRingTables& tables = in.outer ? DialOuterRingTables() : DialInnerRingTables();
    double radius = in.GlyphRadius;
    if (e >= d.DialSecondPassStart) {
        const int r0 = DialRadiusAt(tables, in.GlyphAngle);
        const int a = SecondPassRadiusAdd(printer, in.outer, in.house);
        radius = (printer ? (r0 + a) * 0.965 : r0 + a) + radiusShift;
        col.MoveTo(radius * col.cosA, radius * col.sinA);
        s.SetForeColor(Palette(92));
        col.Put(symbol);
        col.plan.back().number = true;
        return std::move(col.plan);
    }
    radius = SymbolRadius(in, printer, radiusShift);
    col.MoveTo(radius * col.cosA, radius * col.sinA);
    // Written across, the column steps along the screen's width toward
    // the dial's middle, in the order the column has on that side.
    const bool leftSide = in.across ? col.cosA < 0 : (in.house < t || in.house > t + 5);
    if (in.across) {
        col.cosA = leftSide ? -1 : 1;
        col.sinA = 0;
    }
    s.SetForeColor(Palette(o.symbolColor));
    col.Put(symbol);
    col.plan.back().number = e > 27;
    if (core::Option(50) == 2 || symbolAlone)
        return std::move(col.plan);

    // The sign of the full longitude of the ring's chart.
    const std::vector<double>& full = d.DialDrawingOuter == 1 ? d.DialLongitude1 : d.DialLongitude2;
    double L = e < static_cast<int>(full.size()) ? full[static_cast<size_t>(e)] : 0.0;
    if (!std::isfinite(L))
        L = 0;
    const QString fullSign = Chr(191 + std::clamp(static_cast<int>(std::trunc(L)) / 30 + 1, 1, 12));
    const QString zero = Chr(48);

    // A number's two digits, each with its step, in the order they stand
    // along the column; a tight column writes them as one text.
    const auto number = [&](int v, bool bold, bool unitsFirst) {
        if (in.tight) {
            col.Put(TwoDigitText(v), bold);
            col.DigitStep();
            return;
        }
        col.Put(unitsFirst ? UnitsDigit(v) : TensDigit(v), bold);
        col.DigitStep();
        col.Put(unitsFirst ? TensDigit(v) : UnitsDigit(v), bold);
        col.DigitStep();
    };
    if (leftSide) {
        // The degrees follow the symbol to its right on this half. A
        // numbered symbol ("01" to "20") can be wider than the glyph the
        // step was measured on: the step then clears the number and a
        // blank, so that number and degrees do not read as one.
        const double symbolStep =
            e > 27 ? RoundEven(s.TextWidth(EntryNumber(e - 27, true)) + core::Option(o.glyphX)) : 0.0;
        col.Step(std::max<double>(d.GlyphStepX, symbolStep), d.GlyphStepY);
        size(o.degreeSize);
        col.Measure(zero, o.digitX, o.digitY);
        s.SetForeColor(Palette(o.degreeColor));
        number(D, true, false);
        size(o.signSize);
        s.SetForeColor(Palette(o.signColor));
        col.Put(fullSign);
        col.Measure(Chr(191 + sgn), o.glyphX, o.glyphY);
        col.DigitStep();
        size(o.minuteSize);
        s.SetForeColor(Palette(o.minuteColor));
        col.Measure(zero, o.digitX, o.digitY);
        number(M, false, false);
    } else {
        s.SetForeColor(Palette(o.minuteColor));
        col.Measure(zero, o.digitX, o.digitY);
        col.Tighten();
        col.DigitStep();
        size(o.minuteSize);
        col.Measure(zero, o.digitX, o.digitY);
        col.Tighten();
        number(M, false, true);
        col.Measure(zero, o.digitX, o.digitY);
        col.DigitStep();
        size(o.signSize);
        col.Measure(zero, o.glyphX, o.glyphY);
        s.SetForeColor(Palette(o.signColor));
        col.Put(fullSign);
        size(o.degreeSize);
        s.SetForeColor(Palette(o.degreeColor));
        col.Measure(zero, o.digitX, o.digitY);
        col.DigitStep();
        number(D, true, true);
    }

    const bool retro = printer ? (e <= 10 && IsRetrograde(in.retroFlags, e))
                               : (IsRetrograde(in.retroFlags, e) || in.testMode);
    if (retro) {
        size(o.retroSize);
        const QColor kept = s.ForeColor();
        s.SetForeColor(Palette(o.retroColor));
        col.Put(Chr(156));
        s.SetForeColor(kept);
    }
    return std::move(col.plan);
}

void DrawPlan(platform::Surface& s, const std::vector<PlannedText>& plan, bool printer)
{
    const double size = s.FontSize();
    const bool bold = s.FontBold();
    const QColor fore = s.ForeColor();
    for (const PlannedText& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        s.SetForeColor(t.color);
        if (printer)
            s.SetTransparentText(true);
        s.MoveTo(t.x, t.y);
        s.PrintInPlace(t.text);
    }
    s.SetFontSize(size);
    s.SetFontBold(bold);
    s.SetForeColor(fore);
    if (!plan.empty())
        s.MoveTo(plan.back().x, plan.back().y);
}

// A number standing for a symbol keeps a third of its height clear of
// other text, so that it does not read as one with the digits or number
// beside it.
double NumberGap(const PlannedText& t)
{
    return t.number ? t.ink.height() / 3 : 0;
}

using platform::InkCost;

// What a plan's texts meet on the board, all told; counting stops once
// that reaches the limit.
InkCost PlanCost(const platform::InkBoard& b, const std::vector<PlannedText>& plan,
                 const InkCost& limit = InkCost::Worst(), double gap = -1)
{
    InkCost cost;
    for (const PlannedText& t : plan) {
        cost = b.Cost(t.ink, NumberGap(t), limit, gap, cost);
        if (cost >= limit)
            break;
    }
    return cost;
}

// Where a column that does not fit at its slot may go instead, nearest
// first: turned by a part of the slot's width either way, moved in (or a
// little out) along its radius, and last with smaller text.
struct ColumnShift {
    double turn;     // slot widths
    double out;      // units
    double size;     // text size factor
};

std::vector<ColumnShift> SortedShifts(const std::vector<double>& turns, const std::vector<double>& outs,
                                     const std::vector<double>& sizes)
{
    std::vector<ColumnShift> v;
    for (double size : sizes)
        for (double turn : turns)
            for (double out : outs)
                if (turn != 0 || out != 0 || size != 1)
                    v.push_back({turn, out, size});
    std::stable_sort(v.begin(), v.end(), [](const ColumnShift& a, const ColumnShift& b) {
        const auto far = [](const ColumnShift& c) {
            return std::fabs(c.turn) + std::fabs(c.out) / 40 + (1 - c.size) * 4;
        };
        return far(a) < far(b);
    });
    return v;
}

// A full column moves in rather than out (out it meets the rim or the
// ring beyond); a numbered symbol alone stands outside its ring and may go
// further out, row over row, where a long list has more of them than one
// row holds.
const std::vector<ColumnShift>& ColumnShifts(bool symbolOnly)
{
    static const std::vector<ColumnShift> full =
        SortedShifts({0.0, 0.2, -0.2, 0.4, -0.4, 0.6, -0.6, 0.8, -0.8, 1.0, -1.0, 1.25, -1.25, 1.5, -1.5, 2.0, -2.0,
                      2.5, -2.5, 3.0, -3.0, 3.5, -3.5, 4.0, -4.0},
                     {0.0, -3.0, 3.0, -6.0, 6.0, -9.0, -12.0, -15.0, -18.0, -21.0, -24.0, -28.0, -32.0, -36.0, -40.0, -44.0, -48.0, -52.0},
                     {1.0, 0.85, 0.7, 0.55});
    static const std::vector<ColumnShift> single =
        SortedShifts({0.0, 0.25, -0.25, 0.5, -0.5, 0.75, -0.75, 1.0, -1.0, 1.5, -1.5, 2.0, -2.0, 2.5, -2.5, 3.0, -3.0,
                      4.0, -4.0, 5.0, -5.0, 6.0, -6.0, 7.0, -7.0, 8.0, -8.0},
                     {0.0, 3.0, -3.0, 6.0, -6.0, 9.0, -9.0, 12.0, -12.0, 15.0, -15.0, 18.0, -18.0, 21.0, 24.0,
                      27.0, 30.0, 33.0, 36.0, 40.0, 44.0, 48.0},
                     {1.0, 0.85, 0.7, 0.5});
    return symbolOnly ? single : full;
}

// A column that meets texts wherever its house's packing and the nearest
// places leave it may use the whole of its reach: turned anywhere across
// its house and moved along its radius as far as its symbol stays within
// reach of its degree, in the smaller sizes down to the floor. A full
// column moves in (out it would stand off the rim), a numbered entry's
// symbol either way.
const std::vector<ColumnShift>& WideShifts(bool symbolOnly)
{
    const auto make = [](int outFrom, int outTo) {
        std::vector<double> turns, outs;
        for (int i = 0; i <= 48; ++i) {
            turns.push_back(i * 0.25);
            if (i > 0)
                turns.push_back(-i * 0.25);
        }
        for (int i = outFrom; i >= outTo; --i)
            outs.push_back(3.0 * i);
        return SortedShifts(turns, outs, {0.7, 0.55, 0.0});
    };
    static const std::vector<ColumnShift> full = make(2, -40), single = make(16, -40);
    return symbolOnly ? single : full;
}

// A digit's width in a tight column's two-digit text: half the pair's ink
// (the digits stand in cells of one width); 0 for any other text, an entry's
// number standing for its symbol among them.
double PairDigit(const PlannedText& t)
{
    return !t.number && t.text.size() == 2 && t.text.at(0).isDigit() && t.text.at(1).isDigit() && !t.ink.isEmpty()
               ? t.ink.width() / 2
               : 0.0;
}

// The widest digit of a column (a 1 aside, being narrow); 0 for a plan
// without one, a numbered entry's symbol alone.
double DigitOf(const std::vector<PlannedText>& plan)
{
    double widest = 0;
    for (const PlannedText& t : plan)
        if (t.text.size() == 1 && t.text.at(0).isDigit() && t.text.at(0) != QLatin1Char('1') && !t.ink.isEmpty())
            widest = std::max(widest, t.ink.width());
        else
            widest = std::max(widest, PairDigit(t));
    return widest;
}

// How many of a full column's texts stand within a digit's width (across
// and down) of a text of another full column written before it: so close
// its digits would read on into the other column's.
int DigitCrowding(const std::vector<WrittenColumn>& written, const std::vector<PlannedText>& plan)
{
    const double d = DigitOf(plan);
    if (d <= 0)
        return 0;
    QRectF all;
    for (const PlannedText& t : plan)
        if (!t.ink.isEmpty())
            all |= t.ink;
    // Within `need` of each other, across and down.
    const auto near = [](const QRectF& a, const QRectF& b, double need) {
        return a.left() < b.right() + need && b.left() < a.right() + need && a.top() < b.bottom() + need &&
               b.top() < a.bottom() + need;
    };
    int n = 0;
    for (const WrittenColumn& w : written) {
        const double need = std::min(d, w.digit);
        if (need <= 0 || !near(all, w.all, need))
            continue;
        for (const PlannedText& t : plan) {
            if (t.ink.isEmpty() || !near(t.ink, w.all, need))
                continue;
            for (const QRectF& b : w.boxes) {
                const double across = std::max(b.left() - t.ink.right(), t.ink.left() - b.right());
                const double down = std::max(b.top() - t.ink.bottom(), t.ink.top() - b.bottom());
                if (across < need && down < need)
                    ++n;
            }
        }
    }
    return n;
}

// How many full columns written before stand within a digit's width of
// one of a full column's texts: each a pair a reader may read across.
int ColumnsCrowded(const std::vector<WrittenColumn>& written, const std::vector<PlannedText>& plan)
{
    const double d = DigitOf(plan);
    if (d <= 0)
        return 0;
    int n = 0;
    for (const WrittenColumn& w : written) {
        const double need = std::min(d, w.digit);
        bool crowded = false;
        for (const PlannedText& t : plan)
            for (const QRectF& b : w.boxes)
                if (!crowded && !t.ink.isEmpty() &&
                    std::max(b.left() - t.ink.right(), t.ink.left() - b.right()) < need &&
                    std::max(b.top() - t.ink.bottom(), t.ink.top() - b.bottom()) < need)
                    crowded = true;
        n += crowded ? 1 : 0;
    }
    return n;
}

// Writes a full column down as standing, for the columns after it.
void KeepColumn(DialPaintTarget& target, const std::vector<PlannedText>& plan)
{
    WrittenColumn w;
    w.digit = DigitOf(plan);
    if (w.digit <= 0)
        return;
    for (const PlannedText& t : plan)
        if (!t.ink.isEmpty()) {
            w.all |= t.ink;
            w.boxes.push_back(t.ink);
        }
    Written(target).push_back(std::move(w));
}

// A full column's cost on the paint's board (PlanCost) and a meeting for
// each of its texts crowding another column's within a digit's width.
InkCost ColumnCost(DialPaintTarget& t, const std::vector<PlannedText>& plan, const InkCost& limit = InkCost::Worst(),
                   double gap = -1)
{
    InkCost cost = PlanCost(*t.ink, plan, limit, gap);
    if (cost < limit)
        cost += InkCost{0, DigitCrowding(Written(t), plan), 0};
    return cost;
}

// The squash the frame draws its spokes and ticks with.
double FrameSquash(bool printer)
{
    if (printer)
        return kDialPrinterSquash;
    return (Dial().DialDual == 1 && core::Option(50) < 1) ? 1.0 : kDialScreenSquash;
}

// A pseudo-house's sector as the frame draws it, about the dial's centre.
struct Sector {
    QPointF centre;
    double start = 0, span = 360;
    // The edges' directions (y up), for sectors up to a half turn.
    QPointF from{1, 0}, to{1, 0};
    bool Holds(const QRectF& box, double margin) const
    {
        if (span >= 180)
            return true;
        const QRectF b = box.adjusted(-margin, -margin, margin, margin);
        for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
            const double vx = p.x() - centre.x(), vy = centre.y() - p.y();
            if (from.x() * vy - from.y() * vx < 0 || vx * to.y() - vy * to.x() < 0)
                return false;
        }
        return true;
    }
};

Sector SectorOf(platform::Surface& s, bool printer, const DialColumnInput& c)
{
    Sector w;
    w.centre = s.ToDevice(0, 0);
    if (c.house < 1 || c.house > 12)
        return w;
    const double f = FrameSquash(printer);
    const double a0 = DialHouseStartAngle(c.house);
    w.start = DrawnAngle(a0, f);
    w.span = core::NormalizeDegrees(DrawnAngle(a0 + DialHouseSpanAngle(c.house), f) - w.start);
    if (w.span == 0)
        w.span = 360;
    w.from = QPointF(core::CosDeg(w.start), core::SinDeg(w.start));
    w.to = QPointF(core::CosDeg(w.start + w.span), core::SinDeg(w.start + w.span));
    return w;
}

// The leader of a symbol standing away from its degree: from the ring's
// outer circle at its degree straight to the symbol's nearest edge,
// stopping a pixel and a half short of it; none where the symbol stands
// within its own width of its degree along the ring.
QList<QPointF> LeaderOf(platform::Surface& s, const QRectF& symbol, double ownAngle, double rim)
{
    if (symbol.isEmpty())
        return {};
    const QPointF c = s.ToDevice(0, 0);
    const QPointF g = symbol.center();
    const double r = std::hypot(g.x() - c.x(), g.y() - c.y());
    const QPointF own(c.x() + r * core::CosDeg(ownAngle), c.y() - r * core::SinDeg(ownAngle));
    if (std::hypot(g.x() - own.x(), g.y() - own.y()) <= std::max(symbol.width(), symbol.height()))
        return {};
    const double R = rim * s.PixelsPerUnitX();
    const QPointF from(c.x() + R * core::CosDeg(ownAngle), c.y() - R * core::SinDeg(ownAngle));
    const QPointF nearest(std::clamp(from.x(), symbol.left(), symbol.right()),
                          std::clamp(from.y(), symbol.top(), symbol.bottom()));
    const double d = std::hypot(nearest.x() - from.x(), nearest.y() - from.y());
    if (d <= 3)
        return {};
    const double k = (d - 1.5) / d;
    return {from, QPointF(from.x() + k * (nearest.x() - from.x()), from.y() + k * (nearest.y() - from.y()))};
}

// Where one column may stand: wholly in its pseudo-house, its symbol within
// reach of its own degree.
struct ColumnBounds {
    DialColumnInput c0;          // as the ring's layout gave it
    bool symbolOnly = false;     // a numbered entry's symbol alone
    double own = 0;              // its own degree on the ring, screen degrees
    Sector sector;
    double startRadius = 0;      // units
    double rim = 0;              // the ring's outer circle, units
    QPointF ownPoint;            // device
    bool knowsInk = false;
    double reach = 0, gap = 0;   // device pixels
    // The dual dial's rings part at the inner ring's circle: a full column
    // of the outer ring stands wholly outside it, one of the inner ring
    // wholly inside (device pixels from the centre). A numbered entry's
    // symbol alone stands outside its ring's columns, as its slot is.
    double bandIn = 0, bandOut = 1e18;
    std::vector<PlannedText> atSlot;

    bool InBand(const QRectF& box) const
    {
        const auto [nearest, farthest] = platform::NearestAndFarthest(sector.centre, box);
        return (bandIn <= 0 || nearest >= bandIn * bandIn) && (bandOut >= 1e18 || farthest <= bandOut * bandOut);
    }
    bool Allowed(const std::vector<PlannedText>& p) const
    {
        if (!knowsInk || p.empty())
            return true;
        const QPointF g = p.front().ink.center();
        const double dx = g.x() - ownPoint.x(), dy = g.y() - ownPoint.y();
        if (dx * dx + dy * dy > reach * reach)
            return false;
        for (const PlannedText& x : p)
            if (!x.ink.isEmpty() && (!sector.Holds(x.ink, gap) || !InBand(x.ink)))
                return false;
        return true;
    }
};

ColumnBounds BoundsOf(DialPaintTarget& t, const DialColumnInput& c0)
{
    platform::Surface& s = t.surface;
    ColumnBounds k;
    k.c0 = c0;
    k.symbolOnly = c0.entry >= Dial().DialSecondPassStart;
    k.own = c0.testMode ? c0.GlyphAngle : DialOwnAngle(c0.house, c0.position);
    k.sector = SectorOf(s, t.printer, c0);
    k.atSlot = PlanColumn(s, WorkOf(t).ink, c0, t.printer, t.ink.get());
    // The circle the ring's columns begin on, from the slot's own start.
    k.startRadius = k.atSlot.empty() ? c0.GlyphRadius : std::hypot(k.atSlot.front().x, k.atSlot.front().y);
    k.rim = c0.outer ? kDialRadius : kDialInnerRingRadius;
    k.ownPoint = s.ToDevice(k.startRadius * core::CosDeg(k.own), k.startRadius * core::SinDeg(k.own));
    k.knowsInk = !k.atSlot.empty() && !k.atSlot.front().ink.isEmpty();
    k.reach = kDialEntryReach * s.PixelsPerUnitX();
    k.gap = t.ink->Gap();
    if (Dial().DialDual == 1 && !k.symbolOnly) {
        const double parting = kDialInnerRingRadius * s.PixelsPerUnitX();
        (c0.outer ? k.bandIn : k.bandOut) = c0.outer ? parting + k.gap : parting - k.gap;
    }
    return k;
}

// A column's place as chosen: its texts, whether they stand clear, and
// its leader (the parts drawn).
struct PlacedColumn {
    std::vector<PlannedText> plan;
    bool fits = true;
    platform::InkCost cost;
    DialColumnInput at;   // where a packing put it
    double shift = 0, size = 1;   // its row's move along the radius, its text size
    QString how;          // how it gives way where it does not fit
    bool laid = false;    // its texts and leader stand on the board already
    int findings = 0;     // of a packing that meets texts: the texts, lines and columns it meets
    bool alone = false;   // it left the packing for a place of its own
    QList<QPointF> leader;
    QList<QPair<QPointF, QPointF>> pieces;
};

// What a reader finds wrong in a text standing at a cost on the board:
// each text, line and circle it meets, a meeting's weight of ink shared
// counting as one more (a circle it only comes within the air of, one
// less); a text off the drawing as much as a column with no place at all.
constexpr int kNoPlaceFindings = 1000;

int FindingsIn(const InkCost& c)
{
    const double n = kNoPlaceFindings * double(c.offDrawing) + std::floor(c.Weight() / InkCost::kMeetingWeight);
    return static_cast<int>(std::clamp(n, 0.0, double(std::numeric_limits<int>::max() / 2)));
}

// The texts, lines and columns a column meets where it stands: the
// columns it stands within a digit's width of, and what each text of it
// meets.
int FindingsOf(DialPaintTarget& t, const PlacedColumn& p)
{
    if (p.plan.empty())
        return kNoPlaceFindings;
    int findings = ColumnsCrowded(Written(t), p.plan);
    for (const PlannedText& x : p.plan)
        if (!x.ink.isEmpty())
            findings += FindingsIn(t.ink->Cost(x.ink, NumberGap(x), InkCost::Worst(), -1));
    return findings;
}

// A house's arrangement is scored by what a reader would find wrong in it
// once the columns that meet texts in it have taken their last places:
// each finding outweighs any column's ink, which decides between equals
// (a column off the drawing or with no place in its bounds, as much as the
// most a column's ink may weigh).
constexpr double kFindingScore = 1e6;

double ColumnScore(const PlacedColumn& p)
{
    double ink = 0;
    if (!p.plan.empty())
        ink = p.cost.offDrawing > 0 ? kFindingScore - 1 : std::min(p.cost.Weight(), kFindingScore - 1);
    return p.findings * kFindingScore + ink;
}

// The column's texts go on the board, each number with its air, and then
// its leader, broken where it would run through a text, so that it
// crosses none and every text stays whole. Nothing is drawn yet: a packing
// tries several arrangements on the board first. (Texts and leader can go
// on apart: the leaders of a house written across go on after all its
// texts, and so break round every one of them.)
void LayTexts(platform::InkBoard& b, const PlacedColumn& p)
{
    for (const PlannedText& x : p.plan)
        b.Reserve(x.ink, NumberGap(x));
}

void LayLeader(platform::Surface& s, platform::InkBoard& b, const ColumnBounds& k, PlacedColumn& p)
{
    p.leader.clear();
    p.pieces.clear();
    if (!k.knowsInk || p.plan.empty())
        return;
    p.leader = LeaderOf(s, p.plan.front().ink, k.own, k.rim);
    for (int i = 1; i < p.leader.size(); ++i)
        for (const auto& [from, to] : b.ClearSpans(p.leader[i - 1], p.leader[i], b.Gap())) {
            b.AddLine(from, to);
            p.pieces.append({from, to});
        }
}

void LayOnBoard(platform::Surface& s, platform::InkBoard& b, const ColumnBounds& k, PlacedColumn& p)
{
    LayTexts(b, p);
    LayLeader(s, b, k, p);
}

// Draws a column laid on the board, with its leader, and records it.
void DrawPlaced(DialPaintTarget& t, const ColumnBounds& k, const PlacedColumn& p)
{
    platform::Surface& s = t.surface;
    // The board holds the texts already: the drawing logs none of them.
    QList<QRectF>* const log = s.InkLog();
    s.SetInkLog(nullptr);
    DrawPlan(s, p.plan, t.printer);
    s.SetInkLog(log);
    const QColor kept = s.ForeColor();
    for (const auto& [from, to] : p.pieces) {
        const QPointF a = FromDevice(s, from), c = FromDevice(s, to);
        s.Line(a.x(), a.y(), c.x(), c.y(), platform::PaletteColor(8));
    }
    s.SetForeColor(kept);

    DialDrawnEntry e;
    e.innerRing = !k.c0.outer;
    e.entry = k.c0.entry;
    e.house = k.c0.house;
    e.position = k.c0.position;
    e.ownAngle = k.own;
    e.startRadius = k.startRadius;
    e.houseStart = k.sector.start;
    e.houseSpan = k.sector.span;
    e.numbered = k.symbolOnly;
    e.test = k.c0.testMode;
    e.fits = p.fits;
    if (!p.fits)
        e.gaveWay = p.how;
    for (const PlannedText& x : p.plan)
        e.ink.append(x.ink);
    e.leader = p.leader;
    e.leaderPieces = p.pieces;
    t.drawn.entries.push_back(std::move(e));
    KeepColumn(t, p.plan);
}

// A column at its slot where it fits there, else at the nearest place
// that fits (or, where none does, the one that fits best). Every place it
// may take lies wholly in its pseudo-house and keeps its symbol within
// reach of its own degree; a slot the ring's layout pushed out of the
// house or beyond reach gives way to the entry's own degree as the place
// the search starts from. Searching wide (the whole of its reach), it
// looks for a clear place only: what it answers where none is clear is
// only that.
PlacedColumn SearchColumn(DialPaintTarget& t, const ColumnBounds& k, double slotWidth,
                          const DialColumnInput* from = nullptr, bool wide = false)
{
    platform::Surface& s = t.surface;
    platform::InkBoard& b = *t.ink;
    const DialColumnInput& c0 = k.c0;
    const double ppu = s.PixelsPerUnitX();
    DialColumnInput c = from ? *from : c0;
    std::vector<PlannedText> first = from ? PlanColumn(s, WorkOf(t).ink, c, t.printer, &b) : k.atSlot;
    if (!k.Allowed(first)) {
        // Start from the entry's own degree, a little inside its house.
        const DialRingTables& tables = c0.outer ? DialOuterRingTables() : DialInnerRingTables();
        const double a0 = DialHouseStartAngle(c0.house), span = DialHouseSpanAngle(c0.house);
        c.GlyphAngle = core::NormalizeDegrees(
            a0 + std::clamp(core::NormalizeDegrees(k.own - a0), std::min(span / 2, slotWidth / 2),
                            std::max(span / 2, span - slotWidth)));
        c.GlyphRadius = DialRadiusAt(tables, c.GlyphAngle);
        first = PlanColumn(s, WorkOf(t).ink, c, t.printer, &b);
    }
    PlacedColumn best;
    best.plan = first;
    bool bestAllowed = k.Allowed(first);
    // The column stays at its slot unless its ink really meets other text
    // (or a number comes too close); where it moves, it keeps the gap.
    InkCost cost = bestAllowed ? ColumnCost(t, best.plan, InkCost::Worst(), 0) : InkCost::Worst();
    if (!cost.Clear()) {
        // Where a shift puts the symbol is known before the column is
        // laid out: shifts whose symbol would leave the house or the reach
        // by more than a symbol's size are not tried.
        const double baseRadius = first.empty() ? c.GlyphRadius : std::hypot(first.front().x, first.front().y);
        const double slack = first.empty() || first.front().ink.isEmpty()
                                 ? 0
                                 : std::max(first.front().ink.width(), first.front().ink.height()) / ppu;
        const double a0 = DialHouseStartAngle(c0.house), span = DialHouseSpanAngle(c0.house);
        const int kTries = wide ? 64 : 32, kProbes = wide ? 6000 : 360;
        int tried = 0, probed = 0;
        // The direction of a turn's place from the centre, as PlanColumn
        // works it out. (The shifts turn by a twentieth of a slot width at
        // the finest: each turn's is worked out once.)
        constexpr int kTurnSteps = 20, kTurnsEitherWay = 12 * kTurnSteps;
        std::array<std::optional<std::pair<double, double>>, 2 * kTurnsEitherWay + 1> directions{};
        const auto direction = [&](double turn) {
            const auto of = [&] {
                const double angle = core::NormalizeDegrees(c.GlyphAngle + turn * slotWidth);
                return std::pair{core::CosDeg(angle), core::SinDeg(angle)};
            };
            const long step = std::lround(turn * kTurnSteps);
            if (std::fabs(turn * kTurnSteps - step) >= 1e-9 || std::labs(step) > kTurnsEitherWay)
                return of();
            auto& kept = directions[size_t(step + kTurnsEitherWay)];
            if (!kept)
                kept = of();
            return *kept;
        };
        const double ownX = k.startRadius * core::CosDeg(k.own), ownY = k.startRadius * core::SinDeg(k.own);
        const double reachSquared = (kDialEntryReach + slack) * (kDialEntryReach + slack);
        // A line written across stands the same wherever it is moved: its
        // texts' ink from its symbol's, as first laid out on each half of
        // the dial in each size, tells from the symbol's place alone where
        // the line would leave its house.
        struct LineShape {
            bool leftSide = false;
            double size = 0;
            QPointF symbol;
            std::vector<QRectF> ink;
        };
        std::vector<LineShape> shapes;
        // A full column's symbol alone at a shift, as PlanColumn writes it:
        // laid out once in each size, then its ink (the memo's box for it)
        // moved to each place, the surface left as the layout leaves it.
        struct SymbolInSize {
            double size = 0;
            PlannedText text;
            QRectF box;
        };
        std::vector<SymbolInSize> symbols;
        std::vector<PlannedText> symbolPlan;
        double probeSize = -1;
        const auto symbolAt = [&](const ColumnShift& sh) -> const std::vector<PlannedText>& {
            const SymbolInSize* kept = nullptr;
            for (const SymbolInSize& x : symbols)
                if (x.size == sh.size)
                    kept = &x;
            if (!kept) {
                symbolPlan = PlanColumn(s, WorkOf(t).ink, c, t.printer, &b, sh.turn * slotWidth, sh.out, sh.size, true);
                probeSize = -1;
                if (symbolPlan.size() == 1) {
                    symbols.push_back({sh.size, symbolPlan.front(), WorkOf(t).ink.Box(s, symbolPlan.front().text)});
                    probeSize = sh.size;
                }
                return symbolPlan;
            }
            if (probeSize != sh.size) {
                symbolPlan.assign(1, kept->text);
                probeSize = sh.size;
            }
            PlannedText& p = symbolPlan.front();
            const auto [cosA, sinA] = direction(sh.turn);
            const double radius = SymbolRadius(c, t.printer, sh.out);
            p.x = radius * cosA;
            p.y = radius * sinA;
            p.ink = kept->box.isEmpty() ? kept->box : kept->box.translated(s.ToDevice(p.x, p.y));
            s.SetFontSize(p.size);
            s.SetFontBold(false);
            s.SetForeColor(p.color);
            s.MoveTo(p.x, p.y);
            return symbolPlan;
        };
        const auto shapeOf = [&](bool leftSide, double size) -> LineShape* {
            for (LineShape& l : shapes)
                if (l.leftSide == leftSide && l.size == size)
                    return &l;
            return nullptr;
        };
        for (const ColumnShift& sh : wide ? WideShifts(k.symbolOnly) : ColumnShifts(k.symbolOnly)) {
            if (k.knowsInk) {
                const double a = c.GlyphAngle + sh.turn * slotWidth;
                const double r = baseRadius + sh.out;
                const auto [cosA, sinA] = direction(sh.turn);
                const double dx = r * cosA - ownX, dy = r * sinA - ownY;
                if (dx * dx + dy * dy > reachSquared)
                    continue;
                const double into = core::NormalizeDegrees(a - a0);
                const double pad = slack / std::max(1.0, r) * 180 / M_PI;
                if (into > span + pad && into < 360 - pad)
                    continue;
            }
            // A column with no clear place in the nearest few hundred
            // gives way at the best of them.
            if ((tried >= kTries || probed >= kProbes) && bestAllowed)
                break;
            bool leftSide = false;
            if (k.knowsInk && !k.symbolOnly) {
                // The symbol alone first: most places fail on it.
                const std::vector<PlannedText>& probe = symbolAt(sh);
                if (!k.Allowed(probe))
                    continue;
                ++probed;
                // The whole reach is searched for a clear place only.
                const InkCost bar = wide ? std::min(cost, InkCost::AnyAtAll()) : cost;
                if (PlanCost(b, probe, bar, -1) >= bar)
                    continue;
                if (c.across && !probe.empty() && !probe.front().ink.isEmpty()) {
                    leftSide = direction(sh.turn).first < 0;
                    if (const LineShape* l = shapeOf(leftSide, sh.size)) {
                        // (Each text a hair smaller: what is left out is
                        // surely out.)
                        const QPointF d = probe.front().ink.topLeft() - l->symbol;
                        bool leaves = false;
                        for (size_t j = 1; j < l->ink.size() && !leaves; ++j) {
                            const QRectF box = l->ink[j].translated(d).adjusted(0.01, 0.01, -0.01, -0.01);
                            leaves = !l->ink[j].isEmpty() && (!k.sector.Holds(box, k.gap) || !k.InBand(box));
                        }
                        if (leaves)
                            continue;
                    }
                }
            }
            // (A line written across leaves its house at many of the
            // places its symbol clears: only those it stays in count.)
            tried += c.across ? 0 : 1;
            std::vector<PlannedText> p = PlanColumn(s, WorkOf(t).ink, c, t.printer, &b, sh.turn * slotWidth, sh.out, sh.size);
            if (c.across && k.knowsInk && !k.symbolOnly && !p.empty() && !p.front().ink.isEmpty() &&
                !shapeOf(leftSide, sh.size)) {
                LineShape l{leftSide, sh.size, p.front().ink.topLeft(), {}};
                for (const PlannedText& x : p)
                    l.ink.push_back(x.ink);
                shapes.push_back(std::move(l));
            }
            if (!k.Allowed(p))
                continue;
            tried += c.across ? 1 : 0;
            // (The whole reach is taken only at a clear place: once some
            // place is allowed, a place there only needs to be found clear
            // or not.)
            const InkCost pc = ColumnCost(t, p, wide && bestAllowed ? InkCost::AnyAtAll() : cost, -1);
            if (pc < cost) {
                best.plan = std::move(p);
                cost = pc;
                bestAllowed = true;
                if (cost.Clear())
                    break;
            }
        }
    }
    best.fits = bestAllowed && cost.Clear();
    best.cost = bestAllowed ? cost : InkCost::Worst();
    if (!best.fits)
        best.how = QStringLiteral("alone, at the place in its house and reach that meets the fewest texts");
    return best;
}

// A column that still meets texts where it stands (its packing's place or
// the best of the nearest places): the whole of its reach searched for a
// clear place, taken where there is one.
void UseTheWholeReach(DialPaintTarget& t, const ColumnBounds& k, double slotWidth, PlacedColumn& p)
{
    if (!k.knowsInk)
        return;
    if (!p.plan.empty() && ColumnCost(t, p.plan).Clear())
        return;
    DialColumnInput from = k.c0;
    from.tight = p.at.tight && !k.symbolOnly;
    from.across = p.at.across && !k.symbolOnly;
    PlacedColumn w = SearchColumn(t, k, slotWidth, &from, true);
    if (w.plan.empty() || !w.fits)
        return;
    p.plan = std::move(w.plan);
    p.cost = w.cost;
    // Named as giving way all the same: it may stand far along its leader.
    p.fits = false;
    p.how = (from.tight ? QStringLiteral("written tight, ") : QString()) +
            QStringLiteral("alone, at a clear place in the whole of its reach");
}

void PlaceColumn(DialPaintTarget& t, const DialColumnInput& c0, double slotWidth)
{
    const ColumnBounds k = BoundsOf(t, c0);
    PlacedColumn p = SearchColumn(t, k, slotWidth);
    if (!p.fits)
        UseTheWholeReach(t, k, slotWidth, p);
    LayOnBoard(t.surface, *t.ink, k, p);
    DrawPlaced(t, k, p);
}

// The angles about the dial's centre (screen degrees from the house's
// first edge) and the distances from it (units) that a plan's ink covers.
struct PlanExtent {
    double from = 1e9, to = -1e9;   // degrees into the house
    double inner = 1e9, outer = 0;  // units
};

PlanExtent ExtentOf(const platform::Surface& s, const std::vector<PlannedText>& plan, double houseStart)
{
    PlanExtent x;
    const QPointF c = s.ToDevice(0, 0);
    const double ppu = s.PixelsPerUnitX(), ppv = std::fabs(s.PixelsPerUnitY());
    // The corners of the plan's ink about the centre, in units.
    constexpr size_t kMost = 64;
    std::array<QPointF, kMost> at;
    size_t n = 0;
    bool few = true;
    for (const PlannedText& t : plan) {
        if (t.ink.isEmpty())
            continue;
        if (n + 4 > kMost) {
            few = false;
            break;
        }
        for (QPointF p : {t.ink.topLeft(), t.ink.topRight(), t.ink.bottomLeft(), t.ink.bottomRight()})
            at[n++] = QPointF((p.x() - c.x()) / ppu, (c.y() - p.y()) / ppv);
    }
    if (n == 0 && few)
        return x;
    // A corner's angle into the house, kept on the side of the house's
    // edge that the first corner (ref) lies on.
    const auto angleOf = [&](QPointF u, double ref) {
        double a = core::NormalizeDegrees(std::atan2(u.y(), u.x()) * 180 / M_PI - houseStart);
        if (ref >= 0) {
            if (a - ref > 180)
                a -= 360;
            else if (ref - a > 180)
                a += 360;
        }
        return a;
    };
    const auto take = [&](QPointF u, double ref) {
        const double a = angleOf(u, ref);
        x.from = std::min(x.from, a);
        x.to = std::max(x.to, a);
    };
    const auto takeRadius = [&](QPointF u) {
        const double r = std::hypot(u.x(), u.y());
        x.inner = std::min(x.inner, r);
        x.outer = std::max(x.outer, r);
    };
    if (!few) {
        double ref = -1;
        for (const PlannedText& t : plan) {
            if (t.ink.isEmpty())
                continue;
            for (QPointF p : {t.ink.topLeft(), t.ink.topRight(), t.ink.bottomLeft(), t.ink.bottomRight()}) {
                const QPointF u((p.x() - c.x()) / ppu, (c.y() - p.y()) / ppv);
                if (ref < 0)
                    ref = angleOf(u, -1);
                take(u, ref);
                takeRadius(u);
            }
        }
        return x;
    }
    // Only the corners that may hold an extreme get their angle and
    // distance worked out. Within a quarter turn of the first corner, the
    // tangent of the angle from it (cross over dot product) orders the
    // corners as their angles do, and the squared distance as the distance
    // does; those within a hair of the least or greatest are measured, so
    // the extremes are those that measuring every corner finds.
    const QPointF v = at[0];
    std::array<double, kMost> tangent{}, square{};
    double tLow = 1e300, tHigh = -1e300, qLow = 1e300, qHigh = -1e300;
    bool quarter = true;
    for (size_t j = 0; j < n; ++j) {
        const QPointF u = at[j];
        const double dot = v.x() * u.x() + v.y() * u.y();
        const double cross = v.x() * u.y() - v.y() * u.x();
        if (!(dot > 0)) {
            quarter = false;
            break;
        }
        tangent[j] = cross / dot;
        square[j] = u.x() * u.x() + u.y() * u.y();
        tLow = std::min(tLow, tangent[j]);
        tHigh = std::max(tHigh, tangent[j]);
        qLow = std::min(qLow, square[j]);
        qHigh = std::max(qHigh, square[j]);
    }
    const double ref = angleOf(v, -1);
    if (!quarter) {
        for (size_t j = 0; j < n; ++j) {
            take(at[j], ref);
            takeRadius(at[j]);
        }
        return x;
    }
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(b)); };
    for (size_t j = 0; j < n; ++j) {
        if (near(tangent[j], tLow) || near(tangent[j], tHigh))
            take(at[j], ref);
        if (square[j] <= qLow * (1 + 1e-12) || square[j] >= qHigh * (1 - 1e-12))
            takeRadius(at[j]);
    }
    return x;
}

// Places as near as may be to the wanted ones (each at least its step
// past the one before, all within lo..hi), the sum of the squared moves least:
// neighbours that would stand too close move as one block about their
// mean. Empty where they cannot all fit.
std::vector<double> SpreadInOrder(const std::vector<double>& wanted, const std::vector<double>& steps, double lo,
                                  double hi)
{
    const int n = static_cast<int>(wanted.size());
    // before[k]: how far the k-th place must stand past the first.
    std::vector<double> before(static_cast<size_t>(n), 0.0);
    for (int i = 1; i < n; ++i)
        before[size_t(i)] = before[size_t(i - 1)] + steps[size_t(i)];
    if (n == 0 || lo + before.back() > hi + 1e-9)
        return {};
    // With the k-th place less its distance past the first, the order only
    // has to be kept: pool adjacent blocks that break it.
    struct Block {
        double sum;
        int count;
    };
    std::vector<Block> blocks;
    for (int i = 0; i < n; ++i) {
        blocks.push_back({wanted[size_t(i)] - before[size_t(i)], 1});
        while (blocks.size() > 1 &&
               blocks[blocks.size() - 2].sum / blocks[blocks.size() - 2].count > blocks.back().sum / blocks.back().count) {
            blocks[blocks.size() - 2].sum += blocks.back().sum;
            blocks[blocks.size() - 2].count += blocks.back().count;
            blocks.pop_back();
        }
    }
    std::vector<double> out;
    out.reserve(static_cast<size_t>(n));
    const double top = hi - before.back();
    for (const Block& b : blocks)
        for (int j = 0; j < b.count; ++j)
            out.push_back(std::clamp(b.sum / b.count, lo, top));
    for (int i = 0; i < n; ++i)
        out[size_t(i)] += before[size_t(i)];
    return out;
}

// Column i of n in row i % rows: each row's columns stand in the gaps of
// the row before.
std::vector<int> RoundRobin(int n, int rows)
{
    std::vector<int> r(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        r[size_t(i)] = i % rows;
    return r;
}

// The deepest a crowded house goes: rows of columns toward the centre.
constexpr int kDeepestRows = 8;
// How near the dial's centre a deep row's ink may come (units).
constexpr double kCentreKeep = 4;

// A house's columns (in the order of their degrees, `wanted` degrees into
// the house) in `rows` rows down the ring: row r stands r * depth units
// deeper than the first, where its circle is shorter, so it holds fewer
// columns, the turn between two of them growing as the circle shrinks.
// The columns go to the rows in turn, each row as full as its room lets
// (a column to the row whose share is least filled), so that each row's
// columns stand in the gaps of the rows above it. `steps`, `lo`, `hi`
// (degrees into the house) and `inner` (units) are the first row's, as the
// columns measured at the house's middle. False where the rows cannot
// hold the columns, or the deepest row's ink would come within `limit`
// units of the centre (the ring's inner circle). With `fill` each row's
// columns spread evenly over the whole of its room.
bool DeepRows(const std::vector<double>& steps, const std::vector<double>& wanted, double lo, double hi, double inner,
              double limit, double span, double depth, int rows, std::vector<double>& at, std::vector<int>& rowOf,
              bool fill = false)
{
    const int n = static_cast<int>(wanted.size());
    const double widest = *std::max_element(steps.begin(), steps.end());
    std::vector<double> grow(static_cast<size_t>(rows)), room(static_cast<size_t>(rows));
    double total = 0;
    for (int r = 0; r < rows; ++r) {
        const double left = inner - r * depth;
        if (left < limit)
            return false;
        grow[size_t(r)] = inner / left;
        const double from = lo * grow[size_t(r)], to = span - (span - hi) * grow[size_t(r)];
        if (to < from)
            return false;
        room[size_t(r)] = widest > 0 ? std::floor((to - from) / (widest * grow[size_t(r)]) + 1e-9) + 1 : n;
        total += room[size_t(r)];
    }
    if (total < n)
        return false;
    rowOf.assign(size_t(n), 0);
    std::vector<int> count(size_t(rows), 0);
    for (int i = 0; i < n; ++i) {
        int best = -1;
        for (int r = 0; r < rows; ++r)
            if (count[size_t(r)] < room[size_t(r)] &&
                (best < 0 || (count[size_t(r)] + 1) / room[size_t(r)] < (count[size_t(best)] + 1) / room[size_t(best)]))
                best = r;
        rowOf[size_t(i)] = best;
        ++count[size_t(best)];
    }
    at.assign(size_t(n), 0);
    for (int r = 0; r < rows; ++r) {
        std::vector<int> members;
        for (int i = 0; i < n; ++i)
            if (rowOf[size_t(i)] == r)
                members.push_back(i);
        if (members.empty())
            continue;
        std::vector<double> want, step;
        for (size_t j = 0; j < members.size(); ++j) {
            want.push_back(wanted[size_t(members[j])]);
            double g = 0;
            if (j > 0)
                for (int i = members[j - 1] + 1; i <= members[j]; ++i)
                    g = std::max(g, steps[size_t(i)]);
            step.push_back(g * grow[size_t(r)]);
        }
        const double from = lo * grow[size_t(r)], to = span - (span - hi) * grow[size_t(r)];
        // Filled: the row's columns spread evenly from one end of its room
        // to the other, each gap as much wider than its step as the room
        // lets, rather than crowding toward their degrees.
        if (fill && members.size() > 1) {
            double total = 0;
            for (size_t j = 1; j < step.size(); ++j)
                total += step[j];
            if (total > 0 && total < to - from)
                for (size_t j = 1; j < step.size(); ++j)
                    step[j] *= (to - from) / total;
        }
        const std::vector<double> placed = SpreadInOrder(want, step, from, to);
        if (placed.empty())
            return false;
        for (size_t j = 0; j < members.size(); ++j)
            at[size_t(members[j])] = placed[j];
    }
    return true;
}

// A crowded pseudo-house laid out as a whole: its full columns in the
// order of their degrees, spread between the house's edges as near their
// degrees as the room lets, in one row or more (each deeper row toward
// the centre, its columns standing in the gaps of the row before, their
// leaders running down between them), in the largest text that lets every
// column stand clear, down to the floor; a digit's width between columns.
// The first arrangement in which every column stands clear, in its house
// and within reach, is kept. None found: with `force` the arrangement that
// meets the fewest texts, each column that would leave its bounds there
// searching a place of its own; without, nothing.
void TowardItsDegree(DialPaintTarget& t, const ColumnBounds& k, PlacedColumn& p);

std::optional<std::vector<std::pair<int, PlacedColumn>>> PackHouse(DialPaintTarget& t, const std::vector<ColumnBounds>& ks,
                                                   double slotWidth, bool force)
{
    platform::Surface& s = t.surface;
    platform::InkBoard& b = *t.ink;
    const int n = static_cast<int>(ks.size());
    if (n == 0 || !ks.front().knowsInk)
        return std::nullopt;
    const int house = ks.front().c0.house;
    const double a0 = DialHouseStartAngle(house), span = DialHouseSpanAngle(house);
    const DialRingTables& tables = ks.front().c0.outer ? DialOuterRingTables() : DialInnerRingTables();
    const double ppu = s.PixelsPerUnitX();
    // In the order of their degrees across the house.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::vector<double> into(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        into[size_t(i)] = std::min(core::NormalizeDegrees(ks[size_t(i)].own - a0), span);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return into[size_t(x)] < into[size_t(y)]; });
    std::vector<double> wanted(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        wanted[size_t(i)] = into[size_t(order[size_t(i)])];

    // A column of the house at an angle into it, moved `out` units along
    // its radius, its texts at a size factor.
    auto planAt = [&](const ColumnBounds& k, double angle, double out, double size, bool tight) {
        DialColumnInput c = k.c0;
        c.tight = tight;
        c.GlyphAngle = core::NormalizeDegrees(a0 + angle);
        c.GlyphRadius = DialRadiusAt(tables, c.GlyphAngle);
        return PlanColumn(s, WorkOf(t).ink, c, t.printer, &b, 0, out, size);
    };
    // True where the two plans' ink keeps a digit's width apart across
    // (the board's gap down).
    auto apart = [&](const std::vector<PlannedText>& x, const std::vector<PlannedText>& y, double across, double down) {
        for (const PlannedText& p : x)
            for (const PlannedText& q : y)
                if (!p.ink.isEmpty() && !q.ink.isEmpty() &&
                    std::min(p.ink.right(), q.ink.right()) - std::max(p.ink.left(), q.ink.left()) > -across &&
                    std::min(p.ink.bottom(), q.ink.bottom()) - std::max(p.ink.top(), q.ink.top()) > -down)
                    return false;
        return true;
    };
    const double down = 2 * ks.front().gap + 1;
    const QPointF centre = s.ToDevice(0, 0);
    const double ppv = std::fabs(s.PixelsPerUnitY());
    // Lays the columns out at the places (degrees into the house) and
    // rows; each column's cost on the board as it comes, the board taken
    // back after. Stops at the first column that would leave its bounds or
    // meet a text, unless `whole`.
    struct Try {
        std::vector<std::pair<int, PlacedColumn>> placed;
        bool clean = true;
        bool cut = false;   // given up once worse than the bound
    };
    auto lay = [&](const std::vector<double>& at, const std::vector<int>& rowOf, int rows, double depth, double size,
                   bool tight, bool whole, double bound = 1e300) {
        double score = 0;
        Try out;
        const platform::InkBoard::Mark before = b.Marked();
        const size_t keptColumns = Written(t).size();
        // The outer row first: a deeper column's leader then breaks where
        // it passes the texts of the rows before it.
        // Within a row, the columns that stay nearest their degrees first:
        // the longer leaders of those moved further then break where they
        // pass the texts already laid.
        std::vector<int> visit;
        for (int r = 0; r < rows; ++r) {
            const size_t from = visit.size();
            for (int i = 0; i < n; ++i)
                if (rowOf[size_t(i)] == r)
                    visit.push_back(i);
            std::stable_sort(visit.begin() + static_cast<std::ptrdiff_t>(from), visit.end(), [&](int x, int y) {
                return std::fabs(at[size_t(x)] - wanted[size_t(x)]) < std::fabs(at[size_t(y)] - wanted[size_t(y)]);
            });
        }
        for (int i : visit) {
            const ColumnBounds& k = ks[size_t(order[size_t(i)])];
            PlacedColumn p;
            // Full columns go in toward the centre row by row, a symbol
            // alone out.
            const double shift = (k.symbolOnly ? 1 : -1) * rowOf[size_t(i)] * depth;
            p.at = k.c0;
            p.at.tight = tight;
            p.at.GlyphAngle = core::NormalizeDegrees(a0 + at[size_t(i)]);
            p.at.GlyphRadius = DialRadiusAt(tables, p.at.GlyphAngle);
            p.shift = shift;
            p.size = size;
            p.plan = PlanColumn(s, WorkOf(t).ink, p.at, t.printer, &b, 0, shift, size);
            if (!k.Allowed(p.plan)) {
                out.clean = false;
                if (!whole)
                    break;
                p.plan.clear();   // it searches a place of its own
                p.fits = false;
            } else {
                p.cost = ColumnCost(t, p.plan);
                p.fits = p.cost.Clear();
                out.clean = out.clean && p.fits;
                if (!p.fits && !whole)
                    break;
            }
            if (p.fits) {
                LayOnBoard(s, b, k, p);
                KeepColumn(t, p.plan);
            } else {
                // Where the house's last pass will put it (toward its
                // degree, or a place of its own where that meets less),
                // and what it meets there.
                PlacedColumn q = p;
                if (q.plan.empty())
                    TowardItsDegree(t, k, q);
                q.cost = q.plan.empty() ? InkCost::Worst() : ColumnCost(t, q.plan);
                if (!q.cost.Clear()) {
                    PlacedColumn own = SearchColumn(t, k, slotWidth, &q.at);
                    if (own.cost < q.cost || q.plan.empty()) {
                        q = std::move(own);
                        q.alone = true;
                    }
                }
                q.findings = FindingsOf(t, q);
                q.fits = !q.plan.empty() && q.cost.Clear();
                LayOnBoard(s, b, k, q);
                KeepColumn(t, q.plan);
                p = std::move(q);
                score += ColumnScore(p);
                if (score >= bound) {
                    out.cut = true;
                    break;
                }
            }
            out.placed.emplace_back(order[size_t(i)], std::move(p));
        }
        // An arrangement in which every column stands clear is kept on the
        // board as laid; any other is taken off again.
        Written(t).resize(keptColumns);
        if (out.clean && !whole) {
            for (auto& placed : out.placed)
                placed.second.laid = true;
        } else {
            b.Rollback(before);
        }
        return out;
    };
    const double floorFactor = 0;   // PlanColumn keeps the floor size
    // Each column as it stands at the house's middle at a size: its length
    // along the radius, how far it reaches either side of its degree, and
    // how far the next must turn to keep clear of it, a digit's width
    // across or down.
    struct SizeMeasure {
        double size = 1;
        bool tight = false;
        std::vector<double> steps;
        double length = 0, lo = 0, hi = 0, inner = 1e9, digit = 0;
    };
    auto measureAt = [&](double size, bool tight) -> std::optional<SizeMeasure> {
        SizeMeasure m;
        m.size = size;
        m.tight = tight;
        m.steps.assign(static_cast<size_t>(n), 0.0);
        m.hi = span;
        std::vector<std::vector<PlannedText>> middle(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            middle[size_t(i)] = planAt(ks[size_t(order[size_t(i)])], span / 2, 0, size, tight);
            const PlanExtent x = ExtentOf(s, middle[size_t(i)], a0);
            if (x.to < x.from)
                return std::nullopt;
            m.length = std::max(m.length, x.outer - x.inner);
            m.inner = std::min(m.inner, x.inner);
            m.lo = std::max(m.lo, span / 2 - x.from);
            m.hi = std::min(m.hi, span - (x.to - span / 2));
        }
        for (int i = 1; i < n; ++i) {
            const std::vector<PlannedText>& x = middle[size_t(i - 1)];
            double digit = 0;
            for (const std::vector<PlannedText>* plan : {&x, static_cast<const std::vector<PlannedText>*>(&middle[size_t(i)])})
                for (const PlannedText& p : *plan)
                    if (p.text.size() == 1 && p.text.at(0).isDigit())
                        digit = std::max(digit, p.ink.width());
                    else if (PairDigit(p) > 0)
                        digit = std::max(digit, PairDigit(p));
                    else if (p.number)
                        digit = std::max(digit, NumberGap(p));
            m.digit = std::max(m.digit, digit);
            // The next column as this one turned by an angle about the
            // centre: how far it must turn to clear it.
            const std::vector<PlannedText>& y = middle[size_t(i)];
            std::vector<PlannedText> turned = y;
            // Each text's centre about the dial's centre, in units, once.
            std::vector<QPointF> fromCentre(y.size());
            for (size_t j = 0; j < y.size(); ++j) {
                const QPointF c = y[j].ink.center();
                fromCentre[j] = QPointF((c.x() - centre.x()) / ppu, (centre.y() - c.y()) / ppv);
            }
            const auto turn = [&](double by) {
                const double cb = core::CosDeg(by), sb = core::SinDeg(by);
                for (size_t j = 0; j < y.size(); ++j) {
                    if (y[j].ink.isEmpty())
                        continue;
                    const double ux = fromCentre[j].x(), uy = fromCentre[j].y();
                    turned[j].ink.moveCenter(QPointF(centre.x() + (ux * cb - uy * sb) * ppu,
                                                     centre.y() - (ux * sb + uy * cb) * ppv));
                }
                // A pixel more: a column leans a little differently across
                // the house than at its middle.
                return apart(x, turned, digit + 1, std::max(down, digit + 1));
            };
            double near = 0, far = span;
            if (!turn(far)) {
                m.steps[size_t(i)] = span;
                continue;
            }
            for (int round = 0; round < 8; ++round) {
                const double mid = (near + far) / 2;
                (turn(mid) ? far : near) = mid;
            }
            m.steps[size_t(i)] = far;
        }
        return m;
    };
    // The ring's inner limit: the frame's nearest circle inside its
    // columns, or the centre.
    const auto limitOf = [&](double inner) {
        double limit = kCentreKeep;
        for (const platform::InkBoard::Circle& c : b.Circles())
            if (c.radius / ppu < inner)
                limit = std::max(limit, c.radius / ppu + (b.Gap() + 1) / ppu);
        return limit;
    };
    // The size factors that write other texts, largest first: a factor
    // that writes the texts as the one before (both at the floor) would
    // only try the same again. The last is the floor.
    std::vector<double> factors;
    {
        std::optional<std::array<double, 5>> lastSizes;
        for (double size : {1.0, 0.85, 0.7, 0.55, floorFactor}) {
            const std::array<double, 5> sizes = ColumnTextSizes(t.printer, size);
            if (!lastSizes || *lastSizes != sizes)
                factors.push_back(size);
            lastSizes = sizes;
        }
    }
    // One to three rows at a size, the columns as near their degrees as
    // the widest step lets; true where every column stands clear.
    const auto rowsClear = [&](const SizeMeasure& m, std::optional<std::vector<std::pair<int, PlacedColumn>>>& kept) {
        const double depth = m.length + std::max(down, m.digit + 1) / ppu;
        const double widest = *std::max_element(m.steps.begin(), m.steps.end());
        for (int rows = 1; rows <= 3 && rows <= n; ++rows) {
            // Deeper rows stand nearer the centre, where a column covers
            // more of the house's angle; columns of a row keep the widest
            // step apart, each next column standing in the row after.
            std::vector<double> step(m.steps);
            if (rows > 1)
                std::fill(step.begin() + 1, step.end(), widest / rows);
            const double grow = m.inner / std::max(1.0, m.inner - (rows - 1) * depth);
            const std::vector<double> at = SpreadInOrder(wanted, step, m.lo * grow, span - (span - m.hi) * grow);
            if (at.empty())
                continue;
            Try one = lay(at, RoundRobin(n, rows), rows, depth, m.size, m.tight, false);
            if (one.clean) {
                kept = std::move(one.placed);
                return rows;
            }
        }
        return 0;
    };
    // The ring's whole depth at each size; the rows used where every
    // column stands clear, else 0.
    const auto deepClear = [&](const std::vector<SizeMeasure>& all,
                               std::optional<std::vector<std::pair<int, PlacedColumn>>>& kept) {
        for (const SizeMeasure& m : all)
            for (int rows = 2; rows <= kDeepestRows && rows <= n; ++rows) {
                std::vector<double> at;
                std::vector<int> rowOf;
                const double depth = m.length + std::max(down, m.digit + 1) / ppu;
                // The edges' air: the columns measured at the house's middle
                // lean a little differently nearer its edges.
                const double pad = 2 * (ks.front().gap + 1) / ppu / std::max(1.0, m.inner) * 180 / M_PI;
                if (!DeepRows(m.steps, wanted, m.lo + pad, m.hi - pad, m.inner, limitOf(m.inner), span, depth, rows,
                              at, rowOf))
                    continue;
                Try one = lay(at, rowOf, rows, depth, m.size, m.tight, false);
                if (one.clean) {
                    kept = std::move(one.placed);
                    return rows;
                }
            }
        return 0;
    };
    std::optional<std::vector<std::pair<int, PlacedColumn>>> clear;
    // The rows near their degrees size by size (each size measured as it
    // comes); none of those lets every column stand clear: the ring's
    // whole depth, at the largest size that lets every column stand clear.
    std::vector<SizeMeasure> measures;
    for (double size : factors) {
        std::optional<SizeMeasure> m = measureAt(size, false);
        if (!m)
            return std::nullopt;
        if (rowsClear(measures.emplace_back(std::move(*m)), clear))
            return clear;
    }
    if (!ks.front().symbolOnly && deepClear(measures, clear))
        return clear;
    if (!force)
        return std::nullopt;
    // Nothing lets every column stand clear: at the floor size, the
    // arrangement that meets the fewest texts and leaves its bounds least
    // among one to three rows, the columns a step apart or half as far
    // again (closer than a digit's width where the room is too small);
    // each column that meets a text there or would leave its bounds then
    // searches a place of its own.
    std::optional<Try> best;
    double bestCost = 1e300;
    // An arrangement scored by what a reader would find wrong in it once
    // the columns that meet texts in it have taken their last places: each
    // text or line a text meets, each column a text stands within a digit
    // of; the ink met decides between equals.
    const auto consider = [&](Try t, const QString& how, bool tight) {
        if (t.cut)
            return;
        // A house written tight costs its reader as much as two findings:
        // it is taken only where it leaves clearly fewer.
        double cost = tight ? 2 * kFindingScore : 0;
        for (auto& [i, p] : t.placed) {
            if (!p.alone)
                p.how = how;
            else if (tight)
                p.how = QStringLiteral("written tight, ") +
                        (p.how.isEmpty() ? QStringLiteral("at a place of its own in its house") : p.how);
            if (tight)
                p.fits = false;
            cost += ColumnScore(p);
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = std::move(t);
        }
    };
    const auto forced = [&](const SizeMeasure& floorMeasure, const QString& prefix) {
        const std::vector<double>& steps = floorMeasure.steps;
        const double length = floorMeasure.length, lo = floorMeasure.lo, hi = floorMeasure.hi,
                     inner = floorMeasure.inner;
        const bool tight = floorMeasure.tight;
        const double widest = *std::max_element(steps.begin(), steps.end());
        const double depth = length + std::max(down, floorMeasure.digit + 1) / ppu;
        for (int rows = 1; rows <= std::min(3, n); ++rows) {
            // Steps squeezed to the room come out the same however wide.
            bool squeezed = false;
            // The widest spread: the columns evenly over the whole room.
            constexpr double kFill = -1;
            for (double wider : {1.0, 1.5, kFill}) {
                if (squeezed)
                    break;
                std::vector<double> step(steps);
                if (rows > 1)
                    std::fill(step.begin() + 1, step.end(), widest / rows);
                const double grow = inner / std::max(1.0, inner - (rows - 1) * depth);
                const double from = lo * grow, to = span - (span - hi) * grow;
                double total = 0;
                for (size_t j = 1; j < step.size(); ++j)
                    total += step[j];
                if (wider == kFill && (!(total > 0) || total * 1.5 >= to - from))
                    continue;
                const double by = wider == kFill ? (to - from) / total : wider;
                total = 0;
                for (double& g : step) {
                    g *= by;
                    total += g;
                }
                squeezed = total > (to - from) * (1 + 1e-9) && total > 0;
                if (squeezed)
                    for (double& g : step)
                        g *= std::max(0.0, to - from) / total;
                const std::vector<double> at = SpreadInOrder(wanted, step, from, std::max(from, to));
                if (at.empty())
                    continue;
                consider(lay(at, RoundRobin(n, rows), rows, depth, floorFactor, tight, true, bestCost),
                         prefix + QStringLiteral("%1 with its house at the floor size in %2 row%3%4")
                                      .arg(QLatin1String(wider == kFill ? "spread evenly" : "packed"))
                                      .arg(rows)
                                      .arg(QLatin1String(rows > 1 ? "s" : ""))
                                      .arg(QLatin1String(squeezed ? ", closer than a digit's width" : "")),
                         tight);
            }
        }
        // The ring's whole depth too, at the floor size: where the rows
        // cannot hold the columns a digit apart, closer.
        if (!ks.front().symbolOnly) {
            const SizeMeasure& m = floorMeasure;
            const double deep = m.length + std::max(down, m.digit + 1) / ppu;
            const double pad = 2 * (ks.front().gap + 1) / ppu / std::max(1.0, m.inner) * 180 / M_PI;
            for (int rows = 2; rows <= kDeepestRows && rows <= n; ++rows)
                for (double closer : {1.0, 0.8, 0.6, 0.4}) {
                    std::vector<double> step(m.steps);
                    for (double& g : step)
                        g *= closer;
                    std::vector<double> at;
                    std::vector<int> rowOf;
                    if (!DeepRows(step, wanted, m.lo + pad, m.hi - pad, m.inner, limitOf(m.inner), span, deep, rows,
                                  at, rowOf))
                        continue;
                    consider(lay(at, rowOf, rows, deep, m.size, tight, true, bestCost),
                             prefix + QStringLiteral("packed with its house in %1 rows down the ring%2")
                                          .arg(rows)
                                          .arg(QLatin1String(closer < 1 ? ", closer than a digit's width" : "")),
                             tight);
                    // The same rows spread over the whole house.
                    if (DeepRows(step, wanted, m.lo + pad, m.hi - pad, m.inner, limitOf(m.inner), span, deep, rows,
                                 at, rowOf, true))
                        consider(lay(at, rowOf, rows, deep, m.size, tight, true, bestCost),
                                 prefix + QStringLiteral("spread over its house in %1 rows down the ring%2")
                                              .arg(rows)
                                              .arg(QLatin1String(closer < 1 ? ", closer than a digit's width" : "")),
                                 tight);
                    break;
                }
        }
    };
    forced(measures.back(), QString());
    // An arrangement that leaves nothing a reader would find wrong stands.
    if (best && bestCost < kFindingScore)
        return std::move(best->placed);
    // Still none: the whole house written tight at the floor size, in the
    // same rows, where that lets every column stand clear; else the least
    // bad of those joins the others. Each of its columns is named as
    // giving way so: a reader meets pairs of digits where other columns
    // write one above the other.
    std::optional<SizeMeasure> tightFloor;
    if (!ks.front().symbolOnly)
        tightFloor = measureAt(factors.back(), true);
    if (tightFloor) {
        bool deep = false;
        int rows = rowsClear(*tightFloor, clear);
        if (rows == 0) {
            rows = deepClear({*tightFloor}, clear);
            deep = true;
        }
        if (rows > 0) {
            for (auto& [i, p] : *clear) {
                p.fits = false;
                p.how = QStringLiteral("written tight (its degrees and its minutes each as one text) with its house "
                                       "in %1 row%2%3")
                            .arg(rows)
                            .arg(QLatin1String(rows > 1 ? "s" : ""))
                            .arg(QLatin1String(deep ? " down the ring" : ""));
            }
            return clear;
        }
        forced(*tightFloor, QStringLiteral("written tight (its degrees and its minutes each as one text), "));
    }
    if (!best)
        return std::nullopt;
    return std::move(best->placed);
}

// A packed column whose place leaves its house or reach: the nearest place
// toward its own degree, in its row and then in the first, that keeps
// within them (its plan stays empty where there is none).
void TowardItsDegree(DialPaintTarget& t, const ColumnBounds& k, PlacedColumn& p)
{
    const DialRingTables& tables = k.c0.outer ? DialOuterRingTables() : DialInnerRingTables();
    const double from = p.at.GlyphAngle;
    double by = core::NormalizeDegrees(k.own - from);
    if (by > 180)
        by -= 360;
    for (double shift : {p.shift, 0.0})
        for (int step = 1; step <= 8; ++step) {
            DialColumnInput c = p.at;
            c.GlyphAngle = core::NormalizeDegrees(from + by * step / 8);
            c.GlyphRadius = DialRadiusAt(tables, c.GlyphAngle);
            std::vector<PlannedText> plan = PlanColumn(t.surface, WorkOf(t).ink, c, t.printer, t.ink.get(), 0, shift, p.size);
            if (k.Allowed(plan)) {
                p.at = c;
                p.plan = std::move(plan);
                return;
            }
        }
}

// How a crowded house's columns stand once placed: each with what it
// meets where it stands, as the columns before it leave the board.
struct HouseArrangement {
    std::vector<std::pair<int, PlacedColumn>> placed;
    int findings = 0;     // texts, lines and columns its columns meet
    int clear = 0;        // columns that stand clear where it puts them
    bool clean = false;   // every column stands clear, in its house and reach
    int places = 0;       // the places for lines it found
};

// The house's columns written across (DialColumnInput::across), as lines
// of text one below another down its part of the ring: places for lines
// as long as the longest of them (shortLines: the shortest, so that short
// lines may stand more to a level, each where it stands clear), level by
// level from the side of the house away from the centre, a digit's width
// apart across and down, wholly in the house and its ring and clear of
// what stands; the places nearest the ring's outer circle, taken round
// the house in turn by the entries in the order of their degrees, each
// within reach of its own. An entry whose place does not let it stand
// clear (or that has none) takes a place left over, the nearest its
// degree first; else, settled, the nearest place of its own that stands
// clear, else a clear one in the whole of its reach, else the one that
// meets the fewest texts, or a column along the radius in the room the
// lines leave where that meets fewer. Not settled, the arrangement says
// only how many stand clear, and is whole only where all do; settled, it
// is given up (left with no columns) as soon as its lines meet limit
// texts or more. Every column is named as giving way so. The board is
// left as it was.
HouseArrangement AcrossLines(DialPaintTarget& t, const std::vector<ColumnBounds>& ks, double slotWidth, double size,
                             bool tight, bool shortLines, bool settle, int limit)
{
    HouseArrangement out;
    platform::Surface& s = t.surface;
    platform::InkBoard& b = *t.ink;
    const int n = static_cast<int>(ks.size());
    if (n == 0 || !ks.front().knowsInk || ks.front().symbolOnly)
        return out;
    const double ppu = s.PixelsPerUnitX();
    const ColumnBounds& k0 = ks.front();
    const QPointF centre = k0.sector.centre;
    // The entries in the order of their degrees across the house.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    const double a0 = DialHouseStartAngle(k0.c0.house), span = DialHouseSpanAngle(k0.c0.house);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return std::min(core::NormalizeDegrees(ks[size_t(x)].own - a0), span) <
               std::min(core::NormalizeDegrees(ks[size_t(y)].own - a0), span);
    });
    // How far each entry's line reaches about its symbol's origin, on the
    // dial's left half (where a line runs on to the right of its symbol)
    // and on its right: a line stands the same wherever it is moved.
    struct Reach {
        double left = 0, up = 0, right = 0, down = 0;   // device pixels
    };
    std::array<Reach, 2> widest{};
    // (The shortest line's length, where the places are cut for it.)
    std::array<double, 2> shortest{1e300, 1e300};
    double digit = 0;
    for (int i = 0; i < n; ++i)
        for (int side = 0; side < 2; ++side) {
            DialColumnInput c = ks[size_t(i)].c0;
            c.tight = tight;
            c.across = true;
            c.GlyphAngle = side == 0 ? 180 : 0;
            c.GlyphRadius = 100;
            const std::vector<PlannedText> plan = PlanColumn(s, WorkOf(t).ink, c, t.printer, &b, 0, 0, size);
            if (plan.empty() || plan.front().ink.isEmpty())
                return out;
            const QPointF o = s.ToDevice(plan.front().x, plan.front().y);
            QRectF all;
            for (const PlannedText& x : plan)
                if (!x.ink.isEmpty())
                    all |= x.ink;
            Reach& w = widest[size_t(side)];
            w.left = std::max(w.left, o.x() - all.left());
            w.right = std::max(w.right, all.right() - o.x());
            w.up = std::max(w.up, o.y() - all.top());
            w.down = std::max(w.down, all.bottom() - o.y());
            const double length = side == 0 ? all.right() - o.x() : o.x() - all.left();
            shortest[size_t(side)] = std::min(shortest[size_t(side)], length);
            digit = std::max(digit, DigitOf(plan));
        }
    if (shortLines) {
        widest[0].right = shortest[0];
        widest[1].left = shortest[1];
    }
    const double apart = std::max(digit, b.Gap()) + 1;
    const auto boxAt = [&](QPointF o) {
        const Reach& w = widest[o.x() < centre.x() ? 0 : 1];
        return QRectF(o.x() - w.left, o.y() - w.up, w.left + w.right, w.up + w.down);
    };
    // The ring's part of the house: between its circles (device pixels
    // from the centre) and the house's spokes.
    const double rOut = std::min(k0.bandOut, k0.rim * ppu) - 1;
    const double rIn = std::max(k0.bandIn, kCentreKeep * ppu);
    const auto inRing = [&](const QRectF& box) {
        const auto [nearest, farthest] = platform::NearestAndFarthest(centre, box);
        return farthest <= rOut * rOut && nearest >= rIn * rIn && k0.sector.Holds(box, k0.gap) && k0.InBand(box);
    };
    QRectF region;
    for (int j = 0; j <= 16; ++j) {
        const double a = k0.sector.start + k0.sector.span * j / 16;
        for (double r : {rIn, rOut})
            region |= QRectF(centre.x() + r * core::CosDeg(a), centre.y() - r * core::SinDeg(a), 0.01, 0.01);
    }
    const double height = std::max(widest[0].up + widest[0].down, widest[1].up + widest[1].down);
    const double middle = k0.sector.start + k0.sector.span / 2;
    const bool upper = core::SinDeg(middle) > 0, leftHalf = core::CosDeg(middle) < 0;
    struct Place {
        QPointF origin;
        double fromRim = 0, turn = 0;
    };
    std::vector<Place> places;
    const double pitch = height + apart;
    for (double y = upper ? region.top() : region.bottom() - height;
         upper ? y + height <= region.bottom() : y >= region.top(); y += upper ? pitch : -pitch) {
        double x = leftHalf ? region.left() : region.right();
        while (leftHalf ? x < region.right() : x > region.left()) {
            // The origin that puts the line's outer edge at x.
            const QPointF o(leftHalf ? x + widest[0].left : x - widest[1].right,
                            y + widest[leftHalf ? 0 : 1].up);
            const QRectF box = boxAt(o);
            if (!inRing(box) || !b.Cost(box, 0, InkCost::Worst(), apart).Clear()) {
                x += leftHalf ? 1 : -1;
                continue;
            }
            const double far = std::sqrt(platform::NearestAndFarthest(centre, box).second);
            const double angle = std::atan2(centre.y() - o.y(), o.x() - centre.x()) * 180 / M_PI;
            places.push_back({o, rOut - far, core::NormalizeDegrees(angle - k0.sector.start)});
            x = leftHalf ? box.right() + apart : box.left() - apart;
        }
    }
    // The places nearest the ring's outer circle, round the house.
    // (The others are spare.)
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& x, const Place& y) { return x.fromRim < y.fromRim; });
    out.places = static_cast<int>(places.size());
    std::vector<Place> spare;
    if (static_cast<int>(places.size()) > n) {
        spare.assign(places.begin() + n, places.end());
        places.resize(static_cast<size_t>(n));
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& x, const Place& y) { return x.turn < y.turn; });
    // Nearest the rim first: a deeper line's leader then breaks where it
    // passes the lines before it; those without a place last.
    std::vector<int> visit(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        visit[size_t(i)] = i;
    std::stable_sort(visit.begin(), visit.end(), [&](int x, int y) {
        const double fx = size_t(x) < places.size() ? places[size_t(x)].fromRim : 1e18;
        const double fy = size_t(y) < places.size() ? places[size_t(y)].fromRim : 1e18;
        return fx < fy;
    });
    const platform::InkBoard::Mark before = b.Marked();
    const size_t keptColumns = Written(t).size();
    const auto placedAs = [&](int i) {
        PlacedColumn p;
        p.at = ks[size_t(order[size_t(i)])].c0;
        p.at.tight = tight;
        p.at.across = true;
        p.size = size;
        p.fits = false;
        return p;
    };
    // The lines that stand clear at their places first, their texts only;
    // then the others at the places left over, then each at a place of its
    // own with those standing; then every leader, broken round all the
    // house's texts.
    std::vector<std::optional<PlacedColumn>> standing(static_cast<size_t>(n));
    // Entry i's line at a place, where it stands clear there.
    const auto lineAt = [&](int i, const Place& place) -> std::optional<PlacedColumn> {
        const ColumnBounds& k = ks[size_t(order[size_t(i)])];
        PlacedColumn p = placedAs(i);
        const QPointF o = FromDevice(s, place.origin);
        DialColumnInput c = p.at;
        c.GlyphAngle = core::NormalizeDegrees(std::atan2(o.y(), o.x()) * 180 / M_PI);
        c.GlyphRadius = std::hypot(o.x(), o.y()) / (t.printer ? 0.97625 : 1.0);
        p.plan = PlanColumn(s, WorkOf(t).ink, c, t.printer, &b, 0, 0, size);
        if (!k.Allowed(p.plan) || !ColumnCost(t, p.plan).Clear())
            return std::nullopt;
        p.how = QStringLiteral("written across, in lines down its house");
        return p;
    };
    const auto stand = [&](int i, PlacedColumn p) {
        LayTexts(b, p);
        KeepColumn(t, p.plan);
        standing[size_t(i)] = std::move(p);
    };
    for (int i : visit) {
        if (size_t(i) >= places.size())
            continue;
        if (std::optional<PlacedColumn> p = lineAt(i, places[size_t(i)])) {
            stand(i, std::move(*p));
            ++out.clear;
        } else {
            spare.push_back(places[size_t(i)]);
        }
    }
    // The others at the spare places, the nearest their degrees first.
    for (int i : visit) {
        if (standing[size_t(i)] || spare.empty())
            continue;
        const ColumnBounds& k = ks[size_t(order[size_t(i)])];
        const double own = core::NormalizeDegrees(k.own - k0.sector.start);
        std::vector<size_t> nearest(spare.size());
        for (size_t j = 0; j < spare.size(); ++j)
            nearest[j] = j;
        std::stable_sort(nearest.begin(), nearest.end(), [&](size_t x, size_t y) {
            return std::fabs(spare[x].turn - own) < std::fabs(spare[y].turn - own);
        });
        for (size_t j : nearest)
            if (std::optional<PlacedColumn> p = lineAt(i, spare[j])) {
                stand(i, std::move(*p));
                ++out.clear;
                spare.erase(spare.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
    }
    out.clean = out.clear == n;
    // (Not settled: only how many lines stand clear at their places, the
    // arrangement itself where all do.)
    if (!out.clean && !settle) {
        Written(t).resize(keptColumns);
        b.Rollback(before);
        return out;
    }
    // An entry at a place of its own, written as `at` says: near its
    // degree, else in the whole of its reach; named so.
    const auto ownPlace = [&](const ColumnBounds& k, const DialColumnInput& at, const QString& named) {
        PlacedColumn p = SearchColumn(t, k, slotWidth, &at);
        p.at = at;
        if (!p.fits)
            UseTheWholeReach(t, k, slotWidth, p);
        QString how = p.how;
        how.remove(QStringLiteral("written tight, "));
        p.how = named + (how.isEmpty() ? QStringLiteral("alone, at a clear place near its degree") : how);
        p.findings = FindingsOf(t, p);
        return p;
    };
    for (int i : visit) {
        if (standing[size_t(i)])
            continue;
        const ColumnBounds& k = ks[size_t(order[size_t(i)])];
        const PlacedColumn as = placedAs(i);
        PlacedColumn p = ownPlace(k, as.at, QStringLiteral("written across, "));
        if (p.findings > 0) {
            // Where its line meets texts, the entry as a column along
            // the radius, in what room the lines leave, where that
            // meets fewer.
            DialColumnInput down = as.at;
            down.across = false;
            PlacedColumn q = ownPlace(k, down, QStringLiteral("as a column among lines written across, "));
            if (q.findings < p.findings)
                p = std::move(q);
        }
        out.findings += p.findings;
        if (out.findings >= limit) {
            // (It cannot be taken: the rest is not worth settling.)
            out.placed.clear();
            Written(t).resize(keptColumns);
            b.Rollback(before);
            return out;
        }
        p.size = size;
        p.fits = false;
        stand(i, std::move(p));
    }
    for (int i : visit) {
        PlacedColumn& p = *standing[size_t(i)];
        if (tight)
            p.how = QStringLiteral("written tight, ") + p.how;
        LayLeader(s, b, ks[size_t(order[size_t(i)])], p);
        out.placed.emplace_back(order[size_t(i)], std::move(p));
    }
    Written(t).resize(keptColumns);
    b.Rollback(before);
    return out;
}

// The columns of one pseudo-house: each at its slot where all stand clear
// there; else the house packed as a whole; where no packing lets every
// column stand clear, the packing that meets the fewest texts, each column
// that would leave its bounds in it searching a place of its own.
void PlaceHouse(DialPaintTarget& t, const std::vector<DialColumnInput>& columns, double slotWidth)
{
    if (columns.size() == 1) {
        PlaceColumn(t, columns.front(), slotWidth);
        return;
    }
    platform::Surface& s = t.surface;
    platform::InkBoard& b = *t.ink;
    std::vector<ColumnBounds> ks;
    ks.reserve(columns.size());
    for (const DialColumnInput& c : columns)
        ks.push_back(BoundsOf(t, c));
    std::vector<std::pair<int, PlacedColumn>> chosen;
    if (!ks.front().knowsInk) {
        // A surface that knows no ink: every place is clear, each column
        // stands at its slot.
        for (ColumnBounds& k : ks) {
            PlacedColumn p;
            p.plan = std::move(k.atSlot);
            LayOnBoard(s, b, k, p);
            DrawPlaced(t, k, p);
        }
        return;
    }
    {
        const platform::InkBoard::Mark before = b.Marked();
        const size_t keptColumns = Written(t).size();
        for (size_t i = 0; i < ks.size(); ++i) {
            PlacedColumn p;
            p.plan = ks[i].atSlot;
            if (!ks[i].Allowed(p.plan) || !ColumnCost(t, p.plan, InkCost::Worst(), 0).Clear())
                break;
            LayOnBoard(s, b, ks[i], p);
            KeepColumn(t, p.plan);
            p.laid = true;
            chosen.emplace_back(static_cast<int>(i), std::move(p));
        }
        Written(t).resize(keptColumns);
        if (chosen.size() != ks.size())
            b.Rollback(before);
    }
    const bool cheap = chosen.size() == ks.size();
    if (!cheap) {
        chosen.clear();
        if (auto packed = PackHouse(t, ks, slotWidth, true))
            chosen = std::move(*packed);
    }
    if (chosen.empty()) {
        for (const DialColumnInput& c : columns)
            PlaceColumn(t, c, slotWidth);
        return;
    }
    // A packing in which every column stood clear stands on the board as
    // it was measured there; any other as its columns took their last
    // places while it was scored.
    // A column that meets texts there searches the whole of its reach
    // for a clear place, with the columns still to come standing where
    // they will.
    std::vector<bool> meets(chosen.size(), false);
    if (!cheap) {
        const platform::InkBoard::Mark before = b.Marked();
        for (size_t j = 0; j < chosen.size(); ++j) {
            auto& [i, p] = chosen[j];
            if (p.laid)
                continue;
            meets[j] = p.plan.empty() || !ColumnCost(t, p.plan).Clear();
            PlacedColumn copy = p;
            LayOnBoard(s, b, ks[size_t(i)], copy);
        }
        b.Rollback(before);
    }
    // Each column's last place, and what the house's columns then meet.
    const platform::InkBoard::Mark settled = b.Marked();
    const size_t settledColumns = Written(t).size();
    int findings = 0, clearColumns = 0;
    for (size_t j = 0; j < chosen.size(); ++j) {
        auto& [i, p] = chosen[j];
        const ColumnBounds& k = ks[size_t(i)];
        if (meets[j]) {
            const platform::InkBoard::Mark before = b.Marked();
            const size_t keptColumns = Written(t).size();
            for (size_t l = j + 1; l < chosen.size(); ++l) {
                PlacedColumn later = chosen[l].second;
                LayOnBoard(s, b, ks[size_t(chosen[l].first)], later);
                KeepColumn(t, later.plan);
            }
            UseTheWholeReach(t, k, slotWidth, p);
            Written(t).resize(keptColumns);
            b.Rollback(before);
        }
        if (!p.laid) {
            const int met = FindingsOf(t, p);
            findings += met;
            clearColumns += met == 0 ? 1 : 0;
            PlacedColumn copy = p;
            LayOnBoard(s, b, k, copy);
            KeepColumn(t, copy.plan);
        }
    }
    Written(t).resize(settledColumns);
    b.Rollback(settled);
    // Where they still meet texts, the house written across where that
    // lets every line stand clear (in the largest text that does), else
    // where it meets fewer.
    if (findings > 0 && !ks.front().symbolOnly) {
        std::optional<HouseArrangement> across;
        // The sizes that write other texts, largest first; the last is the
        // floor.
        std::vector<double> factors;
        std::optional<std::array<double, 5>> lastSizes;
        for (double size : {1.0, 0.85, 0.7, 0.55, 0.0}) {
            const std::array<double, 5> sizes = ColumnTextSizes(t.printer, size);
            if (!lastSizes || *lastSizes != sizes)
                factors.push_back(size);
            lastSizes = sizes;
        }
        // At each size (and at the floor, tight or not) how many lines stand
        // clear at places for lines (cut for the longest line, and where
        // those are fewer than the lines, for the shortest too): the
        // largest text where all do; else the three sizes that clear the
        // most (the larger text among equals) settled, and the places cut
        // for short lines that clear more than any of those, the one whose
        // lines meet the fewest texts taken. (Where none lets as many lines
        // stand clear as columns stand clear now, the house stays as it is.)
        std::vector<std::tuple<int, double, bool, bool>> tries;   // clear, size, tight, short
        for (double size : factors) {
            const bool floor = size == factors.back();
            for (bool tight : {false, true}) {
                // (Tight only at the floor size.)
                if (tight && !floor)
                    continue;
                bool enoughPlaces = false;
                for (bool shortLines : {false, true}) {
                    // (Places cut for the shortest line too, where those
                    // for the longest are fewer than the lines.)
                    if (shortLines && enoughPlaces)
                        continue;
                    HouseArrangement a = AcrossLines(t, ks, slotWidth, size, tight, shortLines, false, 0);
                    enoughPlaces = a.places >= static_cast<int>(ks.size());
                    if (a.clean && a.placed.size() == chosen.size()) {
                        across = std::move(a);
                        break;
                    }
                    tries.emplace_back(a.clear, size, tight, shortLines);
                }
                if (across)
                    break;
            }
            if (across)
                break;
        }
        if (!across) {
            std::stable_sort(tries.begin(), tries.end(),
                             [](const auto& x, const auto& y) { return std::get<0>(x) > std::get<0>(y); });
            int settledLong = 0, mostLong = -1;
            bool settledShort = false;
            for (const auto& x : tries)
                if (!std::get<3>(x))
                    mostLong = std::max(mostLong, std::get<0>(x));
            for (size_t k = 0; k < tries.size() && std::get<0>(tries[k]) >= clearColumns; ++k) {
                if (std::get<3>(tries[k]) ? settledShort || std::get<0>(tries[k]) <= mostLong : settledLong >= 3)
                    continue;
                if (std::get<3>(tries[k]))
                    settledShort = true;
                else
                    ++settledLong;
                HouseArrangement a =
                    AcrossLines(t, ks, slotWidth, std::get<1>(tries[k]), std::get<2>(tries[k]), std::get<3>(tries[k]),
                                true, across ? std::min(findings, across->findings) : findings);
                if (a.placed.size() == chosen.size() && (!across || a.findings < across->findings))
                    across = std::move(a);
                if (across && across->findings == 0)
                    break;
            }
        }
        if (across && (across->clean || across->findings < findings)) {
            // Its texts first, then its leaders, as it was measured.
            for (auto& [i, p] : across->placed)
                LayTexts(b, p);
            for (auto& [i, p] : across->placed) {
                LayLeader(s, b, ks[size_t(i)], p);
                p.laid = true;
            }
            chosen = std::move(across->placed);
        }
    }
    for (auto& [i, p] : chosen) {
        const ColumnBounds& k = ks[size_t(i)];
        if (!p.laid)
            LayOnBoard(s, b, k, p);
        DrawPlaced(t, k, p);
    }
}
} // namespace

double DialHouseStartAngle(int house)
{
    const DialState& d = Dial();
    if (house < 1 || house > 12)
        return 0;
    return core::NormalizeDegrees(90 + 4 * d.DrawCusps[static_cast<size_t>(DialCuspElementOfHouse(house))]);
}

double DialHouseSpanAngle(int house)
{
    if (house < 1 || house > 12)
        return 360;
    const double size = Dial().DrawHouseSize[static_cast<size_t>(DialCuspElementOfHouse(house))];
    return size > 0 && size <= 90 ? 4 * size : 30;
}

double DialOwnAngle(int house, double position)
{
    if (house < 1 || house > 12)
        return core::NormalizeDegrees(90 + 4 * position);
    const DialState& d = Dial();
    const int e = DialCuspElementOfHouse(house);
    const double size = d.DrawHouseSize[static_cast<size_t>(e)];
    double off = core::NormalizeDegrees(position - d.DrawCusps[static_cast<size_t>(e)]);
    if (off >= 360.0 - 1.0 / 36000.0)
        off = 0;
    const double part = size > 0 ? std::clamp(off / size, 0.0, 1.0) : 0.5;
    return core::NormalizeDegrees(DialHouseStartAngle(house) + DialHouseSpanAngle(house) * part);
}

void DialDrawPlanetColumn(platform::Surface& s, const DialColumnInput& in)
{
    InkMemo memo;
    const ColumnInkScope layout(memo, s);
    platform::InkBoard own(s, 1.0);
    DrawPlan(s, PlanColumn(s, memo, in, false, &own), false);
}

void DialPrintPlanetColumn(platform::Surface& s, const DialColumnInput& in)
{
    InkMemo memo;
    const ColumnInkScope layout(memo, s);
    platform::InkBoard own(s, 1.0);
    DrawPlan(s, PlanColumn(s, memo, in, true, &own), true);
}

void DialDrawScaleLabels(platform::Surface& s)
{
    core::Option(50) >= 1 ? ScaleNumerals(s, false) : PseudoCuspLabels(s, false);
}

void DialPrintScaleLabels(platform::Surface& s)
{
    core::Option(50) >= 1 ? ScaleNumerals(s, true) : PseudoCuspLabels(s, true);
}

void DialScaleLabelsStep(DialPaintTarget& t)
{
    const platform::InkBoard::Mark before = t.ink ? t.ink->Marked() : platform::InkBoard::Mark{};
    core::Option(50) >= 1 ? ScaleNumerals(t.surface, t.printer) : PseudoCuspLabels(t.surface, t.printer);
    if (!t.ink)
        return;
    // Every other text keeps a digit's width from the labels, so that no
    // entry reads as one with them.
    DialDrawnRecord& r = t.drawn;
    double keep = 0;
    for (int i = before.texts; i < t.ink->Texts().size(); ++i) {
        r.labels.append(t.ink->Texts()[i]);
        keep = std::max(keep, t.ink->Texts()[i].width());
    }
    r.labelKeep = keep;
    for (int i = before.texts; i < t.ink->Texts().size(); ++i)
        t.ink->SetKeep(i, keep);
}

void DialGlyphFontStep(DialPaintTarget& t)
{
    if (t.printer)
        t.surface.SetFont(kDialFont, DialTextSize(core::Option(82)), false);
    else
        t.surface.SetFont(kDialFont, DialTextSize(core::Option(72)));
}

void DialGlyphMetricsStep(DialPaintTarget& t)
{
    platform::Surface& s = t.surface;
    DialState& d = Dial();
    const int gx = t.printer ? 64 : 60, gy = t.printer ? 66 : 62, dx = t.printer ? 65 : 61, dy = t.printer ? 67 : 63;
    d.GlyphStepX = RoundEven(s.TextWidth(Chr(236)) + core::Option(gx));
    d.GlyphStepY = RoundEven(std::fabs(s.TextHeight(Chr(236))) + core::Option(gy));
    d.DigitStepX = RoundEven(s.TextWidth(Chr(48)) + core::Option(dx));
    d.DigitStepY = RoundEven(std::fabs(s.TextHeight(Chr(48))) + core::Option(dy));
}

namespace {

// The header blocks are written after the rings, at the drawing's left
// edge: their lines go on the board first, so that no entry stands under
// them.
void ReserveHeaderBlocks(DialPaintTarget& t)
{
    platform::Surface& s = t.surface;
    if (!t.ink)
        return;
    const DialState& d = Dial();
    const QString font = s.FontName();
    const double size = s.FontSize();
    const bool bold = s.FontBold();
    s.SetFont(kDialFont, DialTextSize(core::Option(t.printer ? 78 : 68)), false);
    const double margin = t.printer ? 30 : 10;
    const double top = t.printer ? t.frame.Top - core::Option(243) : t.frame.Top;
    const double lines2 = t.printer ? core::Option(191) : 8;
    // Each line as it will be written, cut to its room among what stands
    // on the board now.
    t.headerBoardTexts = static_cast<int>(t.ink->Texts().size());
    const wheels::TextRoom room = DialHeaderRoom(s, t.frame, t.printer, t.ink.get(), t.headerBoardTexts);
    const auto block = [&](const QStringList& lines, double y) {
        for (int i = 1; i <= 7; ++i) {
            const QString line =
                wheels::FitLineAt(s, room, t.frame.Left + margin, y, i < lines.size() ? lines[i] : QString());
            t.ink->Reserve(t.ink->InkAt(t.frame.Left + margin, y, line));
            const double h = s.TextHeight(line);
            y += s.YUp() ? -h : h;
        }
    };
    block(d.DialHeader1, top);
    const double th = std::abs(s.TextHeight(d.DialHeader2.size() > 1 ? d.DialHeader2[1] : QString()));
    block(d.DialHeader2, lines2 * th + t.frame.Height / 2);
    s.SetFont(font, size, bold);
}

} // namespace

void DialRing1Step(DialPaintTarget& t)
{
    ReserveHeaderBlocks(t);
    RingStep(t, true);
}

void DialRing2Step(DialPaintTarget& t)
{
    RingStep(t, false);
}

} // namespace dial
