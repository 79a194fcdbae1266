// The dual cosmodynes page and its clipboard copy: the cross tables'
// cells, the names line, fixture two (the natal fixture against the
// transits of 24 March 2011) worked out by hand, the option 238 variants,
// the aspect lines, a second person, no reception, a full Data buffer, a
// natal run after a dual one and the two menu handlers.
#include "CosmoFixtures.h"
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/DualListing.h"
#include "cosmodynes/DualScoring.h"
#include "cosmodynes/NatalListing.h"
#include "cosmodynes/Registration.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "pages/windows/RegisterDataWindow.h"
#include "platform/BusyPointer.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

using namespace cosmodynes;

namespace {

QStringList CopyLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Fixture two: chart 1 the natal fixture, chart 2 the transits of
// 03/24/2011 with houses of 30 degrees from the Ascendant at 4.
DualCosmoInput FixtureTwo()
{
    DualCosmoInput in;
    in.chart1 = cosmo_test::FixtureOne();
    in.chart2 = cosmo_test::BlankInput();
    in.chart2.Cusps = cosmo_test::CuspOrder({4, 34, 64, 94, 124, 154, 184, 214, 244, 274, 304, 334});
    const std::array<std::pair<double, double>, 17> at{{
        {0, 0},
        {3.5, 1.0}, {1.5, 0.5}, {329.5, -8.5}, {79, 23.2}, {185.5, -3.5}, {255.5, -22.9}, {43.5, 18.6},
        {219.5, -14.5}, {114, -10.25}, {75, 26.8}, {0, 0}, {0, 0}, {0, 0}, {4, 1.75}, {274, -23.0}, {0, 0},
    }};
    for (int p = 1; p <= 16; ++p)
        cosmo_test::Place(in.chart2, p, at[static_cast<size_t>(p)].first, at[static_cast<size_t>(p)].second);
    core::CoreState tables;
    core::FillNameTables(tables, 0);
    in.AspectNamesText = tables.AspectNamesText;
    in.DiurnalDateText = QStringLiteral("03/24/2011");
    in.OppositionRule = 0;
    return in;
}

const char* const kFixtureTwoPage = R"(
  Fixture One's COSMODYNES vs TRANSITS (24 Mar 2011)

              Fixture One                      TRANSITS (24 Mar 2011)
              Power          Harmony           Power          Harmony
  SUN         25.00 ( 4)     -14.00 (11)       21.00 ( 4)       2.63 ( 6)
  MERCURY     16.50 ( 6)       2.63 ( 6)       17.00 ( 6)      12.13 ( 3)
  VENUS       41.50 ( 2)      15.63 ( 2)       28.50 ( 2)       2.63 ( 6)
  MARS         8.50 ( 9)       5.00 ( 4)       13.00 (10)      -8.25 (10)
  JUPITER     22.50 ( 5)      16.25 ( 1)       22.00 ( 3)      13.63 ( 1)
  SATURN      11.00 ( 7)      -5.50 (10)       18.00 ( 5)     -16.50 (11)
  URANUS       0.00 (10)       5.00 ( 4)       11.00 (11)      13.25 ( 2)
  NEPTUNE      9.50 ( 8)       0.00 ( 7)       17.00 ( 6)       8.50 ( 4)
  PLUTO        0.00 (10)       0.00 ( 7)       17.00 ( 6)      -0.50 ( 8)
  MOON        28.50 ( 3)      -2.25 ( 9)       17.00 ( 6)      -2.00 ( 9)
  ASC         50.50 ( 1)       5.75 ( 3)       32.00 ( 1)       3.00 ( 5)
  ------     ------          ------           ------          ------
  TOTALS     213.50           28.50           213.50           28.50
  Power*Harmony =     915.63                          575.31


