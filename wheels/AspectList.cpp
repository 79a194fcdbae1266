/*
 * Builds a wheel's aspect list as text, one row per ordered pair of points: a block matched by
 * longitude, then a block matched by declination. WheelListDeclinations fills the declination
 * arrays that the second block of BuildWheelAspectList reads, so it belongs before that call, with
 * the dual flag already set.
 */
#include "wheels/AspectList.h"

#include <cmath>

namespace wheels {
namespace {

// Used for a null source, so its declinations all read as 0.
const PointValues kNoDeclinations{};

constexpr int kDisplayOrder[16] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};

QString PointGlyph(int p, float option15)
{
    if (p == 13 && option15 != 0)
        return QStringLiteral("B");
    return QString(QChar(p + 223));
}

QString Row(const QString& a, int middleCode, const QString& b)
{
    return QStringLiteral("  ") + a + QLatin1Char(' ') + QChar(middleCode) + QLatin1Char(' ') + b
        + QStringLiteral("\r\n");
}

} // namespace

// The header endings choose the source, and the match is case-sensitive; any other ending falls
// back to transit. Switched swaps which ring gets natal.
void WheelListDeclinations(WheelAspectListInputs& in, const WheelDeclinationSources& src, const QString& header1Line1,
                           const QString& header2Line6, bool switched)
{
    auto pick = [](const PointValues* v) -> const PointValues& { return v ? *v : kNoDeclinations; };
    if (!in.dual) {
        const PointValues& d = header1Line1.endsWith(QStringLiteral("natal")) ? pick(src.natal) : pick(src.transit);
        in.outerDeclination = d;
        in.innerDeclination = d;
        return;
    }
    const PointValues& second =
        header2Line6.endsWith(QStringLiteral("progressions")) ? pick(src.progressed) : pick(src.transit);
    if (switched) {
        in.outerDeclination = second;
        in.innerDeclination = pick(src.natal);
    } else {
        in.outerDeclination = pick(src.natal);
        in.innerDeclination = second;
    }
}

QString BuildWheelAspectList(const WheelAspectListInputs& in)
{
    QString text = QStringLiteral("\r\n");
    for (int p : kDisplayOrder) {
        for (int q : kDisplayOrder) {
            // Only a point with itself is skipped, so a single wheel lists each pair both ways
            // round.
            if (!in.dual && p == q)
                continue;
            const double lp = in.dual ? in.innerLongitude[static_cast<size_t>(p)]
                                      : in.outerLongitude[static_cast<size_t>(p)];
            const double lq = in.outerLongitude[static_cast<size_t>(q)];
            const int code = ClassifyWheelGridPair(lp, lq, in.orbs);
            // Code 1 means no aspect; code 4 at 90 degrees prints character 163.
            if (code >= 2 && code <= 17)
                text += Row(PointGlyph(p, in.option15), code + 159, PointGlyph(q, in.option15));
        }
    }
    text += QStringLiteral("\r\n");
    for (int p : kDisplayOrder) {
        if (p == 11 || p == 12 || p == 13)
            continue;
        for (int q : kDisplayOrder) {
            if (q == 11 || q == 12 || q == 13)
                continue;
            if (!in.dual && p == q)
                continue;
            const double dp = in.dual ? in.innerDeclination[static_cast<size_t>(p)]
                                      : in.outerDeclination[static_cast<size_t>(p)];
            const double dq = in.outerDeclination[static_cast<size_t>(q)];
            // Comparing magnitudes lets opposite sides match: 10.5 and -10.25 differ by 0.25. An
            // orb equal to the limit still counts.
            const float d = static_cast<float>(std::fabs(std::fabs(dp) - std::fabs(dq)));
            if (d > in.orbs[6])
                continue;
            // Zero declination counts as the positive side.
            const bool sameSide = (dp < 0) == (dq < 0);
            text += Row(PointGlyph(p, in.option15), sameSide ? 166 : 178, PointGlyph(q, in.option15));
        }
    }
    return text;
}

} // namespace wheels
