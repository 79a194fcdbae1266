/*
 * Tests how the settings are read from and written to the INI file. Each test works in a temporary
 * program folder, then compares the shared Config, the returned main window placement, the
 * captured message boxes or the bytes written back. Loading starts from the defaults and takes the
 * lines it accepts; a line it refuses leaves its key with the value it had. Config is one shared
 * object, so where a value must be seen to come from the file, it is reset between saving and
 * loading.
 */
#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/WindowPlacement.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

using core::Config;
using core::ConfigState;
using core::MainWindowPlacement;

namespace {

// Gives the bytes the file should hold, in UTF-8, so that files can be compared byte for byte.
QByteArray CrLfLines(const QStringList& lines)
{
    return platform::JoinCrLf(lines).toUtf8();
}

// The whole file as saved from the defaults, header first. The order matters, as other tests use
// lines by index, such as 4 for the main window's top, 12 and 13 for the two file paths and 21 for
// the wheel's top. A number has a blank or a minus sign in front of it, a text has neither. There
// is no AtlasDir line, since an empty folder is not written.
QStringList DefaultSettingsLines(const QString& appPath)
{
    return {
        QStringLiteral("[Kestrune] - Do NOT change the order of these variables."),
        QStringLiteral("FontSize= 8.5"),
        QStringLiteral("FontBold= 0"),
        QStringLiteral("FontItalic= 0"),
        QStringLiteral("KestruneTop= 0"),
        QStringLiteral("KestruneLeft= 0"),
        QStringLiteral("KestruneHeight= 675"),
        QStringLiteral("KestruneWidth= 10860"),
        QStringLiteral("DataTop= 675"),
        QStringLiteral("DataLeft= 0"),
        QStringLiteral("DataHeight= 8250"),
        QStringLiteral("DataWidth= 9600"),
        QStringLiteral("DataFile=") + appPath + QStringLiteral("/NAMES.FIL"),
        QStringLiteral("GeoDataFile=") + appPath + QStringLiteral("/GA_MA.LL"),
        QStringLiteral("StartScale= 287"),
        QStringLiteral("StartScale_90= 287"),
        QStringLiteral("TypeChart= 0"),
        QStringLiteral("wheels_90Top= 650"),
        QStringLiteral("wheels_90Left= 0"),
        QStringLiteral("wheels_90Height= 5760"),
        QStringLiteral("wheels_90Width= 5760"),
        QStringLiteral("wheelsTop= 650"),
        QStringLiteral("wheelsLeft= 0"),
        QStringLiteral("wheelsHeight= 5760"),
        QStringLiteral("wheelsWidth= 5760"),
        QStringLiteral("display_symbolsTop= 650"),
        QStringLiteral("display_symbolsLeft= 0"),
        QStringLiteral("display_symbolsHeight= 6480"),
        QStringLiteral("display_symbolsWidth= 4425"),
        QStringLiteral("planet_list_num= 2"),
        QStringLiteral("pointer_orb_90= 4"),
        QStringLiteral("amount_to_rotate_90= 2"),
    };
}

} // namespace

TEST(SettingsFile, DefaultsAreWrittenAsHeaderAnd31Lines)
{
    testing_support::TempProgramFolder folder(false);
    // Collects the message boxes, so the test can show that loading and saving the defaults tells
    // the user nothing.
    platform::MessageCapture boxes;
    core::LoadSettings();   // no file: every default
    ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));

    const QStringList expected = DefaultSettingsLines(folder.path());
    ASSERT_EQ(expected.size(), 32);
    EXPECT_EQ(folder.read(QStringLiteral("Kestrune.INI")), CrLfLines(expected));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(SettingsFile, AnAtlasFolderAddsItsLineAfterTheCityFile)
{
    testing_support::TempProgramFolder folder(false);
    core::LoadSettings();
    Config().AtlasDir = QStringLiteral("/opt/atlas/");
    ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));

    QStringList expected = DefaultSettingsLines(folder.path());
    // Index 14 is right after GeoDataFile at 13; StartScale and the lines after it move down by
    // one.
    expected.insert(14, QStringLiteral("AtlasDir=/opt/atlas/"));
    EXPECT_EQ(folder.read(QStringLiteral("Kestrune.INI")), CrLfLines(expected));
}

