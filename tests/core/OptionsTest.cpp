/*
 * Writes option, dial list, orb and names files into temporary program folders, loads them and
 * checks the values that arrive and the warning boxes shown on the way. The usual path is to write
 * the file, call LoadOptions or LoadDialPlanetList, then read the shared state through Option()
 * and Config(). Where boxes are counted, a MessageCapture must exist before the load that shows
 * them. That state outlives a single load, so the order of loads within a test matters: a first
 * load without its file falls back to the master file and then to built-in values, while a later
 * failed load keeps what is in memory. Other tests check the option table, the clamping of
 * whole-number options and the range rules directly.
 */
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NamesFile.h"
#include "core/OptionReaders.h"
#include "pages/OrbFiles.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

using core::Config;
using core::Option;

namespace {

// The last line gets its CR LF as well. The comparison of the shipped basic list with the built-in
// one depends on that, since the shipped files end with a line end.
QByteArray CrLfLines(const QStringList& lines)
{
    return platform::JoinCrLf(lines).toUtf8();
}

// n lines "k      option k", so that line k sets option k to k (where
// k is a value option k allows; else line k holds its shipped default).
QStringList NumberedLines(int n)
{
    QStringList lines;
    for (int k = 1; k <= n; ++k) {
        const double v = k > core::kLastOption || core::OptionValueAllowed(k, k)
                             ? k
                             : core::OptionTable()[static_cast<size_t>(k)].Shipped;
        lines << QString::number(v).leftJustified(7) + QStringLiteral("option ") + QString::number(k);
    }
    return lines;
}

// The Kestro_90 glyph order: entry i is drawn as character 223 + i.
const int kGlyphOrderBodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13,
                                 15, 16, 17, 18, 19, 20, 40, 41, 42, 43, 44, 45, 46};

} // namespace

TEST(OptionsFile, AnEmptyLineEndsTheFile)
{
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines({"5      one", "6      two", "", "7      three"}));
    EXPECT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(1), 5.0f);
    EXPECT_EQ(Option(2), 6.0f);
    for (int k = 3; k <= core::kLastOption; ++k)
        EXPECT_EQ(Option(k), 0.0f) << "option " << k;
    // Options count from 1. Element 0 of the array belongs to no line, so a load must leave it
    // alone.
    EXPECT_EQ(Config().OptionValue[0], 0.0f);
    EXPECT_TRUE(boxes.messages.empty());
}

// The value field is cut before the number is read. "12345678" gives 1234567 because the 8 stands
// in column 8, and a 9 after seven blanks is lost in the same way. Inside the field blanks are
// skipped, so "- 1 2.5", exactly seven characters, reads as -12.5.
TEST(OptionsFile, TheValueIsTheNumberInTheFirstSevenCharacters)
{
    // Option 27 takes any number; where its 7 characters hold none, the
    // shipped default (1, Placidus) is used and told.
    struct Case { const char* line27; float expected; bool told; };
    const Case cases[] = {
        {"  2.5 a description", 2.5f, false},
        {"3abc", 3.0f, false},
        {"word 5", 1.0f, true},
        {"- 1 2.5 blanks between the characters", -12.5f, false},
        {"1234567 8", 1234567.0f, false},
        {"12345678", 1234567.0f, false},
        {"      9 only column 7", 9.0f, false},
        {"       9 column 8 is text", 1.0f, true},
        {"-4", -4.0f, false},
        {"   ", 1.0f, true},   // blanks only: not an empty line, the file goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line27);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        QStringList lines = NumberedLines(26);
        lines << QString::fromLatin1(c.line27) << QStringLiteral("28     next");
        folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(lines));
        ASSERT_TRUE(core::LoadOptions());
        EXPECT_EQ(Option(27), c.expected);
        EXPECT_EQ(Option(26), 26.0f);
        EXPECT_EQ(Option(28), 28.0f);
        // A value taken from the field causes no box. A field without a number causes exactly one.
        EXPECT_EQ(boxes.messages.size(), c.told ? 1u : 0u);
    }
}

TEST(OptionsFile, LinesBeyondTheLastOptionAreNotRead)
{
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(NumberedLines(300)));
    EXPECT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(1), 1.0f);
    EXPECT_EQ(Option(244), 244.0f);
    EXPECT_EQ(Config().OptionValue[0], 0.0f);
    EXPECT_TRUE(boxes.messages.empty());
}

// Covers two things at once: line ends without CR, and a last line that stops at the end of the
// file. The fields here are also shorter than seven characters, so the cut to the field must
// accept a short line.
TEST(OptionsFile, LfLinesAndALastLineWithoutEndAreRead)
{
    testing_support::TempProgramFolder folder(false);
    folder.write(QStringLiteral("OPTIONS.OPT"), QByteArray("1 x\n2 y\n3"));
    ASSERT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(1), 1.0f);
    EXPECT_EQ(Option(2), 2.0f);
    EXPECT_EQ(Option(3), 3.0f);
}

// A load overwrites just the options that have a line in the file. After the second file of two
// lines, options 1 and 2 are 50 and 60, while option 3 still holds the 3 from the first load. The
// dial point list behaves differently and starts again from empty.
TEST(OptionsFile, ARereadOfAShorterFileKeepsTheLaterOptions)
{
    testing_support::TempProgramFolder folder(false);
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(NumberedLines(244)));
    ASSERT_TRUE(core::LoadOptions());
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines({"50     changed", "60     changed"}));
    ASSERT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(1), 50.0f);
    EXPECT_EQ(Option(2), 60.0f);
    EXPECT_EQ(Option(3), 3.0f);
    EXPECT_EQ(Option(244), 244.0f);
}

