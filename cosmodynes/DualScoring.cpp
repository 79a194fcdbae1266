/*
 * Scores each point of one chart against the points of another and books the results per point and
 * per pair in CosmoState. The pass looks up orb and strength rows for both charts first, then
 * takes each pair through its aspect, the planet modifiers and the declination parallel, reporting
 * through hooks as it goes. All amounts pass through DualBooking, which keeps the point arrays,
 * the pair tables and the pair's running figures in step. Receptions are found and added last, so
 * no hook sees them.
 */
#include "cosmodynes/DualScoring.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/OptionReaders.h"
#include "cosmodynes/CosmoTables.h"

#include <algorithm>
#include <cmath>

namespace cosmodynes {
namespace {

size_t At(int k)
{
    return static_cast<size_t>(k);
}

bool IsOuter(int p)
{
    return p == kUranus || p == kNeptune || p == kPluto;
}

// An unordered pair of points.
bool PairIs(int i, int j, int a, int b)
{
    return (i == a && j == b) || (i == b && j == a);
}

// The pair in hand and what it has booked.
struct DualBooking {
    // Each amount is booked in full to chart 1's point, chart 2's point and the pair's cell, not
    // split between them. The two charts' power columns therefore add up to the same total, apart
    // from rounding; booking to one side only would break that.
    CosmoState& s;
    DualPairResult& r;

    // The optional own collects the same amount in a second net. The parallel step passes
    // parallelNet here so that its share can be shown apart from the aspect's.
    void Harmony(double a, double* own = nullptr)
    {
        s.CosmoHarmony[At(r.i)] += a;
        s.CosmoChart2Harmony[At(r.j)] += a;
        AddToCell(s.CosmoDualPairHarmony, r.i, r.j, a);
        r.runningNet += a;
        if (own)
            *own += a;
    }
    void Discord(double a, double* own = nullptr)
    {
        s.CosmoDiscord[At(r.i)] += a;
        s.CosmoChart2Discord[At(r.j)] += a;
        // The pair table holds net harmony, so discord enters it negative, while the point arrays
        // keep discord as a positive amount that the listing subtracts.
        AddToCell(s.CosmoDualPairHarmony, r.i, r.j, -a);
        r.runningNet -= a;
        if (own)
            *own -= a;
    }
    void Power(double a)
    {
        s.CosmoAspectPower[At(r.i)] += a;
        s.CosmoChart2Power[At(r.j)] += a;
        AddToCell(s.CosmoDualPairPower, r.i, r.j, a);
        r.runningPower += a;
    }
};

void BookConjunction(DualBooking& b, int i, int j, double p)
{
    // This is only the pair's own share; the caller adds the planet modifiers. With p = 8, Sun and
    // Jupiter book 4 here and 4 more for Jupiter, while Mars and Saturn book 4 discord here, then
    // 4 for Saturn and 2 for Mars. A pair not named books nothing here.
    if (PairIs(i, j, kSun, kMoon) || PairIs(i, j, kSun, kVenus))
        b.Harmony(p);
    else if (PairIs(i, j, kSun, kJupiter) || PairIs(i, j, kVenus, kMoon))
        b.Harmony(p / 2);
    else if (PairIs(i, j, kMars, kSaturn) || PairIs(i, j, kMars, kPluto) || PairIs(i, j, kSaturn, kPluto)
             || PairIs(i, j, kSaturn, kAscendant) || PairIs(i, j, kPluto, kAscendant))
        b.Discord(p / 2);
}

// The point the pair holds beside planet x, or 0 when x is not in the pair.
int OtherThan(int i, int j, int x)
{
    // 0 can mean absent because point numbers start at 1. A planet paired with itself gives its
    // own number.
    if (i == x)
        return j;
    if (j == x)
        return i;
    return 0;
}

bool OneOf(int p, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), p) != set.end();
}

void BookOpposition(DualBooking& b, int i, int j, double p, double rule)
{
    // Rule 0 drops only the opposition's own share; its power and the modifiers still count. Rule
    // 1 makes each opposition discord, and other values go on to the planet rules.
    if (rule == 0)
        return;
    if (rule == 1) {
        b.Discord(p);
        return;
    }
    // The order matters, as the first match returns and discord is booked once. Mars with Saturn
    // ends here; Mars with Venus is excepted, meets no later rule and books nothing of its own.
    if (const int o = OtherThan(i, j, kMars); o && !OneOf(o, {kJupiter, kAscendant, kVenus})) {
        b.Discord(p);
        return;
    }
    if (const int o = OtherThan(i, j, kSaturn); o && !OneOf(o, {kJupiter, kAscendant, kMars})) {
        // Saturn opposite Saturn books 0 and stops, which leaves only the p / 2 discord of the
        // Saturn modifier.
        b.Discord(o == kSaturn ? 0.0 : p);
        return;
    }
    if (const int o = OtherThan(i, j, kPluto); o && !OneOf(o, {kJupiter, kAscendant, kMars, kSaturn})) {
        b.Discord(p);
        return;
    }
    if (PairIs(i, j, kSun, kMoon) || PairIs(i, j, kSun, kVenus) || PairIs(i, j, kSun, kAscendant)
        || PairIs(i, j, kMoon, kAscendant) || PairIs(i, j, kVenus, kMoon) || PairIs(i, j, kVenus, kAscendant)
        || PairIs(i, j, kJupiter, kAscendant))
        b.Harmony(p / 2);
    else if (PairIs(i, j, kVenus, kJupiter))
        b.Harmony(p);
    else if (PairIs(i, j, kMercury, kVenus))
        b.Harmony(p / 4);
}

} // namespace

