// The natal report's title page and body on fixture texts written here and
// a synthetic chart and aspect grid.
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "core/NameTables.h"
#include "pages/AspectGrid.h"
#include "pages/PageState.h"
#include "reports/NatalReport.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"

#include <QDir>
#include <QFile>

using namespace reports;
using reports_test::Blanks;
using reports_test::ReportsTest;

namespace {

// Checks the natal report's title page and body line by line against small texts and a chart built
// in memory. The fixture hooks in a progress recorder, a chart setter fills longitudes, house text
// and the aspect grid, and a text writer puts one-line sections into the test folder. Each test
// sets options and state first, then calls the report writer and compares the lines it appended to
// Reports().ReportLines. Because those lines accumulate in shared state, tests that loop over
// cases reset the report state at the start of each round.
class RecordingProgress : public ReportProgress {
public:
    void Open() override { log << QStringLiteral("open"); }
    void Show(qint32 done, qint32 total) override { log << QStringLiteral("%1/%2").arg(done).arg(total); }
    void Close() override { log << QStringLiteral("close"); }
    QStringList log;
};

// Ends every line with CR LF, the last one included, so an empty list gives an empty file.
QByteArray CrLf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// Sets one cell of the flat grid, found as (code * kGridPositions + lo) * kGridPositions + hi. The
// code must be below kGridCodes and both positions below kGridPositions. The smaller position
// always goes first, so (5, 14, 2) marks row 2, column 14.
void MarkAspect(int code, int a, int b)
{
    auto& grid = pages::Page().NatalAspectGrid;
    // Sizes and zeroes the grid on first use; a caller that clears it therefore starts the next
    // chart with no aspects.
    if (grid.empty())
        grid.assign(static_cast<size_t>(pages::kGridCodes) * pages::kGridPositions * pages::kGridPositions, 0);
    const int lo = std::min(a, b), hi = std::max(a, b);
    grid[(static_cast<size_t>(code) * pages::kGridPositions + lo) * pages::kGridPositions + hi] = 1;
}

class NatalReportTest : public ReportsTest {
protected:
    // Set in the constructor so that the flag is already in place when SetUp runs the base set-up.
    NatalReportTest() { copyShippedFiles = false; }
    void SetUp() override
    {
        ReportsTest::SetUp();
        // The fixture texts and the expected keys are built from PointName and SignAbbrevText, so
        // the names must be filled before WriteFixtureTexts runs.
        core::FillNameTables(core::State(), 0);
        SetReportProgress(&progress);
    }
    void TearDown() override
    {
        // Unhooks the recorder while it still exists: it is a member and dies with the fixture.
        SetReportProgress(nullptr);
        ReportsTest::TearDown();
    }

    // Sun 15 Aries, Moon 45 Taurus, Mercury to Pluto one sign further each
    // (Gemini .. Capricorn), the Ascendant at asc. Houses: Sun 1, Moon 10,
    // Mercury 2, Venus none (blank house text), Mars to Pluto 4 to 9.
    void SetChart(double asc = 359.9)
    {
        core::CoreState& s = core::State();
        s.NatalLongitude[1] = 15;
        s.NatalLongitude[10] = 45;
        // Points 2 to 9 run from 75 degrees (p = 2, Gemini) to 285 degrees (p = 9, Capricorn),
        // each in the middle of its sign.
        for (int p = 2; p <= 9; ++p)
            s.NatalLongitude[p] = 45 + 30 * (p - 1);
        s.NatalLongitude[14] = asc;
        // Indexed by point number, so entry 0 is padding; a 0 further on means the point gets a
        // blank house text.
        const int houses[17] = {0, 1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 10, 3, 4};
        s.NatalHouseText.clear();
        for (int p = 1; p <= 16; ++p) {
            // Each point takes exactly 10 characters, so point p starts at 10 * (p - 1). The
            // number is padded to width 2, which makes house 1 " 1TH HOUSE" and house 10 "10TH
            // HOUSE", both 10 long.
            const QString label = houses[p] ? QStringLiteral("%1TH HOUSE").arg(houses[p], 2) : QStringLiteral("  ");
            s.NatalHouseText += label.leftJustified(10, QLatin1Char(' '));
        }
        // Drops the marks of an earlier chart; the first MarkAspect below builds a zeroed grid
        // again. Grid positions are not the point numbers used above: the Moon is point 10 but
        // position 2.
        pages::Page().NatalAspectGrid.clear();
        MarkAspect(2, 1, 2);    // Sun conjunct Moon (grid positions)
        MarkAspect(4, 1, 7);    // Sun square Saturn
        MarkAspect(5, 14, 2);   // Moon trine Asc, given in the other order
        MarkAspect(2, 1, 11);   // Sun conjunct North Node
        MarkAspect(3, 4, 5);    // Venus sextile Mars
        MarkAspect(4, 4, 5);    // and square
        MarkAspect(6, 14, 15);  // Asc opposite MC
    }

