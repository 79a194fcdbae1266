#include "core/Ephemeris.h"

#include "common/TestSupport.h"
#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"
#include "core/EphemerisReferenceMoments.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using core::State;
using ephemeris_reference::kMoments;
using ephemeris_reference::Moment;

namespace {

constexpr double kTolerance = 1e-5;
const char* const kHouseNames = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ";

// The point each library body fills (0: none).
constexpr int kPointOfBody[16] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 13, 13, 0, 16};

class EphemerisRun : public ::testing::Test {
protected:
    testing_support::TempProgramFolder folder;

    void SetUp() override { State().HouseNamesText = QString::fromLatin1(kHouseNames); }

    static QStringList Run(const Moment& m)
    {
        core::CoreState& s = State();
        s.CalcYear = m.year;
        s.CalcMonth = m.month;
        s.CalcDay = m.day;
        s.CalcUtHour = m.utHour;
        s.CalcMinute = m.minute;
        s.CalcPlaceLongitude = m.longitude;
        s.CalcPlaceLatitude = m.latitude;
        s.HouseSystem = QString(QLatin1Char(m.houseSystem));
        s.ChartKind = 0;
        return core::ComputePlanetsAndHouses();
    }

    static double EclipticDeclination(double lambda, double obliquity)
    {
        return std::asin(std::sin(lambda * M_PI / 180) * std::sin(obliquity * M_PI / 180)) * 180 / M_PI;
    }
};

} // namespace

TEST_F(EphemerisRun, MatchesSwetestOverFiveCenturies)
{
    for (const Moment& m : kMoments) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3 %4").arg(m.year).arg(m.month).arg(m.day).arg(m.houseSystem).toStdString());
        core::ResetConfig();   // options 15, 16 and 49 at 0
        EXPECT_TRUE(Run(m).isEmpty());
        const core::CoreState& s = State();

        for (int body = 0; body <= 15; ++body) {
            const int p = kPointOfBody[body];
            if (p == 0 || p == 13)
                continue;
            SCOPED_TRACE(body);
            EXPECT_NEAR(s.WorkLongitude[p], m.body[body][0], kTolerance);
            EXPECT_NEAR(s.WorkSpeed[p], m.body[body][1], kTolerance);
            EXPECT_NEAR(s.WorkDeclination[p], m.body[body][2], kTolerance);
        }
        EXPECT_NEAR(s.CalcMeanNode, m.body[10][0], kTolerance);
        EXPECT_NEAR(s.CalcMeanNodeDecl, m.body[10][2], kTolerance);
        EXPECT_NEAR(s.CalcTrueNode, m.body[11][0], kTolerance);
        EXPECT_NEAR(s.CalcTrueNodeDecl, m.body[11][2], kTolerance);

        for (int h = 1; h <= 12; ++h)
            EXPECT_NEAR(s.HouseOrderCusps[h], m.cusps[h], kTolerance) << "house " << h;
        // MC first: elements 1 to 3 are the 10th to 12th cusps, 4 to 12 the 1st to 9th.
        for (int k = 1; k <= 12; ++k)
            EXPECT_NEAR(s.WorkCusps[k], m.cusps[((k + 8) % 12) + 1], kTolerance) << "element " << k;
        EXPECT_EQ(s.WorkCusps[13], 0.0);
        EXPECT_NEAR(s.CalcArmc, m.armc, kTolerance);
        EXPECT_NEAR(s.CalcObliquity, m.obliquity, kTolerance);
        EXPECT_EQ(s.CalcSiderealTime, core::FormatSiderealTime(m.armc));

        // Points 13 to 15 follow from the others.
        EXPECT_NEAR(s.WorkLongitude[14], m.cusps[1], kTolerance);
        EXPECT_NEAR(s.WorkLongitude[15], m.cusps[10], kTolerance);
        const double fortune = core::NormalizeDegrees(m.body[1][0] + m.cusps[1] - m.body[0][0]);
        EXPECT_NEAR(s.WorkLongitude[13], fortune, kTolerance);
        EXPECT_NEAR(s.WorkSpeed[13], m.body[12][1], kTolerance);   // the mean apogee's speed stays
        for (int p : {11, 12, 14, 15})
            EXPECT_EQ(s.WorkSpeed[p], 0.0) << "point " << p;

        QString flags(16, QLatin1Char(' '));
        for (int p = 1; p <= 16; ++p) {
            if (s.WorkSpeed[p] < 0)
                flags[p - 1] = QLatin1Char('R');
        }
        EXPECT_EQ(s.WorkRetroFlags, flags);

        core::ComputeAngleDeclinations();
        for (int p : {13, 14, 15})
            EXPECT_NEAR(s.WorkDeclination[p], EclipticDeclination(s.WorkLongitude[p], m.obliquity), kTolerance)
                << "point " << p;
    }
}

