/*
 * Scores the seven traditional planets by dignity, motion, place relative to the Sun and mutual
 * reception, and lays the result out as a text page. ListCosmicState copies the chart and the
 * option weights into an input, a builder works on that alone, and the finished lines go to the
 * data page. Inside the builder the order is fixed: rows first, since they record which planets
 * are dignified, then the lists and the receptions, which still change scores. Only then is the
 * strength added to the rows.
 */
#include "pages/CosmicState.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "core/NumberReader.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/BusyPointer.h"
#include "platform/Services.h"

#include <cmath>

namespace pages {
namespace {

// Point numbers index the chart arrays. The Moon is 10, not 2, which the range tests and the
// comparisons of point numbers below rely on.
constexpr int kSun = 1;
constexpr int kMercury = 2;
constexpr int kVenus = 3;
constexpr int kMars = 4;
constexpr int kJupiter = 5;
constexpr int kSaturn = 6;
constexpr int kUranus = 7;
constexpr int kNeptune = 8;
constexpr int kPluto = 9;
constexpr int kMoon = 10;

// Counts from 1, as SignOfLongitude does, so tables indexed by sign carry an unused element 0.
enum Sign { Aries = 1, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces };

// Table rows and the reception passes
constexpr int kRowOrder[] = {kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn};
// Peregrine list and the planets A of the reception passes: point order
constexpr int kPointOrder[] = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon};

// Index 1..12
constexpr int kSignRuler[13] = {0, kMars, kVenus, kMercury, kMoon, kSun, kMercury,
                                kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter};
// A 0 marks a sign in which no planet is exalted; callers must test for it before using the value
// as a point.
constexpr int kExalted[13] = {0, kSun, kMoon, 0, kJupiter, 0, kMercury, kSaturn, 0, 0, kMars, 0, kVenus};

struct Term {
    int ruler;
    int end;   // the term runs up to, not including, this degree of the sign
};
// The ends rise within a row and the last is 30, so the first end above the degree names the
// ruler. Row 0 is filler for the sign numbers from 1.
constexpr Term kTerms[13][5] = {
    {},
    {{kJupiter, 6}, {kVenus, 14}, {kMercury, 21}, {kMars, 26}, {kSaturn, 30}},    // Aries
    {{kVenus, 8}, {kMercury, 15}, {kJupiter, 22}, {kSaturn, 26}, {kMars, 30}},    // Taurus
    {{kMercury, 7}, {kJupiter, 14}, {kVenus, 21}, {kSaturn, 25}, {kMars, 30}},    // Gemini
    {{kMars, 6}, {kJupiter, 13}, {kMercury, 20}, {kVenus, 27}, {kSaturn, 30}},    // Cancer
    {{kSaturn, 6}, {kMercury, 13}, {kVenus, 19}, {kJupiter, 25}, {kMars, 30}},    // Leo
    {{kMercury, 7}, {kVenus, 13}, {kJupiter, 18}, {kSaturn, 24}, {kMars, 30}},    // Virgo
    {{kSaturn, 6}, {kVenus, 11}, {kJupiter, 19}, {kMercury, 24}, {kMars, 30}},    // Libra
    {{kMars, 6}, {kJupiter, 14}, {kVenus, 21}, {kMercury, 27}, {kSaturn, 30}},    // Scorpio
    {{kJupiter, 8}, {kVenus, 14}, {kMercury, 19}, {kSaturn, 25}, {kMars, 30}},    // Sagittarius
    {{kVenus, 6}, {kMercury, 12}, {kJupiter, 19}, {kMars, 25}, {kSaturn, 30}},    // Capricorn
    {{kSaturn, 6}, {kMercury, 12}, {kVenus, 20}, {kJupiter, 25}, {kMars, 30}},    // Aquarius
    {{kVenus, 8}, {kJupiter, 14}, {kMercury, 20}, {kMars, 26}, {kSaturn, 30}},    // Pisces
};

// Faces by 10-degree step of the longitude reduced below 70 (Chaldean order).
constexpr int kFaces[7] = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};

// In degrees per day; the Sun, Mercury and Venus share one value. Points without a mean get 0,
// which makes any motion that is not stationary count as fast.
double MeanDailyMotion(int point)
{
    switch (point) {
    case kSun:
    case kMercury:
    case kVenus: return 0.9856103;
    case kMars: return 0.524344;
    case kJupiter: return 0.083251;
    case kSaturn: return 0.033697;
    case kMoon: return 13.176541;
    default: return 0;
    }
}

