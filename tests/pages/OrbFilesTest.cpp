// Orb files: the format, the loaders, the shipped files and what a user
// sees when a file is missing.
#include "pages/PagesTestSupport.h"

#include "AspectTestTables.h"
#include "core/CoreState.h"
#include "pages/DataMenu.h"
#include "pages/OrbFiles.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>
#include <functional>

using namespace pages;
using pages_test::PagesTest;

namespace {

// Gives the tests two table builders and a file writer on top of the folder that the base fixture
// supplies. The usual pattern is to fill a table with a marker value such as 99, load a file and
// compare the whole table, so an element written by mistake shows up as well as one that was
// missed.
class OrbFilesTest : public PagesTest {
protected:
    // Sets element 0 too, unlike Orbs, so a comparison with the result also catches a reader that
    // writes to the unused element.
    OrbTable Filled(float v)
    {
        OrbTable t{};
        t.fill(v);
        return t;
    }
    // The name is fixed, so each call replaces the file of the call before. The returned path goes
    // straight to ReadOrbFile.
    QString Write(const QByteArray& bytes) { return folder->write("TEST.ORB", bytes); }
    // Elements 1 to 16 set to v; element 0, never used, 0.
    static OrbTable Orbs(float v)
    {
        // Element 0 has to stay 0 here because the result is compared with tables that were read
        // into a zeroed OrbTable.
        OrbTable t{};
        std::fill(t.begin() + 1, t.end(), v);
        return t;
    }
};

TEST_F(OrbFilesTest, LinesFillTheirElementsAndStopAtTheFirstEmptyLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<std::pair<int, float>> expected;   // (element, value); others keep 99
    };
    // Only the first seven characters of a line form the number, and blanks among them are
    // dropped: "1 0.5  x" gives "1 0.5  ", which reads as 10.5, and "10.12345" loses its last
    // digit. A line of blanks reads 0 and uses up its element, while a line with no characters
    // ends the reading, so the two 5s after it never reach elements 3 and 4.
    const Case cases[] = {
        {"two lines, then the end", "8      conjunction\r\n6      sextile\r\n", {{1, 8}, {2, 6}}},
        {"third line empty", "8\r\n6\r\n\r\n5\r\n5\r\n", {{1, 8}, {2, 6}}},
        {"leading blanks, text after the seventh character", "   7.5  word 9\r\n", {{1, 7.5f}}},
        {"only seven characters read", "10.12345\r\n", {{1, 10.1234f}}},
        {"a word reads 0 and still counts", "conjunction\r\n6\r\n", {{1, 0}, {2, 6}}},
        {"a line of blanks is not empty", "   \r\n6\r\n", {{1, 0}, {2, 6}}},
        {"blanks inside the number are skipped", "1 0.5  x\r\n", {{1, 10.5f}}},
        {"negative orbs are taken", "-2\r\n", {{1, -2}}},
        {"LF and bare CR end lines too", "8\n6\r5\r\n", {{1, 8}, {2, 6}, {3, 5}}},
        {"no line end after the last line", "8\r\n6", {{1, 8}, {2, 6}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbTable t = Filled(99);
        // True tells that the file was read, not that it held orbs: the empty file must give true
        // as well and leave the table untouched.
        ASSERT_TRUE(ReadOrbFile(Write(c.bytes), t));
        OrbTable expected = Filled(99);
        for (const auto& [k, v] : c.expected)
            expected[static_cast<size_t>(k)] = v;
        EXPECT_EQ(t, expected);
    }
}

TEST_F(OrbFilesTest, LinesPastTheSixteenthAreIgnored)
{
    QByteArray bytes;
    for (int k = 1; k <= 20; ++k)
        bytes += QByteArray::number(k) + "\r\n";
    OrbTable t{};
    ASSERT_TRUE(ReadOrbFile(Write(bytes), t));
    EXPECT_EQ(t[0], 0);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(t[static_cast<size_t>(k)], k);
}

TEST_F(OrbFilesTest, EachLoaderFillsItsTableFromItsFile)
{
    // Each file gets a different first orb, so a loader that reads the wrong file or fills the
    // wrong table gives a wrong number below.
    pages_test::WriteOrbFile("NATAL.ORB", {1});
    pages_test::WriteOrbFile("PROG2TRAN.ORB", {2});
    pages_test::WriteOrbFile("NAT2TRAN.ORB", {3});
    pages_test::WriteOrbFile("TRANSIT.ORB", {4});
    pages_test::WriteOrbFile("SYNASTRY.ORB", {5, 5, 5, 5, 5});
    LoadNatalOrbs();
    LoadProgressedOrbs();
    LoadTransitOrbs();
    // The wheel's orb file as the program names it: a backslash and any case.
    core::State().OrbFilePath = folder->path() + "\\transit.orb";
    // Takes its path from OrbFilePath, which therefore has to be set before the call. The 4
    // expected below shows that the backslash and the lower case name still lead to TRANSIT.ORB.
    LoadWheelOrbs();
    EXPECT_EQ(Page().NatalOrb[1], 1);
    EXPECT_EQ(Page().ProgOrb[1], 2);
    EXPECT_EQ(Page().TransitOrb[1], 3);
    EXPECT_EQ(Page().WheelOrb[1], 4);

    // A short synastry file over the wheel's table leaves elements 6 to 16.
    Page().WheelOrb.fill(4);
    // This loader fills the table it is handed instead of one of its own, so the caller decides
    // which orbs are replaced.
    LoadSynastryOrbs(Page().WheelOrb);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(Page().WheelOrb[static_cast<size_t>(k)], k <= 5 ? 5 : 4) << k;
}

TEST_F(OrbFilesTest, ShippedFilesHoldSixteenNamedOrbsWithCrLf)
{
    // The order is that of the table: names[k] belongs to element k + 1, so the conjunction is
    // element 1, the semi-sextile element 7 and the septile element 16.
    const char* names[] = {"conjunction", "sextile",       "square",  "trine",    "opposition", "parallel",
                           "semi-sextile", "semi-square",  "sesqui-square", "quincunx", "semi-quintile",
                           "nonagen",     "quintile",      "trecile", "bi-quintile", "septile"};
    for (const char* file : {"NATAL.ORB", "TRANSIT.ORB", "NAT2TRAN.ORB", "PROG2TRAN.ORB", "SYNASTRY.ORB"}) {
        SCOPED_TRACE(file);
        // Opened without the text flag, so that the carriage returns stay in the bytes and can be
        // checked.
        QFile f(folder->file(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
        ASSERT_EQ(lines.size(), 16);
        OrbTable t{};
        ASSERT_TRUE(ReadOrbFile(folder->file(file), t));
        for (int k = 0; k < 16; ++k) {
            const QByteArray line = lines[k];
            EXPECT_TRUE(k == 15 || line.endsWith('\r')) << k;
            // The name starts after the seven characters that are read as the number; trimming
            // removes the padding and the carriage return.
            EXPECT_TRUE(line.mid(7).trimmed().startsWith(names[k])) << line.constData();
            EXPECT_GT(t[static_cast<size_t>(k + 1)], 0) << k;
            EXPECT_LE(t[static_cast<size_t>(k + 1)], 10) << k;
        }
        // Major aspects get the widest orbs, the minor ones no more than the
        // semi-sextile's.
        EXPECT_GE(t[1], t[7]);
        EXPECT_LE(t[16], t[7]);
    }
}

TEST_F(OrbFilesTest, MissingFileIsReportedOncePerUserActionAndKeepsTheTable)
{
    // Collects the message boxes for as long as it lives, so it has to exist before the first load
    // that may fail.
    platform::MessageCapture capture;
    QFile::remove(folder->file("NAT2TRAN.ORB"));
    Page().TransitOrb.fill(3);
    // A report that loads the file once per day.
    for (int day = 0; day < 30; ++day)
        LoadTransitOrbs();
    // Thirty failed loads in one user action give one box, and the table still holds the 3s it had
    // before.
    ASSERT_EQ(capture.messages.size(), 1);
    EXPECT_TRUE(capture.messages[0].text.contains("NAT2TRAN.ORB"));
    EXPECT_EQ(Page().TransitOrb, Filled(3));

    // Another user action reports it again, once.
    StartOrbUserAction();
    LoadTransitOrbs();
    LoadTransitOrbs();
    EXPECT_EQ(capture.messages.size(), 2);

    // Once the file is back and loads, a later failure is reported again.
    pages_test::WriteOrbFile("NAT2TRAN.ORB", {1});
    // A good load clears the memory of the earlier failure by itself; no new user action is
    // started before the third message.
    LoadTransitOrbs();
    QFile::remove(folder->file("NAT2TRAN.ORB"));
    LoadTransitOrbs();
    EXPECT_EQ(capture.messages.size(), 3);
}

// The orbs of each shipped file, read from the copy the program folder
// holds before a test overwrites it.
OrbTable ShippedFileOrbs(const QString& path)
{
    OrbTable t{};
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(ReadOrbFile(path, t));
    return t;
}

QByteArray SixteenLines(const QByteArray& line)
{
    QByteArray bytes;
    for (int k = 0; k < kOrbLines; ++k)
        bytes += line + "\r\n";
    return bytes;
}

TEST_F(OrbFilesTest, LinesThatCannotBeOrbsGetTheShippedOrbAndAreToldOncePerFile)
{
    // Has to come before the loop, which overwrites this file in its first round.
    const OrbTable shipped = ShippedFileOrbs(folder->file("NATAL.ORB"));
    // One faulty file and what must come of it. For a partly usable file, read and told together
    // account for every line: a line either gives its own orb or is named in the box.
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<std::pair<int, float>> read;   // (element, value) taken from the file
        bool allShipped;                           // no usable line: all sixteen shipped
        QStringList told;                          // lines the box ends with, or its last words
    };
    const Case cases[] = {
        {"a word",
         "8      conjunction\r\nsextile\r\n7      square\r\n",
         {{1, 8}, {3, 7}},
         false,
         {"Line 2 (sextile): \"sextile\" is not a number; 6 is used instead."}},
        {"a negative orb and a line of blanks",
         "8\r\n6\r\n-5.0   square\r\n8\r\n   \r\n",
         {{1, 8}, {2, 6}, {4, 8}},
         false,
         {"Line 3 (square): \"-5.0\" is negative; 7 is used instead.",
          "Line 5 (opposition): blank is not a number; 8 is used instead."}},
        {"every orb -5.0", SixteenLines("-5.0   orb"), {}, true,
         {"Line 16 (septile): \"-5.0\" is negative; 1 is used instead.\n\nThe aspects are found with the orbs the "
          "program ships in NATAL.ORB until the file is corrected with the orb editor."}},
        {"an empty file", "", {}, true,
         {"holds no orb the program can use: it has no line before its first empty line."}},
        {"an empty first line", "\r\n8\r\n6\r\n", {}, true,
         {"holds no orb the program can use: it has no line before its first empty line."}},
        {"10 MB of random text", testing_support::RandomTextWithoutDigits(10 * 1024 * 1024, 24680), {}, true,
         {"Line 16 (septile): "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the counts below start from zero.
        platform::MessageCapture capture;
        // Without this the box of the case before would count as already told, and this case would
        // stay silent.
        StartOrbUserAction();
        folder->write("NATAL.ORB", c.bytes);
        Page().NatalOrb = Orbs(99);
        // Every listing and drawing loads the file: one box all the same.
        for (int load = 0; load < 20; ++load)
            LoadNatalOrbs();
        OrbTable expected = c.allShipped ? shipped : Orbs(99);
        if (!c.allShipped) {
            // The two counts add up to the number of lines in the file. In the second case 2 told
            // and 3 read make 5: elements 1 to 5 get the shipped orbs, then 1, 2 and 4 take 8, 6
            // and 8 from the file, which leaves the shipped 7 and 8 in elements 3 and 5. Elements
            // 6 to 16 keep 99.
            for (int k = 1; k <= c.told.size() + static_cast<int>(c.read.size()); ++k)
                expected[static_cast<size_t>(k)] = shipped[static_cast<size_t>(k)];
            for (const auto& [k, v] : c.read)
                expected[static_cast<size_t>(k)] = v;
        }
        EXPECT_EQ(Page().NatalOrb, expected);
        ASSERT_EQ(capture.messages.size(), 1u);
        const QString text = capture.messages[0].text;
        EXPECT_EQ(capture.messages[0].title, QStringLiteral("Orb file"));
        EXPECT_TRUE(text.contains(folder->file("NATAL.ORB"))) << text.toStdString();
        // The box of a partly usable file ends with its list of lines. When no line is usable,
        // only a part of the text is looked for.
        if (!c.allShipped)
            EXPECT_TRUE(text.endsWith(c.told.join(QLatin1Char('\n')))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(c.told.join(QLatin1Char('\n')))) << text.toStdString();

        // The next user action tells it again.
        StartOrbUserAction();
        LoadNatalOrbs();
        EXPECT_EQ(capture.messages.size(), 2u);
    }

    // Orbs of 0 are orbs (exact aspects only): taken, nothing told. Once
    // the file loads cleanly, a later fault is told again in the same
    // user action.
    platform::MessageCapture capture;
    // Expects two boxes from three loads: the first -1 file is told, the file of zeros loads
    // cleanly and resets the memory, and the second -1 file is told again.
    StartOrbUserAction();
    folder->write("NATAL.ORB", SixteenLines("-1"));
    LoadNatalOrbs();
    folder->write("NATAL.ORB", SixteenLines("0      none"));
    LoadNatalOrbs();
    EXPECT_EQ(Page().NatalOrb, Orbs(0));
    folder->write("NATAL.ORB", SixteenLines("-1"));
    LoadNatalOrbs();
    EXPECT_EQ(capture.messages.size(), 2u);
}

TEST_F(OrbFilesTest, EachFileFallsBackToTheOrbsShippedInIt)
{
    // Ties a file to the call that loads it and the table that call fills.
    struct Case {
        const char* file;
        std::function<void()> load;
        OrbTable* table;
    };
    core::CoreState& s = core::State();
    const Case cases[] = {
        {"NATAL.ORB", LoadNatalOrbs, &Page().NatalOrb},
        {"TRANSIT.ORB", [&] { s.OrbFilePath = folder->file("TRANSIT.ORB"); LoadWheelOrbs(); }, &Page().WheelOrb},
        {"NAT2TRAN.ORB", LoadTransitOrbs, &Page().TransitOrb},
        {"PROG2TRAN.ORB", LoadProgressedOrbs, &Page().ProgOrb},
        {"SYNASTRY.ORB", [] { LoadSynastryOrbs(Page().TransitOrb); }, &Page().TransitOrb},
    };
    platform::MessageCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Read before the file is overwritten; afterwards it holds nothing but -5.0, so the
        // fallback cannot come from the file itself.
        const OrbTable shipped = ShippedFileOrbs(folder->file(c.file));
        EXPECT_EQ(ShippedOrbsFor(folder->file(c.file)).Orbs, shipped);
        folder->write(c.file, SixteenLines("-5.0"));
        *c.table = Orbs(99);
        // The table was just reset to 99. This matters for the synastry case, which shares
        // TransitOrb with the NAT2TRAN case and would otherwise start from an earlier result.
        c.load();
        EXPECT_EQ(*c.table, shipped);
    }
    // The wheel's own orb file of another name takes those of NATAL.ORB.
    const OrbTable natal = ShippedOrbsFor(QStringLiteral("natal.orb")).Orbs;
    s.OrbFilePath = folder->write("MINE.ORB", "");
    LoadWheelOrbs();
    EXPECT_EQ(Page().WheelOrb, natal);
    ASSERT_FALSE(capture.messages.empty());
    // The last message is the one for MINE.ORB, and it has to name the file whose orbs were used
    // instead.
    EXPECT_TRUE(capture.messages.back().text.contains(QStringLiteral("ships in NATAL.ORB")));
}

// What the lead's user saw: a NATAL.ORB of negative orbs made the aspect
// grid empty without a word. Now it is told, and the grid is the one the
// shipped orbs give.
TEST_F(OrbFilesTest, AGridFromAFileOfNegativeOrbsIsTheShippedOrbsGrid)
{
    RegisterPositionAndAspectPages();
    pages_test::FillTestNameTables();
    SetAnnaMariaLopez();
    // Runs the menu choice by its service name and returns the listing it leaves in LASTPAGE.TXT,
    // or an empty list if that cannot be read.
    const auto grid = [&] {
        EXPECT_TRUE(platform::CallService("Kestrune.mnuDataNatalAspects_Click"));
        const auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
        return page ? *page : QStringList();
    };
    platform::MessageCapture capture;
    const QStringList shipped = grid();
    const auto& found = Page().NatalAspectGrid;
    // Makes sure the first grid holds aspects, since two empty grids would also be equal. It has
    // to run before the second call of grid, because found refers to the live table.
    ASSERT_GT(std::count_if(found.begin(), found.end(), [](short a) { return a != 0; }), 0);
    EXPECT_TRUE(capture.messages.empty());
    folder->write("NATAL.ORB", SixteenLines("-5.0   none"));
    EXPECT_EQ(grid(), shipped);
    EXPECT_EQ(capture.messages.size(), 1u);
}

TEST_F(OrbFilesTest, ListingGoesOnWhenItsOrbFileIsMissing)
{
    RegisterPositionAndAspectPages();
    pages_test::FillTestNameTables();
    platform::MessageCapture capture;
    // Both menu choices below take their orbs from this file, so each has to report it and still
    // write its listing.
    QFile::remove(folder->file("PROG2TRAN.ORB"));
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectsToProgressed_Click"));
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectstoNatal_Click"));
    EXPECT_EQ(capture.messages.size(), 2);   // one per menu choice
    const auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("      PROGRESSED PLANET ASPECTS TO NATAL PLANETS"));
}

} // namespace
