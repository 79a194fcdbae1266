// Placeholder implementations until the options and settings files land.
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

void LoadOptions() {}
void LoadDialPlanetList() {}

void SetCaptionPrefix()
{
    State().CaptionPrefix = QStringLiteral("Kestrune (Tropical zodiac) - ");
}

MainWindowPlacement LoadSettings()
{
    return MainWindowPlacement{};
}

bool SaveSettings(const MainWindowPlacement&)
{
    return true;
}

void LoadRegionalSettings() {}

} // namespace core