TEST_F(EphemerisRun, ApogeeByOptions15And16)
{
    const Moment& m = kMoments[0];
    struct Case { float option16; int body; };
    for (const Case c : {Case{0, 12}, Case{1, 13}}) {
        SCOPED_TRACE(c.body);
        core::Config().OptionValue[15] = 1;   // the apogee itself at point 13
        core::Config().OptionValue[16] = c.option16;
        Run(m);
        EXPECT_NEAR(State().WorkLongitude[13], m.body[c.body][0], kTolerance);
        EXPECT_NEAR(State().WorkSpeed[13], m.body[c.body][1], kTolerance);
        EXPECT_NEAR(State().WorkDeclination[13], m.body[c.body][2], kTolerance);
    }
}

TEST_F(EphemerisRun, ProgressedRunTakesTheProgressedDay)
{
    const Moment& m = kMoments[0];
    State().CalcYear = 1700;   // the date is not used by a progressed run
    State().ChartKind = 1;
    State().ProgJulianDay = 2436701.196527778;   // 12 May 1959 16:43 UT
    State().CalcPlaceLongitude = m.longitude;
    State().CalcPlaceLatitude = m.latitude;
    EXPECT_TRUE(core::ComputePlanetsAndHouses().isEmpty());
    EXPECT_DOUBLE_EQ(State().CalcJulianDay, State().ProgJulianDay);
    EXPECT_NEAR(State().WorkLongitude[1], m.body[0][0], kTolerance);
    EXPECT_NEAR(State().WorkLongitude[10], m.body[1][0], kTolerance);
    EXPECT_NEAR(State().CalcArmc, m.armc, kTolerance);
}

TEST_F(EphemerisRun, ChironOutsideTheDataFilesIsReportedAndMarkedUnknown)
{
    Moment m = kMoments[0];
    m.year = 1750;
    State().WorkLongitude[16] = 123;   // from an earlier chart
    const QStringList problems = Run(m);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], QStringLiteral("The position of Chiron in the natal chart is not known for 12 May 1750; it is "
                                          "shown as unknown and takes part in no aspect."));
    EXPECT_FALSE(State().WorkKnown[16]);
    EXPECT_FALSE(core::PointKnown(State().WorkLongitude, 16));
    EXPECT_TRUE(core::PointKnown(State().WorkLongitude, 1));
    EXPECT_EQ(State().WorkLongitude[16], 0.0);
    EXPECT_EQ(State().WorkSpeed[16], 0.0);
    EXPECT_EQ(State().WorkDeclination[16], 0.0);
    // The planets still come from the library's own ephemeris.
    EXPECT_GT(State().WorkLongitude[1], 0.0);

    platform::MessageCapture capture;
    core::ShowEphemerisWarning(problems + problems);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_EQ(capture.messages[0].text, problems[0]);

    core::ShowEphemerisWarning({});
    EXPECT_EQ(capture.messages.size(), 1u);
}

// In 9000 the library gives no planet: its own ephemeris ends in 3000 and
// the data files in 2400. The mean node and the mean apogee come from
// formulas it works out for any date; the true node and the osculating
// apogee need the Moon. A point standing on a body not given is unknown
// (the Part of Fortune on the Sun and the Moon), the angles are known,
// and each body the chart shows is told once.
TEST_F(EphemerisRun, PointsOfBodiesNotGivenAreUnknown)
{
    struct Case {
        float option15, option16, option49;
        bool nodes, point13;
        int told;   // the ten planets, then the node, apogee and Chiron in use that are missing
    };
    const Case cases[] = {
        {0, 0, 0, true, false, 11},  {0, 0, 1, false, false, 12}, {1, 0, 0, true, true, 11},
        {1, 1, 0, true, false, 12},  {1, 1, 1, false, false, 13}, {0, 1, 1, false, false, 12},
    };
    Moment m = kMoments[0];
    m.year = 9000;
    m.month = 1;
    m.day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "options 15, 16, 49: " << c.option15 << c.option16 << c.option49);
        core::Config().OptionValue[15] = c.option15;
        core::Config().OptionValue[16] = c.option16;
        core::Config().OptionValue[49] = c.option49;
        const QStringList problems = Run(m);
        for (int p = 1; p <= 10; ++p)
            EXPECT_FALSE(core::PointKnown(State().WorkLongitude, p)) << p;
        EXPECT_EQ(core::PointKnown(State().WorkLongitude, 11), c.nodes);
        EXPECT_EQ(core::PointKnown(State().WorkLongitude, 12), c.nodes);
        EXPECT_EQ(core::PointKnown(State().WorkLongitude, 13), c.point13);
        EXPECT_TRUE(core::PointKnown(State().WorkLongitude, 14));
        EXPECT_TRUE(core::PointKnown(State().WorkLongitude, 15));
        EXPECT_FALSE(core::PointKnown(State().WorkLongitude, 16));
        EXPECT_EQ(problems.size(), c.told) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(problems.value(0), QStringLiteral("The position of the Sun in the natal chart is not known for 1 "
                                                    "Jan 9000; it is shown as unknown and takes part in no aspect."));
        EXPECT_EQ(problems.filter(QStringLiteral("node")).size(), c.nodes ? 0 : 1);
    }
    // Back in the years of the files, every point is known again.
    Run(kMoments[0]);
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(core::PointKnown(State().WorkLongitude, p)) << p;
}

