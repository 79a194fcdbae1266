/*
 * Owns the one program-wide state object and ties the chart arrays to the known flags of their
 * set. PointKnown and CopyKnownFlags both go through KnownFlagsOf, which recognises an array by
 * its address, so a copy of an array belongs to no set.
 */
#include "core/CoreState.h"

namespace core {

QString HouseTextPlaceholder()
{
    return QString(130, QLatin1Char(' ')) + QStringLiteral("---- --------- -----") + QString(10, QLatin1Char(' '));
}

CoreState& State()
{
    static CoreState s;
    return s;
}

void ResetState()
{
    State() = CoreState{};
}

PointKnownFlags* KnownFlagsOf(const PointArray& set)
{
    CoreState& s = State();
    const PointArray* a = &set;
    if (a == &s.NatalLongitude || a == &s.NatalDeclination || a == &s.NatalSpeed)
        return &s.NatalKnown;
    if (a == &s.TransitLongitude || a == &s.TransitDeclination)
        return &s.TransitKnown;
    if (a == &s.ProgLongitude || a == &s.ProgDeclination)
        return &s.ProgKnown;
    if (a == &s.WorkLongitude || a == &s.WorkDeclination || a == &s.WorkSpeed)
        return &s.WorkKnown;
    if (a == &s.InnerLongitude)
        return &s.InnerKnown;
    return nullptr;
}

bool PointKnown(const PointArray& set, int p)
{
    const PointKnownFlags* f = KnownFlagsOf(set);
    return !f || p < 1 || p >= kPointArraySize || (*f)[static_cast<size_t>(p)];
}

void CopyKnownFlags(const PointArray& from, const PointArray& to)
{
    PointKnownFlags* target = KnownFlagsOf(to);
    if (!target)
        return;
    // A source of no chart set counts as wholly known, which clears false flags left in the target
    // by an earlier chart.
    const PointKnownFlags* source = KnownFlagsOf(from);
    *target = source ? *source : AllPointsKnown();
}

QString TableField(const QString& table, int k, int width)
{
    if (k < 1 || width <= 0)
        return QString();
    // With width 3, field 2 starts at 3; a table that ends inside a field gives a shorter text.
    const qsizetype start = static_cast<qsizetype>(width) * (k - 1);
    if (start >= table.size())
        return QString();
    return table.mid(start, width);
}

} // namespace core