  Mutual Receptions (1st planet is Fixture One's and 2nd planet is TRANSIT)
  -----------------
  SUN       MERCURY   
  MARS      MERCURY   
  JUPITER   PLUTO     
  URANUS    MOON      
  MOON      URANUS    


  Important Factors In Synastry (11 total):
  (mutual receptions not included in harmony column)
                        Power     Harmony
  SUN       MOON         7.00      -7.00
  VENUS     SUN         10.50       2.63
  MARS      VENUS        8.50       0.00
  MOON      MOON        10.00       0.00
  ASC       ASC         20.00       0.00


  Planets Aspecting Each Other Within 1 Degree:
  (mutual receptions not included in harmony column)
                        Power     Harmony
  SUN       SATURN       7.50     -11.25
  MERCURY   VENUS       10.50       2.63
  VENUS     SUN         10.50       2.63
  VENUS     ASC         12.00       3.00
  JUPITER   NEPTUNE     17.00       8.50 (conjunct)
  NEPTUNE   VENUS        9.50       0.00
  MOON      SATURN      10.50      -5.25
  ASC       JUPITER     11.50       5.75


  Planets down left edge are Fixture One's planets.
  Planets across the top are transits on 24 Mar 2011.

  POWER   Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc
  Sun    ----   ----   ----   5.00   ----   7.50   5.50   ----   ----   7.00   ---- 
  Mer    ----   ----  10.50   ----   ----   ----   ----   ----   6.00   ----   ---- 
  Ven   10.50   8.50   ----   ----  10.50   ----   ----   ----   ----   ----  12.00 
  Mar    ----   ----   8.50   ----   ----   ----   ----   ----   ----   ----   ---- 
  Jup    ----   ----   ----   ----   ----   ----   5.50  17.00   ----   ----   ---- 
  Sat    ----   ----   ----   ----   ----   ----   ----   ----  11.00   ----   ---- 
  Ura    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Nep    ----   ----   9.50   ----   ----   ----   ----   ----   ----   ----   ---- 
  Plu    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Moo    ----   ----   ----   8.00   ----  10.50   ----   ----   ----  10.00   ---- 
  Asc   10.50   8.50   ----   ----  11.50   ----   ----   ----   ----   ----  20.00 

  HARMONY Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc
  Sun    ----   5.00   ----  -6.25   ---- -11.25   5.50   ----   ----  -7.00   ---- 
  Mer    ----   ----   2.63   ----   ----   ----   ----   ----   ----   ----   ---- 
  Ven    2.63   2.13   ----   ----   7.88   ----   ----   ----   ----   ----   3.00 
  Mar    ----   5.00   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Jup    ----   ----   ----   ----   ----   ----   2.75   8.50   5.00   ----   ---- 
  Sat    ----   ----   ----   ----   ----   ----   ----   ----  -5.50   ----   ---- 
  Ura    ----   ----   ----   ----   ----   ----   ----   ----   ----   5.00   ---- 
  Nep    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Plu    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Moo    ----   ----   ----  -2.00   ----  -5.25   5.00   ----   ----   ----   ---- 
  Asc    ----   ----   ----   ----   5.75   ----   ----   ----   ----   ----   ---- 

)";

const char* const kFixtureTwoCopy = R"(  Fixture One's COSMODYNES vs TRANSITS (24 Mar 2011)

              Fixture One                      TRANSITS (24 Mar 2011)
              Power          Harmony           Power          Harmony
  SUN         25.00 ( 4)     -14.00 (11)       21.00 ( 4)       2.63 ( 6)
  MERCURY     16.50 ( 6)       2.63 ( 6)       17.00 ( 6)      12.13 ( 3)
  VENUS       41.50 ( 2)      15.63 ( 2)       28.50 ( 2)       2.63 ( 6)
  MARS         8.50 ( 9)       5.00 ( 4)       13.00 (10)      -8.25 (10)
  JUPITER     22.50 ( 5)      16.25 ( 1)       22.00 ( 3)      13.63 ( 1)
  SATURN      11.00 ( 7)      -5.50 (10)       18.00 ( 5)     -16.50 (11)
  URANUS       0.00 (10)       5.00 ( 4)       11.00 (11)      13.25 ( 2)
  NEPTUNE      9.50 ( 8)       0.00 ( 7)       17.00 ( 6)       8.50 ( 4)
  PLUTO        0.00 (10)       0.00 ( 7)       17.00 ( 6)      -0.50 ( 8)
  MOON        28.50 ( 3)      -2.25 ( 9)       17.00 ( 6)      -2.00 ( 9)
  ASC         50.50 ( 1)       5.75 ( 3)       32.00 ( 1)       3.00 ( 5)
  ------     ------          ------           ------          ------
  TOTALS     213.50           28.50           213.50           28.50
  Power*Harmony =     915.63                          575.31