TEST(SettingsFile, ValuesSurviveARestart)
{
    testing_support::TempProgramFolder folder(false);
    core::LoadSettings();
    // A reference to the shared settings, not a copy: what is assigned here is what SaveSettings
    // writes.
    ConfigState& c = Config();
    // The values differ from the defaults, so a key lost on the way would show. 10.25 lies inside
    // the range the reader takes, 7.75 to 12.75.
    c.DataFontSize = 10.25;
    c.DataFontBold = -1;
    c.DataFontItalic = -1;
    c.DataTop = 1200;
    c.DataLeft = -300;
    c.NamesFilePath = QStringLiteral("/home/ana/Astrologie/Familie Müller.FIL");
    c.CityFilePath = QStringLiteral("/home/ana/cities.LL");
    c.AtlasDir = QStringLiteral("/opt/atlas/");
    c.WheelScaleHalf = 300;
    c.DialScaleHalf = 250;
    c.ChartStyle = 1;
    c.WheelWindowLeft = 40000;    // beyond 16 bits (a window on a second screen): kept at the end
    c.DialWindowTop = -120;
    c.SymbolsWindowWidth = 70000;
    c.PlanetListNum = 5;
    c.DialPointerOrb = 6;
    c.DialPointerStep = 3;
    // The order is top, left, height, width; 52000 is beyond 16 bits, like two of the window
    // values above.
    const MainWindowPlacement placed{-45, 52000, 700, 11000};
    ASSERT_TRUE(core::SaveSettings(placed));
    // Copied before the reset, which changes what c refers to.
    const ConfigState saved = c;

    core::ResetConfig();
    const MainWindowPlacement read = core::LoadSettings();
    // 52000 comes back as 32767, the largest 16-bit integer. The limit is applied in saving: the
    // reader refuses a file that says 40000, which would leave the default 0 and not 32767.
    EXPECT_EQ(read, (MainWindowPlacement{-45, 32767, 700, 11000}));
    const ConfigState& r = Config();
    EXPECT_EQ(r.DataFontSize, saved.DataFontSize);
    EXPECT_EQ(r.DataFontBold, -1);
    EXPECT_EQ(r.DataFontItalic, -1);
    EXPECT_EQ(r.DataTop, 1200);
    EXPECT_EQ(r.DataLeft, -300);
    EXPECT_EQ(r.NamesFilePath, saved.NamesFilePath);
    EXPECT_EQ(r.CityFilePath, saved.CityFilePath);
    EXPECT_EQ(r.AtlasDir, saved.AtlasDir);
    EXPECT_EQ(r.WheelScaleHalf, 300);
    EXPECT_EQ(r.DialScaleHalf, 250);
    EXPECT_EQ(r.ChartStyle, 1);
    EXPECT_EQ(r.WheelWindowLeft, 32767);
    EXPECT_EQ(r.DialWindowTop, -120);
    EXPECT_EQ(r.SymbolsWindowWidth, 32767);
    EXPECT_EQ(r.PlanetListNum, 5);
    EXPECT_EQ(r.DialPointerOrb, 6);
    EXPECT_EQ(r.DialPointerStep, 3);
}

namespace {
// One value of the settings read, for the tables below.
using Get = std::function<double(const ConfigState&, const MainWindowPlacement&)>;
// These stand outside the tests because both tables below use them. A double holds integers of
// this size exactly, so one EXPECT_EQ serves whole numbers and fractions alike.
double fontSize(const ConfigState& c, const MainWindowPlacement&) { return c.DataFontSize; }
double dataLeft(const ConfigState& c, const MainWindowPlacement&) { return double(c.DataLeft); }
double dataHeight(const ConfigState& c, const MainWindowPlacement&) { return double(c.DataHeight); }
double mainTop(const ConfigState&, const MainWindowPlacement& m) { return double(m.Top); }
double wheelsTop(const ConfigState& c, const MainWindowPlacement&) { return double(c.WheelWindowTop); }
} // namespace