// The return value tells whether OPTIONS.OPT itself was read. It is false here although the
// options were filled, from the master file, so a caller must not take false to mean that no
// values were loaded.
TEST(OptionsFile, AMissingFileAtStartUpFallsBackToTheMasterFile)
{
    testing_support::TempProgramFolder folder(false);
    folder.write(QStringLiteral("OPTIONS.MST"), CrLfLines({"7      master", "8      master"}));
    platform::MessageCapture boxes;
    EXPECT_FALSE(core::LoadOptions());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS.OPT")));
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS.MST")));
    EXPECT_EQ(Option(1), 7.0f);
    EXPECT_EQ(Option(2), 8.0f);
}

// With no file to read the load still leaves a complete set of options, and the user gets one box,
// not one for each file that was tried.
TEST(OptionsFile, WithoutEitherFileTheBuiltInDefaultsAreUsed)
{
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    EXPECT_FALSE(core::LoadOptions());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS.OPT")));
    EXPECT_EQ(Config().OptionValue, core::ShippedOptionValues());
    // The line before compares the configuration with the program's own defaults. This one fixes
    // one of them to a written number, so a change of that default is noticed.
    EXPECT_EQ(Option(core::opt::OuterRingSlots), 10.0f);
}

TEST(OptionsFile, AnUnreadableFileCountsAsMissing)
{
    testing_support::TempProgramFolder folder(false);
    // A directory with the file's name exists but cannot be opened as a file. The check for a
    // missing file must therefore rest on opening it and not on whether the name is there.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("OPTIONS.OPT")));   // not a file
    platform::MessageCapture boxes;
    EXPECT_FALSE(core::LoadOptions());
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(Config().OptionValue, core::ShippedOptionValues());
}

// Once options have been loaded, a failed load must not replace them, not even from a master file
// that is present. This keeps the user's settings when the file disappears while the program runs.
TEST(OptionsFile, AFailedRereadKeepsTheOptionsInMemory)
{
    testing_support::TempProgramFolder folder(false);
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(NumberedLines(244)));
    // The master file starts with 99 where the first load sets option 1 to 1, so falling back to
    // it by mistake would show in the comparison at the end.
    folder.write(QStringLiteral("OPTIONS.MST"), CrLfLines({"99     master"}));
    ASSERT_TRUE(core::LoadOptions());
    // This is a copy, not a reference to the live array. A reference would make the final
    // comparison pass whatever the failed load did.
    const auto before = Config().OptionValue;
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("OPTIONS.OPT"))));

    platform::MessageCapture boxes;
    EXPECT_FALSE(core::LoadOptions());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS.OPT")));
    EXPECT_EQ(Config().OptionValue, before);
}

TEST(OptionsFile, TheShippedFileLoadsWithoutAWarning)
{
    // Without the false argument the folder comes with the shipped program files, so this load
    // reads the real OPTIONS.OPT.
    testing_support::TempProgramFolder folder;
    platform::MessageCapture boxes;
    EXPECT_TRUE(core::LoadOptions());
    EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Config().OptionValue, core::ShippedOptionValues());
    EXPECT_EQ(Option(33), 0.0f);                              // the natal page first
    EXPECT_EQ(Option(core::opt::HouseSystem), 1.0f);          // Placidus checked at start-up
    EXPECT_GE(Option(core::opt::OuterRingSlots), 1.0f);       // the wheel divides by these
    EXPECT_GE(Option(core::opt::InnerRingSlots), 1.0f);
    EXPECT_GE(Option(core::opt::DialOuterRingSlots), 1.0f);
    EXPECT_GE(Option(core::opt::DialInnerRingSlots), 1.0f);
}

// Ties three things together: the two shipped files, which must be byte for byte the same, and the
// option table, whose defaults and meanings must be what the files say. A change to one default or
// meaning needs the same change in all three.
TEST(OptionsFile, TheShippedFilesHoldOneDescribedLinePerOption)
{
    const QString dir = testing_support::ProgramDir();
    QFile opt(dir + QStringLiteral("/OPTIONS.OPT"));
    QFile mst(dir + QStringLiteral("/OPTIONS.MST"));
    ASSERT_TRUE(opt.open(QIODevice::ReadOnly));
    ASSERT_TRUE(mst.open(QIODevice::ReadOnly));
    const QByteArray bytes = opt.readAll();
    EXPECT_EQ(bytes, mst.readAll());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // The last CR LF is taken off before the split, or the split would give one empty line too
    // many. As a result the last line has no CR left while the others still end in one, hence the
    // separate treatment of the last line below.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
    ASSERT_EQ(lines.size(), core::kLastOption);
    const auto& table = core::OptionTable();
    for (int k = 1; k <= core::kLastOption; ++k) {
        SCOPED_TRACE(k);
        QByteArray line = lines[k - 1];
        if (k < core::kLastOption) {
            ASSERT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        // A bare CR counts as a line end when options are loaded. One left inside a line would
        // split it and move the options after it by one.
        ASSERT_FALSE(line.contains('\r'));
        ASSERT_GT(line.size(), 7);
        // The value is alone in the first 7 characters, the meaning follows.
        EXPECT_EQ(QString::fromLatin1(line.left(7)).trimmed(), QString::number(table[k].Shipped));
        // The number is filled in before the meaning. In the other order a percent sign followed
        // by a digit within the meaning could be taken for a place to fill.
        EXPECT_EQ(QString::fromUtf8(line.mid(7)),
                  QStringLiteral("#%1 %2").arg(k).arg(QString::fromUtf8(table[k].Meaning)));
        EXPECT_EQ(table[k].Number, k);
    }
}

// An empty line is dropped, but a line of blanks stays as an entry. The eight lines written here
// give four entries: Sun, Moon, the blanks and Mercury.
TEST(DialPointList, EmptyLinesAreSkippedAndBlankLinesAreEntries)
{
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    folder.write(QStringLiteral("OPTIONS_90.OPT"),
                 CrLfLines({"", "0     Sun", "", "", "1     Moon", "   ", "2     Mercury", ""}));
    EXPECT_TRUE(core::LoadDialPlanetList());
    EXPECT_EQ(Config().DialPointCount, 4);
    // Element 0 is an empty string that stands for no point, so entry i is found at index i and
    // the list is one longer than DialPointCount.
    const QStringList expected{QString(), QStringLiteral("0     Sun"), QStringLiteral("1     Moon"),
                               QStringLiteral("   "), QStringLiteral("2     Mercury")};
    EXPECT_EQ(Config().DialPointList, expected);
    // The entry of blanks has no body number: the dial reads it as the Sun,
    // and the user is told which line it is.
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("Line 6 is blank, without a body number")))
        << boxes.messages[0].text.toStdString();
    boxes.clear();

    // A re-read starts from an empty list.
    folder.write(QStringLiteral("OPTIONS_90.OPT"), CrLfLines({"9     Pluto"}));
    EXPECT_TRUE(core::LoadDialPlanetList());
    EXPECT_EQ(Config().DialPointCount, 1);
    EXPECT_EQ(Config().DialPointList, (QStringList{QString(), QStringLiteral("9     Pluto")}));

    // A file of zero bytes is a file that was read. It gives true and a list without points, not
    // the fallback that a missing file gets.
    folder.write(QStringLiteral("OPTIONS_90.OPT"), QByteArray());
    EXPECT_TRUE(core::LoadDialPlanetList());
    EXPECT_EQ(Config().DialPointCount, 0);
    EXPECT_EQ(Config().DialPointList, QStringList(1, QString()));
}