DualCosmoInput DualCosmoInputFromChart()
{
    const core::CoreState& c = core::State();
    DualCosmoInput in;
    in.chart1 = NatalCosmoInputFromChart();
    // Copied whole first, so the fields not replaced below, such as the name tables, keep the
    // natal values. A point absent from the transit lists gets 0.0, not the natal position.
    in.chart2 = in.chart1;
    for (int p = 1; p <= 16; ++p) {
        in.chart2.Longitude[At(p)] = c.TransitLongitude.size() > At(p) ? c.TransitLongitude[At(p)] : 0.0;
        in.chart2.Declination[At(p)] = c.TransitDeclination.size() > At(p) ? c.TransitDeclination[At(p)] : 0.0;
    }
    in.chart2.Cusps = c.TransitCusps;
    in.chart2.HouseText = c.TransitHouseText;
    in.AspectNamesText = c.AspectNamesText;
    in.DiurnalDateText = c.DiurnalDateText;
    const core::DiurnalInputSnapshot diurnal = core::TakeInputSnapshot().diurnal;
    in.SecondPerson = diurnal.chk2ndPerson;
    in.SecondName = diurnal.chk2ndPersonCaption;
    in.OppositionRule = core::Option(core::opt::DualCosmodynesOppositions);
    return in;
}

std::vector<std::pair<int, int>> DualPairs()
{
    std::vector<std::pair<int, int>> pairs;
    // 11 times 11 pairs less the 9 outer ones leaves 112. Chart 1's point is the outer loop, which
    // keeps its pairs together; the scoring pass needs that to detect a point's last pair.
    for (int i : kDualPoints)
        for (int j : kDualPoints)
            if (!(IsOuter(i) && IsOuter(j)))
                pairs.emplace_back(i, j);
    return pairs;
}

int DualHouseOf(const NatalCosmoInput& chart, int p)
{
    return p == kAscendant ? 10 : NatalHouseOf(chart, p);
}

void ClearDualScores(CosmoState& s)
{
    s.CosmoAspectPower.fill(0);
    s.CosmoHarmony.fill(0);
    s.CosmoDiscord.fill(0);
    s.CosmoChart2Power.fill(0);
    s.CosmoChart2Harmony.fill(0);
    s.CosmoChart2Discord.fill(0);
    s.CosmoDualPairPower = PairMatrix{};
    s.CosmoDualPairHarmony = PairMatrix{};
}

void FindMutualReceptions(const DualCosmoInput& in, CosmoState& s)
{
    s.ReceptionFound = {};
    s.ReceptionLines.clear();
    auto holds = [](int planet, int sign) {
        const std::vector<int>& signs = ReceptionSigns(planet);
        return std::find(signs.begin(), signs.end(), sign) != signs.end();
    };
    auto field = [&in](int p) {
        return core::TableField(in.chart1.PlanetNamesText, p, 10).leftJustified(10, QLatin1Char(' '));
    };
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            if (i == j)
                continue;
            // Example: chart 1's Sun at 15 is in sign 1 and chart 2's Mars at 130 in sign 5. Mars
            // rules Aries and the Sun rules Leo, so both tests hold and the pair (1, 4) is
            // recorded.
            const int s1 = RawSignOf(in.chart1.Longitude[At(i)]);
            const int s2 = RawSignOf(in.chart2.Longitude[At(j)]);
            if (holds(j, s1) && holds(i, s2)) {
                s.ReceptionFound[At(i)][At(j)] += 1;
                s.ReceptionLines << QStringLiteral("  ") + field(i) + field(j);
            }
        }
    // The index of the last line, so -1 when there is no reception.
    s.ReceptionLast = static_cast<int>(s.ReceptionLines.size()) - 1;
}

