/*
 * Turns what the wheel and dial painters recorded of a paint into rules for Check and into column
 * records for the column measures. The wheel half reads the global wheel state, while the dial
 * half works from a DialDrawnRecord passed in. Both tie recorded boxes to texts by comparing ink
 * rectangles, so the surface must be the one that paint drew on, with its texts still in place.
 * Wheel houses and directions are worked out again from the cusps; the dial's houses come from its
 * record.
 */
#include "legibility/DrawingRecords.h"

#include "core/Config.h"
#include "dial/DialPaint.h"
#include "dial/DialRings.h"
#include "wheels/WheelState.h"

#include <algorithm>
#include <cmath>

namespace legibility {

namespace {

// std::fmod keeps the sign of its argument, so -30 stays -30 and needs the added turn to become
// 330.
double Norm(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// The wheel's cusp of house h (its cusp arrays start at the Midheaven).
double Cusp(int h)
{
    // Houses 1 to 9 sit at indices 4 to 12 and houses 10 to 12 at 1 to 3. Callers step to the next
    // house with h % 12 + 1, so 12 is followed by 1.
    const wheels::WheelState& w = wheels::Wheel();
    return h <= 9 ? w.WheelCusps[size_t(h + 3)] : w.WheelCusps[size_t(h - 9)];
}

bool EuropeanSingle()
{
    return wheels::Wheel().WheelDual == 0 && core::Config().ChartStyle == 1;
}

// True when the point lies on the segment (within a twentieth of a pixel).
bool OnSegment(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y(), len2 = dx * dx + dy * dy;
    // Clamping measures a point beyond an end to that end. A segment of zero length gives t = 0,
    // which avoids dividing by zero and measures to a.
    const double t = len2 > 0 ? std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(a.x() + t * dx - p.x(), a.y() + t * dy - p.y()) < 0.05;
}

bool IsScaleLabel(const dial::DialDrawnRecord& drawn, const TextMark& t)
{
    for (const QRectF& box : drawn.labels)
        if (SameBox(box, t.ink))
            return true;
    return false;
}

constexpr const char* kNames[] = {"",       "Sun",    "Mercury", "Venus",   "Mars", "Jupiter",
                                  "Saturn", "Uranus", "Neptune", "Pluto",   "Moon", "N.Node",
                                  "S.Node", "Fortune", "Asc",    "MC",      "Chiron"};

constexpr const char* kSigns[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

// A longitude as its sign's degree and minute, as the wheel writes it: "20 Cap 53".
QString ZodiacPlace(double longitude)
{
    // Rounding to whole minutes comes first so that it carries into degree and sign, and the
    // modulo brings a full turn back to 00 Ari 00. For 290.8833 this gives 17453 minutes: degree
    // 290 % 30 = 20, sign 290 / 30 = 9 (Cap), minute 53.
    const int minutes = int(std::lround(Norm(longitude) * 60)) % (360 * 60);
    return QStringLiteral("%1 %2 %3")
        .arg(minutes / 60 % 30, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kSigns[minutes / 60 / 30]))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

Rules WheelRules(const MeasuringSurface& s)
{
    Rules r = RulesFor(s);
    const double outer = 217 * s.PixelsPerUnitX();
    // Arcs and the outer circle are no barriers; the pixel of slack keeps a rounded outer radius
    // from counting as an inner one.
    r.barrierCircle = [outer](const CircleMark& c) { return !c.arc && c.radius < outer - 1; };
    r.barrierLine = [](const LineMark&) { return true; };
    // A cusp label stands on its cusp's spoke where the spoke meets the
    // outer circle; where cusps lie closer together than a label is long
    // (the polar chart's narrow houses), labels moved off one another may
    // stand on a neighbouring cusp's spoke near its end. A point's column
    // never stands on a spoke.
    const QPointF centre = s.ToDevice(0, 0);
    // One flat list of the boxes of all columns. The lambda below copies it, because the rules are
    // used after this function has returned.
    QList<QRectF> columns;
    for (const wheels::DrawnColumn& d : wheels::Wheel().DrawnColumns)
        columns.append(d.ink);
    r.ownLine = [outer, centre, columns](const TextMark& t, const LineMark& l) {
        for (const QRectF& b : columns)
            if (std::abs(b.left() - t.ink.left()) < 0.01 && std::abs(b.top() - t.ink.top()) < 0.01)
                return false;
        auto radius = [&](QPointF p) { return std::hypot(p.x() - centre.x(), p.y() - centre.y()); };
        // The end farther from the centre is tested, whichever way round the line was drawn.
        const QPointF end = radius(l.a) > radius(l.b) ? l.a : l.b;
        const double h = t.ink.height();
        // With an outer radius of 400 px and a text 10 px high, the line must end within 16 px of
        // the circle, and the text's centre must lie beyond radius 300 and within 100 px of that
        // end.
        return std::abs(radius(end) - outer) < 0.04 * outer && radius(t.ink.center()) > outer - 10 * h &&
               std::hypot(t.ink.center().x() - end.x(), t.ink.center().y() - end.y()) < 10 * h;
    };
    return r;
}

double WidestPlainDigit(MeasuringSurface& s, const TextMark& t)
{
    if (t.bold || t.text.isEmpty() || t.text.size() > 2 ||
        !std::all_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isDigit(); }))
        return 0;
    if (t.text.size() == 1)
        return t.text[0] != QLatin1Char('1') ? t.ink.width() : 0;
    // Measuring a pair sets the text's font on the surface and leaves it set. A 1 is passed over,
    // so "17" gives the width of its 7 and "11" gives 0.
    s.SetFontName(t.fontName);
    s.SetFontSize(t.pointSize);
    s.SetFontBold(false);
    double widest = 0;
    for (QChar c : t.text)
        if (c != QLatin1Char('1'))
            widest = std::max(widest, s.TextInkBox(QString(c)).width());
    return widest;
}

// Gives the first match as a pointer into s.texts, good while that list is unchanged, or null when
// no text has these edges.
const TextMark* TextWithInk(const MeasuringSurface& s, const QRectF& ink)
{
    for (const TextMark& t : s.texts) {
        if (std::abs(t.ink.left() - ink.left()) < 0.01 && std::abs(t.ink.top() - ink.top()) < 0.01 &&
            std::abs(t.ink.right() - ink.right()) < 0.01 && std::abs(t.ink.bottom() - ink.bottom()) < 0.01)
            return &t;
    }
    return nullptr;
}

QString WheelPointName(int point)
{
    return point >= 0 && point < int(std::size(kNames)) ? QString::fromLatin1(kNames[point]) : QString();
}

int WheelHouseOf(double longitude)
{
    for (int h = 1; h <= 12; ++h) {
        // Differences are taken modulo a turn, so a house from 350 to 20 has size 30 and holds
        // longitude 5, which is 15 into it. A cusp belongs to the house it opens, and a house of
        // size 0 holds nothing.
        const double size = Norm(Cusp(h % 12 + 1) - Cusp(h));
        if (Norm(longitude - Cusp(h)) < size)
            return h;
    }
    return 0;
}

double WheelSpokeAngle(const MeasuringSurface& s, int h)
{
    // The frame's houses are 30-degree sectors from the Ascendant on the
    // left, or on a European single wheel the real cusps; the frame is a
    // little flatter than round (the more so on paper).
    const double factor = s.OnPaper() ? 0.9625 : wheels::Wheel().WheelDual != 0 ? 1.0 : 0.9825;
    const double a = EuropeanSingle() ? Norm(180 + Cusp(h) - Cusp(1)) : Norm(180 + 30.0 * (h - 1));
    // Scaling the sine alone flattens the frame vertically: the directions 0, 90, 180 and 270 stay
    // put and the others lean towards the horizontal. On paper house 2 moves from 210 to about
    // 209.06 degrees.
    return Norm(std::atan2(factor * std::sin(a * M_PI / 180), std::cos(a * M_PI / 180)) * 180 / M_PI);
}

// Expects a house from 1 to 12. A longitude 10 degrees into a 40-degree house lands a quarter of
// the way through the drawn sector, whatever that sector's width; a house of size 0 gives the
// sector's middle.
double WheelOwnAngle(const MeasuringSurface& s, int house, double longitude)
{
    const double start = WheelSpokeAngle(s, house), span = Norm(WheelSpokeAngle(s, house % 12 + 1) - start);
    const double size = Norm(Cusp(house % 12 + 1) - Cusp(house));
    return Norm(start + span * (size > 0 ? Norm(longitude - Cusp(house)) / size : 0.5));
}

ColumnRecord WheelColumns(MeasuringSurface& s)
{
    const wheels::WheelState& w = wheels::Wheel();
    ColumnRecord out;
    out.centre = s.ToDevice(0, 0);
    for (const wheels::DrawnColumn& d : w.DrawnColumns) {
        const std::vector<double>& chart = d.innerRing ? w.WheelInnerLongitude : w.OuterLongitude;
        // The chart's longitude is preferred; the column's recorded one serves when the point
        // number falls outside the array.
        const double lon = d.point >= 1 && d.point < int(chart.size()) ? chart[size_t(d.point)] : d.longitude;
        ColumnMark c;
        c.name = QStringLiteral("%1 %2 %3").arg(d.innerRing ? QStringLiteral("inner") : QStringLiteral("outer"),
                                                WheelPointName(d.point), ZodiacPlace(lon));
        c.ring = d.innerRing ? 1 : 0;
        c.house = WheelHouseOf(lon);
        // Without a house there is no sector to measure against, so the column is dropped and the
        // record may be shorter than DrawnColumns.
        if (c.house == 0)
            continue;
        c.houseStart = WheelSpokeAngle(s, c.house);
        c.houseSpan = Norm(WheelSpokeAngle(s, c.house % 12 + 1) - c.houseStart);
        c.own = WheelOwnAngle(s, c.house, lon);
        c.rim = (d.innerRing ? 138 : 217) * s.PixelsPerUnitX();
        c.ink = d.ink;
        for (const QRectF& box : d.ink)
            if (const TextMark* t = box.isEmpty() ? nullptr : TextWithInk(s, box))
                c.digit = std::max(c.digit, WidestPlainDigit(s, *t));
        if (d.leader)
            c.leader = d.leaderLine;
        out.columns.append(c);
    }
    return out;
}

bool SameBox(const QRectF& a, const QRectF& b)
{
    return std::fabs(a.left() - b.left()) < 0.05 && std::fabs(a.top() - b.top()) < 0.05 &&
           std::fabs(a.right() - b.right()) < 0.05 && std::fabs(a.bottom() - b.bottom()) < 0.05;
}

const dial::DialDrawnEntry* EntryOf(const dial::DialDrawnRecord& drawn, const TextMark& t)
{
    for (const dial::DialDrawnEntry& e : drawn.entries)
        for (const QRectF& box : e.ink)
            if (!box.isEmpty() && SameBox(box, t.ink))
                return &e;
    return nullptr;
}

// Both ends must lie on the same stretch of the leader, so a line cutting across a bend does not
// count. A leader of fewer than two points matches nothing.
bool OnLeader(const dial::DialDrawnEntry& e, const LineMark& l)
{
    for (int i = 1; i < e.leader.size(); ++i)
        if (OnSegment(l.a, e.leader[i - 1], e.leader[i]) && OnSegment(l.b, e.leader[i - 1], e.leader[i]))
            return true;
    return false;
}

// The returned rules refer to the drawn record without copying it, so it must outlive them.
Rules DialRules(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn)
{
    Rules r = RulesFor(s);
    r.barrierCircle = [](const CircleMark& c) { return !c.arc; };
    r.barrierLine = [](const LineMark&) { return true; };
    r.ownLine = [&drawn](const TextMark& t, const LineMark& l) {
        if (const dial::DialDrawnEntry* e = EntryOf(drawn, t))
            return OnLeader(*e, l);
        // The rim's labels stand on the spokes and ticks of the scale they
        // label, never on a leader.
        if (IsScaleLabel(drawn, t)) {
            for (const dial::DialDrawnEntry& e : drawn.entries)
                if (OnLeader(e, l))
                    return false;
            return true;
        }
        return false;
    };
    return r;
}

Report CheckDial(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn)
{
    Report r = Check(s, DialRules(s, drawn));
    if (core::Option(50) >= 1)
        return r;
    const double rim = dial::kDialRadius * s.PixelsPerUnitX();
    // The kind is tested first because the meaning of other depends on it: an index into circles
    // here, into texts for an overlap, and -1 where there is no second party.
    r.findings.removeIf([&](const Finding& f) {
        return f.kind == Finding::CrossesCircle && std::fabs(s.circles[f.other].radius - rim) < 1 &&
               IsScaleLabel(drawn, s.texts[f.text]);
    });
    return r;
}

double DigitWidthOf(const MeasuringSurface& s, const dial::DialDrawnEntry& e)
{
    double widest = 0;
    for (size_t k = 0; k < size_t(e.ink.size()); ++k) {
        const QRectF& box = e.ink[qsizetype(k)];
        for (const TextMark& t : s.texts) {
            if (box.isEmpty() || !SameBox(box, t.ink))
                continue;
            if (t.text.size() == 1 && t.text[0].isDigit() && t.text[0] != QLatin1Char('1'))
                widest = std::max(widest, box.width());
            else if (k > 0 && t.text.size() == 2 && t.text[0].isDigit() && t.text[1].isDigit())
                widest = std::max(widest, box.width() / 2);
        }
    }
    return widest;
}

ColumnRecord DialColumns(const MeasuringSurface& s, const dial::DialDrawnRecord& drawn)
{
    ColumnRecord out;
    out.centre = s.ToDevice(0, 0);
    for (const dial::DialDrawnEntry& e : drawn.entries) {
        // An entry whose first box is missing or empty yields no column, so positions here need
        // not match those in drawn.entries.
        if (e.ink.isEmpty() || e.ink.front().isEmpty())
            continue;
        ColumnMark c;
        c.name = QStringLiteral("%1 entry %2 (%3)")
                     .arg(e.innerRing ? QStringLiteral("inner") : QStringLiteral("outer"))
                     .arg(e.entry)
                     .arg(e.position, 0, 'f', 2);
        c.ring = e.innerRing ? 1 : 0;
        c.house = e.house;
        c.houseStart = e.houseStart;
        c.houseSpan = e.houseSpan;
        c.own = e.test ? e.ownAngle : dial::DialOwnAngle(e.house, e.position);
        c.rim = (e.innerRing ? dial::kDialInnerRingRadius : dial::kDialRadius) * s.PixelsPerUnitX();
        c.ink = e.ink;
        c.digit = DigitWidthOf(s, e);
        c.leader = e.leader;
        out.columns.append(c);
    }
    return out;
}

} // namespace legibility
