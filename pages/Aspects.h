#pragma once
// Aspect classification under an orb table, the aspect line and the four
// aspect lists of the Data window (progressed to progressed, progressed to
// natal, transits to natal, transits to transits).
#include "pages/OrbFiles.h"

#include <QString>
#include <array>
#include <span>

namespace pages {

// Constant angle of the septile, compared in double precision.
constexpr double kSeptileAngle = 51.42857143;

// One aspect window: the aspect of `code` holds for a separation s when
// angle - orb <= s <= angle + orb, orb being element `orbElement` of the
// table. The opposition has no upper bound, the conjunction no lower one.
struct AspectWindow {
    enum Bounds { Both, LowerOnly, UpperOnly };
    int code;
    double angle;
    int orbElement;
    Bounds bounds;
    bool doublePrecision;   // else s and the bounds are compared as singles
};

// The windows in the order they are tested; the last one that holds wins.
std::span<const AspectWindow> ListAspectWindows();      // the aspect lists (conjunction ninth)
std::span<const AspectWindow> ClassifyAspectWindows();  // ClassifyAspect (no minor aspects)
std::span<const AspectWindow> GridAspectWindows();      // the natal grid (conjunction last)

// The classifiers' registers on return.
struct AspectResult {
    int SignOrAspect = 1;      // the aspect code found, 1 when none
    double Separation = 0;     // the folded separation minus the exact angle of that code
};

// Folds separation (the absolute longitude difference) into 0..180 and
// tests the windows against it.
AspectResult ClassifyWithWindows(double separation, const OrbTable& orbs, std::span<const AspectWindow> windows);

// The windows' bounds under one orb table, worked out once, for a caller
// that classifies many separations on the same orbs (a day's transits):
// Classify answers as ClassifyWithWindows does on those orbs and windows.
class AspectWindowBounds {
public:
    AspectWindowBounds(const OrbTable& orbs, std::span<const AspectWindow> windows);
    AspectResult Classify(double separation) const;

private:
    struct Bound {
        int code;
        double angle;
        bool doublePrecision;
        // As doubles for a double-precision window, else the singles'
        // values; an infinity for the side a window does not bound.
        double lower;
        double upper;
    };
    // One window a code at most: codes 2 to 17.
    std::array<Bound, 16> bounds_{};
    size_t count_ = 0;
};

// The aspect test of the transit interpretations: codes 2 to 6 and 8 to 11
// under the orbs given (TransitOrb as LoadTransitOrbs leaves it).
AspectResult ClassifyAspect(double separation, const OrbTable& orbs);
// The same on TransitOrb.
AspectResult ClassifyAspect(double separation);

// The sign rule of the aspect line: the deviation is negated when the first
// point lies less than 180 degrees ahead of the second.
double SignedAspectValue(double deviation, double longitudeDifference);

// The aspect line of points i and j ("  SUN         sextile       MOON
// -2.00 degrees"), or an empty text when `result` holds no aspect.
QString AspectLineText(int pointI, int pointJ, const AspectResult& result, double longitudeDifference);

// Classifies the pair with the list windows under orbs and appends the
// line when an aspect is found; returns the registers (Separation signed).
AspectResult AppendAspectLine(int pointI, int pointJ, double longitudeDifference, const OrbTable& orbs);
AspectResult AppendProgressedAspectLine(int pointI, int pointJ, double longitudeDifference);   // ProgOrb
AspectResult AppendTransitAspectLine(int pointI, int pointJ, double longitudeDifference);      // TransitOrb

void ListProgressedToProgressedAspects();
void ListProgressedToNatalAspects();
void ListTransitToNatalAspects();
void ListTransitToTransitAspects();

} // namespace pages
