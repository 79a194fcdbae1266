/*
 * Holds one fixed row per numbered option (shipped value, reading modules, meaning) and the rules
 * that turn the text of an options file into usable values. OptionFieldNumber takes the value from
 * the front of a line, ReplaceOptionsOutOfRange checks an array of such values against kRanges and
 * puts the shipped value from kRows where one does not fit, and TellUnusableLines shows the
 * resulting sentences in a single message. OptionInt serves code that needs a whole number, cut
 * and clamped so that the conversion is always defined. The functions at the end do similar work
 * for the dial's point list: a built-in list, reading one from text, and naming entries without a
 * body number. The only state kept here is two lookup tables, filled on first use and constant
 * afterwards.
 */
#include "core/OptionReaders.h"

#include "core/NumberReader.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace core {
namespace {
// One row per option; the shipped OPTIONS.OPT and OPTIONS.MST hold the same
// values, each line "value padded to 7 characters", "#k " and the meaning.
const OptionEntry kRows[] = {
    {1, -2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for Mercury or Venus oriental of the Sun"},
    {2, 2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for Mercury or Venus occidental of the Sun"},
    {3, 2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for Mars, Jupiter or Saturn oriental of the Sun"},
    {4, -2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for Mars, Jupiter or Saturn occidental of the Sun"},
    {5, -5.0f, OptionReader::PagesCosmicState, "Cosmic State: points for a peregrine planet"},
    {6, 4.0f, OptionReader::PagesCosmicState, "Cosmic State: points for direct motion (Mercury to Saturn)"},
    {7, -5.0f, OptionReader::PagesCosmicState, "Cosmic State: points for retrograde motion"},
    {8, 2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for fast motion"},
    {9, -2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for slow or stationary motion"},
    {10, 2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for the Moon occidental of the Sun"},
    {11, -2.0f, OptionReader::PagesCosmicState, "Cosmic State: points for the Moon oriental of the Sun"},
    {12, 0.0f, OptionReader::None, "Not used"},
    {13, 0.0f, OptionReader::None, "Not used"},
    {14, 0.0f, OptionReader::None, "Not used"},
    {15, 0.0f, OptionReader::CoreNameTables | OptionReader::CoreStartUp | OptionReader::CoreEphemeris | OptionReader::PagesAspectGrid | OptionReader::WheelsGlyphColumns | OptionReader::WheelsAspectGrid | OptionReader::WheelsAspectList, "Point 13: 0 Part of Fortune, 1 lunar apogee (BML)"},
    {16, 0.0f, OptionReader::CoreEphemeris, "Lunar apogee: 0 mean apogee, 1 osculating apogee"},
    {17, 0.0f, OptionReader::None, "Not used"},
    {18, 0.0f, OptionReader::CoreInputWindows, "Home place: time zone in hours (west positive, east negative)"},
    {19, 0.0f, OptionReader::CoreInputWindows, "Home place: longitude degrees"},
    {20, 7.0f, OptionReader::CoreInputWindows, "Home place: longitude minutes"},
    {21, 0.0f, OptionReader::CoreInputWindows, "Home place: longitude 0 West, 1 East"},
    {22, 51.0f, OptionReader::CoreInputWindows, "Home place: latitude degrees"},
    {23, 30.0f, OptionReader::CoreInputWindows, "Home place: latitude minutes"},
    {24, 0.0f, OptionReader::CoreInputWindows, "Home place: latitude 0 North, 1 South"},
    {25, 0.0f, OptionReader::None, "Not used"},
    {26, 0.0f, OptionReader::None, "Not used"},
    {27, 1.0f, OptionReader::CoreStartUp, "House system at start-up: 1 Placidus, 2 Regiomontanus, 3 Koch, 4 Campanus, 5 Porphyry, 6 Alcabitus, 7 Topocentric"},
    {28, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Glyph columns: 1 reversed order from house 3, otherwise from house 4"},
    {29, 0.0f, OptionReader::None, "Not used"},
    {30, 56.0f, OptionReader::PagesPrintPreview, "Print preview: lines per printed page"},
    {31, 0.0f, OptionReader::None, "Not used"},
    {32, 0.0f, OptionReader::None, "Not used"},
    {33, 0.0f, OptionReader::CoreChartRequest, "First page after a calculation: 0 natal page, 1 transit interpretations of the diurnal day"},
    {34, 0.0f, OptionReader::None, "Not used"},
    {35, 1.0f, OptionReader::Reports, "Transit interpretations: 1 adds paragraphs for retrograde planets, 0 not"},
    {36, 0.0f, OptionReader::None, "Not used"},
    {37, 0.0f, OptionReader::None, "Not used"},
    {38, 0.0f, OptionReader::None, "Not used"},
    {39, 0.0f, OptionReader::None, "Not used"},
    {40, 0.0f, OptionReader::None, "Not used"},
    {41, 0.0f, OptionReader::None, "Not used"},
    {42, 1.0f, OptionReader::CoreStartUp, "Tip of the day at start-up: 1 shown, 0 not shown"},
    {43, 0.0f, OptionReader::None, "Not used"},
    {44, 0.0f, OptionReader::None, "Not used"},
    {45, 60.0f, OptionReader::PagesDataWindow, "Data window: lines per page of a saved text"},
    {46, 0.0f, OptionReader::None, "Not used"},
    {47, 1.0f, OptionReader::WheelsWindow | OptionReader::WheelsAspectLines, "Single wheel: 1 draws aspect lines, any other value none"},
    {48, 0.0f, OptionReader::None, "Not used"},
    {49, 1.0f, OptionReader::CoreChartRequest | OptionReader::Reports, "North Node: 1 true node, 0 mean node"},
    {50, 1.0f, OptionReader::Dial, "90-degree dial face: 0 spokes and circles, 1 degree ticks, 2 degree ticks and symbols only"},
    {51, 0.0f, OptionReader::None, "Not used"},
    {52, 0.0f, OptionReader::None, "Not used"},
    {53, 0.0f, OptionReader::None, "Not used"},
    {54, 0.0f, OptionReader::None, "Not used"},
    {55, 6.0f, OptionReader::PagesSynastryGrid, "Synastry grid: orb of conjunction, sextile, square, trine and opposition"},
    {56, 3.0f, OptionReader::PagesSynastryGrid, "Synastry grid: that orb when a lunar node takes part"},
    {57, 8.0f, OptionReader::PagesSynastryGrid, "Synastry grid: that orb when the Sun or the Moon takes part"},
    {58, 2.0f, OptionReader::PagesSynastryGrid, "Synastry grid: orb of the 30, 45, 135 and 150 degree aspects"},
    {59, 0.0f, OptionReader::None, "Not used"},
    {60, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: added to the width of a point glyph (glyph step across)"},
    {61, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: added to the width of a digit (digit step across)"},
    {62, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: added to the height of a point glyph (glyph step down)"},
    {63, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: added to the height of a digit (digit step down)"},
    {64, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: added to the width of a point glyph (glyph step across)"},
    {65, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: added to the width of a digit (digit step across)"},
    {66, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: added to the height of a point glyph (glyph step down)"},
    {67, 0.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: added to the height of a digit (digit step down)"},
    {68, 8.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Screen font size: chart headers"},
    {69, 12.0f, OptionReader::WheelsWindow | OptionReader::WheelsFrames | OptionReader::WheelsCuspLabels | OptionReader::Dial, "Screen font size: house numbers and cusp degrees"},
    {70, 13.0f, OptionReader::WheelsCuspLabels | OptionReader::WheelsInterceptedSigns | OptionReader::Dial, "Screen font size: cusp signs and intercepted signs"},
    {71, 10.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Screen font size: cusp minutes"},
    {72, 14.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen font size: point glyphs"},
    {73, 10.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen font size: degrees of a point"},
    {74, 11.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen font size: sign of a point"},
    {75, 8.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen font size: minutes of a point"},
    {76, 8.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen font size: retrograde mark"},
    {77, 9.0f, OptionReader::WheelsAspectLines, "Screen font size: aspect glyphs"},
    {78, 9.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printer font size: chart headers"},
    {79, 10.0f, OptionReader::WheelsWindow | OptionReader::WheelsFrames | OptionReader::WheelsCuspLabels | OptionReader::Dial, "Printer font size: house numbers and cusp degrees"},
    {80, 11.0f, OptionReader::WheelsCuspLabels | OptionReader::WheelsInterceptedSigns | OptionReader::Dial, "Printer font size: cusp signs and intercepted signs"},
    {81, 9.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Printer font size: cusp minutes"},
    {82, 12.0f, OptionReader::WheelsWindow | OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer font size: point glyphs"},
    {83, 9.0f, OptionReader::WheelsGlyphColumns, "Printer font size: degrees of a point"},
    {84, 10.0f, OptionReader::WheelsGlyphColumns, "Printer font size: sign of a point"},
    {85, 7.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer font size: minutes of a point"},
    {86, 7.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer font size: retrograde mark"},
    {87, 9.0f, OptionReader::WheelsAspectLines, "Printer font size: aspect glyphs"},
    {88, 0.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Screen colour: chart headers"},
    {89, 0.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Screen colour: cusp degrees and dial numerals"},
    {90, 4.0f, OptionReader::WheelsCuspLabels | OptionReader::WheelsInterceptedSigns | OptionReader::Dial, "Screen colour: cusp signs and intercepted signs"},
    {91, 0.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Screen colour: cusp minutes"},
    {92, 1.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen colour: point glyphs"},
    {93, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen colour: degrees of a point"},
    {94, 4.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen colour: sign of a point"},
    {95, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen colour: minutes of a point"},
    {96, 12.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen colour: retrograde mark"},
    {97, 9.0f, OptionReader::WheelsAspectLines, "Screen colour: sextile and trine lines and glyphs"},
    {98, 12.0f, OptionReader::WheelsAspectLines, "Screen colour: square and opposition lines and glyphs"},
    {99, 2.0f, OptionReader::WheelsAspectLines, "Screen colour: quincunx lines and glyphs"},
    {100, 7.0f, OptionReader::WheelsWindow | OptionReader::WheelsFrames | OptionReader::Dial, "Screen colour: background"},
    {101, 0.0f, OptionReader::WheelsFrames | OptionReader::Dial, "Screen colour: circles"},
    {102, 8.0f, OptionReader::WheelsFrames | OptionReader::Dial, "Screen colour: spokes (and the dial's fine ticks)"},
    {103, 0.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printer colour: chart headers"},
    {104, 0.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Printer colour: cusp degrees"},
    {105, 0.0f, OptionReader::WheelsCuspLabels | OptionReader::WheelsInterceptedSigns | OptionReader::Dial, "Printer colour: cusp signs and intercepted signs"},
    {106, 0.0f, OptionReader::WheelsCuspLabels | OptionReader::Dial, "Printer colour: cusp minutes"},
    {107, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer colour: point glyphs"},
    {108, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer colour: degrees of a point"},
    {109, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer colour: sign of a point"},
    {110, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer colour: minutes of a point"},
    {111, 0.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer colour: retrograde mark"},
    {112, 1.0f, OptionReader::WheelsAspectLines, "Printer colour: sextile and trine lines and glyphs"},
    {113, 4.0f, OptionReader::WheelsAspectLines, "Printer colour: square and opposition lines and glyphs"},
    {114, 2.0f, OptionReader::WheelsAspectLines, "Printer colour: quincunx lines and glyphs"},
    {115, 0.0f, OptionReader::WheelsFrames | OptionReader::Dial, "Printer colour: circles"},
    {116, 0.0f, OptionReader::WheelsFrames | OptionReader::Dial, "Printer colour: spokes and dial ticks"},
    {117, 80.0f, OptionReader::PagesPrintPreview, "Print preview: lines longer than this print in 10 points"},
    {118, 96.0f, OptionReader::PagesPrintPreview, "Print preview: lines longer than this print in 8 points"},
    {119, 0.0f, OptionReader::None, "Not used"},
    {120, 0.0f, OptionReader::None, "Not used"},
    {121, 0.0f, OptionReader::None, "Not used"},
    {122, 0.0f, OptionReader::Dial, "90-degree dial, screen: colour of the five-degree ticks"},
    {123, 8.0f, OptionReader::Dial, "90-degree dial, screen: font size of the dial numerals"},
    {124, 12.0f, OptionReader::Dial, "90-degree dial, screen: font size of the body symbols"},
    {125, 0.0f, OptionReader::None, "Not used"},
    {126, 0.0f, OptionReader::None, "Not used"},
    {127, 0.0f, OptionReader::None, "Not used"},
    {128, 0.0f, OptionReader::None, "Not used"},
    {129, 6.0f, OptionReader::Reports, "Reports: bottom margin in lines"},
    {130, 0.0f, OptionReader::None, "Not used"},
    {131, 60.0f, OptionReader::Reports, "Reports: lines per printed page"},
    {132, 2.0f, OptionReader::Reports, "Reports: blank lines at the top of each page after the first"},
    {133, 0.0f, OptionReader::None, "Not used"},
    {134, 0.0f, OptionReader::None, "Not used"},
    {135, 0.0f, OptionReader::Dial, "90-degree dial, printer: colour of the finer ticks"},
    {136, 8.0f, OptionReader::Dial, "90-degree dial, printer: font size of the dial numerals"},
    {137, 12.0f, OptionReader::Dial, "90-degree dial, printer: font size of the body symbols"},
    {138, 0.0f, OptionReader::None, "Not used"},
    {139, 0.0f, OptionReader::None, "Not used"},
    {140, 0.0f, OptionReader::Reports, "Natal report: sextiles and trines as 0 \"harmonizing with\", 1 by their names"},
    {141, 0.0f, OptionReader::Reports, "Natal report: squares and oppositions as 0 \"discordant to\", 1 by their names"},
    {142, 0.0f, OptionReader::None, "Not used"},
    {143, 0.0f, OptionReader::None, "Not used"},
    {144, 0.0f, OptionReader::None, "Not used"},
    {145, 0.0f, OptionReader::Reports, "Natal report aspects: 0 planets and Ascendant only, 1 also nodes, Part of Fortune and MC"},
    {146, 0.0f, OptionReader::None, "Not used"},
    {147, 8.0f, OptionReader::Dial, "90-degree dial, printer: font size of the degrees"},
    {148, 9.0f, OptionReader::Dial, "90-degree dial, printer: font size of the signs"},
    {149, 7.0f, OptionReader::Dial, "90-degree dial, printer: font size of the minutes"},
    {150, 0.0f, OptionReader::None, "Not used"},
    {151, 10.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: font size of the names"},
    {152, 10.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: font size set before the names"},
    {153, 14.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: font size of a direct point glyph"},
    {154, 14.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: font size of a retrograde point glyph"},
    {155, 0.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of the names"},
    {156, 0.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour set before the names"},
    {157, 0.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of a direct point glyph"},
    {158, 12.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of a retrograde point glyph"},
    {159, 15.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: background colour"},
    {160, 0.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of the base lines and 30-degree ticks"},
    {161, 8.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of the 10-degree ticks"},
    {162, 8.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of the 5-degree ticks"},
    {163, 0.0f, OptionReader::None, "Not used"},
    {164, 12.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: font size of the sign glyphs"},
    {165, 4.0f, OptionReader::WheelsSynastryLines, "Synastry lines window: colour of the sign glyphs"},
    {166, 0.0f, OptionReader::None, "Not used"},
    {167, 10.0f, OptionReader::WheelsRingLayout | OptionReader::CoreAngleMath, "Wheel: slots per house of the outer ring (1 or more); any value but 0 lists contra-solstice points"},
    {168, 8.0f, OptionReader::WheelsRingLayout, "Wheel: slots per house of the inner ring (1 or more)"},
    {169, 6.0f, OptionReader::Dial, "90-degree dial: slots per pseudo-house of the outer ring (1 or more)"},
    {170, 5.0f, OptionReader::Dial, "90-degree dial: slots per pseudo-house of the inner ring (1 or more)"},
    {171, 0.0f, OptionReader::None, "Not used"},
    {172, 0.0f, OptionReader::None, "Not used"},
    {173, 0.0f, OptionReader::None, "Not used"},
    {174, 0.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: 1 prints the lines of PERSONAL.NAM at the top right, 0 not"},
    {175, 9.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: font size of the PERSONAL.NAM lines"},
    {176, 0.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: colour of the PERSONAL.NAM lines"},
    {177, 30.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: right margin of the PERSONAL.NAM lines"},
    {178, 1.0f, OptionReader::WheelsWindow | OptionReader::WheelsAspectGrid, "Printed wheel: 1 adds the aspect grid, 0 not"},
    {179, 16.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: distance from the right edge of the page"},
    {180, 5.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: font size for a single wheel"},
    {181, 5.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of conjunctions"},
    {182, 1.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of sextiles and trines"},
    {183, 4.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of squares and oppositions"},
    {184, 2.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of quincunxes"},
    {185, 6.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of semi-squares and sesqui-squares"},
    {186, 3.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of quintiles and bi-quintiles"},
    {187, 8.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: colour of the other minor aspects"},
    {188, 17.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: vertical position in rows, single wheel (17 at the bottom)"},
    {189, 17.0f, OptionReader::WheelsAspectGrid, "Printed aspect grid: vertical position in rows, dual wheel (17 at the bottom)"},
    {190, 4.5f, OptionReader::WheelsAspectGrid, "Printed aspect grid: font size for a dual wheel"},
    {191, 8.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: second header block, line heights above the bottom"},
    {192, 0.0f, OptionReader::None, "Not used"},
    {193, 10.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: minutes font size from which the digit step down is shortened"},
    {194, 1.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Screen: amount the digit step down is shortened by"},
    {195, 10.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: minutes font size from which the digit step down is shortened"},
    {196, 1.0f, OptionReader::WheelsGlyphColumns | OptionReader::Dial, "Printer: amount the digit step down is shortened by"},
    {197, 0.0f, OptionReader::None, "Not used"},
    {198, 0.0f, OptionReader::None, "Not used"},
    {199, 0.0f, OptionReader::Dial, "90-degree dial, printed glyph columns (no effect on the chart wheel)"},
    {200, 8.0f, OptionReader::Dial, "90-degree dial, printed legend: font size"},
    {201, 30.0f, OptionReader::Dial, "90-degree dial, printed legend: gap between columns"},
    {202, 10.0f, OptionReader::Dial, "90-degree dial, printed legend: row height"},
    {203, 160.0f, OptionReader::Dial, "90-degree dial, printed legend: distance from the left edge"},
    {204, -500.0f, OptionReader::Dial, "90-degree dial, printed legend: offset from the top edge (negative is down)"},
    {205, 12.0f, OptionReader::Dial, "90-degree dial, printed legend: rows per column"},
    {206, 0.0f, OptionReader::Dial, "90-degree dial, printed glyph columns (no effect on the chart wheel)"},
    {207, 0.0f, OptionReader::None, "Not used"},
    {208, 0.0f, OptionReader::None, "Not used"},
    {209, 0.0f, OptionReader::None, "Not used"},
    {210, 0.0f, OptionReader::None, "Not used"},
    {211, 0.0f, OptionReader::None, "Not used"},
    {212, 0.0f, OptionReader::None, "Not used"},
    {213, 0.0f, OptionReader::None, "Not used"},
    {214, 0.0f, OptionReader::None, "Not used"},
    {215, 0.0f, OptionReader::None, "Not used"},
    {216, 0.0f, OptionReader::None, "Not used"},
    {217, 0.0f, OptionReader::None, "Not used"},
    {218, 0.0f, OptionReader::None, "Not used"},
    {219, 0.0f, OptionReader::None, "Not used"},
    {220, 0.0f, OptionReader::None, "Not used"},
    {221, 0.0f, OptionReader::None, "Not used"},
    {222, 0.0f, OptionReader::None, "Not used"},
    {223, 0.0f, OptionReader::None, "Not used"},
    {224, 0.0f, OptionReader::None, "Not used"},
    {225, 0.0f, OptionReader::None, "Not used"},
    {226, 0.0f, OptionReader::None, "Not used"},
    {227, 0.0f, OptionReader::None, "Not used"},
    {228, 0.0f, OptionReader::None, "Not used"},
    {229, 0.0f, OptionReader::None, "Not used"},
    {230, 1.0f, OptionReader::WheelsWindow | OptionReader::WheelsAspectLines, "Dual wheel: 1 draws aspect lines, 0 none (Ctrl+L in the wheel window flips it)"},
    {231, 0.0f, OptionReader::WheelsAspectLines, "Dual wheel aspect lines: 0 both ends at the inner circle, 1 outer chart at the outer circle"},
    {232, 0.0f, OptionReader::None, "Not used"},
    {233, 0.0f, OptionReader::None, "Not used"},
    {234, 0.0f, OptionReader::None, "Not used"},
    {235, 0.0f, OptionReader::None, "Not used"},
    {236, 0.0f, OptionReader::None, "Not used"},
    {237, 0.0f, OptionReader::None, "Not used"},
    {238, 0.0f, OptionReader::Cosmodynes, "Dual cosmodynes, oppositions: 0 power only, 1 discordant, 2 half harmonious"},
    {239, 0.0f, OptionReader::None, "Not used"},
    {240, 0.0f, OptionReader::None, "Not used"},
    {241, 0.0f, OptionReader::None, "Not used"},
    {242, 0.0f, OptionReader::None, "Not used"},
    {243, 20.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: first header line, distance below the top edge"},
    {244, 20.0f, OptionReader::WheelsHeaders | OptionReader::Dial, "Printed wheels and dials: PERSONAL.NAM lines, distance below the top edge"},
};
// Checks the count of rows, not their numbers: a number written twice would still compile, the
// later row would win in OptionTable, and the number left out would keep an empty entry.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kLastOption, "one row per option");
} // namespace

// The rows of kRows placed by option number, so that entry 55 is option 55 and no caller has to
// subtract 1. Entry 0 belongs to no option and stays zeroed.
const std::array<OptionEntry, kOptionCount>& OptionTable()
{
    // Filled on the first call and shared by every later one; the reference handed out stays valid
    // until the program ends.
    static const std::array<OptionEntry, kOptionCount> table = [] {
        // The braces zero every entry first, so an index without a row reads as number 0 with
        // shipped value 0 instead of leftover memory.
        std::array<OptionEntry, kOptionCount> t{};
        for (const OptionEntry& e : kRows)
            t[static_cast<size_t>(e.Number)] = e;
        return t;
    }();
    return table;
}

// The shipped values alone, by option number, in an array the caller owns and may change without
// touching the table. It reads the same rows as OptionTable, so the two cannot disagree.
std::array<float, kOptionCount> ShippedOptionValues()
{
    std::array<float, kOptionCount> v{};
    for (const OptionEntry& e : kRows)
        v[static_cast<size_t>(e.Number)] = e.Shipped;
    return v;
}

// Splits a combined set of reader flags into display names. The names come in the order of the
// table below, not in the order the flags were joined, and OptionReader::None gives an empty list.
QStringList OptionReaderNames(OptionReader readers)
{
    struct Name { OptionReader flag; const char* text; };
    // Each flag used in kRows has a row here. A new flag needs one too: without it the module is
    // left out of the result and nothing reports the gap.
    static const Name names[] = {
        {OptionReader::CoreStartUp, "core: start-up"},
        {OptionReader::CoreNameTables, "core: name tables"},
        {OptionReader::CoreEphemeris, "core: ephemeris run"},
        {OptionReader::CoreChartRequest, "core: chart request"},
        {OptionReader::CoreInputWindows, "core: input windows"},
        {OptionReader::CoreAngleMath, "core: solstice points"},
        {OptionReader::PagesCosmicState, "pages: Cosmic State"},
        {OptionReader::PagesDataWindow, "pages: Data window"},
        {OptionReader::PagesPrintPreview, "pages: print preview"},
        {OptionReader::PagesAspectGrid, "pages: natal aspect grid"},
        {OptionReader::PagesSynastryGrid, "pages: synastry grid"},
        {OptionReader::WheelsWindow, "wheels: chart-wheel window"},
        {OptionReader::WheelsFrames, "wheels: frames"},
        {OptionReader::WheelsCuspLabels, "wheels: cusp labels"},
        {OptionReader::WheelsInterceptedSigns, "wheels: intercepted signs"},
        {OptionReader::WheelsHeaders, "wheels: chart headers"},
        {OptionReader::WheelsRingLayout, "wheels: ring layout"},
        {OptionReader::WheelsGlyphColumns, "wheels: glyph columns"},
        {OptionReader::WheelsAspectLines, "wheels: aspect lines"},
        {OptionReader::WheelsAspectGrid, "wheels: printed aspect grid"},
        {OptionReader::WheelsSynastryLines, "wheels: synastry lines window"},
        {OptionReader::WheelsAspectList, "wheels: aspect glyph list"},
        {OptionReader::Cosmodynes, "cosmodynes"},
        {OptionReader::Reports, "reports"},
        {OptionReader::Dial, "dial"},
    };
    QStringList out;
    for (const Name& n : names) {
        if (readers & n.flag)
            out << QString::fromLatin1(n.text);
    }
    return out;
}

// True when the option's row shares at least one flag with `module`, which may itself be several
// flags joined. Option 28, for instance, is read by WheelsGlyphColumns and Dial, so asking for
// either one gives true, while option 12 has no reader and gives false.
bool IsReadBy(int option, OptionReader module)
{
    // Must come before the table is indexed: a negative number turned into size_t would become a
    // huge index. Number 0 is refused as well, since its entry describes no option.
    if (option < 1 || option > kLastOption)
        return false;
    return OptionTable()[static_cast<size_t>(option)].Readers & module;
}

// The limits OptionInt clamps to. They are separate from OptionAllowedRange, which decides whether
// a value from a file is accepted at all; here a value is only made to fit a whole number.
OptionIntRange OptionIntegerRange(int k)
{
    // Counts of lines and line lengths: 0 (or less) already means "none",
    // and no page or line is longer than a 16-bit count.
    struct Row { int Number; OptionIntRange Range; };
    // Only options whose lower limit is 0 instead of the 16-bit minimum need a row.
    static const Row rows[] = {
        {opt::PrintPreviewPageLines, {0, 32767}},
        {opt::SavedPageLines, {0, 32767}},
        {opt::PrintPreview10Points, {0, 32767}},
        {opt::PrintPreview8Points, {0, 32767}},
    };
    for (const Row& r : rows) {
        if (r.Number == k)
            return r.Range;
    }
    // The full signed 16-bit range for every other number, including numbers that are no option.
    return {-32768, 32767};
}

// An option as a whole number: the fraction is cut toward zero, then the result is held within
// OptionIntegerRange. So 4.5 gives 4, -2.7 gives -2, and 40000 gives 32767.
int OptionInt(int k)
{
    const OptionIntRange range = OptionIntegerRange(k);
    // Kept as a double until both limits have been checked, because converting a floating value
    // that an int cannot hold is undefined behaviour in C++.
    const double v = std::trunc(static_cast<double>(Option(k)));
    // Written as "not at least" on purpose: every comparison with NaN is false, so v < range.Min
    // would let NaN through to the cast. NaN therefore ends as the minimum, 0 for the four line
    // options and -32768 for the rest.
    if (!(v >= range.Min))   // below the range, or not a number
        return range.Min;
    if (v > range.Max)
        return range.Max;
    // By now v is a whole number within 16 bits, so the cast loses nothing.
    return static_cast<int>(v);
}

namespace {
// One allowed range for the options First to Last, both included. Range holds the lower limit, the
// upper limit and the words that name the kind of value in a warning.
struct RangeRow {
    int First, Last;
    OptionValueRange Range;
};
// Doubles as the mark of an open range: ReplaceOptionsOutOfRange leaves the limits out of its
// sentence when the maximum is not below it. It is still compared like a real limit, so a finite
// 1e31 is refused.
constexpr double kAny = 1e30;   // a switch: every finite value means something
// The rows do not overlap, and an option in none of them (21 or 47, say) gets the open range. The
// shipped value in kRows must lie inside the range given here, since it is put in place of a
// refused value without being checked again; whoever changes one table has to look at the other.
const RangeRow kRanges[] = {
    {1, 11, {-1000, 1000, "points of the Cosmic State"}},
    {15, 15, {0, 1, "0 or 1"}},
    {18, 18, {-24, 24, "a time zone in hours"}},
    {19, 19, {0, 180, "degrees of longitude"}},
    {20, 20, {0, 59.99, "minutes"}},
    {22, 22, {0, 90, "degrees of latitude"}},
    {23, 23, {0, 59.99, "minutes"}},
    {30, 30, {0, 32767, "a line count"}},
    {45, 45, {0, 32767, "a line count"}},
    {50, 50, {0, 2, "a dial face 0, 1 or 2"}},
    {55, 58, {0, 180, "an orb in degrees"}},
    {60, 67, {-1000, 1000, "a step in drawing units"}},
    {68, 87, {0, 100, "a font size"}},
    {88, 116, {0, 15, "a colour"}},
    {117, 118, {0, 32767, "a line length"}},
    {122, 122, {0, 15, "a colour"}},
    {123, 124, {0, 100, "a font size"}},
    {129, 129, {0, 1000, "a line count"}},
    {131, 131, {0, 32767, "a line count"}},
    {132, 132, {0, 1000, "a line count"}},
    {135, 135, {0, 15, "a colour"}},
    {136, 137, {0, 100, "a font size"}},
    {147, 149, {0, 100, "a font size"}},
    {151, 154, {0, 100, "a font size"}},
    {155, 162, {0, 15, "a colour"}},
    {164, 164, {0, 100, "a font size"}},
    {165, 165, {0, 15, "a colour"}},
    {167, 167, {0, 360, "slots per house"}},
    {168, 170, {0, 360, "slots per house"}},
    {175, 175, {0, 100, "a font size"}},
    {176, 176, {0, 15, "a colour"}},
    {177, 177, {-10000, 10000, "a distance in drawing units"}},
    {179, 179, {-10000, 10000, "a distance in drawing units"}},
    {180, 180, {0, 100, "a font size"}},
    {181, 187, {0, 15, "a colour"}},
    {188, 189, {0, 100, "a row"}},
    {190, 190, {0, 100, "a font size"}},
    {191, 191, {-1000, 1000, "line heights"}},
    {193, 193, {0, 100, "a font size"}},
    {194, 194, {-100, 100, "a step in drawing units"}},
    {195, 195, {0, 100, "a font size"}},
    {196, 196, {-100, 100, "a step in drawing units"}},
    {200, 200, {0, 100, "a font size"}},
    {201, 204, {-10000, 10000, "a distance in drawing units"}},
    {205, 205, {0, 1000, "rows per column"}},
    {238, 238, {0, 2, "0, 1 or 2"}},
    {243, 244, {-10000, 10000, "a distance in drawing units"}},
};

// A value as it appears in a warning, with words for the two cases that would otherwise print as
// "nan" and "inf".
QString OptionNumberText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("not a number");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("infinite") : QStringLiteral("minus infinite");
    // Ten significant digits drop the noise of binary fractions, so the limit 59.99 prints as
    // 59.99 and not as 59.990000000000002, and whole numbers print without a decimal point.
    return QString::number(v, 'g', 10);
}
} // namespace

// The range a value from a file must lie in. An option without a row in kRanges gets -1e30 to 1e30
// and an empty Kind, and so does a number that is no option.
OptionValueRange OptionAllowedRange(int k)
{
    // Walks the rows until one contains the option: 57 falls in the row 55 to 58 and gets 0 to
    // 180, while 59 meets no row and drops to the open range.
    const auto rangeOf = [](int option) -> OptionValueRange {
        for (const RangeRow& r : kRanges) {
            if (option >= r.First && option <= r.Last)
                return r.Range;
        }
        return {-kAny, kAny, ""};
    };
    // By option, looked up once: every read of an options file asks for
    // each of its lines.
    static const std::array<OptionValueRange, kOptionCount> byOption = [&] {
        // Runs once, during the first call. The reference to rangeOf taken by the enclosing lambda
        // is used only here, while that local still exists.
        std::array<OptionValueRange, kOptionCount> t{};
        for (int option = 0; option < kOptionCount; ++option)
            t[static_cast<size_t>(option)] = rangeOf(option);
        return t;
    }();
    // The bounds test keeps an odd number such as -1 from indexing outside the array; rangeOf then
    // answers it with the open range.
    return k >= 0 && k < kOptionCount ? byOption[static_cast<size_t>(k)] : rangeOf(k);
}

// Both limits are allowed values: for option 50, 0 and 2 pass and 2.5 does not. Only the range is
// tested, so a fraction such as 1.5 passes there too.
bool OptionValueAllowed(int k, double value)
{
    const OptionValueRange r = OptionAllowedRange(k);
    // NaN would already fail the comparisons and an infinity the limits; isfinite states the rule
    // outright and keeps it true whatever limits a row has.
    return std::isfinite(value) && value >= r.Min && value <= r.Max;
}

// Checks the options from `first` to `last` and changes `values` in place, returning one sentence
// for each replacement, in rising option number. A value of 200 for option 55 becomes 6 and yields
// "Option 55 is 200, outside 0 to 180 (an orb in degrees); 6 is used instead." An empty list means
// nothing was changed.
QStringList ReplaceOptionsOutOfRange(std::array<double, kOptionCount>& values, int first, int last)
{
    QStringList told;
    const auto& table = OptionTable();
    // Both ends are cut to the real options, so a caller may pass a wider span. Entry 0 is never
    // looked at, and when `first` lies above `last` nothing happens.
    for (int k = std::max(1, first); k <= std::min(last, kLastOption); ++k) {
        // Copied before the entry is overwritten, because the sentence below still has to quote
        // the refused value.
        const double v = values[static_cast<size_t>(k)];
        if (OptionValueAllowed(k, v))
            continue;
        const double shipped = table[static_cast<size_t>(k)].Shipped;
        values[static_cast<size_t>(k)] = shipped;
        const OptionValueRange r = OptionAllowedRange(k);
        QString line = QStringLiteral("Option %1 is %2").arg(k).arg(OptionNumberText(v));
        // An open range has no limits worth telling. There the sentence is shorter, as in "Option
        // 12 is infinite; 0 is used instead."
        if (r.Max < kAny)
            line += QStringLiteral(", outside %1 to %2 (%3)")
                        .arg(OptionNumberText(r.Min), OptionNumberText(r.Max), QString::fromLatin1(r.Kind));
        line += QStringLiteral("; %1 is used instead.").arg(OptionNumberText(shipped));
        told << line;
    }
    return told;
}

namespace {
// Accepts only 0 to 9. QChar::isDigit would also accept the digits of other scripts, which the
// number readers do not take.
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the number with an exponent that begins `field` at `from`
// (digits with a point and more digits, or a point and digits; then e or E,
// a sign and digits), or 0 where it does not begin with one.
qsizetype ExponentFormLength(QStringView field, qsizetype from)
{
    // The one position shared by all steps below; the lambda `digits` moves it forward past a run
    // of digits and returns how many it passed, 0 when there are none.
    qsizetype i = from;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < field.size() && IsAsciiDigit(field[i]))
            ++i;
        return i - start;
    };
    // A whole part may stand alone or be followed by a point, and the digits after that point are
    // optional, which is why the count of the inner call is ignored.
    if (digits() > 0) {
        if (i < field.size() && field[i] == QLatin1Char('.')) {
            ++i;
            digits();
        }
    } else if (i < field.size() && field[i] == QLatin1Char('.')) {
        ++i;
        // With no digit on either side of the point there is no number, so a lone "." is turned
        // down here.
        if (digits() == 0)
            return 0;
    } else {
        return 0;
    }
    // A plain number such as "12.5" leaves here with 0 and goes to the ordinary reader; only the
    // exponent makes a field special.
    if (i >= field.size() || (field[i] != QLatin1Char('e') && field[i] != QLatin1Char('E')))
        return 0;
    ++i;
    if (i < field.size() && (field[i] == QLatin1Char('+') || field[i] == QLatin1Char('-')))
        ++i;
    // An exponent needs at least one digit, so "1e" and "1e+" give 0. The result is a position
    // counted from the start of `field`, not from `from`: "-1e3" entered at 1 gives 4, so that
    // field.left(4) still includes the sign.
    return digits() > 0 ? i : 0;
}
} // namespace

// Read for every line of every options file: the checks for the written
// forms the file's own number rule would misread are made by hand, without
// a pattern match and its copies of the field.
double OptionFieldValue(QStringView line)
{
    // A field without a number becomes 0 here and cannot be told from a written 0; callers that
    // need the difference use OptionFieldNumber.
    return OptionFieldNumber(line).value_or(0.0);
}

// The value in the first 7 characters of an options line, or nothing when they hold no number.
// Three forms are tried in order: the words nan and inf, a number with an exponent, and last the
// plain number with blanks allowed inside. The order matters, since the plain reader stops at the
// first letter: it would read "1e3" as 1 and find no number in "nan". The result may be NaN or
// infinite, so it still has to pass OptionValueAllowed.
std::optional<double> OptionFieldNumber(QStringView line)
{
    // Whatever follows the seventh character, such as the "#k " and the meaning, is never taken
    // for part of the value. Trimming brings a sign to the front, where the next test looks for
    // it; a shorter line is used whole.
    const QStringView field = line.left(7).trimmed();
    qsizetype sign = 0;
    if (!field.isEmpty() && (field[0] == QLatin1Char('+') || field[0] == QLatin1Char('-')))
        sign = 1;
    // Three characters are enough to know the words, so "inf", "-Inf" and "infinity" are all
    // recognised. On an empty field `word` is empty and matches neither.
    const QStringView word = field.mid(sign, 3);
    // Passing NaN on, instead of reporting no number, lets ReplaceOptionsOutOfRange refuse the
    // value and name it in its sentence. A sign before it makes no difference.
    if (word.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // Reading field[0] needs no test of its own, because `word` can only match when the field has
    // characters.
    if (word.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
        return field[0] == QLatin1Char('-') ? -std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::infinity();
    // `length` covers the sign too, so the text cut off below can be converted as it stands, and
    // characters after the exponent are dropped: "2e1x" is read as 20.
    if (const qsizetype length = ExponentFormLength(field, sign); length > 0) {
        const QStringView text = field.left(length);
        bool ok = false;
        // The C locale keeps "." as the decimal point whatever the user's settings are.
        const double v = QLocale::c().toDouble(text, &ok);
        if (ok)
            return v;
        // Beyond a double: a huge value is infinite, a tiny one 0.
        if (text.contains(QLatin1String("e-"), Qt::CaseInsensitive))
            return 0.0;
        // Reached by a field like "1e999". The infinity is no final value: OptionValueAllowed
        // turns it down, so the option ends with its shipped value and a sentence that says so.
        return text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::infinity();
    }
    // Receives the untrimmed characters, as the reader skips leading blanks itself. Blanks between
    // the characters are skipped under this rule, so "1 2.5" is 12.5 and "- 5" is -5.
    return ReadNumberIfAny(line.left(7), NumberRule::SkipInnerBlanks);
}

// The sentence for a field in which OptionFieldNumber finds nothing. It only words the message;
// putting the shipped value in place is left to the caller.
QString OptionNotANumberText(int k, QStringView field)
{
    // The test keeps a number that is no option from indexing the table; the sentence then names 0
    // as the value used.
    const double shipped = k >= 1 && k <= kLastOption ? OptionTable()[static_cast<size_t>(k)].Shipped : 0.0;
    // The last two texts go in through one arg call, which fills both places in a single pass.
    // With separate calls, a "%3" inside the quoted field would be taken for a place and filled
    // with the shipped value.
    return QStringLiteral("Option %1 is %2, not a number; %3 is used instead.")
        .arg(k)
        .arg(QuotedFileText(field), OptionNumberText(shipped));
}

// Makes text from a file fit to show inside a message: blanks at its end are cut, at most 40
// characters are kept, and the result is put in quotes. Text of nothing but white space becomes
// the word blank, without quotes, since an empty pair of quotes would tell the user little.
QString QuotedFileText(QStringView text)
{
    constexpr qsizetype kShown = 40;
    // Only the end is cut. Blanks at the start stay visible between the quotes, because they can
    // be the very reason why a line was not understood.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    if (text.left(end).trimmed().isEmpty())
        return QStringLiteral("blank");
    text = text.left(end);
    QString shown = text.left(kShown).toString();
    for (QChar& c : shown) {
        // Control characters, tabs among them, could break up the message; U+FFFD is what a
        // decoder leaves where bytes could not be read. Both become a question mark, so the length
        // stays the same.
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            c = QLatin1Char('?');
    }
    // Compares the text after its end was trimmed, so 40 characters followed by blanks get no
    // dots, while 41 real characters do.
    if (text.size() > kShown)
        shown += QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The built-in point list: a body number, blanks up to the seventh column, then the name.
// DialEntriesWithoutBody accepts this form. The numbers are not continuous, as 10 is left out, so
// a position in the list is not a body number from there on. Unlike the result of
// DialPointListFromText, the first entry stands at index 0.
QStringList BasicDialPointList()
{
    return {
        QStringLiteral("0     Sun"),
        QStringLiteral("1     Moon"),
        QStringLiteral("2     Mercury"),
        QStringLiteral("3     Venus"),
        QStringLiteral("4     Mars"),
        QStringLiteral("5     Jupiter"),
        QStringLiteral("6     Saturn"),
        QStringLiteral("7     Uranus"),
        QStringLiteral("8     Neptune"),
        QStringLiteral("9     Pluto"),
        QStringLiteral("11    True Node"),
    };
}

// Turns the text of a point list into entries counted from 1, keeping the first kDialMaxPoints and
// only counting the others. Either pointer may be null when the caller has no use for the answer;
// `leftOut` receives the number of entries that did not fit, `hasEntries` whether a line held more
// than white space.
QStringList DialPointListFromText(const QString& text, int* leftOut, bool* hasEntries)
{
    // The empty string at index 0 makes the first entry number 1. It is there even for an empty
    // text, so the list never has size 0 and its size is one more than the number of entries.
    QStringList list(1, QString());
    int beyond = 0;
    bool entries = false;
    platform::LineCursor lines(text);
    QStringView line;
    while (lines.Next(&line)) {
        // Empty lines take no number, but a line of blanks is not empty: it goes on and fills a
        // place in the list.
        if (line.isEmpty())
            continue;
        // Looks at the trimmed line, so a text made only of blank lines can return a longer list
        // and still report that it has no entries.
        entries = entries || !line.trimmed().isEmpty();
        // With n entries held the size is n + 1, so this turns true exactly when kDialMaxPoints
        // entries are in. Later lines still run through the loop, which makes the count complete.
        if (list.size() > kDialMaxPoints)
            ++beyond;
        else
            list << line.toString();
    }
    if (leftOut)
        *leftOut = beyond;
    if (hasEntries)
        *hasEntries = entries;
    return list;
}

// Shows all complaints about one text in a single message box, under `opening` and an empty line.
// Lists from ReplaceOptionsOutOfRange and DialEntriesWithoutBody can be passed as they are.
void TellUnusableLines(const QString& opening, const QStringList& told)
{
    // Lets callers pass their list without testing it first: no complaints, no box.
    if (told.isEmpty())
        return;
    // Limits the height of the box, as a badly damaged file could produce a sentence for every
    // line. With 15 sentences the first 12 appear, followed by "... and 3 more like these."
    constexpr int kShown = 12;
    QStringList shown = told.mid(0, kShown);
    if (told.size() > kShown)
        shown << QStringLiteral("... and %1 more like these.").arg(told.size() - kShown);
    platform::ShowMessage(opening + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')), QStringLiteral("Warning!"),
                          platform::MsgIcon::Exclamation);
}

// Names the entries of a point list that have no number before their first blank, each with its
// line number and its quoted text. The text itself is not changed. "11    True Node" passes, while
// "Mars 4" and "Mars" are told.
QStringList DialEntriesWithoutBody(const QString& text)
{
    QStringList told;
    int lineNumber = 0;
    int entries = 0;
    platform::LineCursor lines(text);
    QStringView line;
    // Stops after kDialMaxPoints entries, so only lines that DialPointListFromText keeps are
    // complained about. The limit is tested first, so no further line is fetched once it is
    // reached.
    while (entries < kDialMaxPoints && lines.Next(&line)) {
        // Counted before empty lines are skipped, so the number agrees with what a text editor
        // shows; `entries` counts only the lines that become points.
        ++lineNumber;
        // Must stay the same test as in DialPointListFromText, or the two would count different
        // lines as entries.
        if (line.isEmpty())
            continue;
        ++entries;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        // Tests whether there is a number, not its value, so "0     Sun" passes. A line that
        // begins with a blank has nothing in front of it and is told, and so is a line with no
        // blank at all, even if it is a bare number. Reading stops at the first unfit character,
        // which lets "4x Mars" pass as 4.
        if (blank >= 0 && ReadNumberIfAny(line.left(blank)))
            continue;
        // The quoted text is filled in last, so a percent sign with a digit in the user's line
        // cannot be taken for a place still to be filled. A line of blanks appears here as the
        // word blank.
        told << QStringLiteral("Line %1 is %2, without a body number before its first blank; the dial takes it "
                               "as body 0, the Sun.")
                    .arg(lineNumber)
                    .arg(QuotedFileText(line));
    }
    return told;
}

} // namespace core
