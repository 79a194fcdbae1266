#pragma once
// Options (OPTIONS.OPT), the dial point list (OPTIONS_90.OPT), the settings
// file (Kestrune.INI) and the regional date and time order.
#include <QString>
#include <QStringList>
#include <array>

namespace core {

constexpr int kOptionCount = 245;   // elements 0 to 244; element 0 unused

struct ConfigState {
    std::array<float, kOptionCount> OptionValue{};

    QStringList DialPointList = QStringList(1, QString());   // elements 1..DialPointCount
    int DialPointCount = 0;

    // Settings file values
    double DataFontSize = 8.5;
    double DataFontBold = 0;      // 0 or -1
    double DataFontItalic = 0;    // 0 or -1
    int DataTop = 675;
    int DataLeft = 0;
    int DataHeight = 8250;
    int DataWidth = 9600;
    QString NamesFilePath;
    QString CityFilePath;
    QString AtlasDir;             // ends with a separator, or empty
    int WheelScaleHalf = 287;
    int DialScaleHalf = 287;
    int ChartStyle = 0;           // 0 American, 1 European
    int DialWindowTop = 650, DialWindowLeft = 0, DialWindowHeight = 5760, DialWindowWidth = 5760;
    int WheelWindowTop = 650, WheelWindowLeft = 0, WheelWindowHeight = 5760, WheelWindowWidth = 5760;
    int SymbolsWindowTop = 650, SymbolsWindowLeft = 0, SymbolsWindowHeight = 6480, SymbolsWindowWidth = 4425;
    int PlanetListNum = 2;
    int DialPointerOrb = 4;
    int DialPointerStep = 2;

    // Regional order
    int DateOrder = 0;            // 0 m/d/y, 1 d/m/y, 2 y/m/d
    int Clock24 = 0;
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
};

void LoadOptions();
void LoadDialPlanetList();
void SetCaptionPrefix();
// Reads the settings file over the defaults; returns the main window's
// placement to apply.
MainWindowPlacement LoadSettings();
// Writes the settings file; false (after telling the user) when it fails.
bool SaveSettings(const MainWindowPlacement& mainWindow);
void LoadRegionalSettings();

} // namespace core