  Mutual Receptions (1st planet is Fixture One's and 2nd planet is TRANSIT)
  -----------------
  SUN       MERCURY   
  MARS      MERCURY   
  JUPITER   PLUTO     
  URANUS    MOON      
  MOON      URANUS    

  Important Factors In Synastry (11 total):
  (mutual receptions not included in harmony column)
  SUN       MOON         7.00      -7.00
  VENUS     SUN         10.50       2.63
  MARS      VENUS        8.50       0.00
  MOON      MOON        10.00       0.00
  ASC       ASC         20.00       0.00

  Planets Aspecting Each Other Within 1 Degree:
  (mutual receptions not included in harmony column)
                        Power     Harmony
  SUN       SATURN       7.50     -11.25
  MERCURY   VENUS       10.50       2.63
  VENUS     SUN         10.50       2.63
  VENUS     ASC         12.00       3.00
  JUPITER   NEPTUNE     17.00       8.50 (conjunct)
  NEPTUNE   VENUS        9.50       0.00
  MOON      SATURN      10.50      -5.25
  ASC       JUPITER     11.50       5.75

  Planets down left edge are Fixture One's planets.
  Planets across the top are transits on 24 Mar 2011.

  POWER   Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc
  Sun    ----   ----   ----   5.00   ----   7.50   5.50   ----   ----   7.00   ---- 
  Mer    ----   ----  10.50   ----   ----   ----   ----   ----   6.00   ----   ---- 
  Ven   10.50   8.50   ----   ----  10.50   ----   ----   ----   ----   ----  12.00 
  Mar    ----   ----   8.50   ----   ----   ----   ----   ----   ----   ----   ---- 
  Jup    ----   ----   ----   ----   ----   ----   5.50  17.00   ----   ----   ---- 
  Sat    ----   ----   ----   ----   ----   ----   ----   ----  11.00   ----   ---- 
  Ura    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Nep    ----   ----   9.50   ----   ----   ----   ----   ----   ----   ----   ---- 
  Plu    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Moo    ----   ----   ----   8.00   ----  10.50   ----   ----   ----  10.00   ---- 
  Asc   10.50   8.50   ----   ----  11.50   ----   ----   ----   ----   ----  20.00 

  HARMONY Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc
  Sun    ----   5.00   ----  -6.25   ---- -11.25   5.50   ----   ----  -7.00   ---- 
  Mer    ----   ----   2.63   ----   ----   ----   ----   ----   ----   ----   ---- 
  Ven    2.63   2.13   ----   ----   7.88   ----   ----   ----   ----   ----   3.00 
  Mar    ----   5.00   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Jup    ----   ----   ----   ----   ----   ----   2.75   8.50   5.00   ----   ---- 
  Sat    ----   ----   ----   ----   ----   ----   ----   ----  -5.50   ----   ---- 
  Ura    ----   ----   ----   ----   ----   ----   ----   ----   ----   5.00   ---- 
  Nep    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Plu    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- 
  Moo    ----   ----   ----  -2.00   ----  -5.25   5.00   ----   ----   ----   ---- 
  Asc    ----   ----   ----   ----   5.75   ----   ----   ----   ----   ----   ---- )";

QStringList Lines(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// The page lines as the page file shows them: a line holding CR LF pairs
// shows as several.
QStringList AsShown(const QStringList& page)
{
    return page.join(QLatin1Char('\n')).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
}

// The chart state of fixture two, for the menu handlers.
void PutInChartState(const DualCosmoInput& in)
{
    core::CoreState& c = core::State();
    for (int p = 1; p <= 16; ++p) {
        const size_t k = static_cast<size_t>(p);
        c.NatalLongitude[k] = in.chart1.Longitude[k];
        c.NatalDeclination[k] = in.chart1.Declination[k];
        c.TransitLongitude[k] = in.chart2.Longitude[k];
        c.TransitDeclination[k] = in.chart2.Declination[k];
    }
    c.NatalCusps = in.chart1.Cusps;
    c.TransitCusps = in.chart2.Cusps;
    c.NatalHouseText = in.chart1.HouseText;
    c.TransitHouseText = in.chart2.HouseText;
    c.NatalName = in.chart1.NatalName;
    c.NatalDateText = in.chart1.NatalDateText;
    c.NatalZone = in.chart1.NatalZone;
    c.NatalTime = in.chart1.NatalTime;
    c.NatalAmPm = in.chart1.NatalAmPm;
    c.NatalPlaceLatitude = in.chart1.NatalPlaceLatitude;
    c.NatalLatDir = in.chart1.NatalLatDir;
    c.NatalPlaceLongitude = in.chart1.NatalPlaceLongitude;
    c.NatalLongDir = in.chart1.NatalLongDir;
    c.DiurnalDateText = in.DiurnalDateText;
}


// Fixture two, worked out by hand.
//
// Houses. Chart 1 (the natal fixture): Sun 6, Mercury 6, Venus 6, Mars 11,
// Jupiter 8, Saturn 11, Uranus 5, Neptune 6, Pluto 8, Moon 3, Asc 10.
// Chart 2 (cusps 4, 34, ... from the Ascendant): Sun 12, Mercury 12, Venus
// 11, Mars 3, Jupiter 7, Saturn 9, Uranus 2, Neptune 8, Pluto 4, Moon 3,
// Asc 10. Rows (A B C D E): cadent plain 1 3 5 6 8, cadent luminary 2 4 6 8
// 11, succedent plain 2 4 6 8 10, angular plain (and Asc) 3 5 7 10 12;
// Mercury's strength is its luminary row. Option 238 = 0.
//
// The 21 aspects (s separation, o pair orb, t pair strength, p = t - |dev|):
//  1 Sun 166 - Mars 79: s 87, square, o 8, dev -3, t 8, p 5: D 5 + Mars 1.25, net -6.25
//  2 Sun - Saturn 255.5: s 89.5, square, dev -0.5, p 7.5: D 7.5 + Saturn 3.75, net -11.25
//  3 Sun - Uranus 43.5: s 122.5, trine (112..128), dev 2.5, p 5.5: H 5.5
//  4 Sun - Moon 75: s 91, square, dev 1, p 7: D 7 (a Sun-Moon factor pair)
//  5 Mercury 150 - Venus 329.5: s 179.5, opposite (o 10), t 11, p 10.5: Venus 2.625
//  6 Venus 184 - Sun 3.5: s 179.5, opposite (o 11), t 11, p 10.5: Venus 2.625
//  7 Venus - Mercury 1.5: s 177.5, opposite (o 8), t 11, dev -2.5, p 8.5: Venus 2.125
//  8 Venus - Jupiter 185.5: s 1.5, conjunct (o 12), t 12, p 10.5: Jupiter 5.25 + Venus 2.625
//  9 Venus - Asc 4: s 180, opposite, dev 0, p 12: Venus 3
// 10 Mars 328 - Venus 329.5: s 1.5, conjunct (o 10), p 8.5: Venus +2.125, Mars -2.125
// 11 Jupiter 219 - Uranus 43.5: s 175.5, opposite (o 10), dev -4.5, p 5.5: Jupiter 2.75
// 12 Jupiter - Neptune 219.5: s 0.5, conjunct, t 10, p 9.5: Jupiter 4.75
// 13 Saturn 295 - Pluto 114: s 179, opposite (o 12), t 12, p 11: Saturn -5.5
// 14 Neptune 149 - Venus 329.5: s 179.5, opposite (o 10), p 9.5: Venus held back (Neptune,
//    opposition, option 0), net 0
// 15 Moon 76 - Mars 79: s 3, conjunct (o 11), t 11, p 8: Mars -2
// 16 Moon - Saturn 255.5: s 179.5, opposite, p 10.5: Saturn -5.25
// 17 Moon - Moon 75: s 1, conjunct, p 10: no table row
// 18 Asc 5 - Sun 3.5: s 1.5, conjunct (o 12), t 12, p 10.5: no table row
// 19 Asc - Mercury 1.5: s 3.5, p 8.5
// 20 Asc - Jupiter 185.5: s 179.5, opposite, p 11.5: Jupiter 5.75
// 21 Asc - Asc 4: s 1, conjunct, p 11
// The 3 parallels (d = | |dec1| - |dec2| |, q = parallel strength x (1 - d)):
//  Mercury 9.75 - Pluto -10.25: d 0.5, strength max(11, 12) 12, q 6, no modifier
//  Jupiter -14.75 - Neptune -14.5: d 0.25, strength 10, q 7.5, Jupiter 3.75
//  Asc 2.0 - Asc 1.75: d 0.25, strength 12, q 9
// Pair lines: Jupiter-Neptune 9.5 + 7.5 = 17, net 4.75 + 3.75 = 8.5; Asc-Asc
// 11 + 9 = 20, net 0. Within 1 degree: 2, 5, 6, 9, 12 (conjunct), 14, 16, 20
// (Sun-Moon, Moon-Moon and Asc-Asc are exactly 1 away, not below 1).
//
// Receptions (chart-1 sign, chart-2 sign): Sun Virgo - Mercury Aries,
// Mars Aquarius - Mercury Aries, Jupiter Scorpio - Pluto Cancer, Uranus
// Cancer - Moon Gemini, Moon Gemini - Uranus Taurus: +5 each.
//
// Chart-1 power: Sun 5 + 7.5 + 5.5 + 7 = 25, Mercury 10.5 + 6, Venus 41.5,
// Mars 8.5, Jupiter 22.5, Saturn 11, Neptune 9.5, Moon 28.5, Asc 41.5 + 9;
// total 213.5, the same as chart 2's (every pair gives both). Chart-1 net:
// Sun -19 + 5 = -14, Mercury 2.63, Venus 15.63, Mars 0 + 5, Jupiter 11.25 +
// 5, Saturn -5.5, Uranus 0 + 5, Neptune 0, Pluto 0, Moon -7.25 + 5, Asc
// 5.75; total 3.5 + 25 = 28.5. Power x net: -350 + 43.3125 + 648.4375 + 42.5
// + 365.625 - 60.5 - 64.125 + 290.375 = 915.625, shown 915.63.
// Ranks of chart-1 power 25, 16.5, 41.5, 8.5, 22.5, 11, 0, 9.5, 0, 28.5,
// 50.5: 4, 6, 2, 9, 5, 7, 10, 8, 10, 3, 1.
class DualCosmoListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::FillNameTables(core::State(), 0);
        pages::BeginDataPage();
    }
    void TearDown() override
    {
        pages::SimulateAppendFailuresForTests(0);
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing_support::TempProgramFolder folder;
};

} // namespace

