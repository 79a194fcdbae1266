/*
 * Holds the one settings object, built on first use and reset by assigning a fresh one.
 */
#include "core/Config.h"

#include "core/CoreState.h"

namespace core {

ConfigState& Config()
{
    static ConfigState c;
    return c;
}

void ResetConfig()
{
    Config() = ConfigState{};
}

void SetCaptionPrefix()
{
    State().CaptionPrefix = QStringLiteral("Kestrune ") + QStringLiteral("(Tropical zodiac) - ");
}

} // namespace core
