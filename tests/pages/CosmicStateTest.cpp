// The Cosmic State: dignity, term and face tables, speed classes, scores,
// the lists and receptions, and whole pages worked out by hand.
#include "pages/PagesTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "pages/CosmicState.h"
#include "pages/PageState.h"
#include "pages/Synastry.h"
#include "platform/Services.h"

#include <ostream>

// Readable page lines in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pages;
using pages_test::PagesTest;

namespace {

const QStringList kPointName = {"",      "SUN",  "MERCURY", "VENUS",   "MARS",    "JUPITER", "SATURN", "URANUS", "NEPTUNE",
                                "PLUTO", "MOON", "N. NODE", "S. NODE", "Part F.", "ASC",     "MC ",    "CHIRON "};
const QStringList kPointName9 = {"",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ",
                                 "JUPITER  ", "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ",
                                 "MOON     ", "NN       ", "",          "PART F.  ", "ASCENDANT"};

int PointOf(const QString& name)
{
    static const QStringList names = {"", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                                      "Uranus", "Neptune", "Pluto", "Moon"};
    const int p = static_cast<int>(names.indexOf(name));
    return p < 0 ? 0 : p;   // "-" and "" give 0
}

const char* const kSigns[] = {"", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                              "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Longitudes of the seven planets (Sun, Mercury..Saturn, Moon) with Uranus,
// Neptune and Pluto; speeds likewise.
CosmicStateInput Chart(const double (&lon)[11], const double (&speed)[11], const QString& retro, int sunHouse,
                       const std::array<float, 12>& options)
{
    CosmicStateInput in;
    for (int p = 1; p <= 10; ++p) {
        in.Longitude[p] = lon[p];
        in.Speed[p] = speed[p];
    }
    in.RetroFlags = retro;
    in.HouseText = QString::number(sunHouse).rightJustified(2, QLatin1Char(' ')) + QStringLiteral("TH HOUSE");
    in.PointName = kPointName;
    in.PointName9 = kPointName9;
    in.Options = options;
    return in;
}

const QString kHeading = "  Planet    Sign      Exlt.     Trip.     Term      Face      Speed      Rate   Strength";
const QString kRule = "  ------    ----      -----     -----     ----      ----      -----      ----   --------";

} // namespace

TEST(CosmicStateTables, SignDignitiesAtTheFirstAndLastDegreeOfEachSign)
{
    struct Row {
        const char* ruler;
        const char* exalted;
        const char* dayTrip;
        const char* nightTrip;
        QStringList detriment;   // of the seven planets, who is in detriment here
        const char* fall;
    } rows[13] = {
        {},
        {"Mars", "Sun", "Sun", "Jupiter", {"Venus"}, "Saturn"},
        {"Venus", "Moon", "Venus", "Moon", {"Mars"}, ""},
        {"Mercury", "", "Saturn", "Mercury", {"Jupiter"}, ""},
        {"Moon", "Jupiter", "Mars", "Mars", {"Saturn"}, "Mars"},
        {"Sun", "", "Sun", "Jupiter", {"Saturn"}, ""},
        {"Mercury", "Mercury", "Venus", "Moon", {"Jupiter"}, "Venus"},
        {"Venus", "Saturn", "Saturn", "Mercury", {"Mars"}, "Sun"},
        {"Mars", "", "Mars", "Mars", {"Venus"}, "Moon"},
        {"Jupiter", "", "Sun", "Jupiter", {"Mercury"}, ""},
        {"Saturn", "Mars", "Venus", "Moon", {"Moon"}, "Jupiter"},
        {"Saturn", "", "Saturn", "Mercury", {"Sun"}, ""},
        {"Jupiter", "Venus", "Mars", "Mars", {"Mercury"}, "Mercury"},
    };
    const int seven[] = {1, 2, 3, 4, 5, 6, 10};
    for (int s = 1; s <= 12; ++s) {
        for (double lon : {30.0 * (s - 1), 30.0 * (s - 1) + 29.99999}) {
            SCOPED_TRACE(std::string(kSigns[s]) + " " + std::to_string(lon));
            const int sign = SignOfLongitude(lon);
            EXPECT_EQ(sign, s);
            EXPECT_EQ(SignRuler(sign), PointOf(rows[s].ruler));
            EXPECT_EQ(ExaltedPlanet(sign), PointOf(rows[s].exalted));
            EXPECT_EQ(TriplicityRuler(sign, true), PointOf(rows[s].dayTrip));
            EXPECT_EQ(TriplicityRuler(sign, false), PointOf(rows[s].nightTrip));
            for (int p : seven) {
                EXPECT_EQ(InDetriment(p, lon), rows[s].detriment.contains(QString::fromLatin1(
                                                   std::array{"", "Sun", "Mercury", "Venus", "Mars", "Jupiter",
                                                              "Saturn", "", "", "", "Moon"}[p])))
                    << p;
                EXPECT_EQ(InFall(p, lon), PointOf(rows[s].fall) == p) << p;
            }
        }
    }
    // Exaltation signs as the receptions use them.
    EXPECT_EQ(ExaltationSign(1), 1);
    EXPECT_EQ(ExaltationSign(10), 2);
    EXPECT_EQ(ExaltationSign(2), 6);
    EXPECT_EQ(ExaltationSign(3), 12);
    EXPECT_EQ(ExaltationSign(4), 10);
    EXPECT_EQ(ExaltationSign(5), 4);
    EXPECT_EQ(ExaltationSign(6), 7);
}

TEST(CosmicStateTables, TermsAtEveryInnerBoundAndAtBothEndsOfEachSign)
{
    // Per sign: ruler and starting degree of each term.
    const char* const terms[13] = {
        "",
        "Jupiter 0 Venus 6 Mercury 14 Mars 21 Saturn 26",
        "Venus 0 Mercury 8 Jupiter 15 Saturn 22 Mars 26",
        "Mercury 0 Jupiter 7 Venus 14 Saturn 21 Mars 25",
        "Mars 0 Jupiter 6 Mercury 13 Venus 20 Saturn 27",
        "Saturn 0 Mercury 6 Venus 13 Jupiter 19 Mars 25",
        "Mercury 0 Venus 7 Jupiter 13 Saturn 18 Mars 24",
        "Saturn 0 Venus 6 Jupiter 11 Mercury 19 Mars 24",
        "Mars 0 Jupiter 6 Venus 14 Mercury 21 Saturn 27",
        "Jupiter 0 Venus 8 Mercury 14 Saturn 19 Mars 25",
        "Venus 0 Mercury 6 Jupiter 12 Mars 19 Saturn 25",
        "Saturn 0 Mercury 6 Venus 12 Jupiter 20 Mars 25",
        "Venus 0 Jupiter 8 Mercury 14 Mars 20 Saturn 26",
    };
    for (int s = 1; s <= 12; ++s) {
        const QStringList f = QString::fromLatin1(terms[s]).split(' ');
        ASSERT_EQ(f.size(), 10);
        const double start = 30.0 * (s - 1);
        for (int k = 0; k < 5; ++k) {
            const int ruler = PointOf(f[2 * k]);
            const double a = f[2 * k + 1].toDouble();
            SCOPED_TRACE(std::string(kSigns[s]) + " term " + std::to_string(k + 1));
            EXPECT_EQ(TermRuler(start + a), ruler);   // lower bound included
            if (k > 0) {
                EXPECT_EQ(TermRuler(start + a - 0.0001), PointOf(f[2 * k - 2]));   // upper bound excluded
            }
        }
        EXPECT_EQ(TermRuler(start + 29.99999), PointOf(f[8])) << kSigns[s];
    }
    EXPECT_EQ(TermRuler(6.0), 3);   // 6 Aries: Venus
}

TEST(CosmicStateTables, FacesRunInTheChaldeanOrderFromMarsAtZeroAries)
{
    const int chaldean[7] = {4, 1, 3, 2, 10, 6, 5};   // Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter
    for (int face = 0; face < 36; ++face) {
        SCOPED_TRACE(face);
        const int ruler = chaldean[face % 7];
        EXPECT_EQ(FaceRuler(10.0 * face), ruler);
        EXPECT_EQ(FaceRuler(10.0 * face + 9.99999), ruler);
    }
    EXPECT_EQ(FaceRuler(10.0), 1);         // 10 Aries: the Sun
    EXPECT_EQ(FaceRuler(359.99999), 4);    // the last face of Pisces is Mars again
    EXPECT_EQ(FaceRuler(70.0), 4);
}

TEST(CosmicStateTables, SpeedClassesAndDailyRates)
{
    struct Case {
        int point;
        double speed;
        const char* cls;
    } cases[] = {
        {1, 0.9856103, "AVG."},   {2, -0.9856103, "AVG."}, {10, 13.176541, "AVG."}, {4, 0.524344, "AVG."},
        {5, 0.083251, "AVG."},    {6, 0.033697, "AVG."},   {3, 1.2, "FAST"},        {10, 13.0, "SLOW"},
        {6, 0.00833333, "SLOW"},  // exactly the threshold is compared with the mean
        {6, -0.0083333, "stat"},  {2, 0, "stat"},          {5, 0.1, "FAST"},        {4, -0.3, "SLOW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedClass(c.point, c.speed), c.cls) << c.point << " " << c.speed;

    struct Rate {
        double speed;
        const char* text;
    } rates[] = {{0.9999, "0d 59m"}, {13.5, "13d 30m"}, {-0.5, "0d 30m"}, {1.2, "1d 12m"},
                 {0.083251, "0d 05m"}, {0.005, "0d 00m"}, {15.0, "15d 00m"}};
    for (const Rate& r : rates)
        EXPECT_EQ(DailyRateText(r.speed), r.text) << r.speed;
}

class CosmicStateTest : public PagesTest {};

// Worked out by hand from the rules (day chart, Sun in the 9th house):
// Sun 10 Cancer, Moon 10 Leo, Mercury 5 Cancer R, Venus 0.5 Gemini, Mars
// 20 Libra, Jupiter 5 Capricorn (own face), Saturn 15 Aries R.
TEST_F(CosmicStateTest, FixtureChartGivesThePageWorkedOutByHand)
{
    const double lon[11] = {0, 100.125, 95, 60.5, 200, 275, 15, 10, 250, 190, 130};
    const double speed[11] = {0, 0.9532, -0.5, 1.2, 0.6, 0.083251, -0.005, 0.05, 0.01, 0.02, 13.5};
    const std::array<float, 12> options = {0, 1, -1, 2, -2, -5, 4, -5, 2, -2, -2, 2};
    const CosmicStateResult r = BuildCosmicState(Chart(lon, speed, " R   R    ", 9, options));

    const QStringList expected = {
        kHeading,
        kRule,
        "  SUN       MOON      JUPITER   MARS      JUPITER   MERCURY   SLOW      0d 57m     -2",
        "  MOON      SUN        ---      SUN       MERCURY   JUPITER   FAST     13d 30m      0",
        "  MERCURY   MOON      JUPITER   MARS      MARS      VENUS     SLOW R    0d 30m     -9",
        "  VENUS     MERCURY    ---      SATURN    MERCURY   JUPITER   FAST      1d 12m      2",
        "  MARS      VENUS     SATURN    SATURN    MERCURY   JUPITER   FAST      0d 36m     -6",
        "  JUPITER   SATURN    MARS      VENUS     VENUS     JUPITER   AVG.      0d 05m     -1",
        "  SATURN    MARS      SUN       SUN       MERCURY   SUN       stat R    0d 00m    -12",
        "",
        "  Peregrine - SUN MERCURY VENUS MARS SATURN MOON ",
        "  Detriment - MARS ",
        "  Fall - JUPITER SATURN ",
        "  Mutual Reception (by sign) - SUN-MOON   ",
        "  Mixed Reception (sign/exaltation) - MARS-SATURN   ",
    };
    EXPECT_EQ(r.PageLines, expected);
    EXPECT_EQ(r.StateLineCount, expected.size());
    // The stored lines carry no strength yet.
    EXPECT_EQ(r.CosmicStateLines[2], expected[2].left(78));
    EXPECT_EQ(r.CosmicStateDignified[5], 1);
    EXPECT_EQ(r.CosmicStateDignified[1], 0);
}

TEST_F(CosmicStateTest, HeadingAndRuleLineUpWithTheColumns)
{
    EXPECT_EQ(kHeading.size(), 88);
    EXPECT_EQ(kRule.size(), 88);
    const int columns[] = {3, 13, 23, 33, 43, 53, 63, 74, 81};
    const char* words[] = {"Planet", "Sign", "Exlt.", "Trip.", "Term", "Face", "Speed", "Rate", "Strength"};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(kHeading.mid(columns[k] - 1, int(strlen(words[k]))), words[k]);
        EXPECT_EQ(kRule.mid(columns[k] - 1, int(strlen(words[k]))), QString(int(strlen(words[k])), '-'));
    }
}

// Every planet in its own sign: no peregrine, detriment or fall, and no
// reception of any kind.
TEST_F(CosmicStateTest, ChartWithoutReceptionsEndsWithTheBareFallLine)
{
    const double lon[11] = {0, 130, 75, 45, 15, 255, 285, 100, 160, 190, 105};
    const double speed[11] = {0, 0.9856103, 1.5, 1.1, 0.7, 0.2, 0.1, 0.05, 0.02, 0.01, 14};
    const std::array<float, 12> options = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const CosmicStateResult r = BuildCosmicState(Chart(lon, speed, QString(16, ' '), 3, options));
    ASSERT_EQ(r.PageLines.size(), 13);
    EXPECT_EQ(r.PageLines[9], "");
    EXPECT_EQ(r.PageLines[10], "  Peregrine - ");
    EXPECT_EQ(r.PageLines[11], "  Detriment - ");
    EXPECT_EQ(r.PageLines.last(), "  Fall - ");
    // The Sun in Leo, night chart: sign 5, trip (Jupiter) nothing, term
    // Mercury, face (130 - 70 = 60) Jupiter; AVG. adds nothing, total 5.
    EXPECT_EQ(r.PageLines[2], "  SUN       SUN        ---      JUPITER   MERCURY   JUPITER   AVG.      0d 59m      5");
    // The Moon at 15 Cancer: sign 5, trip Mars, term Mercury, face (105 - 70
    // = 35) Mercury; FAST 1, oriental (e = 25) option 11: 7.
    EXPECT_EQ(r.PageLines[3], "  MOON      MOON      JUPITER   MARS      MERCURY   MERCURY   FAST     14d 00m      7");
}

TEST_F(CosmicStateTest, DayAndNightChartsChangeTheTriplicityRulers)
{
    const double lon[11] = {0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const double speed[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13};
    const std::array<float, 12> options{};
    const CosmicStateResult night = BuildCosmicState(Chart(lon, speed, QString(), 6, options));
    const CosmicStateResult day = BuildCosmicState(Chart(lon, speed, QString(), 7, options));
    EXPECT_EQ(night.PageLines[2].mid(32, 10), "JUPITER   ");
    EXPECT_EQ(day.PageLines[2].mid(32, 10), "SUN       ");
    // The Sun in Aries by day: exaltation 4, triplicity 3, face (Mars) no.
    EXPECT_EQ(day.CosmicStateScore[1], 7);
    EXPECT_EQ(night.CosmicStateScore[1], 4);
}

TEST_F(CosmicStateTest, MotionAndOrientalPointsFollowTheirRules)
{
    // Options 1..11 as powers of two so each contribution shows in the sum.
    const std::array<float, 12> options = {0, 1, 2, 4, 8, 0, 16, 32, 64, 128, 256, 512};
    // All planets in Aries share the Sun's place (e = 0: oriental), except
    // the Moon at 190 (e = 175: oriental) and Venus at 10 (e = 355: occidental).
    const double lon[11] = {0, 5, 5, 10, 5, 5, 5, 100, 200, 300, 190};
    const double speed[11] = {0, 2, 2, 0.5, 0.9, -0.05, 0.001, 0, 0, 0, 13.176541};
    const CosmicStateResult r = BuildCosmicState(Chart(lon, speed, "    R", 9, options));
    // Sun in Aries by day: exaltation 4 + triplicity 3; FAST 64; no direct,
    // no oriental points.
    EXPECT_EQ(r.CosmicStateScore[1], 4 + 3 + 64);
    // Mercury: direct 16, FAST 64, oriental 1.
    EXPECT_EQ(r.CosmicStateScore[2], 16 + 64 + 1);
    // Venus at 10 Aries (Venus term, Sun face): term 2, direct 16, SLOW 128,
    // occidental 2, in detriment -5.
    EXPECT_EQ(r.CosmicStateScore[3], 2 + 16 + 128 + 2 - 5);
    // Mars in Aries: sign 5, face 1 (0..10 Mars); direct 16, FAST 64, oriental 4.
    EXPECT_EQ(r.CosmicStateScore[4], 5 + 1 + 16 + 64 + 4);
    // Jupiter retrograde: term 2 (0..6 Jupiter), option 7 alone for motion, oriental 4.
    EXPECT_EQ(r.CosmicStateScore[5], 2 + 32 + 4);
    // Saturn stationary: direct 16 + stat 128, oriental 4, in fall -4.
    EXPECT_EQ(r.CosmicStateScore[6], 16 + 128 + 4 - 4);
    // Moon at 10 Libra: mean speed (AVG.), no direct points, oriental 512, peregrine 0.
    EXPECT_EQ(r.CosmicStateScore[10], 512);
    EXPECT_EQ(r.PageLines[7].mid(62, 6), "SLOW R");   // Jupiter
}

TEST_F(CosmicStateTest, NoPlanetIsReceivedByItself)
{
    // Mercury in Virgo rules and is exalted there; Mars in Libra with
    // Saturn in Aries is a true mixed reception.
    const double lon[11] = {0, 100, 160, 45, 200, 275, 15, 100, 160, 190, 130};
    const double speed[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13};
    const std::array<float, 12> options{};
    const CosmicStateResult r = BuildCosmicState(Chart(lon, speed, QString(), 9, options));
    EXPECT_EQ(r.PageLines.last(), "  Mixed Reception (sign/exaltation) - MARS-SATURN   ");
    for (const QString& line : r.PageLines)
        EXPECT_FALSE(line.contains("MERCURY-MERCURY")) << line.toStdString();

    // Mercury in Virgo alone: no mixed-reception line at all.
    const double alone[11] = {0, 100, 160, 45, 5, 275, 200, 100, 160, 190, 130};
    const CosmicStateResult r2 = BuildCosmicState(Chart(alone, speed, QString(), 9, options));
    for (const QString& line : r2.PageLines)
        EXPECT_FALSE(line.contains("Mixed Reception")) << line.toStdString();
}

TEST_F(CosmicStateTest, ReceptionPassesPairEachPlanetOnceWithTheLowerPointFirst)
{
    // Venus (3) in Capricorn with Saturn (6) in Taurus: by sign. Uranus (7)
    // in Scorpio with Pluto (9) in Aquarius: by sign with the modern rulers.
    // Mars (4) in Cancer with Jupiter (5) in Capricorn: by exaltation.
    // Saturn in Taurus with the Moon in Capricorn, and the Moon with Mars in
    // Cancer: mixed, written in the order of planet A whatever the points.
    const double lon[11] = {0, 130, 160, 285, 95, 280, 40, 220, 5, 310, 290};
    const double speed[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 13};
    const std::array<float, 12> options{};
    const CosmicStateResult r = BuildCosmicState(Chart(lon, speed, QString(), 9, options));
    const QStringList tail = r.PageLines.mid(13);
    EXPECT_EQ(tail, QStringList({"  Mutual Reception (by sign) - VENUS-SATURN   ",
                                 "  Mutual Reception (by sign) - URANUS-PLUTO   ",
                                 "  Mutual Reception (by exaltation) - MARS-JUPITER   ",
                                 "  Mixed Reception (sign/exaltation) - SATURN-MOON   MOON-MARS   "}));
    // Sign receptions +5, exaltation receptions +4 to both planets; mixed none.
    // Venus: its own day triplicity 3, +5; Saturn: +5; Mars: triplicity 3,
    // term 2, fall -4, +4; Jupiter: fall -4, +4; the Moon in detriment -5.
    EXPECT_EQ(r.CosmicStateScore[3], 3 + 5);
    EXPECT_EQ(r.CosmicStateScore[6], 5);
    EXPECT_EQ(r.CosmicStateScore[4], 3 + 2 - 4 + 4);
    EXPECT_EQ(r.CosmicStateScore[5], 4 - 4);
    EXPECT_EQ(r.CosmicStateScore[10], -5);
}

TEST_F(CosmicStateTest, MenuHandlerShowsTheNatalPageWithTheCosmicState)
{
    SetAnnaMariaLopez();
    core::CoreState& s = core::State();
    core::FillNameTables(s, 0);
    s.NatalHouseText = QStringLiteral(" 9TH HOUSE");
    RegisterCosmicStateServices();
    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuDataCosmicState_Click")));
    const QStringList& l = Page().PageLines;
    ASSERT_GE(l.size(), 18);
    EXPECT_EQ(l[1], "  Anna Maria Lopez");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], kHeading);
    EXPECT_EQ(l[5], kRule);
    EXPECT_EQ(l[6].left(12), "  SUN       ");
    EXPECT_EQ(l[7].left(12), "  MOON      ");
}