TEST(DualCosmoGrid, CellsLegendAndTables)
{
    DualCosmoInput in = FixtureTwo();
    CosmoState s;
    const float values[8] = {0, 0.004f, -0.004f, 5, 12.5f, -3.2f, -45.678f, 123.4f};
    for (int c = 0; c < 8; ++c)
        s.CosmoDualPairPower[1][static_cast<size_t>(c + 1)] = values[c];
    const QStringList lines = DualCosmoGridLines(in, s);
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[0], QStringLiteral("  Planets down left edge are Fixture One's planets."));
    EXPECT_EQ(lines[1], QStringLiteral("  Planets across the top are transits on 24 Mar 2011."));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("  POWER   Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc"));
    // 0, 0.004 and -0.004 dashes; 5, 12.5, -3.2, -45.678 in 7 characters;
    // 123.4 in 8, moving the cells after it one place on.
    EXPECT_EQ(lines[4], QStringLiteral("  Sun    ----   ----   ----   5.00  12.50  -3.20 -45.68  123.40   ----   ----   ---- "));
    EXPECT_EQ(lines[14], QStringLiteral("  Asc    ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---- "));
    EXPECT_EQ(lines[15], QString());
    EXPECT_EQ(lines[16], QStringLiteral("  HARMONY Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc"));
    const QStringList labels{"Sun", "Mer", "Ven", "Mar", "Jup", "Sat", "Ura", "Nep", "Plu", "Moo", "Asc"};
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(lines[17 + r].mid(2, 3), labels[r]);
        if (r > 0) {
            EXPECT_EQ(lines[4 + r].mid(7), QStringLiteral("  ---- ").repeated(11)) << r;
        }
        EXPECT_EQ(lines[17 + r].mid(7), QStringLiteral("  ---- ").repeated(11)) << r;
    }

    in.SecondPerson = true;
    in.SecondName = QStringLiteral("Pat");
    EXPECT_EQ(DualCosmoGridLines(in, s)[1], QStringLiteral("  Planets across the top are Pat's planets."));
}