bool ValidSign(int sign)
{
    return sign >= 1 && sign <= 12;
}

// The page while it is built.
class CosmicStateBuilder {
public:
    // Keeps a reference, so the input has to outlive the builder.
    explicit CosmicStateBuilder(const CosmicStateInput& in) : in_(in) {}

    CosmicStateResult Run();

private:
    double Longitude(int p) const { return in_.Longitude[static_cast<size_t>(p)]; }
    double Speed(int p) const { return in_.Speed[static_cast<size_t>(p)]; }
    QChar RetroFlag(int p) const
    {
        // Point 1 is the first character. A flag string that is too short reads as a blank, which
        // scores as direct motion.
        return p >= 1 && p <= in_.RetroFlags.size() ? in_.RetroFlags.at(p - 1) : QLatin1Char(' ');
    }
    QString Name9(int p) const { return in_.PointName9.value(p); }
    QString Name(int p) const { return in_.PointName.value(p); }
    float Opt(int k) const { return in_.Options[static_cast<size_t>(k)]; }
    // Hands out a reference, so callers add to the stored score directly.
    double& Score(int p) { return r_.CosmicStateScore[static_cast<size_t>(p)]; }

    void AppendStateLine()
    {
        // The text is not cleared after it is stored; whoever starts the next line must assign it,
        // not append to it.
        r_.CosmicStateLines.append(OutputLine);
        ++r_.StateLineCount;
    }
    void AppendStateBlankLine()
    {
        OutputLine.clear();
        AppendStateLine();
    }
    // A ruler's cell: its 9-character name and a blank; the row's planet
    // ruling its own position scores the column's points.
    void AppendRuler(int ruler)
    {
        OutputLine += Name9(ruler) + QLatin1Char(' ');
        // Works on LoopJ and DignityPoints, which StoreRow sets beforehand. The mark made here
        // keeps the planet off the peregrine list.
        if (LoopJ == ruler) {
            r_.CosmicStateDignified[static_cast<size_t>(ruler)] = 1;
            Score(ruler) += DignityPoints;
        }
    }

    void StoreRow(int p, bool dayChart);
    void StoreLists();
    void ReceptionPass(int pass);

    const CosmicStateInput& in_;
    CosmicStateResult r_;
    QString OutputLine;
    // The planet whose row is being built.
    int LoopJ = 0;
    double DignityPoints = 0;
};

void CosmicStateBuilder::StoreRow(int p, bool dayChart)
{
    LoopJ = p;
    const int SignIndex = SignOfLongitude(Longitude(p));
    OutputLine = QStringLiteral("  ") + Name9(p) + QLatin1Char(' ');

    // The five columns are worth 5, 4, 3, 2 and 1 points, and the value must be set before each
    // AppendRuler call. A planet ruling its own place in several columns collects them all.
    DignityPoints = 5;
    AppendRuler(SignRuler(SignIndex));

    DignityPoints = 4;
    // The dashes fill ten characters, as wide as a name cell, so the later columns stay in place.
    if (const int exalted = ExaltedPlanet(SignIndex))
        AppendRuler(exalted);
    else
        OutputLine += QStringLiteral(" ---      ");

    DignityPoints = 3;
    AppendRuler(TriplicityRuler(SignIndex, dayChart));

    DignityPoints = 2;
    AppendRuler(TermRuler(Longitude(p)));

    DignityPoints = 1;
    AppendRuler(FaceRuler(Longitude(p)));

    const QString RateText = SpeedClass(p, Speed(p));
    const QChar retro = RetroFlag(p);
    OutputLine += RateText + QLatin1Char(' ') + retro;
    // The Moon's rate normally has two digits of degrees, as in 13d 11m, so it gets one blank
    // less.
    OutputLine += QString(p == kMoon ? 3 : 4, QLatin1Char(' '));
    OutputLine += DailyRateText(Speed(p));

    // A retrograde planet takes this weight alone, with none for direct motion or speed.
    if (retro == QLatin1Char('R')) {
        Score(p) += Opt(7);
    } else {
        // Leaves out the Sun and the Moon, points 1 and 10, which earn nothing for direct motion.
        if (p > 1 && p < 10)
            Score(p) += Opt(6);
        if (RateText == QLatin1String("FAST"))
            Score(p) += Opt(8);
        else if (RateText == QLatin1String("SLOW") || RateText == QLatin1String("stat"))
            Score(p) += Opt(9);
    }

    AppendStateLine();
    if (p != kSun) {
        // Measures from the planet forward to the Sun. With the Sun at 10 and a planet at 350,
        // -340 becomes 20, which is not occidental; a planet at 40 gives 330, which is. Exactly 0
        // or 180 counts as not occidental.
        double e = Longitude(kSun) - Longitude(p);
        if (e < 0)
            e += 360;
        const bool occidental = e > 180;
        if (p == kMercury || p == kVenus)
            Score(p) += occidental ? Opt(2) : Opt(1);
        else if (p == kMoon)
            Score(p) += occidental ? Opt(10) : Opt(11);
        else
            Score(p) += occidental ? Opt(4) : Opt(3);
    }
}