TEST(DialPointList, TheTextGivesTheKeptEntriesTheLeftOutCountAndWhetherAnyLineHoldsAnEntry)
{
    // The list is taken from the file's text line by line without
    // splitting the lines it does not keep; what it keeps and counts must
    // be what the whole file's lines give, whatever ends its lines.
    const QString blank = QStringLiteral("   ");
    // The line end also follows the last line, so callers can append a further line directly.
    const auto many = [](int n, const QString& line, const QString& end) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += line + end;
        return text;
    };
    struct Case {
        const char* what;
        QString text;
        // Entries expected in the list, not counting the empty element 0.
        int kept;
        // Non-empty lines beyond the first kDialMaxPoints. In the last case kDialMaxPoints + 5
        // lines of blanks and one Sun leave 6 over.
        int leftOut;
        // True when some line holds more than blanks, even if that line is not among those kept.
        // Lines of blanks alone are kept and counted but leave this false.
        bool hasEntries;
    };
    const Case cases[] = {
        {"empty", QString(), 0, 0, false},
        {"only line ends", QStringLiteral("\r\n\n\r\r"), 0, 0, false},
        {"blanks only", QStringLiteral("   \r\n\t\n"), 2, 0, false},
        {"bare CR between entries", QStringLiteral("0     Sun\r1     Moon\r\r2     Mercury"), 3, 0, true},
        {"as many as the dial places, empty lines between",
         many(core::kDialMaxPoints, QStringLiteral("0     Sun\r\n"), QStringLiteral("\r\n")), core::kDialMaxPoints,
         0, true},
        {"one more, CR", many(core::kDialMaxPoints + 1, QStringLiteral("1     Moon"), QStringLiteral("\r")),
         core::kDialMaxPoints, 1, true},
        {"10,000, LF", many(10000, QStringLiteral("2     Mercury"), QStringLiteral("\n")), core::kDialMaxPoints,
         10000 - core::kDialMaxPoints, true},
        // The only real entry stands after the kept lines of blanks: the
        // list still holds an entry (a test dial is drawn, not refused).
        {"blank lines, then an entry beyond those kept",
         many(core::kDialMaxPoints + 5, blank, QStringLiteral("\r\n")) + QStringLiteral("0     Sun"),
         core::kDialMaxPoints, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both outputs start with a wrong value, so a call that forgets to set one of them fails
        // the checks below.
        int leftOut = -1;
        bool hasEntries = !c.hasEntries;
        const QStringList list = core::DialPointListFromText(c.text, &leftOut, &hasEntries);
        ASSERT_EQ(list.size(), c.kept + 1);
        EXPECT_EQ(list[0], QString());
        EXPECT_EQ(leftOut, c.leftOut);
        EXPECT_EQ(hasEntries, c.hasEntries);
        // Entry for entry what the whole split keeps.
        QStringList whole;
        // This is the slow but simple way to get the list: split everything, drop the empty lines,
        // keep the first kDialMaxPoints. The faster function must agree with it for each kind of
        // line end.
        for (const QString& line : platform::SplitLines(c.text))
            if (!line.isEmpty())
                whole << line;
        EXPECT_EQ(list.mid(1), whole.mid(0, core::kDialMaxPoints));
    }
}

// Shows the order of the fallbacks: first the master file, then the list built into the program.
// Either way the result is false and the user gets one box.
TEST(DialPointList, AMissingFileAtStartUpFallsBackToTheMasterThenTheBasicList)
{
    {
        testing_support::TempProgramFolder folder(false);
        folder.write(QStringLiteral("OPTIONS_90.MST"), CrLfLines({"0     Sun", "1     Moon"}));
        platform::MessageCapture boxes;
        EXPECT_FALSE(core::LoadDialPlanetList());
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
        EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS_90.OPT")));
        EXPECT_EQ(Config().DialPointCount, 2);
    }
    {
        // This block needs the start-up state again. With the two entries from the block before
        // still in use, the load would count as a failed re-read and keep them instead of reaching
        // the built-in list.
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        EXPECT_FALSE(core::LoadDialPlanetList());
        EXPECT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(Config().DialPointCount, core::BasicDialPointList().size());
        EXPECT_EQ(Config().DialPointList.mid(1), core::BasicDialPointList());
    }
}

// The master file holds one entry and the list in memory three, so the count of 3 shows that the
// master was not consulted.
TEST(DialPointList, AFailedRereadKeepsTheListInUse)
{
    testing_support::TempProgramFolder folder(false);
    folder.write(QStringLiteral("OPTIONS_90.OPT"), CrLfLines({"0     Sun", "1     Moon", "2     Mercury"}));
    folder.write(QStringLiteral("OPTIONS_90.MST"), CrLfLines({"9     Pluto"}));
    ASSERT_TRUE(core::LoadDialPlanetList());
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("OPTIONS_90.OPT"))));
    platform::MessageCapture boxes;
    EXPECT_FALSE(core::LoadDialPlanetList());
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(Config().DialPointCount, 3);
    EXPECT_EQ(Config().DialPointList.at(3), QStringLiteral("2     Mercury"));
}