TEST(DualCosmoNames, ChartTwoAtColumn48AndAlwaysOneBlank)
{
    DualCosmoInput in = FixtureTwo();
    in.SecondPerson = true;
    in.SecondName = QStringLiteral("Pat");
    struct Case {
        int length;
        int column;   // of chart 2's name, from 1
    };
    for (const Case c : {Case{10, 48}, Case{11, 48}, Case{32, 48}, Case{33, 48 + 1}, Case{50, 14 + 50 + 2}}) {
        in.chart1.NatalName = QString(c.length, QLatin1Char('N'));
        const QString line = DualNamesLine(in);
        EXPECT_EQ(line.indexOf(QStringLiteral("Pat")) + 1, c.column) << c.length;
        EXPECT_TRUE(line.startsWith(QString(14, QLatin1Char(' ')) + in.chart1.NatalName + QLatin1Char(' ')));
    }
}

TEST_F(DualCosmoListing, FixtureTwoGivesThePageAndTheCopyWorkedOutByHand)
{
    CosmoState s;
    const DualCosmoReport r = WriteDualCosmoReport(FixtureTwo(), s, false);
    EXPECT_EQ(r.page.size(), 70);
    const QStringList shown = AsShown(r.page);
    const QStringList expected = Lines(kFixtureTwoPage);
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(shown[k], expected[k]) << "page line " << k;
    // The factor and within lists are one page line each.
    EXPECT_EQ(r.page[33].count(QStringLiteral("\r\n")), 5);
    EXPECT_EQ(r.page[38].count(QStringLiteral("\r\n")), 8);

    EXPECT_TRUE(r.clipboard.endsWith(QStringLiteral("\r\n")));
    const QStringList copy = CopyLines(r.clipboard);
    const QStringList expectedCopy = Lines(kFixtureTwoCopy);
    ASSERT_EQ(copy.size(), 75);
    ASSERT_EQ(expectedCopy.size(), 75);
    for (qsizetype k = 0; k < expectedCopy.size(); ++k)
        EXPECT_EQ(copy[k], expectedCopy[k]) << "copy line " << k;
    // The copy: no list header above the factor pairs; the cross tables
    // after one empty line.
    EXPECT_EQ(copy[28], QStringLiteral("  (mutual receptions not included in harmony column)"));
    EXPECT_EQ(copy[29], QStringLiteral("  SUN       MOON         7.00      -7.00"));
    EXPECT_EQ(copy[46], QString());
    EXPECT_EQ(copy[47], QStringLiteral("  Planets down left edge are Fixture One's planets."));
    // The report lines: 27 up to the empty slot after the receptions, the
    // 28 cross-table lines, one more empty slot.
    EXPECT_EQ(s.CosmoReportCount, 27 + 28 + 1);
    EXPECT_EQ(s.CosmoReportLines.value(27), QStringLiteral("  Planets down left edge are Fixture One's planets."));
    EXPECT_EQ(s.ReceptionLast, 4);
}