void CosmicStateBuilder::StoreLists()
{
    OutputLine = QStringLiteral("  Peregrine - ");
    // Needs all rows done, since a planet counts as peregrine only if none of its five columns
    // marked it.
    for (int p : kPointOrder)
        if (r_.CosmicStateDignified[static_cast<size_t>(p)] == 0) {
            OutputLine += Name(p) + QLatin1Char(' ');
            Score(p) += Opt(5);
        }
    AppendStateLine();

    OutputLine = QStringLiteral("  Detriment - ");
    for (int p : kRowOrder)
        if (InDetriment(p, Longitude(p))) {
            OutputLine += Name(p) + QLatin1Char(' ');
            // Detriment and fall take back what rulership and exaltation give, 5 and 4. Mercury in
            // Pisces is in both lists and loses 9.
            Score(p) -= 5;
        }
    AppendStateLine();

    OutputLine = QStringLiteral("  Fall - ");
    for (int p : kRowOrder)
        if (InFall(p, Longitude(p))) {
            OutputLine += Name(p) + QLatin1Char(' ');
            Score(p) -= 4;
        }
    // These three lines are stored even with no planet in them, unlike the reception lines.
    AppendStateLine();
}

void CosmicStateBuilder::ReceptionPass(int pass)
{
    static constexpr int kAllPoints[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Passes 1 and 2 share a heading but differ in the rulers used and in the score: pass 2 brings
    // in Uranus, Neptune and Pluto and adds no points.
    const QString heading = pass <= 2 ? QStringLiteral("Mutual Reception (by sign) - ")
        : pass == 3                   ? QStringLiteral("Mutual Reception (by exaltation) - ")
                                      : QStringLiteral("Mixed Reception (sign/exaltation) - ");
    int ReceptionHeadDone = 0;
    auto consider = [&](int LoopI) {
        const int sign = SignOfLongitude(Longitude(LoopI));
        int partner = 0;
        bool pair = false;
        switch (pass) {
        case 1:
            partner = SignRuler(sign);
            // With the Sun in Aries and Mars in Leo, the Sun finds Mars as partner and owns Leo,
            // so the pair holds. Seen from Mars the comparison 4 < 1 fails, which avoids a second
            // entry; a planet in its own sign fails too.
            pair = LoopI < partner && OwnsSign(LoopI, SignOfLongitude(Longitude(partner)));
            break;
        case 2:
            // Signs other than these three have no partner in this pass.
            partner = sign == Scorpio ? kPluto : sign == Pisces ? kNeptune : sign == Aquarius ? kUranus : 0;
            pair = partner != 0 && LoopI < partner && OwnsSign(LoopI, SignOfLongitude(Longitude(partner)), true);
            break;
        case 3:
            partner = ExaltedPlanet(sign);
            // The Sun in Taurus and the Moon in Aries each stand where the other is exalted.
            pair = partner != 0 && LoopI < partner
                && SignOfLongitude(Longitude(partner)) == ExaltationSign(LoopI);
            break;
        default:
            // The two sides play different parts here, one by exaltation and one by rulership, so
            // the point numbers are not compared. The Sun in Taurus with the Moon in Leo is listed
            // from the Sun's side.
            partner = ExaltedPlanet(sign);
            // A planet is never received by itself (Mercury in Virgo rules
            // and is exalted in its own sign).
            pair = partner != 0 && partner != LoopI && OwnsSign(LoopI, SignOfLongitude(Longitude(partner)));
            break;
        }
        if (!pair)
            return;
        // The heading waits for the first pair, so a pass that finds none leaves no line.
        if (!ReceptionHeadDone) {
            OutputLine = QStringLiteral("  ") + heading;
            ReceptionHeadDone = 1;
        }
        OutputLine += Name(LoopI) + QLatin1Char('-') + Name(partner) + QStringLiteral("   ");
        // Only receptions of one kind score, 5 each by sign and 4 each by exaltation; mixed ones
        // are merely listed.
        if (pass == 1) {
            Score(LoopI) += 5;
            Score(partner) += 5;
        } else if (pass == 3) {
            Score(LoopI) += 4;
            Score(partner) += 4;
        }
    };
    if (pass == 2)
        for (int a : kAllPoints)
            consider(a);
    else
        for (int a : kPointOrder)
            consider(a);
    if (ReceptionHeadDone)
        AppendStateLine();
}

CosmicStateResult CosmicStateBuilder::Run()
{
    r_ = CosmicStateResult{};
    // These two heading lines are numbers 0 and 1; the loop at the end counts on exactly two
    // before the rows.
    OutputLine = QStringLiteral("  Planet    Sign      Exlt.     Trip.     Term      Face      Speed      Rate   Strength");
    AppendStateLine();
    OutputLine = QStringLiteral("  ------    ----      -----     -----     ----      ----      -----      ----   --------");
    AppendStateLine();

    // The first two characters of the house text give the Sun's house. Houses 7 to 12 lie above
    // the horizon and make a day chart, which decides the triplicity rulers.
    const int sunHouse = static_cast<int>(core::ReadNumber(in_.HouseText.left(2)));
    const bool dayChart = sunHouse > 6;
    for (int p : kRowOrder)
        StoreRow(p, dayChart);

    AppendStateBlankLine();
    StoreLists();
    for (int pass = 1; pass <= 4; ++pass)
        ReceptionPass(pass);

    // Lines 2 to 8 are the rows; each gains its planet's strength.
    for (int n = 0; n < r_.CosmicStateLines.size(); ++n) {
        // Works on a copy: CosmicStateLines keeps the rows without strength and PageLines gets the
        // complete text.
        QString line = r_.CosmicStateLines.at(n);
        if (n >= 2 && n <= 8) {
            const int p = kRowOrder[n - 2];
            line += QStringLiteral("   ")
                + core::PadToWidth4Signed(core::FormatNumberPattern(Score(p), QStringLiteral("##0")));
        }
        r_.PageLines.append(line);
    }
    return r_;
}

} // namespace