// The dial picks an entry's glyph by its position in the list, so the body numbers in the shipped
// lists must stand in a fixed order. The start-up file, its master, planet_list2.txt and the
// built-in basic list must also be identical.
TEST(DialPointList, TheShippedListsFollowTheGlyphOrder)
{
    testing_support::TempProgramFolder folder;
    const QByteArray basic = folder.read(QStringLiteral("planet_list2.txt"));
    EXPECT_EQ(folder.read(QStringLiteral("OPTIONS_90.OPT")), basic);
    EXPECT_EQ(folder.read(QStringLiteral("OPTIONS_90.MST")), basic);
    EXPECT_EQ(basic, CrLfLines(core::BasicDialPointList()));

    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const QByteArray bytes = folder.read(QStringLiteral("planet_list%1.txt").arg(n));
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // Every LF is part of a CR LF when both counts agree. A single bare LF would make the
        // second count larger.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));   // CR LF throughout
        const QStringList entries = platform::SplitLines(QString::fromUtf8(bytes));
        for (int i = 1; i <= entries.size(); ++i) {
            SCOPED_TRACE(i);
            const QString& e = entries[i - 1];
            const qsizetype blank = e.indexOf(QLatin1Char(' '));
            // An empty line or one without a blank gives -1 here, and a leading blank gives 0.
            // Both stop the test before the number is cut out.
            ASSERT_GT(blank, 0);
            ASSERT_LE(blank, 6);
            bool ok = false;
            const int body = e.left(blank).toInt(&ok);
            ASSERT_TRUE(ok);
            // The name starts at column 7, and the text after the first
            // blank is the same name.
            ASSERT_GT(e.size(), 6);
            // In "11    True Node" the first blank is at index 2 and the name starts at index 6.
            // With nothing but blanks between them, a reader that cuts at column 7 and one that
            // takes the trimmed text after the first blank get the same name.
            EXPECT_NE(e.at(6), QLatin1Char(' '));
            EXPECT_TRUE(e.left(6).mid(blank).trimmed().isEmpty());
            // 27 is the length of kGlyphOrderBodies, so both must change together. Entry 11 is
            // body 11 and entry 12 is body 10, drawn as characters 234 and 235. Later entries have
            // no glyph position, and a body listed there that owns a glyph would be in the wrong
            // place.
            if (i <= 27)
                EXPECT_EQ(body, kGlyphOrderBodies[i - 1]);
            else
                for (int glyphBody : kGlyphOrderBodies)
                    EXPECT_NE(body, glyphBody);   // a body with a glyph keeps its place
        }
    }

    // The basic list is what a new installation's dial reads.
    ASSERT_TRUE(core::LoadDialPlanetList());
    // Eleven entries follow the glyph order as far as its swapped pair: bodies 0 to 9 and then 11.
    // Body 10 would be the twelfth entry and is not in the basic list.
    EXPECT_EQ(Config().DialPointCount, 11);
    EXPECT_EQ(Config().DialPointList.at(11), QStringLiteral("11    True Node"));
}

TEST(CaptionPrefix, NamesTheProgramAndTheZodiac)
{
    // The caption names the zodiac in use, so the state is reset first to keep settings left by
    // earlier tests out of it.
    testing_support::ResetAllState();
    core::SetCaptionPrefix();
    EXPECT_EQ(core::State().CaptionPrefix, QStringLiteral("Kestrune (Tropical zodiac) - "));
}