TEST(SettingsFile, ReadingFollowsTheRulesOfEachKey)
{
    struct Case {
        const char* what;
        QStringList lines;
        // Picks the value to check from the settings or from the main window placement, which
        // LoadSettings returns apart from Config.
        Get get;
        double expected;
    };
    const Get dataTop = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.DataTop); };
    const Get wheelsLeft = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.WheelWindowLeft); };
    const Get wheelScale = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.WheelScaleHalf); };
    const Get dialScale = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.DialScaleHalf); };
    const Get mainLeft = [](const ConfigState&, const MainWindowPlacement& m) { return double(m.Left); };
    const Get mainHeight = [](const ConfigState&, const MainWindowPlacement& m) { return double(m.Height); };
    const Get wheelsWidth = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.WheelWindowWidth); };
    const Get dialWidth = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.DialWindowWidth); };
    const Get listNum = [](const ConfigState& c, const MainWindowPlacement&) { return double(c.PlanetListNum); };

    // Where a row has two lines for one key, the first gives a value other than the default, so a
    // refused second line can be told from a fall back to the default: after 100 and then 32768
    // the wheel's left stays 100, not 0. Likewise DataLeft goes from 120 to 0, since 0 alone would
    // equal the default. StartScale is also the beginning of StartScale_90, so the wheel must keep
    // 300 when the dial's line follows. Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4.
    const Case cases[] = {
        {"font size below 7.75 is not taken", {"FontSize= 7.5"}, fontSize, 8.5},
        {"font size 7.75 is taken", {"FontSize= 7.75"}, fontSize, 7.75},
        {"font size 12.75 is taken", {"FontSize= 12.75"}, fontSize, 12.75},
        {"font size above 12.75 is not taken", {"FontSize= 12.8"}, fontSize, 8.5},
        {"font size 5000 is not taken", {"FontSize= 5000"}, fontSize, 8.5},
        {"Data top 0 is not taken", {"DataTop= 0"}, dataTop, 675},
        {"Data left 0 is taken", {"DataLeft= 120", "DataLeft= 0"}, dataLeft, 0},
        {"wheel top 0 is taken", {"wheelsTop= 0"}, wheelsTop, 0},
        {"wheel scale then dial scale", {"StartScale= 300", "StartScale_90= 250"}, wheelScale, 300},
        {"dial scale after wheel scale", {"StartScale= 300", "StartScale_90= 250"}, dialScale, 250},
        {"dial scale first never sets the wheel", {"StartScale_90= 250", "StartScale= 300"}, wheelScale, 300},
        {"main window height -5 is not taken", {"KestruneHeight=-5"}, mainHeight, 675},
        {"main window top -5 is taken", {"KestruneTop=-5"}, mainTop, -5},
        {"other capitals match no key", {"fontsize= 10", "FONTSIZE= 10"}, fontSize, 8.5},
        {"lines in any order, header passed over",
         {"DataLeft= 7", "[Kestrune] - Do NOT change the order of these variables.", "FontSize= 9"},
         fontSize, 9},
        {"halves round to even (2.5)", {"wheelsLeft= 2.5"}, wheelsLeft, 2},
        {"halves round to even (3.5)", {"wheelsLeft= 3.5"}, wheelsLeft, 4},
        {"main window beyond 16 bits is not taken", {"KestruneLeft= 40000"}, mainLeft, 0},
        {"the largest integer is taken", {"wheelsLeft= 32767"}, wheelsLeft, 32767},
        {"the smallest integer is taken", {"wheelsLeft=-32768"}, wheelsLeft, -32768},
        {"one above the integers is not", {"wheelsLeft= 100", "wheelsLeft= 32768"}, wheelsLeft, 100},
        {"one below the integers is not", {"wheelsLeft= 100", "wheelsLeft=-32769"}, wheelsLeft, 100},
        {"a hand-typed huge width is not", {"wheelsWidth= 2147483647"}, wheelsWidth, 5760},
        {"nor a huge dial width", {"wheels_90Width=2147483647"}, dialWidth, 5760},
        {"a number beyond 32 bits leaves its key", {"DataTop= 99999999999"}, dataTop, 675},
        {"and keeps what an earlier line gave it", {"wheelsLeft= 100", "wheelsLeft= 99999999999"}, wheelsLeft, 100},
        {"a negative number beyond 32 bits", {"wheelsLeft= 100", "wheelsLeft=-3000000000"}, wheelsLeft, 100},
        {"and the keys after it are still read", {"DataTop= 99999999999", "DataHeight= 9000"}, dataHeight, 9000},
        {"a bad line among good ones", {"planet_list_num= 4", "wheelsLeft=-3000000000", "StartScale= 260"},
         listNum, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        // The file holds just the lines of the case; keys it does not name get their defaults from
        // LoadSettings.
        folder.write(QStringLiteral("Kestrune.INI"), CrLfLines(c.lines));
        const MainWindowPlacement m = core::LoadSettings();
        EXPECT_EQ(c.get(Config(), m), c.expected);
        // Numbers a key does not take are passed over without a box; boxes are for values that are
        // not numbers or are too long.
        EXPECT_TRUE(boxes.messages.empty());
    }
}

