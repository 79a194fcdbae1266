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

using namespace pages;
using pages_test::PagesTest;

namespace {

class OrbFilesTest : public PagesTest {
protected:
    OrbTable Filled(float v)
    {
        OrbTable t{};
        t.fill(v);
        return t;
    }
    QString Write(const QByteArray& bytes) { return folder->write("TEST.ORB", bytes); }
};

TEST_F(OrbFilesTest, LinesFillTheirElementsAndStopAtTheFirstEmptyLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<std::pair<int, float>> expected;   // (element, value); others keep 99
    };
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
    LoadWheelOrbs();
    EXPECT_EQ(Page().NatalOrb[1], 1);
    EXPECT_EQ(Page().ProgOrb[1], 2);
    EXPECT_EQ(Page().TransitOrb[1], 3);
    EXPECT_EQ(Page().WheelOrb[1], 4);

    // A short synastry file over the wheel's table leaves elements 6 to 16.
    Page().WheelOrb.fill(4);
    LoadSynastryOrbs(Page().WheelOrb);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(Page().WheelOrb[static_cast<size_t>(k)], k <= 5 ? 5 : 4) << k;
}

TEST_F(OrbFilesTest, ShippedFilesHoldSixteenNamedOrbsWithCrLf)
{
    const char* names[] = {"conjunction", "sextile",       "square",  "trine",    "opposition", "parallel",
                           "semi-sextile", "semi-square",  "sesqui-square", "quincunx", "semi-quintile",
                           "nonagen",     "quintile",      "trecile", "bi-quintile", "septile"};
    for (const char* file : {"NATAL.ORB", "TRANSIT.ORB", "NAT2TRAN.ORB", "PROG2TRAN.ORB", "SYNASTRY.ORB"}) {
        SCOPED_TRACE(file);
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
    platform::MessageCapture capture;
    QFile::remove(folder->file("NAT2TRAN.ORB"));
    Page().TransitOrb.fill(3);
    // A report that loads the file once per day.
    for (int day = 0; day < 30; ++day)
        LoadTransitOrbs();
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
    LoadTransitOrbs();
    QFile::remove(folder->file("NAT2TRAN.ORB"));
    LoadTransitOrbs();
    EXPECT_EQ(capture.messages.size(), 3);
}

TEST_F(OrbFilesTest, ListingGoesOnWhenItsOrbFileIsMissing)
{
    RegisterPositionAndAspectPages();
    pages_test::FillTestNameTables();
    platform::MessageCapture capture;
    QFile::remove(folder->file("PROG2TRAN.ORB"));
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectsToProgressed_Click"));
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectstoNatal_Click"));
    EXPECT_EQ(capture.messages.size(), 2);   // one per menu choice
    const auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("      PROGRESSED PLANET ASPECTS TO NATAL PLANETS"));
}

} // namespace