    // One-line texts: every whole file names itself, every section file
    // holds a one-line section for every key it may be asked for.
    void WriteFixtureTexts()
    {
        for (const char* name : {"PHILO.HLP", "ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT"})
            folder->write(QString::fromLatin1(name), CrLf({QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)}));
        QStringList rising;
        for (int sign = 1; sign <= 12; ++sign)
            rising << RisingKey(sign) << QStringLiteral("*");
        folder->write(QStringLiteral("RISING.TXT"), CrLf(rising));
        const core::CoreState& s = core::State();
        for (int sign = 1; sign <= 12; ++sign) {
            // The abbreviations stand end to end, three characters each: sign 2 reads from offset
            // 3 and gives TAU.
            const QString abc = s.SignAbbrevText.mid(3 * sign - 3, 3);
            QStringList lines;
            for (int p = 1; p <= 10; ++p)
                lines << s.PointName[p] + QStringLiteral(" in ") + abc << QStringLiteral("*");
            folder->write(QStringLiteral("SIGN_%1.TXT").arg(abc), CrLf(lines));
            QStringList house;
            for (int p = 1; p <= 10; ++p)
                house << s.PointName[p] + QStringLiteral(" in house %1").arg(sign) << QStringLiteral("*");
            folder->write(QStringLiteral("HOUSE_%1.TXT").arg(sign), CrLf(house));
        }
        // Each pair is written once, in the file of its lower position, under all seven wordings,
        // so whichever words the options select have a section to find.
        for (int i = 1; i <= 14; ++i) {
            QStringList lines;
            for (int e = i + 1; e <= 15; ++e)
                for (const char* words : {"blending with", "harmonizing with", "discordant to", "sextile", "trine",
                                          "square", "opposite"})
                    lines << AspectSectionKey(i, e, QString::fromLatin1(words)) << QStringLiteral("*");
            folder->write(AspectFileName(i), CrLf(lines));
        }
    }

    RecordingProgress progress;
};

// A section as it appears in the report: its key line and then an empty line. The "*" that closes
// it in the text file is not printed.
QStringList Sec(const QString& keyLine)
{
    return {keyLine, QString()};
}

} // namespace