// A value that is not a number leaves its key as it was, and one box names
// the file, each key, what it read and the value kept.
TEST(SettingsFile, ValuesThatAreNotNumbersAreToldAndLeaveTheirKey)
{
    struct Case {
        const char* what;
        QStringList lines;
        Get get;
        double expected;
        // The last words of the box; the value they give as used must be the one the key kept.
        const char* told;
    };
    // The value kept is the default or what an earlier line gave: DataLeft= 50 and then abc leaves
    // 50. A line without '=' is still matched to its key by its beginning and is told whole. A
    // lone minus sign has no digit, so it is no number.
    const Case cases[] = {
        {"a word", {"FontSize=large"}, fontSize, 8.5, "FontSize is \"large\", not a number; 8.5 is used instead."},
        {"an earlier line's value stays", {"DataLeft= 50", "DataLeft=abc"}, dataLeft, 50,
         "DataLeft is \"abc\", not a number; 50 is used instead."},
        {"no '=': the whole line is the value", {"DataHeight 9000"}, dataHeight, 8250,
         "DataHeight is \"DataHeight 9000\", not a number; 8250 is used instead."},
        {"nothing after the '='", {"KestruneTop="}, mainTop, 0, "KestruneTop is blank, not a number; 0 is used instead."},
        {"a sign without digits", {"wheelsTop=-"}, wheelsTop, 650, "wheelsTop is \"-\", not a number; 650 is used instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        folder.write(QStringLiteral("Kestrune.INI"), CrLfLines(c.lines));
        const MainWindowPlacement m = core::LoadSettings();
        EXPECT_EQ(c.get(Config(), m), c.expected);
        // Stops the test if no box came, before messages[0] is read.
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
        EXPECT_TRUE(boxes.messages[0].text.contains(folder.file(QStringLiteral("Kestrune.INI"))))
            << boxes.messages[0].text.toStdString();
        EXPECT_TRUE(boxes.messages[0].text.endsWith(QString::fromUtf8(c.told))) << boxes.messages[0].text.toStdString();
    }
    // Numbers the keys do not take (a zero height) are passed over quietly,
    // as ever.
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    // 12abc starts with digits, so it counts as the number 12 and needs no box.
    folder.write(QStringLiteral("Kestrune.INI"), CrLfLines({"DataTop= 0", "FontSize= 3", "wheelsLeft= 12abc"}));
    core::LoadSettings();
    EXPECT_EQ(Config().WheelWindowLeft, 12);
    EXPECT_TRUE(boxes.messages.empty());
}

// No setting is longer than the longest path the system takes (4096
// bytes): a longer value is told, not taken, and so not written back.
TEST(SettingsFile, ValuesLongerThanAnyPathAreToldAndNotWrittenBack)
{
    struct Case {
        const char* what;
        QString value;
        bool kept;
    };
    // The folder is 6 bytes long, so 6 + 4090 = 4096 is the longest value taken and 6 + 4091 =
    // 4097 is one byte too many.
    const QString dir = QStringLiteral("/data/");
    // The limit counts UTF-8 bytes, not letters: 2046 times é is 4092 bytes, with the folder 4098,
    // though the path has just 2052 letters.
    const Case cases[] = {
        {"4000 bytes", dir + QString(3994, QLatin1Char('c')), true},
        {"4096 bytes", dir + QString(4090, QLatin1Char('c')), true},
        {"4097 bytes", dir + QString(4091, QLatin1Char('c')), false},
        {"2046 two-byte letters after the folder: 4098 bytes", dir + QString(2046, QChar(0xE9)), false},
        {"1 MB", dir + QString(1024 * 1024, QLatin1Char('c')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        folder.write(QStringLiteral("Kestrune.INI"),
                     CrLfLines({QStringLiteral("GeoDataFile=") + c.value, QStringLiteral("wheelsTop= 700")}));
        core::LoadSettings();
        EXPECT_EQ(Config().WheelWindowTop, 700);   // the lines after it are read
        const QString cities = folder.path() + QStringLiteral("/GA_MA.LL");
        // A refused path leaves the default city file in the program folder, and the box must name
        // that file as the one used.
        EXPECT_EQ(Config().CityFilePath, c.kept ? c.value : cities);
        ASSERT_EQ(boxes.messages.size(), c.kept ? 0u : 1u);
        if (!c.kept) {
            const QString text = boxes.messages[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("GeoDataFile is %1 bytes long").arg(c.value.toUtf8().size())))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("\"%1\" is used instead.").arg(cities))) << text.toStdString();
        }
        ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));
        const QByteArray written = folder.read(QStringLiteral("Kestrune.INI"));
        // The value is in the saved file just when it was taken. The size limit also rules out a
        // shortened piece of a refused value: 4000 bytes of it would already break the limit.
        EXPECT_EQ(written.contains(c.value.toUtf8()), c.kept);
        EXPECT_LT(written.size(), c.kept ? 8000 : 4000);
    }

    // Where the platform cannot tell positions, their lines are kept as the
    // file held them, but not one longer than any value.
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    // The top is a 5 followed by 5000 zeros, 5001 digits and so longer than 4096 bytes: it is
    // told, and the default 650 is written in its place. The left's line is short and comes back
    // as 40, although positions are not taken in this mode.
    folder.write(QStringLiteral("Kestrune.INI"),
                 CrLfLines({QStringLiteral("wheelsTop= 5") + QString(5000, QLatin1Char('0')),
                            QStringLiteral("wheelsLeft= 40")}));
    // Has to come before loading, as it decides whether positions are taken from the file.
    platform::SetWindowPositionsKnownForTests(false);
    core::LoadSettings();
    ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));
    // Ends the override, which would otherwise still hold for the tests that follow.
    platform::SetWindowPositionsKnownForTests(std::nullopt);
    EXPECT_EQ(boxes.messages.size(), 1u);
    const QByteArray written = folder.read(QStringLiteral("Kestrune.INI"));
    // The line ends on both sides make the whole line match, so 650 cannot be the start of a
    // longer number.
    EXPECT_TRUE(written.contains("\r\nwheelsTop= 650\r\n")) << written.left(2000).toStdString();
    EXPECT_TRUE(written.contains("\r\nwheelsLeft= 40\r\n"));
}

