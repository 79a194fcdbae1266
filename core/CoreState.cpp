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

QString TableField(const QString& table, int k, int width)
{
    if (k < 1 || width <= 0)
        return QString();
    const qsizetype start = static_cast<qsizetype>(width) * (k - 1);
    if (start >= table.size())
        return QString();
    return table.mid(start, width);
}

} // namespace core