TEST_F(DualCosmoListing, OppositionOptionChangesTheRows)
{
    DualCosmoInput in = FixtureTwo();
    in.OppositionRule = 2;
    CosmoState s;
    QStringList page = WriteDualCosmoReport(in, s, false).page;
    EXPECT_TRUE(page.contains(QStringLiteral("  VENUS       41.50 ( 2)      29.00 ( 1)       28.50 ( 2)       5.25 ( 7)")));
    in.OppositionRule = 1;
    page = WriteDualCosmoReport(in, s, false).page;
    EXPECT_TRUE(page.contains(QStringLiteral("  Power*Harmony =    -1736.56                         -1365.50")));
    in.OppositionRule = 7;   // any value but 0 and 1 takes the pair rules
    CosmoState t;
    in.OppositionRule = 2;
    const QStringList two = WriteDualCosmoReport(in, t, false).page;
    in.OppositionRule = 7;
    EXPECT_EQ(WriteDualCosmoReport(in, t, false).page, two);
}

TEST_F(DualCosmoListing, IndividualAspectsListEachAspectAndParallel)
{
    CosmoState s;
    const QStringList page = WriteDualCosmoReport(FixtureTwo(), s, true).page;
    // 21 aspect lines, 3 parallel lines and a blank line after each of the
    // 11 chart-1 points.
    ASSERT_EQ(page.size(), 70 + 21 + 3 + 11);
    EXPECT_EQ(page[3], QStringLiteral("  SUN       square      MARS         5.00      -6.25"));
    EXPECT_EQ(page[7], QString());
    EXPECT_EQ(page[8], QStringLiteral("  MERCURY   opposite    VENUS       10.50       2.63"));
    EXPECT_EQ(page[9], QStringLiteral("  MERCURY   PARALLEL    PLUTO        6.00       0.00"));
    EXPECT_TRUE(page.contains(QStringLiteral("  JUPITER   PARALLEL    NEPTUNE      7.50       3.75")));
    EXPECT_TRUE(page.contains(QStringLiteral("  ASC       PARALLEL    ASC          9.00       0.00")));
    // Uranus and Pluto make nothing: their blank lines follow each other.
    EXPECT_EQ(page[38], QStringLiteral("              Fixture One                      TRANSITS (24 Mar 2011)"));
    // Without them the names line follows the title and one blank line.
    const QStringList plain = WriteDualCosmoReport(FixtureTwo(), s, false).page;
    EXPECT_EQ(plain[3], QStringLiteral("              Fixture One                      TRANSITS (24 Mar 2011)"));
    EXPECT_EQ(page.mid(38), plain.mid(3));
}