TEST(SettingsFile, TextKeysTakeEverythingAfterTheFirstEqualsSign)
{
    testing_support::TempProgramFolder folder(false);
    // An empty DataFile counts as not given and leaves the default names file. The second '=' in
    // a=b belongs to the path.
    folder.write(QStringLiteral("Kestrune.INI"),
                 CrLfLines({"DataFile=", "GeoDataFile=/data/a=b/cities.LL", "AtlasDir=/opt/atlas/"}));
    core::LoadSettings();
    EXPECT_EQ(Config().NamesFilePath, folder.path() + QStringLiteral("/NAMES.FIL"));
    EXPECT_EQ(Config().CityFilePath, QStringLiteral("/data/a=b/cities.LL"));
    EXPECT_EQ(Config().AtlasDir, QStringLiteral("/opt/atlas/"));
}

TEST(SettingsFile, EarlierValuesAreReplacedByTheDefaults)
{
    testing_support::TempProgramFolder folder(false);
    // Values from before, which loading must clear although there is no file to replace them.
    Config().DataTop = 3000;
    Config().AtlasDir = QStringLiteral("/old/");
    const MainWindowPlacement m = core::LoadSettings();   // no file
    EXPECT_EQ(m, MainWindowPlacement{});
    EXPECT_EQ(Config().DataTop, 675);
    EXPECT_TRUE(Config().AtlasDir.isEmpty());
}

