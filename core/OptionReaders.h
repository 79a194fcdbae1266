#pragma once
// The numbered options: for each option 1..244 the modules that read it,
// the value the program ships in OPTIONS.OPT / OPTIONS.MST (also the
// built-in defaults when neither file can be read) and what it does.
// Read an option with core::Option(core::opt::HouseSystem).
#include "core/Config.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace core {

enum class OptionReader : std::uint32_t {
    None = 0,
    CoreStartUp = 1u << 0,           // main window start-up
    CoreNameTables = 1u << 1,        // point name tables
    CoreEphemeris = 1u << 2,         // planets and houses through the ephemeris
    CoreChartRequest = 1u << 3,      // chart request and first page
    CoreInputWindows = 1u << 4,      // natal and diurnal input windows
    CoreAngleMath = 1u << 5,         // solstice points
    PagesCosmicState = 1u << 6,
    PagesDataWindow = 1u << 7,
    PagesPrintPreview = 1u << 8,
    PagesAspectGrid = 1u << 9,       // natal aspect grid
    PagesSynastryGrid = 1u << 10,
    WheelsWindow = 1u << 11,         // chart-wheel window and its paint
    WheelsFrames = 1u << 12,
    WheelsCuspLabels = 1u << 13,
    WheelsInterceptedSigns = 1u << 14,
    WheelsHeaders = 1u << 15,
    WheelsRingLayout = 1u << 16,
    WheelsGlyphColumns = 1u << 17,
    WheelsAspectLines = 1u << 18,
    WheelsAspectGrid = 1u << 19,     // printed aspect grid
    WheelsSynastryLines = 1u << 20,  // synastry aspect-lines window
    WheelsAspectList = 1u << 21,     // aspect glyph list
    Cosmodynes = 1u << 22,
    Reports = 1u << 23,              // interpretation reports
    Dial = 1u << 24,                 // 90-degree dial
};