int SignOfLongitude(double longitude)
{
    // Floor and the double remainder bring any turn of the circle into 1 to 12: -10 gives step -1
    // and sign 12, 370 gives step 12 and sign 1.
    const int steps = static_cast<int>(std::floor(longitude / 30));
    return ((steps % 12) + 12) % 12 + 1;
}

int SignRuler(int sign)
{
    return ValidSign(sign) ? kSignRuler[sign] : 0;
}

int ExaltedPlanet(int sign)
{
    return ValidSign(sign) ? kExalted[sign] : 0;
}

// Searches the exaltation table backwards from planet to sign; a point exalted nowhere, such as
// Pluto, gives 0.
int ExaltationSign(int point)
{
    for (int s = 1; s <= 12; ++s)
        if (kExalted[s] == point)
            return s;
    return 0;
}

int TriplicityRuler(int sign, bool dayChart)
{
    if (!ValidSign(sign))
        return 0;
    // Signs of one element lie four apart, so 1, 5 and 9 all give 0. Mars holds the water signs by
    // day and by night.
    switch ((sign - 1) % 4) {
    case 0: return dayChart ? kSun : kJupiter;     // fire
    case 1: return dayChart ? kVenus : kMoon;      // earth
    case 2: return dayChart ? kSaturn : kMercury;  // air
    default: return kMars;                         // water
    }
}

int TermRuler(double longitude)
{
    const int sign = SignOfLongitude(longitude);
    // Compares the longitude as given with ends counted from the start of its sign, so it should
    // already lie from 0 to below 360. At 45 the sign is Taurus with start 30; the ends 38 and 45
    // are not above it, 52 is, so Jupiter rules.
    const double start = 30.0 * (sign - 1);
    for (const Term& t : kTerms[sign])
        if (longitude < start + t.end)
            return t.ruler;
    return kTerms[sign][4].ruler;
}

int FaceRuler(double longitude)
{
    double FaceLongitude = longitude;
    // Seven faces of 10 degrees repeat every 70: 145 drops to 5, step 0, which is Mars. The limits
    // on the step keep the index inside the table.
    while (FaceLongitude >= 70)
        FaceLongitude -= 70;
    int step = static_cast<int>(std::floor(FaceLongitude / 10));
    if (step < 0)
        step = 0;
    return kFaces[step > 6 ? 6 : step];
}