TEST(OptionTable, NamedOptionsAreReadByTheirModules)
{
    using core::OptionReader;
    namespace opt = core::opt;
    struct Case { int option; OptionReader module; };
    // An option can have several readers: OuterRingSlots stands here with two modules, and so does
    // TrueNode. The question is thus whether a module is among the readers, not whether it is the
    // one reader.
    const Case cases[] = {
        {opt::MercuryVenusOriental, OptionReader::PagesCosmicState},
        {opt::MoonOriental, OptionReader::PagesCosmicState},
        {opt::Point13IsApogee, OptionReader::CoreEphemeris},
        {opt::Point13IsApogee, OptionReader::WheelsGlyphColumns},
        {opt::OsculatingApogee, OptionReader::CoreEphemeris},
        {opt::HomeZone, OptionReader::CoreInputWindows},
        {opt::HomeLatitudeSouth, OptionReader::CoreInputWindows},
        {opt::HouseSystem, OptionReader::CoreStartUp},
        {opt::ReverseColumnsFromHouse3, OptionReader::Dial},
        {opt::PrintPreviewPageLines, OptionReader::PagesPrintPreview},
        {opt::FirstPageTransits, OptionReader::CoreChartRequest},
        {opt::RetrogradeParagraphs, OptionReader::Reports},
        {opt::TipOfTheDay, OptionReader::CoreStartUp},
        {opt::SavedPageLines, OptionReader::PagesDataWindow},
        {opt::SingleWheelAspectLines, OptionReader::WheelsAspectLines},
        {opt::TrueNode, OptionReader::CoreChartRequest},
        {opt::TrueNode, OptionReader::Reports},
        {opt::DialFace, OptionReader::Dial},
        {opt::SynastryOrbMinor, OptionReader::PagesSynastryGrid},
        {opt::ScreenBackground, OptionReader::WheelsWindow},
        {opt::PrintPreview8Points, OptionReader::PagesPrintPreview},
        {opt::ReportTopBlankLines, OptionReader::Reports},
        {opt::ReportAllPoints, OptionReader::Reports},
        {opt::OuterRingSlots, OptionReader::WheelsRingLayout},
        {opt::OuterRingSlots, OptionReader::CoreAngleMath},
        {opt::DialInnerRingSlots, OptionReader::Dial},
        {opt::PrintedAspectGrid, OptionReader::WheelsAspectGrid},
        {opt::PersonalBlockTop, OptionReader::WheelsHeaders},
        {opt::DialLegendRows, OptionReader::Dial},
        {opt::DualWheelAspectLines, OptionReader::WheelsAspectLines},
        {opt::DualCosmodynesOppositions, OptionReader::Cosmodynes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_TRUE(core::IsReadBy(c.option, c.module));
    }
    // The loop above would pass if the function said yes to everything, so a no is needed too. 0
    // and 245 lie just outside the options 1 to 244 and must give false without a look into the
    // table.
    EXPECT_FALSE(core::IsReadBy(opt::HouseSystem, OptionReader::Dial));
    EXPECT_FALSE(core::IsReadBy(0, OptionReader::CoreStartUp));
    EXPECT_FALSE(core::IsReadBy(245, OptionReader::CoreStartUp));
    // A line nothing reads says so, and every read option says what it does.
    for (int k = 1; k <= core::kLastOption; ++k) {
        const core::OptionEntry& e = core::OptionTable()[k];
        // The comparisons below work in both directions: an option without readers must say "Not
        // used", and one that says so must have no readers. Adding a first reader to an option
        // therefore also requires a new meaning.
        const bool unused = e.Readers == OptionReader::None;
        EXPECT_EQ(unused, QString::fromUtf8(e.Meaning) == QStringLiteral("Not used")) << "option " << k;
        EXPECT_EQ(unused, core::OptionReaderNames(e.Readers).isEmpty()) << "option " << k;
    }
}

// Converting a float that does not fit into an int is undefined in C++. Values such as 1e30,
// infinity and NaN need a fixed answer before any conversion takes place, and that is what these
// cases pin down.
TEST(OptionInt, EveryWholeNumberOptionIsClampedToItsReadersRange)
{
    namespace opt = core::opt;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int option;
        float value;
        int expected;
    };
    // The fraction is dropped towards zero, so 56.9 gives 56 and -2.5 gives -2. The upper limit is
    // 32767 throughout, but the lower one is 0 for the line counts and -32768 for the dial face.
    // NaN gives the lower limit of its option: 0 in one group, -32768 in the other.
    const Case cases[] = {
        // The counts and lengths of the print preview and the saved data.
        {opt::PrintPreviewPageLines, 1e30f, 32767},  {opt::PrintPreviewPageLines, -1e30f, 0},
        {opt::PrintPreviewPageLines, 56.9f, 56},     {opt::PrintPreviewPageLines, -3.7f, 0},
        {opt::SavedPageLines, 1e30f, 32767},         {opt::SavedPageLines, 60, 60},
        {opt::PrintPreview10Points, 1e30f, 32767},   {opt::PrintPreview10Points, nan, 0},
        {opt::PrintPreview8Points, 1e30f, 32767},    {opt::PrintPreview8Points, inf, 32767},
        {opt::PrintPreview8Points, 9999999, 32767},  // the largest a 7-character field holds
        // Any other option: a 16-bit integer's range.
        {opt::DialFace, 1e30f, 32767},               {opt::DialFace, -1e30f, -32768},
        {opt::DialFace, -inf, -32768},               {opt::DialFace, nan, -32768},
        {opt::DialFace, -2.5f, -2},                  {opt::DialFace, 2, 2},
    };
    for (const Case& c : cases) {
        core::ResetConfig();
        // The value goes straight into the array, past the range check that a load applies. This
        // tests the clamp by itself, as a second barrier behind that check.
        Config().OptionValue[static_cast<size_t>(c.option)] = c.value;
        EXPECT_EQ(core::OptionInt(c.option), c.expected) << c.option << " = " << c.value;
    }
    core::ResetConfig();
    // There is no option 0 or 245. The answer is 0, and the array must not be read past its end.
    EXPECT_EQ(core::OptionInt(0), 0);
    EXPECT_EQ(core::OptionInt(245), 0);
}

// OPTIONS.OPT, OPTIONS_90.OPT, an orb file and a names file saved by
// another editor as UTF-16 with its byte-order mark (or as UTF-8 with its
// mark) read as the text they hold, never as zeros.
TEST(ForeignEncodings, FilesWithAByteOrderMarkReadAsTheirText)
{
    struct Encoding {
        const char* what;
        std::function<QByteArray(const QString&)> encode;
    };
    // Writes the byte-order mark and then each 16-bit unit as two bytes. The letter é is U+00E9,
    // so it becomes e9 00 with the little end first and 00 e9 with the big end first.
    const auto utf16 = [](const QString& text, bool little) {
        QByteArray out = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
        for (QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xff), hi = static_cast<char>(c.unicode() >> 8);
            // Each byte is added as an array of length one. The high byte of plain Latin text is
            // zero, and a C string would end at it.
            out += little ? QByteArray(1, lo) + QByteArray(1, hi) : QByteArray(1, hi) + QByteArray(1, lo);
        }
        return out;
    };
    const Encoding encodings[] = {
        {"UTF-16 little end first", [&](const QString& t) { return utf16(t, true); }},
        {"UTF-16 big end first", [&](const QString& t) { return utf16(t, false); }},
        {"UTF-8 with its mark", [](const QString& t) { return QByteArray("\xef\xbb\xbf") + t.toUtf8(); }},
    };
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        // A mark left in the text would stand before 4.5, and the first field would no longer
        // begin with a number. The values are all different and include a sign, a fraction and
        // leading blanks, so a shifted or half-decoded field shows.
        folder.write(QStringLiteral("OPTIONS.OPT"),
                     e.encode(QStringLiteral("4.5    first\r\n-2     second\r\n  27   third\r\n")));
        ASSERT_TRUE(core::LoadOptions());
        EXPECT_FLOAT_EQ(Option(1), 4.5f);
        EXPECT_FLOAT_EQ(Option(2), -2.0f);
        EXPECT_FLOAT_EQ(Option(3), 27.0f);

        folder.write(QStringLiteral("OPTIONS_90.OPT"), e.encode(QStringLiteral("0     Sun\r\n1     Moon\r\n")));
        ASSERT_TRUE(core::LoadDialPlanetList());
        ASSERT_EQ(Config().DialPointCount, 2);
        EXPECT_EQ(Config().DialPointList[1], QStringLiteral("0     Sun"));

        const QString orbs = folder.write(QStringLiteral("NATAL.ORB"), e.encode(QStringLiteral("8      conj\r\n6.5    sext\r\n")));
        pages::OrbTable table{};
        ASSERT_TRUE(pages::ReadOrbFile(orbs, table));
        EXPECT_FLOAT_EQ(table[1], 8.0f);
        EXPECT_FLOAT_EQ(table[2], 6.5f);

        const QString names = folder.write(
            QStringLiteral("NAMES.FIL"), e.encode(QString::fromUtf8("Jos\xc3\xa9,12 May 1959,10.43,A,6,75.23,39.45,\r\n")));
        const core::NamesFileContent read = core::ReadNamesFile(names);
        ASSERT_TRUE(read.opened);
        ASSERT_EQ(read.records.size(), 1u);
        // The accented letter shows that the text was decoded and not just stripped of its zero
        // bytes. Latitude is the last field of the record, so checking it shows that the fields
        // did not shift.
        EXPECT_EQ(read.records[0].name, QString::fromUtf8("Jos\xc3\xa9"));
        EXPECT_EQ(read.records[0].latitude, QStringLiteral("39.45"));
        EXPECT_TRUE(read.shortRecord == false && read.dataAfterEnd == false);
        EXPECT_TRUE(boxes.messages.empty());
    }
}