constexpr OptionReader operator|(OptionReader a, OptionReader b)
{
    return static_cast<OptionReader>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool operator&(OptionReader a, OptionReader b)
{
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

struct OptionEntry {
    int Number = 0;
    float Shipped = 0;               // the shipped default
    OptionReader Readers = OptionReader::None;
    const char* Meaning = "";        // the text after column 7 of the shipped file, without "#k "
};

// Elements 1..244 (element 0 is an empty entry).
const std::array<OptionEntry, kOptionCount>& OptionTable();
// The shipped defaults, element k = option k.
std::array<float, kOptionCount> ShippedOptionValues();
// Readable module names ("core: start-up", "dial", ...).
QStringList OptionReaderNames(OptionReader readers);
bool IsReadBy(int option, OptionReader module);

// An option used as a whole number (a count, a length, an index, a
// choice): the value rounded toward zero and clamped to the range its
// readers can use, so that no value in OPTIONS.OPT, however large, is
// converted out of range. A value that is not a number reads as the low
// end. Every reader that turns an option into an integer goes through it.
struct OptionIntRange {
    int Min = 0;
    int Max = 0;
};
// The whole-number range of option k: the readers' own where one is
// listed, else that of a 16-bit integer (-32768 to 32767).
OptionIntRange OptionIntegerRange(int k);
int OptionInt(int k);

// The values option k may take: a finite number from Min to Max (for the
// switches read as "0, otherwise ...", any finite number). What lies
// outside, or is not a finite number, is replaced by the shipped default.
struct OptionValueRange {
    double Min = 0;
    double Max = 0;
    const char* Kind = "";     // "a colour", "a font size", ... for messages
};
OptionValueRange OptionAllowedRange(int k);
bool OptionValueAllowed(int k, double value);

// Checks options first..last of values against their ranges: each one
// outside is set to its shipped default and described in one line
// ("Option 88 is 9999999, outside 0 to 15 (a colour); 0 is used
// instead.") in the result, in option order.
QStringList ReplaceOptionsOutOfRange(std::array<double, kOptionCount>& values, int first, int last);

// The number an option line's first 7 characters give: the options file's
// number rule, except that a value written as not a number ("NaN"), as
// infinite ("inf") or with an exponent ("1e308") is taken as written, so
// that the range check sees it. OptionFieldNumber gives nothing where the
// characters hold no number at all (a word, blanks); OptionFieldValue
// reads that as 0.
std::optional<double> OptionFieldNumber(QStringView line);
double OptionFieldValue(QStringView line);

// The line telling that option k's field holds no number and that its
// shipped default is used ("Option 27 is "word", not a number; 1 is used
// instead."), in the shape of ReplaceOptionsOutOfRange's lines.
QString OptionNotANumberText(int k, QStringView field);

// A text read from a hand-edited file as a message quotes it: without its
// trailing blanks, in double quotes, at most 40 characters (then "..."),
// control characters shown as "?"; "blank" where it holds nothing but
// blanks.
QString QuotedFileText(QStringView text);
// What a file holds that cannot be used, told in one "Warning!" box (none
// when told is empty): the opening, then the lines, at most 12 of them and
// how many more.
void TellUnusableLines(const QString& opening, const QStringList& told);

// The dial's basic point list (Sun to Pluto and the true node), as shipped
// in OPTIONS_90.OPT, OPTIONS_90.MST and planet_list2.txt; the start-up
// falls back to it when neither file can be read. Each entry is the Swiss
// Ephemeris body number, blanks and the name from column 7; the entries
// follow the Kestro_90 glyph order (entry i is drawn as character 223 + i).
QStringList BasicDialPointList();

// A dial point list file's text as the dial takes it: element 0 empty,
// then every non-empty line in file order (a line of blanks is not empty),
// at most kDialMaxPoints of them. *leftOut (when given) counts the
// non-empty lines beyond; *hasEntries tells whether any line of the text
// holds more than blanks. Only the lines kept are copied.
QStringList DialPointListFromText(const QString& text, int* leftOut = nullptr, bool* hasEntries = nullptr);

// The entries of a dial point list file's text (those the dial keeps)
// whose text before the first blank holds no body number, each told in one
// line by its line in the file ("Line 3 is "Sun", without a body number
// before its first blank; the dial takes it as body 0, the Sun.").
QStringList DialEntriesWithoutBody(const QString& text);

// Option numbers by meaning.
namespace opt {
// Cosmic State accidental points
constexpr int MercuryVenusOriental = 1;
constexpr int MercuryVenusOccidental = 2;
constexpr int SuperiorOriental = 3;          // Mars, Jupiter, Saturn
constexpr int SuperiorOccidental = 4;
constexpr int Peregrine = 5;
constexpr int Direct = 6;
constexpr int Retrograde = 7;
constexpr int Fast = 8;
constexpr int SlowOrStationary = 9;
constexpr int MoonOccidental = 10;
constexpr int MoonOriental = 11;
// Chart points and calculation
constexpr int Point13IsApogee = 15;          // 0 Part of Fortune, 1 lunar apogee "BML"
constexpr int OsculatingApogee = 16;         // 0 mean apogee, otherwise osculating
constexpr int HomeZone = 18;                 // hours, west positive
constexpr int HomeLongitudeDegrees = 19;
constexpr int HomeLongitudeMinutes = 20;
constexpr int HomeLongitudeEast = 21;        // East when not 0
constexpr int HomeLatitudeDegrees = 22;
constexpr int HomeLatitudeMinutes = 23;
constexpr int HomeLatitudeSouth = 24;        // South when not 0
constexpr int HouseSystem = 27;              // 2 R, 3 K, 4 C, 5 O, 6 B, 7 T, otherwise Placidus
constexpr int ReverseColumnsFromHouse3 = 28; // exactly 1: house 3, else house 4
constexpr int PrintPreviewPageLines = 30;
constexpr int FirstPageTransits = 33;        // 0 natal page, otherwise transit interpretations
constexpr int RetrogradeParagraphs = 35;
constexpr int TipOfTheDay = 42;
constexpr int SavedPageLines = 45;
constexpr int SingleWheelAspectLines = 47;   // exactly 1 draws them
constexpr int TrueNode = 49;                 // not 0: true node, else mean node
constexpr int DialFace = 50;
constexpr int SynastryOrbMajor = 55;
constexpr int SynastryOrbNode = 56;
constexpr int SynastryOrbLuminary = 57;
constexpr int SynastryOrbMinor = 58;
// Wheel and dial drawing (screen first, then printer)
constexpr int ScreenGlyphStepX = 60, ScreenDigitStepX = 61, ScreenGlyphStepY = 62, ScreenDigitStepY = 63;
constexpr int PrinterGlyphStepX = 64, PrinterDigitStepX = 65, PrinterGlyphStepY = 66, PrinterDigitStepY = 67;
constexpr int ScreenFontSizeFirst = 68;      // 68..77: headers, house numbers/cusp degrees, cusp sign,
                                             // cusp minutes, point glyph, degrees, sign, minutes,
                                             // retrograde mark, aspect glyph
constexpr int PrinterFontSizeFirst = 78;     // 78..87, the same order
constexpr int ScreenColourFirst = 88;        // 88..102
constexpr int ScreenBackground = 100;
constexpr int ScreenCircles = 101;
constexpr int ScreenSpokes = 102;
constexpr int PrinterColourFirst = 103;      // 103..116
constexpr int PrinterCircles = 115;
constexpr int PrinterSpokes = 116;
constexpr int PrintPreview10Points = 117;
constexpr int PrintPreview8Points = 118;
constexpr int DialFiveDegreeTickColour = 122;
constexpr int DialNumeralSize = 123;
constexpr int DialGlyphSize = 124;
constexpr int ReportBottomMargin = 129;
constexpr int ReportPageLines = 131;
constexpr int ReportTopBlankLines = 132;
constexpr int DialPrinterTickColour = 135;
constexpr int DialPrinterNumeralSize = 136;
constexpr int DialPrinterGlyphSize = 137;
constexpr int ReportHarmoniousWording = 140;
constexpr int ReportDiscordantWording = 141;
constexpr int ReportAllPoints = 145;
constexpr int DialPrinterDegreesSize = 147;
constexpr int DialPrinterSignSize = 148;
constexpr int DialPrinterMinutesSize = 149;
constexpr int SynastryLinesFirst = 151;      // 151..165 (163 unused)
constexpr int OuterRingSlots = 167;          // also: 0 solstice point, otherwise contra-solstice point
constexpr int InnerRingSlots = 168;
constexpr int DialOuterRingSlots = 169;
constexpr int DialInnerRingSlots = 170;
constexpr int PersonalBlock = 174;
constexpr int PersonalBlockSize = 175;
constexpr int PersonalBlockColour = 176;
constexpr int PersonalBlockRightMargin = 177;
constexpr int PrintedAspectGrid = 178;
constexpr int AspectGridRightMargin = 179;
constexpr int AspectGridSingleSize = 180;
constexpr int AspectGridColourFirst = 181;   // 181..187 by aspect class
constexpr int AspectGridSingleRow = 188;
constexpr int AspectGridDualRow = 189;
constexpr int AspectGridDualSize = 190;
constexpr int PrintedSecondBlockLines = 191;
constexpr int ScreenTightenFromSize = 193;
constexpr int ScreenTightenBy = 194;
constexpr int PrinterTightenFromSize = 195;
constexpr int PrinterTightenBy = 196;
constexpr int DialLegendSize = 200;
constexpr int DialLegendColumnGap = 201;
constexpr int DialLegendRowHeight = 202;
constexpr int DialLegendLeft = 203;
constexpr int DialLegendTop = 204;
constexpr int DialLegendRows = 205;
constexpr int DualWheelAspectLines = 230;
constexpr int DualWheelLinesToOuterCircle = 231;
constexpr int DualCosmodynesOppositions = 238;
constexpr int PrintedHeaderTop = 243;
constexpr int PersonalBlockTop = 244;
} // namespace opt

} // namespace core