TEST_F(DualCosmoListing, SecondPersonNamedInEveryHeading)
{
    DualCosmoInput in = FixtureTwo();
    in.SecondPerson = true;
    in.SecondName = QStringLiteral("Pat");
    CosmoState s;
    const DualCosmoReport r = WriteDualCosmoReport(in, s, false);
    EXPECT_EQ(r.page[1], QStringLiteral("  Fixture One's COSMODYNES vs Pat's"));
    EXPECT_EQ(r.page[3].indexOf(QStringLiteral("Pat")) + 1, 48);
    EXPECT_EQ(r.page[3], QStringLiteral("              Fixture One                      Pat"));
    EXPECT_TRUE(r.page[21].endsWith(QStringLiteral("'s and 2nd planet is Pat's)")));
    EXPECT_EQ(r.page[21], QStringLiteral("  Mutual Receptions (1st planet is Fixture One's and 2nd planet is Pat's)"));
    EXPECT_TRUE(r.page.contains(QStringLiteral("  Planets across the top are Pat's planets.")));
    const QStringList copy = CopyLines(r.clipboard);
    EXPECT_EQ(copy[0], QStringLiteral("  Fixture One's COSMODYNES vs Pat's"));

    // A name holding "&" prints as typed.
    in.SecondName = QStringLiteral("Pat & Lee");
    const DualCosmoReport amp = WriteDualCosmoReport(in, s, false);
    EXPECT_EQ(amp.page[1], QStringLiteral("  Fixture One's COSMODYNES vs Pat & Lee's"));
    EXPECT_TRUE(amp.page.contains(QStringLiteral("  Planets across the top are Pat & Lee's planets.")));
}

TEST_F(DualCosmoListing, NoReceptionLeavesTheDashesThenTwoBlankLines)
{
    // Every planet of both charts in Virgo: only Mercury takes it, and a
    // planet is never paired with itself.
    DualCosmoInput in = FixtureTwo();
    for (int p = 1; p <= 10; ++p) {
        in.chart1.Longitude[static_cast<size_t>(p)] = 150 + p;
        in.chart2.Longitude[static_cast<size_t>(p)] = 170 - p;
    }
    CosmoState s;
    const DualCosmoReport r = WriteDualCosmoReport(in, s, false);
    EXPECT_EQ(s.ReceptionLast, -1);
    const qsizetype dashes = r.page.indexOf(QStringLiteral("  -----------------"));
    ASSERT_GT(dashes, 0);
    EXPECT_EQ(r.page[dashes + 1], QString());
    EXPECT_EQ(r.page[dashes + 2], QString());
    EXPECT_EQ(r.page[dashes + 3], QStringLiteral("  Important Factors In Synastry (11 total):"));
    const QStringList copy = CopyLines(r.clipboard);
    EXPECT_EQ(copy[20], QStringLiteral("  -----------------"));
    EXPECT_EQ(copy[21], QString());
    EXPECT_EQ(copy[22], QStringLiteral("  Important Factors In Synastry (11 total):"));
}

TEST_F(DualCosmoListing, TwentyFourReceptionsAllOnThePageAndInTheCopy)
{
    const double scorpio = 225, pisces = 345, aquarius = 315, leo = 135, aries = 15;
    const std::array<double, 11> one{0, scorpio, pisces, aquarius, leo, aquarius, pisces, pisces, aquarius, aries, leo};
    DualCosmoInput in = FixtureTwo();
    for (int p = 1; p <= 10; ++p) {
        in.chart1.Longitude[static_cast<size_t>(p)] = one[static_cast<size_t>(p)];
        in.chart2.Longitude[static_cast<size_t>(p)] = one[static_cast<size_t>(p)];
    }
    in.chart2.Longitude[10] = aries;
    CosmoState s;
    const DualCosmoReport r = WriteDualCosmoReport(in, s, false);
    ASSERT_EQ(s.ReceptionLast, 23);
    const qsizetype dashes = r.page.indexOf(QStringLiteral("  -----------------"));
    ASSERT_GT(dashes, 0);
    EXPECT_EQ(r.page.mid(dashes + 1, 24), s.ReceptionLines);
    EXPECT_EQ(r.page[dashes + 24], QStringLiteral("  PLUTO     MARS      "));
    EXPECT_EQ(r.page[dashes + 25], QString());
    const QStringList copy = CopyLines(r.clipboard);
    EXPECT_EQ(copy.mid(21, 24), s.ReceptionLines);
    EXPECT_EQ(copy[45], QString());
    EXPECT_EQ(copy[46], QStringLiteral("  Important Factors In Synastry (11 total):"));
    EXPECT_EQ(s.CosmoReportCount, 21 + 24 + 1 + 28 + 1);
    EXPECT_EQ(s.CosmoReportLines.value(21 + 23), QStringLiteral("  PLUTO     MARS      "));
}