bool OwnsSign(int point, int sign, bool modernRulers)
{
    if (!ValidSign(sign))
        return false;
    if (kSignRuler[sign] == point)
        return true;
    // Modern rulers are added to the traditional ones, so both Mars and Pluto own Scorpio here.
    if (modernRulers)
        return (point == kUranus && sign == Aquarius) || (point == kNeptune && sign == Pisces)
            || (point == kPluto && sign == Scorpio);
    return false;
}

bool InDetriment(int point, double longitude)
{
    // The signs opposite those a planet rules in kSignRuler; a change there has to be repeated
    // here.
    const int s = SignOfLongitude(longitude);
    switch (point) {
    case kSun: return s == Aquarius;
    case kMoon: return s == Capricorn;
    case kMercury: return s == Sagittarius || s == Pisces;
    case kVenus: return s == Aries || s == Scorpio;
    case kMars: return s == Taurus || s == Libra;
    case kJupiter: return s == Gemini || s == Virgo;
    case kSaturn: return s == Cancer || s == Leo;
    default: return false;
    }
}

bool InFall(int point, double longitude)
{
    // The sign opposite the planet's entry in kExalted, so the two must agree.
    const int s = SignOfLongitude(longitude);
    switch (point) {
    case kSun: return s == Libra;
    case kMoon: return s == Scorpio;
    case kMercury: return s == Pisces;
    case kVenus: return s == Virgo;
    case kMars: return s == Cancer;
    case kJupiter: return s == Capricorn;
    case kSaturn: return s == Aries;
    default: return false;
    }
}

QString SpeedClass(int point, double speed)
{
    const double v = std::abs(speed);
    // The limit is half a minute of arc a day, 0.5 / 60. It is tested first, otherwise a standing
    // planet would be called slow.
    if (v < 0.00833333)
        return QStringLiteral("stat");
    const double mean = MeanDailyMotion(point);
    if (v > mean)
        return QStringLiteral("FAST");
    if (v < mean)
        return QStringLiteral("SLOW");
    // Reached only when the speed equals the mean exactly. All four words have four characters,
    // which holds the column, and StoreRow compares them by text when scoring.
    return QStringLiteral("AVG.");
}

QString DailyRateText(double speed)
{
    const double v = std::abs(speed);
    const double degrees = std::floor(v);
    // Rounds to the nearest minute but never carries into the degrees: 0.995 comes to 60 and is
    // held at 59. The sign is dropped, as the row shows the retrograde flag.
    int minutes = static_cast<int>(std::floor((v - degrees) * 60 + 0.5));
    if (minutes > 59)
        minutes = 59;
    return QString::number(static_cast<long long>(degrees)) + QStringLiteral("d ") + core::TwoDigits(minutes)
        + QStringLiteral("m");
}

CosmicStateResult BuildCosmicState(const CosmicStateInput& input)
{
    return CosmicStateBuilder(input).Run();
}

// Takes a snapshot of the natal chart, so the builder itself never reads the program's state.
CosmicStateInput CosmicStateInputFromChart()
{
    const core::CoreState& s = core::State();
    CosmicStateInput in;
    for (int p = 1; p <= 10; ++p) {
        in.Longitude[static_cast<size_t>(p)] = s.NatalLongitude[static_cast<size_t>(p)];
        in.Speed[static_cast<size_t>(p)] = s.NatalSpeed[static_cast<size_t>(p)];
    }
    in.RetroFlags = s.NatalRetroFlags;
    in.HouseText = s.NatalHouseText;
    in.PointName = s.PointName;
    in.PointName9 = s.PointName9;
    // Options 1 to 11 are the score weights; the builder reads no others.
    for (int k = 1; k <= 11; ++k)
        in.Options[static_cast<size_t>(k)] = core::Option(k);
    return in;
}

void ListCosmicState()
{
    platform::BusyPointer busy;
    AppendBlankLine();
    // The whole page is worked out before its first line is appended.
    const CosmicStateResult result = BuildCosmicState(CosmicStateInputFromChart());
    for (const QString& line : result.PageLines)
        AppendLine(line);
}

void RegisterCosmicStateServices()
{
    platform::RegisterService(QStringLiteral("Kestrune.mnuDataCosmicState_Click"), [] {
        // The page has to be begun before lines are appended to it, and is shown once they are all
        // there.
        BeginNatalDataPage();
        ListCosmicState();
        ShowDataPage();
    });
}

} // namespace pages
