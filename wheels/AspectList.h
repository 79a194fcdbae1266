#pragma once
// The text of the aspect glyph list beside a chart wheel: one row of symbol
// codes (point, aspect, point) per aspect between the wheel's points, then
// the parallels. Rows end in CR LF; the codes are those of the Kestro123
// symbol font (point p is p + 223, aspect code c is c + 159, the
// contra-parallel 178).
#include "pages/OrbFiles.h"
#include "wheels/AspectLines.h"

#include <QString>

namespace wheels {

struct WheelAspectListInputs {
    bool dual = false;
    PointValues outerLongitude{};      // chart 1, the only ring of a single wheel
    PointValues innerLongitude{};      // chart 2 on a dual wheel
    // Declinations of the chart on each ring, chosen by
    // WheelListDeclinations below.
    PointValues outerDeclination{};
    PointValues innerDeclination{};
    pages::OrbTable orbs{};
    float option15 = 0;               // 1 (or any value but 0) shows point 13 as "B"
};

struct WheelDeclinationSources {
    const PointValues* natal = nullptr;
    const PointValues* transit = nullptr;
    const PointValues* progressed = nullptr;
};

// Fills the rings' declinations from the wheel's headers. A single wheel
// titled "... natal" uses the natal chart, any other the transit chart. A
// dual wheel has the natal chart outside and the transits, progressions
// ("Inner = progressions") or the second person inside; when the dual wheel
// is switched (the second person outside), each ring keeps its own chart's
// declinations, so the parallels name the same pairs as the aspects.
void WheelListDeclinations(WheelAspectListInputs& in, const WheelDeclinationSources& src, const QString& header1Line1,
                           const QString& header2Line6, bool switched);

QString BuildWheelAspectList(const WheelAspectListInputs& in);

} // namespace wheels