TEST_F(DualCosmoListing, FullDataBufferDropsLinesButTheCopyStaysWhole)
{
    platform::MessageCapture capture;
    pages::SimulateAppendFailuresForTests(3);
    ListDualCosmodynes(FixtureTwo(), false);
    EXPECT_FALSE(platform::BusyPointerShown());
    EXPECT_EQ(pages::Page().PageLines.size(), 67);
    EXPECT_EQ(capture.messages.size(), 3u);
    if (!capture.messages.empty()) {
        EXPECT_EQ(capture.messages.front().title, QStringLiteral("Warning!"));
    }
    EXPECT_EQ(CopyLines(platform::ClipboardText()), Lines(kFixtureTwoCopy));
}

TEST_F(DualCosmoListing, NatalRunAfterADualRunIsUnchanged)
{
    const NatalCosmoInput natal = cosmo_test::FixtureOne();
    ListNatalCosmodynes(natal);
    const QStringList page = pages::Page().PageLines;
    const QString copy = platform::ClipboardText();
    ListDualCosmodynes(FixtureTwo(), true);
    EXPECT_EQ(CopyLines(platform::ClipboardText()), Lines(kFixtureTwoCopy));
    pages::BeginDataPage();
    ListNatalCosmodynes(natal);
    EXPECT_EQ(pages::Page().PageLines, page);
    EXPECT_EQ(platform::ClipboardText(), copy);
    EXPECT_EQ(Cosmo().CosmoReportCount, 83);
}

TEST_F(DualCosmoListing, MenuHandlersBeginListAndShowThePage)
{
    const DualCosmoInput in = FixtureTwo();
    PutInChartState(in);
    pages::RegisterDataWindowAndServices();
    RegisterCosmodynesServices();
    core::State().ShowIndividualAspects = 0;

    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuDataTransitCosmodynes_Click")));
    const QStringList shown = platform::ReadTextLines(pages::LastPagePath()).value_or(QStringList());
    ASSERT_EQ(shown.size(), 87);
    EXPECT_EQ(shown[1], QStringLiteral("  Fixture One"));
    EXPECT_EQ(shown.mid(3, 83), Lines(kFixtureTwoPage));
    EXPECT_EQ(shown[86], QString());
    EXPECT_EQ(CopyLines(platform::ClipboardText()), Lines(kFixtureTwoCopy));
    EXPECT_EQ(core::State().ShowIndividualAspects, 0);
    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());

    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuDataTransitCosmodynesAspects_Click")));
    const QStringList withAspects = platform::ReadTextLines(pages::LastPagePath()).value_or(QStringList());
    EXPECT_EQ(withAspects.size(), 87 + 35);
    EXPECT_TRUE(withAspects.contains(QStringLiteral("  MERCURY   opposite    VENUS       10.50       2.63")));
    EXPECT_EQ(core::State().ShowIndividualAspects, 0);
    EXPECT_FALSE(platform::BusyPointerShown());

    // "2nd Person" ticked: the second person's heading and name.
    core::SetInputSnapshotProvider([] {
        core::InputSnapshot snap;
        snap.diurnal.chk2ndPerson = true;
        snap.diurnal.chk2ndPersonCaption = QStringLiteral("Pat & Lee");
        return snap;
    });
    const bool called = platform::CallService(QStringLiteral("Kestrune.mnuDataTransitCosmodynes_Click"));
    const QStringList synastry = platform::ReadTextLines(pages::LastPagePath()).value_or(QStringList());
    core::SetInputSnapshotProvider(nullptr);
    ASSERT_TRUE(called);
    ASSERT_GT(synastry.size(), 6);
    EXPECT_EQ(synastry[4], QStringLiteral("  Pat & Lee"));
    EXPECT_EQ(synastry[7], QStringLiteral("  Fixture One's COSMODYNES vs Pat & Lee's"));
}