TEST(SettingsFile, LineBreaksInTextsAreNotWritten)
{
    testing_support::TempProgramFolder folder(false);
    core::LoadSettings();
    // A line break in a path would split its line in the file, and the rest would be read as a
    // line of its own. The breaks are taken out and the pieces joined: NA and MES.FIL give
    // NAMES.FIL.
    Config().NamesFilePath = QStringLiteral("/home/ana/NA\r\nMES.FIL");
    Config().CityFilePath = QStringLiteral("/home/ana/\ncities.LL\r");
    ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));

    const auto lines = platform::ReadTextLines(folder.file(QStringLiteral("Kestrune.INI")));
    ASSERT_TRUE(lines);
    // Still 32 lines, so no path has spread over two; the count also makes the indexes below
    // valid.
    ASSERT_EQ(lines->size(), 32);
    EXPECT_EQ(lines->at(12), QStringLiteral("DataFile=/home/ana/NAMES.FIL"));
    EXPECT_EQ(lines->at(13), QStringLiteral("GeoDataFile=/home/ana/cities.LL"));
    EXPECT_EQ(lines->at(14), QStringLiteral("StartScale= 287"));
}

TEST(SettingsFile, AFailedWriteIsShownAndKeepsTheOldFile)
{
    testing_support::TempProgramFolder folder(false);
    // A single line, unlike the full list that saving writes, so a file changed by the failed save
    // would show.
    const QByteArray old = CrLfLines({"FontSize= 12"});
    folder.write(QStringLiteral("Kestrune.INI"), old);
    core::LoadSettings();
    // Made after loading, so the one box counted below comes from saving.
    platform::MessageCapture boxes;
    {
        // Writes fail while this object lives; the block ends it before the file is read again.
        platform::ScopedWriteFailure full;
        EXPECT_FALSE(core::SaveSettings(MainWindowPlacement{}));
    }
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("Kestrune.INI")));
    EXPECT_EQ(folder.read(QStringLiteral("Kestrune.INI")), old);
}

TEST(SettingsFile, AnExistingFileIsFoundWhateverItsCapitals)
{
    testing_support::TempProgramFolder folder(false);
    // Loading must find the file under its small letters, and saving must write to that same file
    // rather than put a second one beside it.
    folder.write(QStringLiteral("kestrune.ini"), CrLfLines({"TypeChart= 1"}));
    core::LoadSettings();
    EXPECT_EQ(Config().ChartStyle, 1);
    ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Kestrune.INI"))));
    EXPECT_TRUE(folder.read(QStringLiteral("kestrune.ini")).contains("TypeChart= 1\r\n"));
}

TEST(SettingsFile, LargeAndTinyNumbersAreWrittenAsTheReaderReadsThem)
{
    // "1e+21" would read back as 1: numbers are written in plain digits.
    struct Case { double fontSize, bold; };
    // The sizes and bold values reach the extremes: 1.7976931348623157e308 is the largest double
    // and has 309 digits when written out, and 1e-300 has 299 zeros between the point and its 1.
    // 7.75 is the one size here that the reader takes.
    const Case cases[] = {{1e21, 0.00001}, {123456789012345.5, -1e-9}, {7.75, 1e-300}, {1.7976931348623157e308, -5e20}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.fontSize);
        testing_support::TempProgramFolder folder(false);
        core::LoadSettings();
        Config().DataFontSize = cs.fontSize;
        Config().DataFontBold = cs.bold;
        ASSERT_TRUE(core::SaveSettings(MainWindowPlacement{}));
        const QByteArray text = folder.read(QStringLiteral("Kestrune.INI"));
        for (const QByteArray& line : text.split('\n')) {
            if (line.startsWith("FontSize=") || line.startsWith("FontBold=")) {
                // The search starts at the '=' because the key FontSize has an 'e' of its own.
                EXPECT_FALSE(line.mid(line.indexOf('=')).contains('e')) << line.constData();
            }
        }
        // Without the reset the values compared below could be those still in memory; it also
        // gives the default size to compare with.
        core::ResetConfig();
        const double defaultSize = Config().DataFontSize;
        core::LoadSettings();
        // Read back as written; a size no page can show is then not taken.
        EXPECT_EQ(Config().DataFontSize, cs.fontSize <= 12.75 ? cs.fontSize : defaultSize);
        // No range is applied to the bold value, so it must come back as the very same double:
        // enough digits have to be written for that.
        EXPECT_EQ(Config().DataFontBold, cs.bold);
    }
}

