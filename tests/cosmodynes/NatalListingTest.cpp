// The natal cosmodynes page and its clipboard copy: number fields, the
// whole page of a chart worked out by hand, columns at their edge values,
// a full Data buffer and the menu handler.
#include "CosmoFixtures.h"
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/CosmoTables.h"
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
#include <QWidget>

#include <gtest/gtest.h>

using namespace cosmodynes;

namespace {

QStringList ClipboardLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList Lines(const std::vector<const char*>& lines)
{
    QStringList l;
    for (const char* s : lines)
        l << QString::fromLatin1(s);
    return l;
}

// Fixture one, worked out by hand.
//
// Cusps, houses 1 to 12: 5, 29, 53, 77, 113, 149, 185, 209, 233, 257, 293,
// 329; house sizes 24, 24, 24, 36, 36, 36, 24, 24, 24, 36, 36, 36.
// Signs of the cusps: Ari, Ari, Tau, Gem, Can, Leo, Lib, Lib, Sco, Sag,
// Cap, Aqu: two cusps in Aries and Libra, none in Virgo and Pisces
// (intercepted), one in each other sign.
//
// Position power = cusp power - falloff x distance / size (Single tables):
//   Sun      166 house 6  distance 17  7 - 0.5 x 17/36         =  6.763889
//   Mercury  150 house 6  distance  1  7 - 0.5 x 1/36          =  6.986111
//   Venus    184 house 6  distance 35  7 - 0.5 x 35/36         =  6.513889
//   Mars     328 house 11 distance 35  11.9 - 1 x 35/36        = 10.927778
//   Jupiter  219 house 8  distance 10  10.9 - 0.9 x 10/24      = 10.5249996 (Singles)
//   Saturn   295 house 11 distance  2  11.9 - 2/36             = 11.844444
//   Uranus   113 house 5  distance  0                          =  7.5
//   Neptune  149 house 6  distance  0                          =  7
//   Pluto    222 house 8  distance 13  10.9 - 0.9 x 13/24      = 10.4125
//   Moon      76 house 3  distance 23  8 - 0.5 x 23/24         =  7.520833
//
// Orb / strength rows: Sun, Moon cadent luminary (2 4 6 8 11); Mercury
// cadent (1 3 5 6 8) / cadent luminary; Venus, Neptune cadent; Mars,
// Saturn, Jupiter, Pluto, Uranus succedent (2 4 6 8 10); Asc, MC angular
// (3 5 7 10 12).
//
// The ten aspects (s, group, pair orb, pair strength, deviation, p, bookings):
//   Sun-Pluto    56  C sextile  orb 6  str 6   -4  p 2   H 2 each
//   Sun-Moon     90  D square   orb 8  str 8    0  p 8   D 8 each
//   Sun-MC       91  D square   orb 10 str 10   1  p 9   D 9 each
//   Mer-Mars    178  E opposite orb 10 str 11  -2  p 9   D 9 + Mars 2.25 each
//   Mer-Neptune   1  E conjunct orb 8  str 11   1  p 10  nothing
//   Venus-Asc   179  E opposite orb 12 str 12  -1  p 11  D 11, Venus H 2.75 each
//   Mars-Neptune 179 E opposite orb 10 str 10  -1  p 9   D 9 + Mars 2.25 each
//   Jupiter-Pluto 3  E conjunct orb 10 str 10   3  p 7   Jupiter H 3.5 each
//   Saturn-Uranus 178 E opposite orb 10 str 10 -2  p 8   D 8 + Saturn 4 each
//   Moon-MC     179  E opposite orb 12 str 12  -1  p 11  D 11 each
// Every other pair misses its nearest window (Sun-Saturn 129: trine to 128;
// Mercury-Venus 34: semi-sextile to 31; Moon-Ascendant 71: sextile to 67).
// Parallels: only Sun 5.5 N - Venus 5.25 S, d = 0.25, q = 11 x 0.75 = 8.25,
// Venus q / 4 = 2.0625 harmony each. The next nearest declinations differ by
// 1.2 (Saturn-Uranus, Uranus-MC).
//
// Aspect power, harmony, discord after the aspect step:
//   Sun 2+8+9+8.25 = 27.25, H 4.0625, D 17;  Mercury 19, H 0, D 11.25;
//   Venus 19.25, H 4.8125, D 11;  Mars 18, H 0, D 22.5;  Jupiter 7, H 3.5;
//   Saturn 8, D 12;  Uranus 8, D 12;  Neptune 19, D 11.25;  Pluto 9, H 5.5;
//   Moon 19, D 19;  Asc 15 + 11 = 26, H 2.75, D 11;  MC 15+9+11 = 35, D 20.
// Total power: Sun 34.013889, Mercury 25.986111, Venus 25.763889, Mars
// 28.927778, Jupiter 17.5249996, Saturn 19.844444, Uranus 15.5, Neptune 26,
// Pluto 19.4125, Moon 26.520833, Asc 26, MC 35; sum 300.494444.
//
// Receptions (signs: Sun Vir, Mercury Vir, Venus Lib, Mars Aqu, Jupiter
// Sco, Saturn Cap, Uranus Can, Neptune Leo, Pluto Sco, Moon Gem): Mars in
// Aquarius (Saturn's) with Saturn in Capricorn (Mars's exaltation), and
// Uranus in Cancer (the Moon's) with the Moon in Gemini (Uranus's
// exaltation): H +5 to Mars, Saturn, Uranus, Moon.
// Dignities: Mercury in Virgo, Venus in Libra, Saturn in Capricorn, Pluto
// in Scorpio rule: H +2; Mars in Aquarius, Jupiter in Scorpio minor
// discord: D +1.
// Final harmony / discord / net:
//   Sun 4.0625 / 17 / -12.9375      Mercury 2 / 11.25 / -9.25
//   Venus 6.8125 / 11 / -4.1875     Mars 5 / 23.5 / -18.5
//   Jupiter 3.5 / 1 / 2.5           Saturn 7 / 12 / -5
//   Uranus 5 / 12 / -7              Neptune 0 / 11.25 / -11.25
//   Pluto 7.5 / 0 / 7.5             Moon 5 / 19 / -14
//   Asc 2.75 / 11 / -8.25           MC 0 / 20 / -20
// Column totals: power 300.494444, net -100.375, harmony 48.625 (48.63),
// discord 149. MC 35 x 100 / 300.494 = 11.6 %; MC discord 20 / 149 = 13.4 %.
// Power ranking: ASC and NEPTUNE both hold 26; pass 4 of the exchange sort
// moves Neptune to element 15, and in pass 5 the Ascendant (element 14)
// takes place 5 before Neptune, whose equal key then passes nothing.
//
// Signs: ruler value x cusp factor (0: 1/4, 1: 1/2, 2: 1), then the points
// standing in the sign (power / harmony / discord):
//   ARI Mars x 1  28.927778 / 5 / 23.5        + Asc      = 54.927778 / 7.75 / 34.5
//   TAU Venus x 1/2 12.881944 / 3.40625 / 5.5                = 12.881944 / 3.40625 / 5.5
//   GEM Mercury x 1/2 12.993056 / 1 / 5.625   + Moon     = 39.513889 / 6 / 24.625
//   CAN Moon x 1/2 13.260417 / 2.5 / 9.5      + Uranus   = 28.760417 / 7.5 / 21.5
//   LEO Sun x 1/2 17.006944 / 2.03125 / 8.5   + Neptune  = 43.006944 / 2.03125 / 19.75
//   VIR Mercury x 1/4 6.496528 / 0.5 / 2.8125 + Sun, Mer = 66.496528 / 6.5625 / 31.0625
//   LIB Venus x 1 25.763889 / 6.8125 / 11     + Venus    = 51.527778 / 13.625 / 22
//   SCO (Pluto+Mars)/2 x 1/2 12.085069 / 3.125 / 5.875 + Jup, Plu = 49.022569 / 14.125 / 6.875
//   SAG Jupiter x 1/2 8.7625 / 1.75 / 0.5     + MC       = 43.7625 / 1.75 / 20.5
//   CPR Saturn x 1/2 9.922222 / 3.5 / 6       + Saturn   = 29.766667 / 10.5 / 18
//   AQU (Uranus+Saturn)/2 x 1/2 8.836111 / 3 / 6 + Mars  = 37.763889 / 8 / 29.5
//   PIS (Neptune+Jupiter)/2 x 1/4 5.440625 / 0.4375 / 1.53125 (empty)
// Sign totals 462.871528 / 81.6875 / 235.34375. LIB's 13.625 and -8.375
// are exact halves, rounded away from zero: 13.63, -8.38.
//
// Houses: half the ruler value of the cusp's sign, a quarter of each
// intercepted sign's, then the occupants:
//   1 Mars/2 14.463889 / 2.5 / 11.75 + Asc       = 40.463889 / 5.25 / 22.75
//   2 Mars/2                                      = 14.463889 / 2.5 / 11.75
//   3 Venus/2 12.881944 / 3.40625 / 5.5 + Moon    = 39.402778 / 8.40625 / 24.5
//   4 Mercury/2                                   = 12.993056 / 1 / 5.625
//   5 Moon/2 + Uranus                             = 28.760417 / 7.5 / 21.5
//   6 Sun/2 + Virgo/4 23.503472 / 2.53125 / 11.3125 + Sun, Mer, Ven, Nep
//                                                 = 135.267361 / 15.40625 / 61.8125
//   7 Venus/2                                     = 12.881944 / 3.40625 / 5.5
//   8 Venus/2 + Jupiter, Pluto                    = 49.819444 / 14.40625 / 6.5
//   9 Scorpio/2                                   = 12.085069 / 3.125 / 5.875
//  10 Jupiter/2 + MC                              = 43.7625 / 1.75 / 20.5
//  11 Saturn/2 + Mars, Saturn                     = 58.694444 / 15.5 / 41.5
//  12 Aquarius/2 + Pisces/4 (intercepted)         = 14.276736 / 3.4375 / 7.53125
//
// Groups (power, harmony - discord):
//   Fire 1,5,9 141.697222, 11.53125 - 74.75 = -63.21875;  Earth 2,6,10
//   109.145139, -34.09375;  Air 3,7,11 128.805556, -48.5;  Water 4,8,12
//   83.223611, -7.84375;  Cardinal 164.982640, -56.625;  Fixed 142.675347,
//   -34.0625;  Common 155.213542, -62.96875;  Electric 270.502778,
//   -111.71875;  Magnetic 192.36875, -41.9375.
//   Private 12,1,2,3 108.607292, 19.59375 - 66.53125 = -46.9375;
//   Friendship 4-7 189.902778, -67.125;  Community 8-11 164.361458,
//   -39.59375;  Vitality 1,5,9 81.309375, -34.25;  Success 2,6,10
//   193.49375, -74.40625;  Relationship 3,7,11 110.979167, -44.1875;
//   Psychism 4,8,12 77.089236, -0.8125.
//   South 7-12 191.520139 / North 1-6 271.351389; nets 41.625 - 87.40625 =
//   -45.78125 / 40.0625 - 147.9375 = -107.875.  East 211.064236 / West
//   251.807292; nets -91.6875 / -61.96875.
//
// Pair grid: above the diagonal the powers (Sun-Venus 8.25 the parallel
// alone), below the nets: Sun-Venus +2.0625 (2.06), Mercury-Mars -9 - 2.25
// = -11.25, Venus-Asc -11 + 2.75 = -8.25, Jupiter-Pluto +3.5, Saturn-Uranus
// -8 - 4 = -12; the conjunction Mercury-Neptune has net 0 ("----").
const std::vector<const char*> kFixtureOnePage{
        "",
        "  Planet             Power    %         Har/Disc           Harmony     %       Discord      %",
        "  MC                 35.00  11.6        -20.00               0.00     0.0       20.00     13.4",
        "  SUN                34.01  11.3        -12.94               4.06     8.4       17.00     11.4",
        "  MARS               28.93   9.6        -18.50               5.00    10.3       23.50     15.8",
        "  MOON               26.52   8.8        -14.00               5.00    10.3       19.00     12.8",
        "  ASC                26.00   8.7         -8.25               2.75     5.7       11.00      7.4",
        "  NEPTUNE            26.00   8.7        -11.25               0.00     0.0       11.25      7.6",
        "  MERCURY            25.99   8.6         -9.25               2.00     4.1       11.25      7.6",
        "  VENUS              25.76   8.6         -4.19               6.81    14.0       11.00      7.4",
        "  SATURN             19.84   6.6         -5.00               7.00    14.4       12.00      8.1",
        "  PLUTO              19.41   6.5          7.50               7.50    15.4        0.00      0.0",
        "  JUPITER            17.52   5.8          2.50               3.50     7.2        1.00      0.7",
        "  URANUS             15.50   5.2         -7.00               5.00    10.3       12.00      8.1",
        "",
        "  TOTALS            300.49             -100.38              48.63              149.00",
        "                                                   ",
        "  PLUTO              19.41                7.50               7.50                0.00",
        "  JUPITER            17.52                2.50               3.50                1.00",
        "  VENUS              25.76               -4.19               6.81               11.00",
        "  SATURN             19.84               -5.00               7.00               12.00",
        "  URANUS             15.50               -7.00               5.00               12.00",
        "  ASC                26.00               -8.25               2.75               11.00",
        "  MERCURY            25.99               -9.25               2.00               11.25",
        "  NEPTUNE            26.00              -11.25               0.00               11.25",
        "  SUN                34.01              -12.94               4.06               17.00",
        "  MOON               26.52              -14.00               5.00               19.00",
        "  MARS               28.93              -18.50               5.00               23.50",
        "  MC                 35.00              -20.00               0.00               20.00",
        "",
        "  Sign               Power    %         Har/Disc           Harmony    %       Discord       %",
        "  VIR                66.50  14.4        -24.50               6.56     8.0       31.06     13.2",
        "  ARI                54.93  11.9        -26.75               7.75     9.5       34.50     14.7",
        "  LIB                51.53  11.1         -8.38              13.63    16.7       22.00      9.3",
        "  SCO                49.02  10.6          7.25              14.13    17.3        6.88      2.9",
        "  SAG                43.76   9.5        -18.75               1.75     2.1       20.50      8.7",
        "  LEO                43.01   9.3        -17.72               2.03     2.5       19.75      8.4",
        "  GEM                39.51   8.5        -18.63               6.00     7.3       24.63     10.5",
        "  AQU                37.76   8.2        -21.50               8.00     9.8       29.50     12.5",
        "  CPR                29.77   6.4         -7.50              10.50    12.9       18.00      7.6",
        "  CAN                28.76   6.2        -14.00               7.50     9.2       21.50      9.1",
        "  TAU                12.88   2.8         -2.09               3.41     4.2        5.50      2.3",
        "  PIS                 5.44   1.2         -1.09               0.44     0.5        1.53      0.7",
        "",
        "  TOTALS            462.87             -153.66              81.69              235.34",
        "                                                   ",
        "  SCO                49.02                7.25              14.13                6.88",
        "  PIS                 5.44               -1.09               0.44                1.53",
        "  TAU                12.88               -2.09               3.41                5.50",
        "  CPR                29.77               -7.50              10.50               18.00",
        "  LIB                51.53               -8.38              13.63               22.00",
        "  CAN                28.76              -14.00               7.50               21.50",
        "  LEO                43.01              -17.72               2.03               19.75",
        "  GEM                39.51              -18.63               6.00               24.63",
        "  SAG                43.76              -18.75               1.75               20.50",
        "  AQU                37.76              -21.50               8.00               29.50",
        "  VIR                66.50              -24.50               6.56               31.06",
        "  ARI                54.93              -26.75               7.75               34.50",
        "",
        "  House              Power    %         Har/Disc           Harmony    %       Discord       %",
        "     6              135.27  29.2        -46.41              15.41    18.9       61.81     26.3",
        "    11               58.69  12.7        -26.00              15.50    19.0       41.50     17.6",
        "     8               49.82  10.8          7.91              14.41    17.6        6.50      2.8",
        "    10               43.76   9.5        -18.75               1.75     2.1       20.50      8.7",
        "     1               40.46   8.7        -17.50               5.25     6.4       22.75      9.7",
        "     3               39.40   8.5        -16.09               8.41    10.3       24.50     10.4",
        "     5               28.76   6.2        -14.00               7.50     9.2       21.50      9.1",
        "     2               14.46   3.1         -9.25               2.50     3.1       11.75      5.0",
        "    12               14.28   3.1         -4.09               3.44     4.2        7.53      3.2",
        "     4               12.99   2.8         -4.63               1.00     1.2        5.63      2.4",
        "     7               12.88   2.8         -2.09               3.41     4.2        5.50      2.3",
        "     9               12.09   2.6         -2.75               3.13     3.8        5.88      2.5",
        "",
        "  TOTALS            462.87             -153.66              81.69              235.34",
        "                                                   ",
        "     8               49.82                7.91              14.41                6.50",
        "     7               12.88               -2.09               3.41                5.50",
        "     9               12.09               -2.75               3.13                5.88",
        "    12               14.28               -4.09               3.44                7.53",
        "     4               12.99               -4.63               1.00                5.63",
        "     2               14.46               -9.25               2.50               11.75",
        "     5               28.76              -14.00               7.50               21.50",
        "     3               39.40              -16.09               8.41               24.50",
        "     1               40.46              -17.50               5.25               22.75",
        "    10               43.76              -18.75               1.75               20.50",
        "    11               58.69              -26.00              15.50               41.50",
        "     6              135.27              -46.41              15.41               61.81",
        "",
        "",
        "  Signs              Power              Har/Disc",
        "  Fire              141.70              -63.22",
        "  Earth             109.15              -34.09",
        "  Air               128.81              -48.50",
        "  Water              83.22               -7.84",
        "",
        "  Cardinal          164.98              -56.63",
        "  Fixed             142.68              -34.06",
        "  Common            155.21              -62.97",
        "",
        "  Electric (M)      270.50             -111.72",
        "  Magnetic (F)      192.37              -41.94",
        "",
        "",
        "  House              Power              Har/Disc",
        "  Private           108.61              -46.94   (Personal interests and affairs)",
        "  Friendship        189.90              -67.13   (Companionship with others)",
        "  Community         164.36              -39.59   (Public activities)",
        "",
        "  Vitality           81.31              -34.25   (Individuality/Life/living it up)",
        "  Success           193.49              -74.41   (Wealth/interest in gaining money)",
        "  Relationship      110.98              -44.19   (Associate with other people)",
        "  Psychism           77.09               -0.81   (Interest in occult or hidden things)",
        "",
        "  South/North       191.52 / 271.35     -45.78 / -107.88",
        "  East/West         211.06 / 251.81     -91.69 / -61.97",
        "",
        "",
        "                         Power is listed in upper right section.",
        "                         Harmony is listed in lower left section.",
        "",
        "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC",
        "  Sun    ****   ----   8.25   ----   ----   ----   ----   ----   2.00   8.00   ----   9.00 ",
        "  Mer    ----   ****   ----   9.00   ----   ----   ----  10.00   ----   ----   ----   ---- ",
        "  Ven    2.06   ----   ****   ----   ----   ----   ----   ----   ----   ----  11.00   ---- ",
        "  Mar    ---- -11.25   ----   ****   ----   ----   ----   9.00   ----   ----   ----   ---- ",
        "  Jup    ----   ----   ----   ----   ****   ----   ----   ----   7.00   ----   ----   ---- ",
        "  Sat    ----   ----   ----   ----   ----   ****   8.00   ----   ----   ----   ----   ---- ",
        "  Ura    ----   ----   ----   ----   ---- -12.00   ****   ----   ----   ----   ----   ---- ",
        "  Nep    ----   ----   ---- -11.25   ----   ----   ----   ****   ----   ----   ----   ---- ",
        "  Plu    2.00   ----   ----   ----   3.50   ----   ----   ----   ****   ----   ----   ---- ",
        "  Moo   -8.00   ----   ----   ----   ----   ----   ----   ----   ----   ****   ----  11.00 ",
        "  Asc    ----   ----  -8.25   ----   ----   ----   ----   ----   ----   ----   ****   ---- ",
        "  MC    -9.00   ----   ----   ----   ----   ----   ----   ----   ---- -11.00   ----   **** ",
};

const std::vector<const char*> kFixtureOneClipboard{
        "  Fixture One, 08 Sep 1961, TZ = 5.0, 6.30 P.M., 39.57 North, 75.10 West",
        "",
        "  Planet             Power    %         Har/Disc                      Power              Har/Disc",
        "  MC                 35.00  11.6        -20.00     PLUTO              19.41                7.50",
        "  SUN                34.01  11.3        -12.94     JUPITER            17.52                2.50",
        "  MARS               28.93   9.6        -18.50     VENUS              25.76               -4.19",
        "  MOON               26.52   8.8        -14.00     SATURN             19.84               -5.00",
        "  ASC                26.00   8.7         -8.25     URANUS             15.50               -7.00",
        "  NEPTUNE            26.00   8.7        -11.25     ASC                26.00               -8.25",
        "  MERCURY            25.99   8.6         -9.25     MERCURY            25.99               -9.25",
        "  VENUS              25.76   8.6         -4.19     NEPTUNE            26.00              -11.25",
        "  SATURN             19.84   6.6         -5.00     SUN                34.01              -12.94",
        "  PLUTO              19.41   6.5          7.50     MOON               26.52              -14.00",
        "  JUPITER            17.52   5.8          2.50     MARS               28.93              -18.50",
        "  URANUS             15.50   5.2         -7.00     MC                 35.00              -20.00",
        "  TOTALS            300.49             -100.38",
        "",
        "  Sign               Power    %         Har/Disc                      Power              Har/Disc",
        "  VIR                66.50  14.4        -24.50     SCO                49.02                7.25",
        "  ARI                54.93  11.9        -26.75     PIS                 5.44               -1.09",
        "  LIB                51.53  11.1         -8.38     TAU                12.88               -2.09",
        "  SCO                49.02  10.6          7.25     CPR                29.77               -7.50",
        "  SAG                43.76   9.5        -18.75     LIB                51.53               -8.38",
        "  LEO                43.01   9.3        -17.72     CAN                28.76              -14.00",
        "  GEM                39.51   8.5        -18.63     LEO                43.01              -17.72",
        "  AQU                37.76   8.2        -21.50     GEM                39.51              -18.63",
        "  CPR                29.77   6.4         -7.50     SAG                43.76              -18.75",
        "  CAN                28.76   6.2        -14.00     AQU                37.76              -21.50",
        "  TAU                12.88   2.8         -2.09     VIR                66.50              -24.50",
        "  PIS                 5.44   1.2         -1.09     ARI                54.93              -26.75",
        "  TOTALS            462.87             -153.66",
        "",
        "  House              Power    %         Har/Disc                      Power              Har/Disc",
        "     6              135.27  29.2        -46.41        8               49.82                7.91",
        "    11               58.69  12.7        -26.00        7               12.88               -2.09",
        "     8               49.82  10.8          7.91        9               12.09               -2.75",
        "    10               43.76   9.5        -18.75       12               14.28               -4.09",
        "     1               40.46   8.7        -17.50        4               12.99               -4.63",
        "     3               39.40   8.5        -16.09        2               14.46               -9.25",
        "     5               28.76   6.2        -14.00        5               28.76              -14.00",
        "     2               14.46   3.1         -9.25        3               39.40              -16.09",
        "    12               14.28   3.1         -4.09        1               40.46              -17.50",
        "     4               12.99   2.8         -4.63       10               43.76              -18.75",
        "     7               12.88   2.8         -2.09       11               58.69              -26.00",
        "     9               12.09   2.6         -2.75        6              135.27              -46.41",
        "  TOTALS            462.87             -153.66",
        "",
        "  Signs              Power              Har/Disc                      Power              Har/Disc",
        "  Fire              141.70              -63.22     Cardinal          164.98              -56.63",
        "  Earth             109.15              -34.09     Fixed             142.68              -34.06",
        "  Air               128.81              -48.50     Common            155.21              -62.97",
        "  Water              83.22               -7.84",
        "",
        "  Electric (M)      270.50             -111.72     Magnetic (F)      192.37              -41.94",
        "",
        "  House              Power              Har/Disc",
        "  Private           108.61              -46.94   (Personal interests and affairs)",
        "  Friendship        189.90              -67.13   (Companionship with others)",
        "  Community         164.36              -39.59   (Public activities)",
        "",
        "  Vitality           81.31              -34.25   (Individuality/Life/living it up)",
        "  Success           193.49              -74.41   (Wealth/interest in gaining money)",
        "  Relationship      110.98              -44.19   (Associate with other people)",
        "  Psychism           77.09               -0.81   (Interest in occult or hidden things)",
        "",
        "  South/North       191.52 / 271.35     -45.78 / -107.88",
        "  East/West         211.06 / 251.81     -91.69 / -61.97",
        "",
        "      Power is listed in upper right section. Harmony is listed in lower left section.",
        "",
        "          Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC",
        "  Sun    ****   ----   8.25   ----   ----   ----   ----   ----   2.00   8.00   ----   9.00 ",
        "  Mer    ----   ****   ----   9.00   ----   ----   ----  10.00   ----   ----   ----   ---- ",
        "  Ven    2.06   ----   ****   ----   ----   ----   ----   ----   ----   ----  11.00   ---- ",
        "  Mar    ---- -11.25   ----   ****   ----   ----   ----   9.00   ----   ----   ----   ---- ",
        "  Jup    ----   ----   ----   ----   ****   ----   ----   ----   7.00   ----   ----   ---- ",
        "  Sat    ----   ----   ----   ----   ----   ****   8.00   ----   ----   ----   ----   ---- ",
        "  Ura    ----   ----   ----   ----   ---- -12.00   ****   ----   ----   ----   ----   ---- ",
        "  Nep    ----   ----   ---- -11.25   ----   ----   ----   ****   ----   ----   ----   ---- ",
        "  Plu    2.00   ----   ----   ----   3.50   ----   ----   ----   ****   ----   ----   ---- ",
        "  Moo   -8.00   ----   ----   ----   ----   ----   ----   ----   ----   ****   ----  11.00 ",
        "  Asc    ----   ----  -8.25   ----   ----   ----   ----   ----   ----   ----   ****   ---- ",
        "  MC    -9.00   ----   ----   ----   ----   ----   ----   ----   ---- -11.00   ----   **** ",
};

class NatalCosmoListing : public ::testing::Test {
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

TEST(CosmoFields, ValuePercentAndGridCells)
{
    struct Value { double v; const char* text; };
    const Value values[] = {
        {0, "   0.00"},     {-0.001, "   0.00"}, {5, "   5.00"},    {13.625, "  13.63"},  {-8.375, "  -8.38"},
        {-99.99, " -99.99"}, {-100, "-100.00"}, {999.99, " 999.99"}, {1000, " 1000.00"}, {-100.375, "-100.38"}, {17.5249996f, "  17.52"},
        // The blanks follow the number as it is written, rounded.
        {9.996, "  10.00"}, {99.995, " 100.00"}, {-9.995, " -10.00"}, {-1234.5, "-1234.50"},
    };
    for (const Value& c : values)
        EXPECT_EQ(CosmoValueField(c.v), QString::fromLatin1(c.text)) << c.v;

    struct Percent { double v; double total; const char* text; };
    const Percent percents[] = {
        {35, 300.494444, "11.6"}, {0.5, 10, " 5.0"}, {10, 10, "100.0"}, {0, 48.625, " 0.0"},
        {0, 0, " 0.0"},           {-3, 0, " 0.0"},   // a column total of 0: no division
        {9.96, 100, "10.0"},      {9.94, 100, " 9.9"}, {-5, 100, " -5.0"}, {-30, 100, " -30.0"},
    };
    for (const Percent& c : percents)
        EXPECT_EQ(CosmoPercentField(c.v, c.total), QString::fromLatin1(c.text)) << c.v << " of " << c.total;

    struct Cell { float v; bool diagonal; const char* text; };
    const Cell cells[] = {
        {0, false, "  ---- "},      {0.004f, false, "  ---- "}, {-0.004f, false, "  ---- "},
        {5, false, "  5.00 "},      {12.5f, false, " 12.50 "},  {-3.2f, false, " -3.20 "},
        {-45.678f, false, "-45.68 "}, {123.4f, false, " 123.40 "}, {7, true, "  **** "},
        {9.996f, false, " 10.00 "},  {-9.996f, false, "-10.00 "}, {-123.4f, false, "-123.40 "},
        {0.006f, false, "  0.01 "},   {std::nanf(""), false, "  ---- "},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(CosmoGridCell(c.v, c.diagonal), QString::fromLatin1(c.text)) << c.v;
}

TEST_F(NatalCosmoListing, FixtureOneGivesThePageAndTheCopyWorkedOutByHand)
{
    const NatalCosmoInput in = cosmo_test::FixtureOne();
    // The houses the chart's rule gives (house text as the chart writes it).
    const int houses[11] = {0, 6, 6, 6, 11, 8, 11, 5, 6, 8, 3};
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(NatalHouseOf(in, p), houses[p]) << p;

    // The rankings keep nothing in the shared sort buffers.
    core::State().SortKey.assign(79, -7.0);
    core::State().SortPoint.assign(79, -7.0);
    ListNatalCosmodynes(in);
    EXPECT_EQ(core::State().SortKey, std::vector<double>(79, -7.0));
    EXPECT_EQ(core::State().SortPoint, std::vector<double>(79, -7.0));
    EXPECT_FALSE(platform::BusyPointerShown());
    const QStringList page = pages::Page().PageLines;
    const QStringList expected = Lines(kFixtureOnePage);
    ASSERT_EQ(page.size(), 133);
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(page[k], expected[k]) << "page line " << k;

    const QStringList copy = Lines(kFixtureOneClipboard);
    const QString text = platform::ClipboardText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 83);
    const QStringList clip = ClipboardLines(text);
    ASSERT_EQ(clip.size(), 83);
    for (qsizetype k = 0; k < copy.size(); ++k)
        EXPECT_EQ(clip[k], copy[k]) << "clipboard line " << k;
    for (int k : {1, 16, 31, 46, 52, 54, 59, 64, 67, 69})
        EXPECT_TRUE(clip[k].isEmpty()) << k;
    EXPECT_EQ(Cosmo().CosmoReportCount, 83);

    // The natal cusps in house order stay in the chart state.
    EXPECT_EQ(core::State().HouseOrderCusps[1], 5);
    EXPECT_EQ(core::State().HouseOrderCusps[10], 257);
    EXPECT_EQ(core::State().HouseOrderCusps[12], 329);

    // A second run gives the same page and the same copy, after a run of
    // another chart in between.
    NatalCosmoInput other = cosmo_test::BlankInput();
    for (int p = 1; p <= 16; ++p)
        cosmo_test::Place(other, p, 17.0 * p, p);
    ListNatalCosmodynes(other);
    pages::BeginDataPage();
    ListNatalCosmodynes(in);
    EXPECT_EQ(pages::Page().PageLines, page);
    EXPECT_EQ(platform::ClipboardText(), text);
}

TEST_F(NatalCosmoListing, PointTablesListSunToMoonAscAndMCOnce)
{
    ListNatalCosmodynes(cosmo_test::FixtureOne());
    const QStringList page = pages::Page().PageLines;
    for (int first : {2, 17}) {   // power rows, net rows
        QStringList names;
        for (int k = first; k < first + 12; ++k)
            names << page[k].mid(2, 10).trimmed();
        names.sort();
        EXPECT_EQ(names, (QStringList{"ASC", "JUPITER", "MARS", "MC", "MERCURY", "MOON", "NEPTUNE", "PLUTO", "SATURN",
                                      "SUN", "URANUS", "VENUS"}));
    }
    for (const QString& line : page)
        EXPECT_FALSE(line.contains(QStringLiteral("NODE")) || line.contains(QStringLiteral("Part F."))
                     || line.contains(QStringLiteral("CHIRON")))
            << line.toStdString();
}

TEST_F(NatalCosmoListing, EmptyHarmonyColumnWideValueAndWholeShare)
{
    const NatalCosmoInput in = cosmo_test::FixtureOne();
    CosmoState s;
    // Scores set by hand: no harmony anywhere; the MC holds 1000 power and
    // the Sun the only discord.
    for (int p : kScoredPoints)
        s.CosmoTotalPower[static_cast<size_t>(p)] = p;
    s.CosmoTotalPower[kMC] = 1000;
    s.CosmoDiscord[kSun] = 4;
    for (int k = 1; k <= 12; ++k) {
        s.CosmoSignPower[static_cast<size_t>(k)] = k;
        s.CosmoHousePower[static_cast<size_t>(k)] = k;
    }
    s.CosmoHouseDiscord[6] = 2;
    const QStringList page = WriteNatalCosmoReport(in, s);
    ASSERT_EQ(page.size(), 133);
    // Harmony percent fields: columns 70 to 73 (one later in the MC's row);
    // the MC's share is 1000 x 100 / (1 + ... + 10 + 14 + 1000) = 93.5.
    for (int first : {2, 31, 60})
        for (int k = first; k < first + 12; ++k) {
            const qsizetype shift = page[k].startsWith(QStringLiteral("  MC ")) ? 1 : 0;
            EXPECT_EQ(page[k].mid(69 + shift, 4), QStringLiteral(" 0.0")) << page[k].toStdString();
        }
    EXPECT_EQ(page[2], QStringLiteral("  MC                1000.00  93.5          0.00               0.00     0.0"
                                      "        0.00      0.0"));
    // The Sun holds all the discord: 100.0 takes five characters.
    bool sunSeen = false;
    for (int k = 2; k < 14; ++k)
        if (page[k].startsWith(QStringLiteral("  SUN "))) {
            sunSeen = true;
            EXPECT_TRUE(page[k].endsWith(QStringLiteral("     4.00     100.0"))) << page[k].toStdString();
        }
    EXPECT_TRUE(sunSeen);
    // The copy of the wide row and of the totals ends with the whole net
    // field: cut at a fixed width they lost their last digit (the totals'
    // "-4.00" became "-4.0") and still looked valid.
    EXPECT_EQ(s.CosmoReportLines[3].left(47), page[2].left(47));
    EXPECT_EQ(s.CosmoReportLines[3].mid(47, 3), QStringLiteral("   "));
    EXPECT_TRUE(page[15].startsWith(QStringLiteral("  TOTALS"))) << page[15].toStdString();
    EXPECT_EQ(s.CosmoReportLines[15], page[15].left(47));
    EXPECT_TRUE(s.CosmoReportLines[15].endsWith(QStringLiteral(" -4.00"))) << s.CosmoReportLines[15].toStdString();
    EXPECT_EQ(s.CosmoReportCount, 83);
}

TEST_F(NatalCosmoListing, FullDataBufferDropsLinesButTheCopyStaysWhole)
{
    platform::MessageCapture capture;
    pages::SimulateAppendFailuresForTests(3);
    ListNatalCosmodynes(cosmo_test::FixtureOne());
    EXPECT_EQ(pages::Page().PageLines.size(), 130);
    EXPECT_EQ(capture.messages.size(), 3u);
    if (!capture.messages.empty()) {
        EXPECT_EQ(capture.messages.front().title, QStringLiteral("Warning!"));
    }
    const QStringList clip = ClipboardLines(platform::ClipboardText());
    EXPECT_EQ(clip, Lines(kFixtureOneClipboard));
}

TEST_F(NatalCosmoListing, MenuHandlerBeginsTheNatalPageListsAndShowsIt)
{
    core::CoreState& c = core::State();
    const NatalCosmoInput in = cosmo_test::FixtureOne();
    for (int p = 1; p <= 16; ++p) {
        c.NatalLongitude[static_cast<size_t>(p)] = in.Longitude[static_cast<size_t>(p)];
        c.NatalDeclination[static_cast<size_t>(p)] = in.Declination[static_cast<size_t>(p)];
    }
    c.NatalCusps = in.Cusps;
    c.NatalHouseText = in.HouseText;
    c.NatalName = in.NatalName;
    c.NatalDateText = in.NatalDateText;
    c.NatalZone = in.NatalZone;
    c.NatalTime = in.NatalTime;
    c.NatalAmPm = in.NatalAmPm;
    c.NatalPlaceLatitude = in.NatalPlaceLatitude;
    c.NatalLatDir = in.NatalLatDir;
    c.NatalPlaceLongitude = in.NatalPlaceLongitude;
    c.NatalLongDir = in.NatalLongDir;
    pages::RegisterDataWindowAndServices();
    RegisterCosmodynesServices();
    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuDataCosmodynes_Click")));
    // The natal heading, the listing and the blank line that ends a shown page.
    const QStringList page = pages::Page().PageLines;
    ASSERT_EQ(page.size(), 3 + 133 + 1);
    EXPECT_EQ(page[1], QStringLiteral("  Fixture One"));
    EXPECT_EQ(page.mid(3, 133), Lines(kFixtureOnePage));
    EXPECT_EQ(platform::ReadTextLines(pages::LastPagePath()).value_or(QStringList()), page);
    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_EQ(ClipboardLines(platform::ClipboardText()), Lines(kFixtureOneClipboard));
}