TEST(OptionsFile, CrLfAndBareCrLineEndsAllEndALine)
{
    struct Case { const char* what; const char* end; };
    const Case cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR (an old editor's)", "\r"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        // The join puts a line end between the lines, and one more is added after the last. If a
        // bare CR were not recognised, the whole file would be a single line and option 1 alone
        // would be set.
        folder.write(QStringLiteral("OPTIONS.OPT"),
                     NumberedLines(core::kLastOption).join(QString::fromLatin1(c.end)).toUtf8() + c.end);
        ASSERT_TRUE(core::LoadOptions());
        EXPECT_EQ(Option(1), 1.0f);
        EXPECT_EQ(Option(2), 2.0f);
        EXPECT_EQ(Option(core::opt::TrueNode), 49.0f);   // never 0, the mean node
        EXPECT_EQ(Option(core::opt::ScreenBackground), 7.0f);
        EXPECT_EQ(Option(244), 244.0f);
        EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(OptionsFile, ValuesOutsideTheirRangesAreToldOnceAndTheShippedDefaultIsUsed)
{
    // Hand-edited files whose values no drawing can use: every one of them
    // is replaced by the shipped default, and one box names them.
    QByteArray random(10 * 1024 * 1024, '\0');
    // A fixed start value and 32-bit arithmetic that wraps around give the same bytes in every
    // run, so a failure can be repeated.
    quint32 x = 12345;
    for (char& b : random) {
        x = x * 1664525u + 1013904223u;
        // The top eight bits are used because the low bits of such a generator repeat after short
        // cycles.
        b = static_cast<char>(x >> 24);
    }
    // told set to true demands a box and its text. Set to false it skips those checks, but the
    // limit of one box still applies.
    struct Case { const char* what; QByteArray file; bool told; };
    // Each value still has to fit the field. Of "999999999 x" seven nines are read, and "-999999"
    // fills the seven columns exactly.
    const Case cases[] = {
        {"every value 999999999", CrLfLines(QStringList(core::kLastOption, QStringLiteral("999999999 x"))), true},
        {"every value -999999", CrLfLines(QStringList(core::kLastOption, QStringLiteral("-999999 x"))), true},
        {"NaN", CrLfLines(QStringList(core::kLastOption, QStringLiteral("NaN    x"))), true},
        {"1e308", CrLfLines(QStringList(core::kLastOption, QStringLiteral("1e308  x"))), true},
        {"10 MB of random bytes", random, false},   // told or not, as the bytes fall
    };
    const auto shipped = core::ShippedOptionValues();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        folder.write(QStringLiteral("OPTIONS.OPT"), c.file);
        ASSERT_TRUE(core::LoadOptions());
        // Whatever the file held, each option must end up with a value its readers can use. This
        // is the rule that drawing code relies on after a load.
        for (int k = 1; k <= core::kLastOption; ++k) {
            const float v = Option(k);
            ASSERT_TRUE(core::OptionValueAllowed(k, v)) << "option " << k << " = " << v;
        }
        ASSERT_LE(boxes.messages.size(), 1u) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        if (!c.told)
            continue;
        ASSERT_EQ(boxes.messages.size(), 1u);
        const QString text = boxes.messages[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("OPTIONS.OPT"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("is used instead"))) << text.toStdString();
    }
    // The message names the option, its value, the range and the value used.
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    QStringList lines = NumberedLines(core::kLastOption);
    // The seven digits fill the field completely and the blank after them is column 8, so the
    // value arrives uncut as 9999999.
    lines[core::opt::ScreenBackground - 1] = QStringLiteral("9999999 background");
    lines[core::opt::ScreenCircles - 1] = QStringLiteral("-3     circles");
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(lines));
    ASSERT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(core::opt::ScreenBackground), shipped[core::opt::ScreenBackground]);
    EXPECT_EQ(Option(core::opt::ScreenCircles), shipped[core::opt::ScreenCircles]);
    EXPECT_EQ(Option(1), 1.0f);   // a value in its range is kept
    ASSERT_EQ(boxes.messages.size(), 1u);
    // The option number, the value as read, the range with its kind and the replacement are all
    // part of the wording. A change of option 100's range or default changes this text too.
    EXPECT_TRUE(boxes.messages[0].text.contains(
        QStringLiteral("Option 100 is 9999999, outside 0 to 15 (a colour); 7 is used instead.")))
        << boxes.messages[0].text.toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains(
        QStringLiteral("Option 101 is -3, outside 0 to 15 (a colour); 0 is used instead.")));
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
}