// Where the platform cannot tell window positions (Wayland: every window
// reads 0, 0 and its frame is drawn by the program itself), the positions
// in the file are neither taken nor overwritten: a later X11 start finds
// them as they were. Sizes and everything else are read and written as
// always.
TEST(SettingsFile, PositionsThePlatformCannotTellAreNeitherTakenNorWritten)
{
    testing_support::TempProgramFolder folder(false);
    QStringList lines = DefaultSettingsLines(folder.path());
    // The changed positions differ from the defaults, so a default written over them would show.
    // DataWidth is changed too, as a size that must still be read.
    lines[4] = QStringLiteral("KestruneTop= 1500");
    lines[8] = QStringLiteral("DataTop= 2250");
    lines[9] = QStringLiteral("DataLeft= 300");
    lines[11] = QStringLiteral("DataWidth= 9900");
    lines[21] = QStringLiteral("wheelsTop=-20000");
    // No line for the symbols window's left: the default is written.
    lines.removeAt(26);
    folder.write(QStringLiteral("Kestrune.INI"), CrLfLines(lines));
    platform::SetWindowPositionsKnownForTests(false);
    const MainWindowPlacement read = core::LoadSettings();
    ConfigState& c = Config();
    // The file says 1500, but the default counts, as for the other positions; the width 9900 is a
    // size and is taken.
    EXPECT_EQ(read.Top, MainWindowPlacement().Top);
    EXPECT_EQ(c.DataTop, ConfigState().DataTop);
    EXPECT_EQ(c.DataLeft, ConfigState().DataLeft);
    EXPECT_EQ(c.WheelWindowTop, ConfigState().WheelWindowTop);
    EXPECT_EQ(c.DataWidth, 9900);
    // What such a platform reports at exit: the outer rectangle of a
    // window at 0, 0 with a frame of its own.
    c.DataTop = -450;
    c.DataLeft = -45;
    c.DataWidth = 10200;
    // The top and left, -450 and -45, must not reach the file; the height 735 must.
    ASSERT_TRUE(core::SaveSettings({-450, -45, 735, 10860}));
    platform::SetWindowPositionsKnownForTests(std::nullopt);
    // The positions are as the file had them, 1500, 2250, 300 and -20000, while height and width
    // are those just saved, 735 and 10200. The symbols window's left, which had no line, is back
    // in its place with the default 0.
    QStringList expected = DefaultSettingsLines(folder.path());
    expected[4] = QStringLiteral("KestruneTop= 1500");
    expected[5] = QStringLiteral("KestruneLeft= 0");
    expected[6] = QStringLiteral("KestruneHeight= 735");
    expected[8] = QStringLiteral("DataTop= 2250");
    expected[9] = QStringLiteral("DataLeft= 300");
    expected[11] = QStringLiteral("DataWidth= 10200");
    expected[21] = QStringLiteral("wheelsTop=-20000");
    EXPECT_EQ(folder.read(QStringLiteral("Kestrune.INI")), CrLfLines(expected));
    // On X11 the same file's positions are taken.
    core::LoadSettings();
    // With the override gone the same lines count, so the save in between has kept them usable.
    EXPECT_EQ(Config().DataTop, 2250);
    EXPECT_EQ(Config().WheelWindowTop, -20000);
}