TEST_F(EphemerisRun, FindsTheProgramsOwnFolderFirst)
{
    const QString system = QStringLiteral("/usr/share/libswe/ephe");
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QDir root(top.path());
    // Program folders, each with what its ephems folder holds (nothing
    // listed: no ephems folder at all).
    struct Case {
        QString folder;
        QStringList files;
        bool named;   // whether the list names its ephems folder first
    };
    const QString longPath = root.filePath(QString(100, QLatin1Char('x')) + QLatin1Char('/') +
                                           QString(100, QLatin1Char('y')) + QLatin1Char('/') +
                                           QString(100, QLatin1Char('z')));
    const Case cases[] = {
        {root.filePath(QStringLiteral("program")), {QStringLiteral("sepl_18.se1")}, true},
        {root.filePath(QStringLiteral("asteroids")), {QStringLiteral("seas_18.se1"), QStringLiteral("notes.txt")}, true},
        // The library would look for every file in a folder that holds
        // none, in vain: an empty one, one of other files only, one whose
        // names the library does not spell so.
        {root.filePath(QStringLiteral("empty")), {}, false},
        {root.filePath(QStringLiteral("texts")), {QStringLiteral("seleapsec.txt"), QStringLiteral("sefstars.txt")}, false},
        {root.filePath(QStringLiteral("capitals")), {QStringLiteral("SEPL_18.SE1")}, false},
        // A folder the library's list cannot name (a ":" in it, or a path
        // too long for it) leaves the system folder alone.
        {root.filePath(QStringLiteral("a:b")), {QStringLiteral("sepl_18.se1")}, false},
        {longPath, {QStringLiteral("sepl_18.se1")}, false},
    };
    for (const Case& c : cases) {
        const QDir ephems(QDir(c.folder).filePath(QStringLiteral("ephems")));
        ASSERT_TRUE(QDir().mkpath(ephems.path())) << c.folder.toStdString();
        for (const QString& f : c.files) {
            QFile file(ephems.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.toStdString();
        }
        const QString expected = c.named ? ephems.path() + QLatin1Char(':') + system : system;
        EXPECT_EQ(core::EphemerisPathList(c.folder), expected) << c.folder.toStdString();
    }
    const QString bare = root.filePath(QStringLiteral("bare"));
    ASSERT_TRUE(QDir().mkpath(bare));
    EXPECT_EQ(core::EphemerisPathList(bare), system);
    EXPECT_EQ(core::EphemerisPathList(root.filePath(QStringLiteral("gone"))), system);
}

TEST(SiderealTime, EveryPartIsTruncated)
{
    struct Case { double armc; const char* text; };
    const Case cases[] = {
        {106.3, "07h 05m 12s"},
        {359.99, "23h 59m 57s"},
        {0.0, "00h 00m 00s"},
        {280.457072, "18h 41m 49s"},
        {180.0, "12h 00m 00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::FormatSiderealTime(c.armc), QLatin1String(c.text)) << c.armc;
}

TEST(PolarConversion, LatitudeOfARectangularPoint)
{
    EXPECT_DOUBLE_EQ(core::ConvertRectangularToPolar(0, 0, 2), 90.0);
    EXPECT_DOUBLE_EQ(core::ConvertRectangularToPolar(0, 0, -2), -90.0);
    EXPECT_DOUBLE_EQ(core::ConvertRectangularToPolar(0, 0, 0), 0.0);
    EXPECT_NEAR(core::ConvertRectangularToPolar(1, 0, 1), 45.0, 1e-8);
    EXPECT_NEAR(core::ConvertRectangularToPolar(0, -3, -std::sqrt(3.0)), -30.0, 1e-8);
}

class PlanetHouses : public ::testing::Test {
protected:
    testing_support::TempProgramFolder folder;

    void SetUp() override
    {
        core::CoreState& s = State();
        s.HouseNamesText = QString::fromLatin1(kHouseNames);
        s.WorkHouseText = core::HouseTextPlaceholder();
        // MC-first cusps; the 7th house (element 10) runs from 350 over 0 Aries to 20.
        const double cusps[13] = {0, 170, 200, 230, 260, 290, 310, 325, 335, 340, 350, 20, 80};
        for (int k = 0; k < 13; ++k)
            s.WorkCusps[k] = cusps[k];
    }

    static QString HouseOf(int point) { return State().WorkHouseText.mid((point - 1) * 10, 10); }
};

TEST_F(PlanetHouses, EachPointGetsTheHouseItsCuspBegins)
{
    struct Case { double longitude; const char* field; };
    const Case cases[] = {
        {350.0, " 7TH HOUSE"},               // exactly on the 7th cusp
        {350.0 - 0.5 / 36000.0, " 7TH HOUSE"},   // within a tenth of an arc-second before it
        {349.99, " 6TH HOUSE"},
        {355.0, " 7TH HOUSE"},
        {10.0, " 7TH HOUSE"},
        {20.0, " 8TH HOUSE"},
        {170.0, "10TH HOUSE"},
        {169.0, " 9TH HOUSE"},
        {260.0, " 1ST HOUSE"},
        {359.99999, " 7TH HOUSE"},           // reaches 360 after the shift and is reduced
        {0.0, " 7TH HOUSE"},
    };
    for (const Case& c : cases) {
        State().WorkLongitude.assign(17, 100.0);
        State().WorkLongitude[3] = c.longitude;
        core::AssignPlanetHouses();
        EXPECT_EQ(HouseOf(3).toStdString(), c.field) << c.longitude;
    }
    EXPECT_EQ(HouseOf(16), QStringLiteral(" 9TH HOUSE"));
    EXPECT_EQ(State().WorkHouseText.size(), 160);
}

TEST_F(PlanetHouses, WhereArcsOverlapTheLastElementWins)
{
    // Cusps out of order, as a hand-edited chart may give them: element 5
    // runs from 290 over 0 Aries to 100, element 6 from 100 over 0 Aries
    // to 50, element 7 from 50 to 120.
    const double cusps[13] = {0, 170, 200, 230, 260, 290, 100, 50, 120, 140, 150, 160, 165};
    for (int k = 0; k < 13; ++k)
        State().WorkCusps[k] = cusps[k];
    struct Case { double longitude; const char* field; };
    const Case cases[] = {
        {60.0, " 4TH HOUSE"},    // elements 5 and 7: the 7th element's house
        {300.0, " 3RD HOUSE"},   // elements 5 and 6
        {20.0, " 3RD HOUSE"},    // elements 5 and 6
        {110.0, " 4TH HOUSE"},   // elements 6 and 7
        {180.0, " 3RD HOUSE"},   // elements 1 and 6
    };
    for (const Case& c : cases) {
        State().WorkLongitude.assign(17, 100.0);
        State().WorkLongitude[3] = c.longitude;
        core::AssignPlanetHouses();
        EXPECT_EQ(HouseOf(3).toStdString(), c.field) << c.longitude;
    }
}

TEST_F(PlanetHouses, ANamesTableCutShortGivesBlanksWhereItEnds)
{
    State().HouseNamesText = QString::fromLatin1(kHouseNames).left(14);
    State().WorkLongitude.assign(17, 180.0);   // element 1
    State().WorkLongitude[2] = 265.0;          // element 4, whose field the table cuts
    State().WorkLongitude[3] = 300.0;          // element 5, beyond the table
    core::AssignPlanetHouses();
    EXPECT_EQ(HouseOf(1), QStringLiteral("10TH HOUSE"));
    EXPECT_EQ(HouseOf(2), QStringLiteral(" 1   HOUSE"));
    EXPECT_EQ(HouseOf(3), QStringLiteral("     HOUSE"));
}

TEST_F(EphemerisRun, HouseSystemWithoutCuspsAtThatLatitudeIsReported)
{
    Moment m = kMoments[7];   // above 66 degrees north; the reference cusps are Porphyry's
    ASSERT_EQ(m.houseSystem, 'O');
    m.houseSystem = 'K';
    const QStringList problems = Run(m);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], QStringLiteral("The house cusps of the chosen house system cannot be computed for "
                                          "the natal chart of 21 Dec 1987 at this latitude; the chart shows "
                                          "Porphyry cusps."));
    for (int h = 1; h <= 12; ++h)
        EXPECT_NEAR(State().HouseOrderCusps[h], m.cusps[h], kTolerance) << "house " << h;
}