TEST_F(NatalReportTest, TitlePageCases)
{
    // The inputs behind dataLine: the date is month first, so 05/12/1959 prints as 12 MAY 1959,
    // and the places carry minutes after the point, so 75.23 West prints as 75W23.
    core::CoreState& s = core::State();
    s.NatalDateText = QStringLiteral("05/12/1959");
    s.NatalZone = 5;
    s.NatalTime = 10.43f;
    s.NatalAmPm = QStringLiteral("A.M.");
    s.NatalPlaceLongitude = 75.23f;
    s.NatalLongDir = QStringLiteral("West");
    s.NatalPlaceLatitude = 39.45f;
    s.NatalLatDir = QStringLiteral("North");
    const QString dataLine = QStringLiteral("            12 MAY 1959    TZ = 5.0      10.43 A.M.   75W23    39N45");

    struct Case {
        const char* what;
        QString name;
        float o129, o131;
        QStringList personal;
        int lines;           // the title page's lines
        int filler;          // empty lines between the data line and the personal block
        QString nameLine;
    };
    const QString a20(20, 'a'), a21(21, 'a'), a100(100, 'x');
    // The page length is option 131 less option 129. Eleven lines come before the filler, so 60 -
    // 6 = 54 leaves 54 - 11 - 3 = 40 empty lines with three personal lines, and 43 with none. With
    // 60.5 the remainder is 43.5, which rounds to 44 and makes 55 lines.
    const Case cases[] = {
        {"L 54, 3 personal lines", QStringLiteral("Ann Example"), 6, 60, {"Ann", "", "Lane 4"}, 54, 40,
         QString(35, ' ') + QStringLiteral("ANN EXAMPLE")},
        {"a name of 20 characters", a20, 6, 60, {}, 54, 43, QString(30, ' ') + a20.toUpper()},
        {"a name of 21 characters", a21, 6, 60, {}, 54, 43, QString(30, ' ') + a21.toUpper()},
        {"a name too long to centre", a100, 6, 60, {}, 54, 43, a100.toUpper()},
        {"more personal lines than the page holds: no filler", QStringLiteral("Bo"), 6, 60, QStringList(50, "p"),
         61, 0, QString(39, ' ') + QStringLiteral("BO")},
        {"a filler that is not whole rounds, halves to even: 43.5 to 44", QStringLiteral("Bo"), 6, 60.5, {}, 55, 44,
         QString(39, ' ') + QStringLiteral("BO")},
        {"44.5 to 44", QStringLiteral("Bo"), 6, 61.5, {}, 55, 44, QString(39, ' ') + QStringLiteral("BO")},
        {"a huge page length: 1,000 filler lines at most", QStringLiteral("Bo"), 0, 1e9, {}, 1011, 1000,
         QString(39, ' ') + QStringLiteral("BO")},
    };
    for (const Case& c : cases) {
        ResetReportsState();
        s.NatalName = c.name;
        SetOption(129, c.o129);
        SetOption(131, c.o131);
        // Personal lines count from 1: entry 0 is a placeholder that PersonalLineCount leaves out.
        Reports().PersonalLines = QStringList(QString()) + c.personal;
        Reports().PersonalLineCount = static_cast<qint32>(c.personal.size());
        Reports().ReportTitle = NatalReportTitle();
        WriteReportTitlePage();
        const QStringList& got = Reports().ReportLines;
        // Stops here on a wrong size, since the checks below index into the list.
        ASSERT_EQ(got.size(), c.lines) << c.what;
        EXPECT_EQ(got.mid(0, 5), Blanks(5)) << c.what;
        EXPECT_EQ(got.at(5), QString(32, ' ') + QStringLiteral("NATAL REPORT FOR")) << c.what;
        EXPECT_EQ(got.at(6), QString()) << c.what;
        EXPECT_EQ(got.at(7), c.nameLine) << c.what;
        EXPECT_EQ(got.mid(8, 2), Blanks(2)) << c.what;
        EXPECT_EQ(got.at(10), dataLine) << c.what;
        EXPECT_EQ(got.mid(11, c.filler), Blanks(c.filler)) << c.what;
        for (int k = 0; k < c.personal.size(); ++k) {
            const QString& p = c.personal.at(k);
            // Centred on column 40 with the half length rounded down: "Lane 4" has 6 characters
            // and gets 37 spaces, "Ann" gets 39, and an empty line still gets 40.
            EXPECT_EQ(got.at(11 + c.filler + k), QString(40 - p.size() / 2, ' ') + p) << c.what;
        }
    }
    // A personal line too long to centre is written as stored.
    ResetReportsState();
    Reports().PersonalLines = QStringList{QString(), a100};
    Reports().PersonalLineCount = 1;
    WriteReportTitlePage();
    EXPECT_EQ(Reports().ReportLines.last(), a100);
}

