#pragma once
// What one paint of the dial drew: each entry's column and leader, and the
// rim's labels. The paint keeps it in its DialPaintTarget.
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace dial {

// An entry as a paint drew it (device pixels).
struct DialDrawnEntry {
    bool innerRing = false;
    int entry = 0;
    int house = 0;              // its pseudo-house
    double position = 0;        // dial degrees
    double ownAngle = 0;        // screen degrees: its own degree on the ring
    double startRadius = 0;     // units: the circle its ring's columns begin on
    double houseStart = 0;      // the pseudo-house's sector as drawn, device degrees
    double houseSpan = 30;
    bool numbered = false;      // a numbered entry's symbol alone
    bool test = false;          // a column of the test layout
    QList<QRectF> ink;          // each text, the symbol first
    QList<QPointF> leader;      // from its degree to its symbol; empty where there is none
    // The parts of the leader drawn: it breaks where it would run through
    // a text.
    QList<QPair<QPointF, QPointF>> leaderPieces;
    // False where no place in its house within reach was clear: it stands
    // in its house all the same, at the place that meets the fewest texts.
    bool fits = true;
    // Where it does not: how it gives way (packed with its house at the
    // floor size, or alone at its least crowded place).
    QString gaveWay;
};

struct DialDrawnRecord {
    // The entries in drawing order.
    std::vector<DialDrawnEntry> entries;
    // The ink of the rim's numerals (or the pseudo-cusp labels), and the
    // air every other text keeps from them.
    QList<QRectF> labels;
    double labelKeep = 0;
};

} // namespace dial
