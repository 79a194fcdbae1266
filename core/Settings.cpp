// The settings file Kestrune.INI: window placements, the Data window's
// font, the names and city files, the atlas folder and the wheel and dial
// settings, read at start-up and written at exit.
#include "core/Config.h"

#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "core/OptionReaders.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowPlacement.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <variant>

namespace core {
namespace {

const QString kHeader = QStringLiteral("[Kestrune] - Do NOT change the order of these variables.");

// Far more than a settings file holds (32 short lines, three paths): a
// longer file is read up to here.
constexpr qint64 kSettingsFileLimit = 4 * 1024 * 1024;

// When a value read from the file is taken.
enum class Take { Always, FontSize, AboveZero, NotEmpty };

using Target = std::variant<double ConfigState::*, int ConfigState::*, QString ConfigState::*,
                            int MainWindowPlacement::*>;

struct Key {
    const char* name;
    Target target;
    Take take;
};

// In the order the file is written.
const Key kKeys[] = {
    {"FontSize", &ConfigState::DataFontSize, Take::FontSize},
    {"FontBold", &ConfigState::DataFontBold, Take::Always},
    {"FontItalic", &ConfigState::DataFontItalic, Take::Always},
    {"KestruneTop", &MainWindowPlacement::Top, Take::Always},
    {"KestruneLeft", &MainWindowPlacement::Left, Take::Always},
    {"KestruneHeight", &MainWindowPlacement::Height, Take::AboveZero},
    {"KestruneWidth", &MainWindowPlacement::Width, Take::AboveZero},
    {"DataTop", &ConfigState::DataTop, Take::AboveZero},
    {"DataLeft", &ConfigState::DataLeft, Take::Always},
    {"DataHeight", &ConfigState::DataHeight, Take::AboveZero},
    {"DataWidth", &ConfigState::DataWidth, Take::AboveZero},
    {"DataFile", &ConfigState::NamesFilePath, Take::NotEmpty},
    {"GeoDataFile", &ConfigState::CityFilePath, Take::NotEmpty},
    {"AtlasDir", &ConfigState::AtlasDir, Take::NotEmpty},
    {"StartScale", &ConfigState::WheelScaleHalf, Take::Always},
    {"StartScale_90", &ConfigState::DialScaleHalf, Take::Always},
    {"TypeChart", &ConfigState::ChartStyle, Take::Always},
    {"wheels_90Top", &ConfigState::DialWindowTop, Take::Always},
    {"wheels_90Left", &ConfigState::DialWindowLeft, Take::Always},
    {"wheels_90Height", &ConfigState::DialWindowHeight, Take::AboveZero},
    {"wheels_90Width", &ConfigState::DialWindowWidth, Take::AboveZero},
    {"wheelsTop", &ConfigState::WheelWindowTop, Take::Always},
    {"wheelsLeft", &ConfigState::WheelWindowLeft, Take::Always},
    {"wheelsHeight", &ConfigState::WheelWindowHeight, Take::AboveZero},
    {"wheelsWidth", &ConfigState::WheelWindowWidth, Take::AboveZero},
    {"display_symbolsTop", &ConfigState::SymbolsWindowTop, Take::Always},
    {"display_symbolsLeft", &ConfigState::SymbolsWindowLeft, Take::Always},
    {"display_symbolsHeight", &ConfigState::SymbolsWindowHeight, Take::AboveZero},
    {"display_symbolsWidth", &ConfigState::SymbolsWindowWidth, Take::AboveZero},
    {"planet_list_num", &ConfigState::PlanetListNum, Take::Always},
    {"pointer_orb_90", &ConfigState::DialPointerOrb, Take::Always},
    {"amount_to_rotate_90", &ConfigState::DialPointerStep, Take::Always},
};

// Where the platform cannot tell window positions (Wayland), the settings
// file's position lines as the last LoadSettings read them: not taken, and
// written back as they were. Set afresh by every LoadSettings.
QStringList g_keptPositionLines;

// A window's position: a key whose name ends in Top or Left.
bool IsPositionKey(const Key& key)
{
    const QLatin1String name(key.name);
    return name.endsWith(QLatin1String("Top")) || name.endsWith(QLatin1String("Left"));
}

QString SettingsPath()
{
    return platform::ResolvePath(State().AppPath, QStringLiteral("Kestrune.INI"));
}

// A line belongs to a key when it begins with the key (capitals as given)
// and not with a longer key that begins the same way ("StartScale_90" is
// never a "StartScale" line).
bool LineBelongsTo(const QString& line, const Key& key)
{
    const QLatin1String name(key.name);
    if (!line.startsWith(name, Qt::CaseSensitive))
        return false;
    for (const Key& other : kKeys) {
        const QLatin1String longer(other.name);
        if (longer.size() > name.size() && longer.startsWith(name) &&
            line.startsWith(longer, Qt::CaseSensitive))
            return false;
    }
    return true;
}

bool Taken(Take take, double v)
{
    switch (take) {
    // The sizes the Data window's Font menu can reach (7.75 to 12.25, by
    // steps from 8.5) and a little room above: a page set in a size far
    // outside them shows nothing that can be read.
    case Take::FontSize: return v >= 7.75 && v <= 12.75;
    case Take::AboveZero: return v > 0;
    default: return true;
    }
}

// Integer settings hold -32768 to 32767.
constexpr int kIntegerLow = -32768;
constexpr int kIntegerHigh = 32767;

// Integers are the number rounded to the nearest whole number, halves to
// the even neighbour. A number outside the integers' range (a size of
// 2147483647 typed into the file) makes the line unusable: its key keeps
// the value it had, and the lines after it are still read.
bool ToInteger(double v, int* out)
{
    const double r = std::nearbyint(v);
    if (!(r >= kIntegerLow && r <= kIntegerHigh))
        return false;
    *out = static_cast<int>(r);
    return true;
}

// The value text of a line: everything after its first "=", or the whole
// line when it has none.
QStringView ValueText(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq >= 0 ? QStringView(line).mid(eq + 1) : QStringView(line);
}

// No setting holds more than the longest path the system takes, in bytes
// of UTF-8: a longer value is not taken (and so not written back).
constexpr qsizetype kLongestValueBytes = 4096;

qsizetype Utf8Length(QStringView text)
{
    // A character takes at least one byte for each of its UTF-16 units.
    return text.size() > kLongestValueBytes ? text.size() : text.toUtf8().size();
}

QString FormatNumber(double v);
QString FormatNumber(int v);

// The key's value in use, as the file writes it.
QString ValueInUse(const Key& key, const ConfigState& c, const MainWindowPlacement& m)
{
    if (const auto* text = std::get_if<QString ConfigState::*>(&key.target))
        return QLatin1Char('"') + c.*(*text) + QLatin1Char('"');
    if (const auto* d = std::get_if<double ConfigState::*>(&key.target))
        return FormatNumber(c.*(*d)).trimmed();
    if (const auto* i = std::get_if<int ConfigState::*>(&key.target))
        return FormatNumber(c.*(*i)).trimmed();
    return FormatNumber(m.*(std::get<int MainWindowPlacement::*>(key.target))).trimmed();
}

// Why the line's value cannot be used at all (too long, or not a number
// for a numeric key), told with the value kept; empty when it can be.
// Values that are numbers but not taken (a zero size) are left quietly.
QString UnusableValue(QStringView value, const Key& key, const ConfigState& c, const MainWindowPlacement& m)
{
    QString why;
    if (const qsizetype bytes = Utf8Length(value); bytes > kLongestValueBytes)
        why = QStringLiteral("is %1 bytes long, longer than any setting (%2 bytes)").arg(bytes).arg(kLongestValueBytes);
    else if (!std::holds_alternative<QString ConfigState::*>(key.target) && !ReadNumberIfAny(value))
        why = QStringLiteral("is %1, not a number").arg(QuotedFileText(value));
    if (why.isEmpty())
        return why;
    return QStringLiteral("%1 %2; %3 is used instead.").arg(QLatin1String(key.name), why, ValueInUse(key, c, m));
}

void ApplyLine(QStringView value, const Key& key, ConfigState& c, MainWindowPlacement& m)
{
    if (const auto* text = std::get_if<QString ConfigState::*>(&key.target)) {
        if (!value.isEmpty())
            c.*(*text) = value.toString();
        return;
    }
    const double v = ReadNumber(value, NumberRule::Leading);
    if (const auto* d = std::get_if<double ConfigState::*>(&key.target)) {
        if (Taken(key.take, v))
            c.*(*d) = v;
        return;
    }
    int n = 0;
    if (!ToInteger(v, &n) || !Taken(key.take, n))
        return;
    if (const auto* i = std::get_if<int ConfigState::*>(&key.target))
        c.*(*i) = n;
    else if (const auto* w = std::get_if<int MainWindowPlacement::*>(&key.target))
        m.*(*w) = n;
}

// " 8.5", "-1", " 0": one blank before a number that is not negative.
// Always in plain digits (never "1e+21"), the shortest form that reads back
// as the same number; what cannot be a number is written as 0.
QString FormatNumber(double v)
{
    if (v == 0 || !std::isfinite(v))
        v = 0;   // no negative zero
    const QString digits = QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
    return v < 0 ? digits : QLatin1Char(' ') + digits;
}

QString FormatNumber(int v)
{
    // Written so that it reads back: a window beyond the range (on a large
    // second screen) is kept at its end.
    v = std::clamp(v, kIntegerLow, kIntegerHigh);
    const QString digits = QString::number(v);
    return v < 0 ? digits : QLatin1Char(' ') + digits;
}

// Texts are written as they are, without line breaks.
QString FormatText(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}


} // namespace

MainWindowPlacement LoadSettings()
{
    ConfigState& c = Config();
    const ConfigState defaults;
    MainWindowPlacement m;
    c.DataFontSize = defaults.DataFontSize;
    c.DataFontBold = defaults.DataFontBold;
    c.DataFontItalic = defaults.DataFontItalic;
    c.DataTop = defaults.DataTop;
    c.DataLeft = defaults.DataLeft;
    c.DataHeight = defaults.DataHeight;
    c.DataWidth = defaults.DataWidth;
    c.NamesFilePath = platform::ResolvePath(State().AppPath, QStringLiteral("NAMES.FIL"));
    c.CityFilePath = platform::ResolvePath(State().AppPath, QStringLiteral("GA_MA.LL"));
    c.AtlasDir = defaults.AtlasDir;
    c.WheelScaleHalf = defaults.WheelScaleHalf;
    c.DialScaleHalf = defaults.DialScaleHalf;
    c.ChartStyle = defaults.ChartStyle;
    c.DialWindowTop = defaults.DialWindowTop;
    c.DialWindowLeft = defaults.DialWindowLeft;
    c.DialWindowHeight = defaults.DialWindowHeight;
    c.DialWindowWidth = defaults.DialWindowWidth;
    c.WheelWindowTop = defaults.WheelWindowTop;
    c.WheelWindowLeft = defaults.WheelWindowLeft;
    c.WheelWindowHeight = defaults.WheelWindowHeight;
    c.WheelWindowWidth = defaults.WheelWindowWidth;
    c.SymbolsWindowTop = defaults.SymbolsWindowTop;
    c.SymbolsWindowLeft = defaults.SymbolsWindowLeft;
    c.SymbolsWindowHeight = defaults.SymbolsWindowHeight;
    c.SymbolsWindowWidth = defaults.SymbolsWindowWidth;
    c.PlanetListNum = defaults.PlanetListNum;
    c.DialPointerOrb = defaults.DialPointerOrb;
    c.DialPointerStep = defaults.DialPointerStep;
    g_keptPositionLines.clear();
    const bool positionsKnown = platform::WindowPositionsKnown();

    // A missing or unreadable file leaves the defaults, without a message.
    const QString path = SettingsPath();
    bool truncated = false;
    const auto lines = platform::ReadTextLines(path, nullptr, kSettingsFileLimit, &truncated);
    if (!lines)
        return m;
    QStringList told;
    if (truncated)
        told << QStringLiteral("The file is larger than the %1 MB a settings file may hold; only its first %1 MB "
                               "were read.")
                    .arg(kSettingsFileLimit / (1024 * 1024));
    for (const QString& line : *lines) {
        for (const Key& key : kKeys) {
            if (!LineBelongsTo(line, key))
                continue;
            const QStringView value = ValueText(line);
            if (const QString unusable = UnusableValue(value, key, c, m); !unusable.isEmpty()) {
                told << unusable;
                continue;
            }
            if (!positionsKnown && IsPositionKey(key)) {
                // Not known here: the position stays the file's, untaken.
                g_keptPositionLines.erase(std::remove_if(g_keptPositionLines.begin(), g_keptPositionLines.end(),
                                                         [&](const QString& kept) { return LineBelongsTo(kept, key); }),
                                          g_keptPositionLines.end());
                g_keptPositionLines << FormatText(line);
                continue;
            }
            ApplyLine(value, key, c, m);
        }
    }
    TellUnusableLines(QStringLiteral("Some values in the settings file %1 cannot be used. Each of these settings "
                                     "keeps the value given, and the file is written with it at exit:")
                          .arg(path),
                      told);
    return m;
}

QString SettingsFileText(const MainWindowPlacement& mainWindow)
{
    const ConfigState& c = Config();
    const ConfigState defaults;
    const MainWindowPlacement mainDefaults;
    const bool positionsKnown = platform::WindowPositionsKnown();
    QStringList lines{kHeader};
    for (const Key& key : kKeys) {
        if (!positionsKnown && IsPositionKey(key)) {
            // Positions this platform cannot tell are written as the file
            // held them (the defaults where it held none).
            const auto kept = std::find_if(g_keptPositionLines.begin(), g_keptPositionLines.end(),
                                           [&](const QString& line) { return LineBelongsTo(line, key); });
            if (kept != g_keptPositionLines.end()) {
                lines << *kept;
                continue;
            }
            if (const auto* i = std::get_if<int ConfigState::*>(&key.target))
                lines << QLatin1String(key.name) + QLatin1Char('=') + FormatNumber(defaults.*(*i));
            else if (const auto* w = std::get_if<int MainWindowPlacement::*>(&key.target))
                lines << QLatin1String(key.name) + QLatin1Char('=') + FormatNumber(mainDefaults.*(*w));
            continue;
        }
        QString value;
        if (const auto* text = std::get_if<QString ConfigState::*>(&key.target)) {
            value = FormatText(c.*(*text));
            if (value.isEmpty() && *text == &ConfigState::AtlasDir)
                continue;   // written only when a folder is set
        } else if (const auto* d = std::get_if<double ConfigState::*>(&key.target)) {
            value = FormatNumber(c.*(*d));
        } else if (const auto* i = std::get_if<int ConfigState::*>(&key.target)) {
            value = FormatNumber(c.*(*i));
        } else if (const auto* w = std::get_if<int MainWindowPlacement::*>(&key.target)) {
            value = FormatNumber(mainWindow.*(*w));
        }
        lines << QLatin1String(key.name) + QLatin1Char('=') + value;
    }
    return platform::JoinCrLf(lines);
}

bool SaveSettings(const MainWindowPlacement& mainWindow)
{
    const QString path = SettingsPath();
    QString error;
    if (platform::WriteTextFileSafely(path, SettingsFileText(mainWindow), &error))
        return true;
    platform::ShowMessage(QStringLiteral("The settings could not be saved to %1 (%2).").arg(path, error),
                          QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    return false;
}

} // namespace core
