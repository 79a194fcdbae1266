#pragma once
// The Cosmic State page: the essential and accidental dignities of the
// seven traditional planets of the natal chart (Sun 1, Mercury 2, Venus 3,
// Mars 4, Jupiter 5, Saturn 6, Moon 10), their speed classes and daily
// rates, a strength total per planet, the peregrine, detriment and fall
// lists and the receptions.
#include <QString>
#include <QStringList>
#include <array>

namespace pages {

// The sign of a longitude: whole 30-degree steps plus 1 (1 Aries .. 12 Pisces).
int SignOfLongitude(double longitude);

// The dignity tables; each gives a point number (0 where a sign has none).
int SignRuler(int sign);
int ExaltedPlanet(int sign);
int ExaltationSign(int point);           // the sign the planet is exalted in
int TriplicityRuler(int sign, bool dayChart);
int TermRuler(double longitude);
int FaceRuler(double longitude);
// Whether the planet rules the sign in the sign-ruler table; with modern
// rulers Uranus also owns Aquarius, Neptune Pisces and Pluto Scorpio.
bool OwnsSign(int point, int sign, bool modernRulers = false);
bool InDetriment(int point, double longitude);
bool InFall(int point, double longitude);

// "FAST", "SLOW", "AVG." or "stat" of a planet's speed (degrees per day).
QString SpeedClass(int point, double speed);
// The daily rate: whole degrees of |speed|, "d ", minutes in two digits, "m".
QString DailyRateText(double speed);

// What the page reads of the natal chart, the name tables and the options.
struct CosmicStateInput {
    std::array<double, 11> Longitude{};   // points 1 to 10
    std::array<double, 11> Speed{};
    QString RetroFlags;                   // character p is "R" when point p is retrograde
    QString HouseText;                    // the natal house text
    QStringList PointName;                // 0 to 16
    QStringList PointName9;               // 0 to 14
    std::array<float, 12> Options{};      // options 1 to 11
};

// The page's own state after a run.
struct CosmicStateResult {
    std::array<double, 16> CosmicStateScore{};
    std::array<double, 11> CosmicStateDignified{};
    QStringList CosmicStateLines;   // as stored, before the strengths are added
    int StateLineCount = 0;
    QStringList PageLines;          // the lines as they go to the Data page
};

// Builds the page from the input.
CosmicStateResult BuildCosmicState(const CosmicStateInput& input);

// The input from the natal chart set, the name tables and the options.
CosmicStateInput CosmicStateInputFromChart();

// Appends an empty line and the page to the page begun by the caller.
void ListCosmicState();

// Registers "Kestrune.mnuDataCosmicState_Click": begin the natal page,
// list the Cosmic State, show the page.
void RegisterCosmicStateServices();

} // namespace pages