void ScoreDualCosmodynes(const DualCosmoInput& in, CosmoState& s, const DualScoringHooks& hooks)
{
    ClearDualScores(s);
    static const std::vector<std::pair<int, int>> pairs = DualPairs();
    // Each point's orb and strength rows in its own chart, once per chart.
    std::array<OrbRow, 16> orb1{}, strength1{}, orb2{}, strength2{};
    for (int p : kDualPoints) {
        const int h1 = DualHouseOf(in.chart1, p);
        const int h2 = DualHouseOf(in.chart2, p);
        orb1[At(p)] = PointOrbRow(p, h1);
        strength1[At(p)] = PointStrengthRow(p, h1);
        orb2[At(p)] = PointOrbRow(p, h2);
        strength2[At(p)] = PointStrengthRow(p, h2);
    }
    for (size_t n = 0; n < pairs.size(); ++n) {
        // Plain names, not a structured binding: clang 14 (the checked
        // build) cannot capture a binding in a lambda.
        const int i = pairs[n].first;
        const int j = pairs[n].second;
        DualPairResult r;
        r.i = i;
        r.j = j;
        DualBooking book{s, r};

        const OrbRow& strengthI = strength1[At(i)];
        const OrbRow& strengthJ = strength2[At(j)];
        // The wider orb of the two points decides whether an aspect holds, and the larger strength
        // how much it is worth, each chosen per aspect group.
        const OrbRow pairOrb = PairMaximum(orb1[At(i)], orb2[At(j)]);
        const OrbRow pairStrength = PairMaximum(strengthI, strengthJ);
        auto either = [i, j](int planet) { return i == planet || j == planet; };
        const bool both = i == j;

        const double sep = FoldedSeparation(in.chart1.Longitude[At(i)], in.chart2.Longitude[At(j)]);
        const AspectHit hit = FindCosmoAspect(sep, pairOrb);
        if (hit.code != kNoAspect) {
            // A strength of 10 and a separation of 93 for a square give 10 - 3 = 7.
            const double p = pairStrength[At(hit.group)] - std::fabs(hit.deviation);
            r.code = hit.code;
            r.deviation = hit.deviation;
            r.p = p;
            book.Power(p);
            switch (hit.code) {
            case kSextile: case kTrine: case kSemiSextile: book.Harmony(p); break;
            case kSquare: case kSemiSquare: case kSesquiSquare: book.Discord(p); break;
            case kConjunct: BookConjunction(book, i, j, p); break;
            case kOpposite: BookOpposition(book, i, j, p, in.OppositionRule); break;
            default: break;   // a quincunx books nothing of its own
            }
            const bool conjunct = hit.code == kConjunct;
            // The four modifiers are independent and add up: Venus square Saturn with p = 8 books
            // 8 discord, 2 harmony and 4 discord, a net of -10. Jupiter or Saturn conjunct itself
            // gets no modifier, though Mars conjunct itself does.
            if (either(kJupiter) && !(conjunct && both))
                book.Harmony(p / 2);
            // The opposition rule reaches further than oppositions here: unless it is 1, Venus
            // also loses its share in conjunctions and quincunxes with an outer planet.
            const bool venusHeldBack = (IsOuter(i) || IsOuter(j))
                && (hit.code == kConjunct || hit.code == kOpposite || hit.code == kQuincunx)
                && in.OppositionRule != 1;
            if (either(kVenus) && !venusHeldBack)
                book.Harmony(p / 4);
            if (either(kSaturn) && !(conjunct && both))
                book.Discord(p / 2);
            if (either(kMars))
                book.Discord(p / 4);
            if (hooks.aspect)
                hooks.aspect(r);
        }

        // Absolute declinations are compared, so points on opposite sides of the equator count
        // too: 20.5 and -20.1 give d = 0.4, and a strength of 10 then gives q = 6.
        const double d = std::fabs(std::fabs(in.chart1.Declination[At(i)]) - std::fabs(in.chart2.Declination[At(j)]));
        if (d < 1) {
            const double q = PairParallelStrength(strengthI, strengthJ) * (1 - d);
            r.q = q;
            book.Power(q);
            const bool conjunct = r.code == kConjunct;
            if (either(kJupiter) && !(conjunct && both))
                book.Harmony(q / 2, &r.parallelNet);
            // A parallel has no harmony or discord of its own, only modifiers. Here an outer
            // planet holds Venus back whatever the opposition rule says.
            if (either(kVenus) && !IsOuter(i) && !IsOuter(j))
                book.Harmony(q / 4, &r.parallelNet);
            if (either(kSaturn) && !(conjunct && both))
                book.Discord(q / 2, &r.parallelNet);
            if (either(kMars))
                book.Discord(q / 4, &r.parallelNet);
            if (hooks.parallel)
                hooks.parallel(r);
        }

        // An aspect whose deviation uses up its strength has p = 0; without a parallel such a pair
        // reaches the aspect hook but not this one.
        if (r.runningPower > 0 && hooks.pair)
            hooks.pair(r);
        // The size test comes first so that pairs[n + 1] is not read past the end. The hook fires
        // even when the point had no aspect or parallel.
        const bool lastOfPoint = n + 1 == pairs.size() || pairs[n + 1].first != i;
        if (lastOfPoint && hooks.pointEnd)
            hooks.pointEnd(i);
    }

    FindMutualReceptions(in, s);
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            // Covers pairs of outer planets too, which the pass above skips, so a harmony cell can
            // be filled where the power cell is 0.
            const double r = 5 * s.ReceptionFound[At(i)][At(j)];
            s.CosmoHarmony[At(i)] += r;
            AddToCell(s.CosmoDualPairHarmony, i, j, r);
            s.CosmoChart2Harmony[At(j)] += r;
        }
}

} // namespace cosmodynes