TEST(OptionsFile, EveryShippedValueIsInItsRangeAndNoNumberBeyondAFloatIsTaken)
{
    const auto shipped = core::ShippedOptionValues();
    for (int k = 1; k <= core::kLastOption; ++k) {
        EXPECT_TRUE(core::OptionValueAllowed(k, shipped[static_cast<size_t>(k)])) << "option " << k;
        // NaN compares false with every limit, so a range test built from "too small" or "too
        // large" alone would let it pass. Options that take any number must refuse it as well.
        EXPECT_FALSE(core::OptionValueAllowed(k, std::numeric_limits<double>::quiet_NaN())) << "option " << k;
        EXPECT_FALSE(core::OptionValueAllowed(k, std::numeric_limits<double>::infinity())) << "option " << k;
        EXPECT_FALSE(core::OptionValueAllowed(k, -std::numeric_limits<double>::infinity())) << "option " << k;
    }
    // The values are doubles because 1e308 does not fit into a float, whose largest value is about
    // 3.4e38. As a float it would already be infinite, and the message could not show the number
    // from the file.
    std::array<double, core::kOptionCount> values{};
    for (int k = 1; k <= core::kLastOption; ++k)
        values[static_cast<size_t>(k)] = shipped[static_cast<size_t>(k)];
    const auto before = values;
    values[core::opt::HouseSystem] = std::numeric_limits<double>::quiet_NaN();
    values[core::opt::DialGlyphSize] = std::numeric_limits<double>::infinity();
    values[core::opt::ScreenBackground] = 1e308;
    // Works on the array in place and returns one line for each option it replaced. The lines come
    // in option order, 27, 100, 124, not in the order in which the values were planted above.
    const QStringList told = core::ReplaceOptionsOutOfRange(values, 1, core::kLastOption);
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[0], QStringLiteral("Option 27 is not a number; 1 is used instead."));
    EXPECT_EQ(told[1], QStringLiteral("Option 100 is 1e+308, outside 0 to 15 (a colour); 7 is used instead."));
    EXPECT_EQ(told[2], QStringLiteral("Option 124 is infinite, outside 0 to 100 (a font size); 12 is used instead."));
    // The three planted values are back at their defaults and the rest is untouched. A NaN left
    // behind would also fail here, since NaN is not equal even to itself.
    EXPECT_EQ(values, before);

    // As written in the file: not a number, infinite or with an exponent,
    // the value is taken as written (and so refused); the rest by the
    // file's number rule.
    struct Field { const char* text; double value; };
    // By the plain number rule "1e308" would read as 1 and could pass as a valid setting.
    // Exponents are therefore honoured here: "2.5E3" is 2500, and "1e999", too large even for a
    // double, becomes infinity and is refused later.
    const Field fields[] = {{"NaN    x", std::numeric_limits<double>::quiet_NaN()},
                            {" -inf  x", -std::numeric_limits<double>::infinity()},
                            {"Infinity", std::numeric_limits<double>::infinity()},
                            {"1e308  x", 1e308},
                            {"2.5E3", 2500},
                            {"1e999", std::numeric_limits<double>::infinity()},
                            {"3abc", 3},
                            {"word 5", 0},
                            {"- 1 2.5", -12.5}};
    for (const Field& f : fields) {
        const double v = core::OptionFieldValue(QString::fromLatin1(f.text));
        // NaN needs its own test, because an equality check on it fails even when the result is
        // right.
        if (std::isnan(f.value))
            EXPECT_TRUE(std::isnan(v)) << f.text;
        else
            EXPECT_EQ(v, f.value) << f.text;
    }
}

// The limit itself is still allowed, so kDialMaxPoints entries load silently and one more causes
// the box. What is kept is the beginning of the list.
TEST(DialPointList, AListLongerThanTheDialCanPlaceIsCutAndToldOnce)
{
    struct Case { int entries; bool told; };
    const Case cases[] = {{core::kDialMaxPoints, false}, {core::kDialMaxPoints + 1, true}, {10000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        QStringList lines;
        // Each entry starts with a number from 0 to 19, so no warning about missing body numbers
        // mixes with the one about length.
        for (int i = 0; i < c.entries; ++i)
            lines << QStringLiteral("%1     Body %2").arg(i % 20).arg(i + 1);
        folder.write(QStringLiteral("OPTIONS_90.OPT"), CrLfLines(lines));
        ASSERT_TRUE(core::LoadDialPlanetList());
        EXPECT_EQ(Config().DialPointCount, core::kDialMaxPoints);
        EXPECT_EQ(Config().DialPointList.size(), core::kDialMaxPoints + 1);
        // The last entry kept is line number kDialMaxPoints, which has index kDialMaxPoints - 1
        // because the lines count from 0.
        EXPECT_EQ(Config().DialPointList.last(), lines[core::kDialMaxPoints - 1]);
        ASSERT_EQ(boxes.messages.size(), c.told ? 1u : 0u);
        if (c.told) {
            // The message gives the number of points in the file, for example 10000, not the
            // number that was kept.
            EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("holds %1 points").arg(c.entries)))
                << boxes.messages[0].text.toStdString();
            EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("at most %1").arg(core::kDialMaxPoints)));
        }
    }
}

