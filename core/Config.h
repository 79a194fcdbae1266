#pragma once
// Options (OPTIONS.OPT), the dial point list (OPTIONS_90.OPT), the settings
// file (Kestrune.INI) and the regional date and time order.
#include <QString>
#include <QStringList>
#include <array>

namespace core {

constexpr int kOptionCount = 245;   // elements 0 to 244; element 0 unused
constexpr int kLastOption = kOptionCount - 1;

// The most entries the dial places: 27 with a symbol of their own, then
// the numbers 01 to 99. A longer point list is read up to here.
constexpr int kDialMaxPoints = 126;

struct ConfigState {
    // Option k is element k; element 0 is never set.
    std::array<float, kOptionCount> OptionValue{};

    // The dial point list: elements 1..DialPointCount hold the entries
    // ("body number, blank, name from column 7"); element 0 is unused.
    QStringList DialPointList = QStringList(1, QString());
    int DialPointCount = 0;

    // The first LoadOptions / LoadDialPlanetList of a run is the start-up
    // read (a failure falls back to the shipped defaults); every later call
    // is a re-read (a failure keeps what is in memory).
    bool OptionsLoaded = false;
    bool DialPointListLoaded = false;

    // Settings file values (defaults as a run without a settings file
    // starts). Placements are twips, kept as 32-bit numbers.
    double DataFontSize = 8.5;
    double DataFontBold = 0;      // 0 or -1
    double DataFontItalic = 0;    // 0 or -1
    int DataTop = 675;
    int DataLeft = 0;
    int DataHeight = 8250;
    int DataWidth = 9600;
    QString NamesFilePath;        // AppPath + "/NAMES.FIL" once LoadSettings ran
    QString CityFilePath;         // AppPath + "/GA_MA.LL" once LoadSettings ran
    QString AtlasDir;             // ends with a separator, or empty
    int WheelScaleHalf = 287;
    int DialScaleHalf = 287;
    int ChartStyle = 0;           // 0 American, 1 European
    int DialWindowTop = 650, DialWindowLeft = 0, DialWindowHeight = 5760, DialWindowWidth = 5760;
    int WheelWindowTop = 650, WheelWindowLeft = 0, WheelWindowHeight = 5760, WheelWindowWidth = 5760;
    int SymbolsWindowTop = 650, SymbolsWindowLeft = 0, SymbolsWindowHeight = 6480, SymbolsWindowWidth = 4425;
    int PlanetListNum = 2;
    int DialPointerOrb = 4;       // quarter dial degrees
    int DialPointerStep = 2;

    // Regional order
    int DateOrder = 0;            // 0 m/d/y, 1 d/m/y, 2 y/m/d
    int Clock24 = 0;              // 1 for the 24-hour clock
};

ConfigState& Config();
void ResetConfig();

// Option k (1..244); 0 outside that range.
inline float Option(int k)
{
    return (k >= 1 && k < kOptionCount) ? Config().OptionValue[static_cast<size_t>(k)] : 0.0f;
}

// The main window's placement in twips, applied by LoadSettings and
// written by SaveSettings.
struct MainWindowPlacement {
    int Top = 0;
    int Left = 0;
    int Height = 675;
    int Width = 10860;
    bool operator==(const MainWindowPlacement&) const = default;
};

// Reads AppPath/OPTIONS.OPT into OptionValue: line k is option k, its value
// the number in the line's first 7 characters; the first empty line ends
// the file and options it does not reach keep their values.
// At start-up a file that cannot be read is named in a "Warning!" box and
// OPTIONS.MST (else the built-in defaults) is read instead; on a later
// re-read (the options editor's Save) a failure is shown and the options
// in memory stay as they were. false when OPTIONS.OPT could not be read.
// The names that follow the options (FillPointNames) follow the values read.
bool LoadOptions();
// Re-reads AppPath/OPTIONS_90.OPT into DialPointList / DialPointCount
// (empty lines skipped). Failures as for LoadOptions, with OPTIONS_90.MST
// and the built-in basic list as the start-up fallbacks.
bool LoadDialPlanetList();
void SetCaptionPrefix();
// Sets every settings default, then reads AppPath/Kestrune.INI over them;
// returns the main window's placement to apply. A missing file is no error.
MainWindowPlacement LoadSettings();
// Writes AppPath/Kestrune.INI afresh; false (after a "Warning!" box) when
// it cannot be written.
bool SaveSettings(const MainWindowPlacement& mainWindow);
// DateOrder and Clock24 from the user's locale (QLocale()).
void LoadRegionalSettings();

// The text SaveSettings writes (CR LF lines), for the current settings.
QString SettingsFileText(const MainWindowPlacement& mainWindow);

} // namespace core