TEST_F(NatalReportTest, BodyIsExactWithOptionsAsOneTable)
{
    WriteFixtureTexts();
    SetChart();
    // Venus has a sign section but no house section, because its house text is blank.
    const QStringList head = QStringList{"", "PHILO", "", "ASCSIGN", ""} + Sec("PISCES rising") +
        QStringList{"", "SIGN", ""} + Sec("SUN in ARI") + Sec("MOON in TAU") + Sec("MERCURY in GEM") +
        Sec("VENUS in CAN") + Sec("MARS in LEO") + Sec("JUPITER in VIR") + Sec("SATURN in LIB") +
        Sec("URANUS in SCO") + Sec("NEPTUNE in SAG") + Sec("PLUTO in CPR") + QStringList{"", "HOUSE", ""} +
        Sec("SUN in house 1") + Sec("MOON in house 10") + Sec("MERCURY in house 2") + Sec("MARS in house 4") +
        Sec("JUPITER in house 5") + Sec("SATURN in house 6") + Sec("URANUS in house 7") + Sec("NEPTUNE in house 8") +
        Sec("PLUTO in house 9") + QStringList{"", "ASPECT", ""};
    const QStringList tail = {"", "CLOSING"};

    struct Case {
        float o140, o141, o145;
        QStringList aspects;
        int firstPoints;
    };
    // Option 140 swaps "harmonizing with" for "trine" or "sextile", option 141 swaps "discordant
    // to" for "square" or "opposite", and "blending with" stays under both. Option 145 raises the
    // first points from 10 to 14 and lets in Sun with N_Node and Asc with M_Heaven; Moon with Asc
    // appears either way. Sections go by first point, then partner, then aspect code, so the Venus
    // sextile precedes its square.
    const Case cases[] = {
        {0, 0, 0,
         Sec("Sun blending with Moon") + Sec("Sun discordant to Saturn") + Sec("Moon harmonizing with Asc") +
             Sec("Venus harmonizing with Mars") + Sec("Venus discordant to Mars"),
         10},
        {1, 0, 0,
         Sec("Sun blending with Moon") + Sec("Sun discordant to Saturn") + Sec("Moon trine Asc") +
             Sec("Venus sextile Mars") + Sec("Venus discordant to Mars"),
         10},
        {0, 1, 0,
         Sec("Sun blending with Moon") + Sec("Sun square Saturn") + Sec("Moon harmonizing with Asc") +
             Sec("Venus harmonizing with Mars") + Sec("Venus square Mars"),
         10},
        {1, 1, 1,
         Sec("Sun blending with Moon") + Sec("Sun square Saturn") + Sec("Sun blending with N_Node") +
             Sec("Moon trine Asc") + Sec("Venus sextile Mars") + Sec("Venus square Mars") +
             Sec("Asc opposite M_Heaven"),
         14},
    };
    for (const Case& c : cases) {
        ResetReportsState();
        progress.log.clear();
        SetOption(140, c.o140);
        SetOption(141, c.o141);
        SetOption(145, c.o145);
        WriteNatalReportBody();
        const QStringList expected = head + c.aspects + tail;
        EXPECT_EQ(Reports().ReportLines, expected) << c.o140 << " " << c.o141 << " " << c.o145;
        // The bar must open once, step once for each first point, even one without aspects, and
        // then close.
        QStringList log{"open"};
        for (int i = 1; i <= c.firstPoints; ++i)
            log << QStringLiteral("%1/%2").arg(i).arg(c.firstPoints);
        log << QStringLiteral("close");
        EXPECT_EQ(progress.log, log);
    }
}

TEST_F(NatalReportTest, RisingSignAtTheEdgesAndMissingTextsAddNothing)
{
    WriteFixtureTexts();
    struct Case {
        double asc;
        QString key;
    };
    // A sign begins at its exact multiple of 30: 29.99 is still Aries and 30 is already Taurus.
    for (const Case& c : {Case{0, "ARIES rising"}, Case{359.9, "PISCES rising"}, Case{29.99, "ARIES rising"},
                          Case{30, "TAURUS rising"}}) {
        ResetReportsState();
        SetChart(c.asc);
        WriteNatalReportBody();
        // Five lines come first (empty, PHILO, empty, ASCSIGN, empty), so the rising section
        // starts at index 5.
        EXPECT_EQ(Reports().ReportLines.mid(5, 2), Sec(c.key)) << c.asc;
    }
    // Out-of-range input gives sign 0, and sign or house numbers outside 1 to 12 give empty keys
    // and file names.
    EXPECT_EQ(SignOfLongitude(-1), 0);
    EXPECT_TRUE(RisingKey(13).isEmpty());
    EXPECT_TRUE(SignFileName(0).isEmpty());
    EXPECT_TRUE(HouseFileName(0).isEmpty());

    // Without any text file the body holds only its own empty lines.
    for (const QString& f : QDir(folder->path()).entryList(QDir::Files))
        QFile::remove(folder->file(f));
    ResetReportsState();
    SetChart();
    WriteNatalReportBody();
    // The ten are three around the two opening texts, two each around SIGN, HOUSE and ASPECT, and
    // one before CLOSING.
    EXPECT_EQ(Reports().ReportLines, Blanks(10));
}

TEST_F(NatalReportTest, ASunMoonAspectComesFromSunTxtUnderSunAndMoon)
{
    WriteFixtureTexts();
    // A decoy: if the pair were looked up under the Moon, this marked line would turn up in the
    // report.
    folder->write(QStringLiteral("Moon.TXT"), CrLf({"Sun blending with Moon (wrong file)", "*"}));
    SetChart();
    SetOption(145, 0);
    WriteNatalReportBody();
    // contains() on a string list compares whole lines, so the decoy cannot satisfy this check.
    EXPECT_TRUE(Reports().ReportLines.contains(QStringLiteral("Sun blending with Moon")));
    EXPECT_FALSE(Reports().ReportLines.contains(QStringLiteral("Sun blending with Moon (wrong file)")));
}