// A value that is not a number is told as one outside its range is: the
// option, what its 7 characters hold and the shipped default used.
TEST(OptionsFile, ValuesThatAreNotNumbersAreToldAndTheShippedDefaultIsUsed)
{
    const auto shipped = core::ShippedOptionValues();
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    QStringList lines = NumberedLines(core::kLastOption);
    // Line k has index k - 1. The three replacements cover a word, a field of seven blanks with
    // text after it, and a sign without digits. The second is not an empty line, so the options
    // after it are still read.
    lines[core::opt::HouseSystem - 1] = QStringLiteral("Topo   house system");
    lines[core::opt::ScreenBackground - 1] = QStringLiteral("       background, no value");
    lines[core::opt::ScreenCircles - 1] = QStringLiteral("-      circles");
    folder.write(QStringLiteral("OPTIONS.OPT"), CrLfLines(lines));
    ASSERT_TRUE(core::LoadOptions());
    EXPECT_EQ(Option(core::opt::HouseSystem), shipped[core::opt::HouseSystem]);
    EXPECT_EQ(Option(core::opt::ScreenBackground), shipped[core::opt::ScreenBackground]);
    EXPECT_EQ(Option(core::opt::ScreenCircles), shipped[core::opt::ScreenCircles]);
    EXPECT_EQ(Option(26), 26.0f);
    ASSERT_EQ(boxes.messages.size(), 1u);
    const QString text = boxes.messages[0].text;
    // The full path is expected, so the user can tell which folder the file was read from.
    EXPECT_TRUE(text.contains(folder.file(QStringLiteral("OPTIONS.OPT")))) << text.toStdString();
    // In option order, with the range lines' wording.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Option 27 is \"Topo\", not a number; 1 is used instead.\n"
                                             "Option 100 is blank, not a number; 7 is used instead.\n"
                                             "Option 101 is \"-\", not a number; 0 is used instead.")))
        << text.toStdString();

    // 10 MB of random text without a digit: no option holds a number, every
    // one gets its shipped default (none of them 0 by accident: a black
    // wheel, Topocentric houses), told in one box of 12 lines and a count.
    const QByteArray random = testing_support::RandomTextWithoutDigits(10 * 1024 * 1024, 987654321);
    testing_support::TempProgramFolder randomFolder(false);
    // The same capture serves both halves of the test. Without this, the box from the first half
    // would be counted again.
    boxes.clear();
    // The options are set to 0 beforehand, so one that the load skipped would show up wherever its
    // default is not 0.
    Config().OptionValue.fill(0);
    randomFolder.write(QStringLiteral("OPTIONS.OPT"), random);
    ASSERT_TRUE(core::LoadOptions());
    int notNumbers = 0;
    for (int k = 1; k <= core::kLastOption; ++k)
        EXPECT_EQ(Option(k), shipped[static_cast<size_t>(k)]) << "option " << k;
    ASSERT_EQ(boxes.messages.size(), 1u);
    // Counts the lines that report an option. Each comparison adds 1 or 0, and the opening text
    // and the closing count do not match.
    for (const QString& line : boxes.messages[0].text.split(QLatin1Char('\n')))
        notNumbers += line.startsWith(QStringLiteral("Option ")) && line.contains(QStringLiteral("is used instead"));
    EXPECT_EQ(notNumbers, 12);
    // 12 lines shown and 232 counted make 244, one for each option, so none was left out of the
    // report. A new option changes this number.
    EXPECT_TRUE(boxes.messages[0].text.endsWith(QStringLiteral("... and 232 more like these.")))
        << boxes.messages[0].text.right(200).toStdString();
}

// An entry of the dial point list without a body number before its first
// blank is drawn as body 0, the Sun: each one is told by its line.
TEST(DialPointList, EntriesWithoutABodyNumberAreToldByTheirLine)
{
    struct Case {
        const char* what;
        QStringList lines;
        QStringList told;   // the lines of the box after its opening
    };
    const Case cases[] = {
        {"numbers, also run into letters", {"0     Sun", "11    True Node", "3abc  Venus"}, {}},
        {"a name without its number", {"0     Sun", "", "Moon  Moon"},
         {"Line 3 is \"Moon  Moon\", without a body number before its first blank; the dial takes it as body 0, "
          "the Sun."}},
        {"a number without a blank", {"0     Sun", "9"},
         {"Line 2 is \"9\", without a body number before its first blank; the dial takes it as body 0, the Sun."}},
        {"a blank first", {" 4    Mars", "\t"},
         {"Line 1 is \" 4    Mars\", without a body number before its first blank; the dial takes it as body 0, "
          "the Sun.",
          "Line 2 is blank, without a body number before its first blank; the dial takes it as body 0, the Sun."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempProgramFolder folder(false);
        platform::MessageCapture boxes;
        folder.write(QStringLiteral("OPTIONS_90.OPT"), CrLfLines(c.lines));
        ASSERT_TRUE(core::LoadDialPlanetList());
        if (c.told.isEmpty()) {
            EXPECT_TRUE(boxes.messages.empty());
            continue;
        }
        ASSERT_EQ(boxes.messages.size(), 1u);
        const QString text = boxes.messages[0].text;
        EXPECT_TRUE(text.contains(folder.file(QStringLiteral("OPTIONS_90.OPT")))) << text.toStdString();
        // An empty line separates the opening from the list of entries. Checking the end of the
        // text also shows that no further entry was reported.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n") + c.told.join(QLatin1Char('\n')))) << text.toStdString();
    }

    // Random bytes: every kept entry told, in one box.
    QByteArray random(1024 * 1024, '\0');
    // The generator is the one used for the random options file, with another fixed start value.
    // CR and LF are 2 of 256 byte values, so 1 MiB holds about 8,000 line ends and the list
    // becomes long as well as unreadable.
    quint32 x = 4242;
    for (char& b : random) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<char>(x >> 24);
    }
    testing_support::TempProgramFolder folder(false);
    platform::MessageCapture boxes;
    folder.write(QStringLiteral("OPTIONS_90.OPT"), random);
    ASSERT_TRUE(core::LoadDialPlanetList());
    // The two kinds of warning have a box each, and each kind gathers all its cases. However many
    // entries are bad, the user has at most two boxes to close.
    EXPECT_LE(boxes.messages.size(), 2u);   // the count of points, and the entries
    EXPECT_TRUE(boxes.texts().join(QLatin1Char('\n')).contains(QStringLiteral("without a body number")));
}
