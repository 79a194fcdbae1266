/*
 * Compares two charts held in the core state, the Natal set for one person and the Transit set for
 * the other, and writes the result as text lines to the data page. ListSynastryPages drives it: it
 * begins the page, runs the list and the two grids, and shows the page last, since the parts only
 * append. The list takes its aspects from ClassifyAspect under the loaded orbs, while the aspect
 * grid has its own rules with orbs from the options, so the two can differ for the same pair.
 */
#include "pages/Synastry.h"

#include "core/Config.h"
#include "pages/CosmicState.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "pages/DataPage.h"
#include "pages/OrbFiles.h"
#include "pages/PageState.h"
#include "pages/PositionPages.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <cmath>

namespace pages {
namespace {

// Aspect codes
constexpr int kConjunction = 2;
constexpr int kSextile = 3;
constexpr int kSquare = 4;
constexpr int kTrine = 5;
constexpr int kOpposition = 6;
constexpr int kSemiSextile = 8;
constexpr int kSemiSquare = 9;
constexpr int kSesquiSquare = 10;
constexpr int kQuincunx = 11;

// Brings a longitude difference to the shorter arc. It takes off one turn only, so the input must
// lie between -360 and 360: 350 - 10 = 340 gives 20.
double Fold(double separation)
{
    double s = std::abs(separation);
    if (s > 180)
        s = 360 - s;
    return s;
}

// a - o <= s <= a + o with s and both bounds as singles.
bool HoldsSingle(double s, float angle, float orb)
{
    // s is rounded to single here, unlike in HoldsDoubleAgainstSingle, so a separation a hair
    // outside a bound can still count.
    const float fs = static_cast<float>(s);
    const float low = angle - orb;
    const float high = angle + orb;
    return fs >= low && fs <= high;
}

// s in double precision against bounds computed in single precision.
bool HoldsDoubleAgainstSingle(double s, float angle, float orb)
{
    const float low = angle - orb;
    const float high = angle + orb;
    return s >= static_cast<double>(low) && s <= static_cast<double>(high);
}

// These points take no part in the list for either person; both grids still show them.
bool SkippedInList(int point)
{
    return point == 11 || point == 12 || point == 13;
}

QString Name8(int point)
{
    return core::TableField(core::State().PlanetNamesText, point, 10).left(8);
}

QString AspectName10(int code)
{
    return core::TableField(core::State().AspectNamesText, code, 12).left(10);
}

} // namespace

QString SynastryAspectLine(int i, int j, double longitudeDifference, const AspectResult& found)
{
    // The blanks below are chosen from the formatted text, not from v, so they agree with what is
    // printed: 2.3 follows five blanks and -2.3 four, which keeps the digits in one column.
    const double v = SignedAspectValue(found.Separation, longitudeDifference);
    const QString value = core::FormatNumberPattern(v, QStringLiteral("0.0"));
    // The minus sign takes the place of the fifth blank.
    const int blanks = value.startsWith(QLatin1Char('-')) ? 4 : 5;
    return QStringLiteral("  ") + Name8(i) + QStringLiteral("    ") + AspectName10(found.SignOrAspect)
        + QStringLiteral("    ") + Name8(j) + QString(blanks, QLatin1Char(' ')) + value + QStringLiteral(" degrees");
}

float SynastryGridOrb(int i, int j)
{
    // Later tests overwrite earlier ones, so their order decides: for point 1 against point 11
    // both conditions hold and option 57 stays.
    float o = core::Option(55);
    if (i == 11 || i == 12 || j == 11 || j == 12)
        o = core::Option(56);
    if (i == 1 || i == 10 || j == 1 || j == 10)
        o = core::Option(57);
    return o;
}

// Where ranges overlap the last match stays, so the order of the tests is part of the rule, and
// conjunction, tested last, beats the others. With o = 10 and minor = 5, a separation of 130 lies
// within trine (110 to 130) and sesquisquare (130 to 140) and comes out as sesquisquare.
int SynastryGridAspectCode(double separation, int i, int j)
{
    const double s = Fold(separation);
    const float o = SynastryGridOrb(i, j);
    const float minor = core::Option(58);
    int code = 1;
    if (HoldsDoubleAgainstSingle(s, 60, o))
        code = kSextile;
    if (HoldsDoubleAgainstSingle(s, 90, o))
        code = kSquare;
    if (HoldsDoubleAgainstSingle(s, 120, o))
        code = kTrine;
    if (HoldsSingle(s, 150, minor))
        code = kQuincunx;
    if (HoldsSingle(s, 135, minor))
        code = kSesquiSquare;
    if (HoldsSingle(s, 45, minor))
        code = kSemiSquare;
    if (HoldsSingle(s, 30, minor))
        code = kSemiSextile;
    // s is at most 180 after Fold, so opposition needs only a lower bound, and conjunction below
    // only an upper one.
    if (s >= static_cast<double>(180.0f - o))
        code = kOpposition;
    if (s <= static_cast<double>(o))
        code = kConjunction;
    return code;
}

QString SynastryGridCell(int code)
{
    // Codes below 2 mean no aspect and must not reach the angle table.
    if (code < 2)
        return QStringLiteral("---  ");
    const int angle = core::State().AspectAngle[static_cast<size_t>(code)];
    return QString::number(angle).rightJustified(3, QLatin1Char(' ')) + QStringLiteral("  ");
}

QString SynastryParallelCell(double declination1, double declination2)
{
    // Compares the distances from the equator, whatever the side: 23.4 and -22.9 differ by 0.5 and
    // give CP, 23.4 and 22.9 give P. A difference of exactly 1 still counts, and a declination of
    // 0 goes with the positive ones.
    const double p = std::abs(std::abs(declination1) - std::abs(declination2));
    if (p > 1)
        return QStringLiteral("---  ");
    const bool sameSide = (declination1 >= 0) == (declination2 >= 0);
    return sameSide ? QStringLiteral(" P   ") : QStringLiteral(" CP  ");
}

// A label takes seven characters, the width of the header's blank start, so that the
// five-character cells stand under their column names.
QString SynastryRowLabel(int i)
{
    switch (i) {
    case 11: return QStringLiteral("  N.N  ");
    case 12: return QStringLiteral("  S.N  ");
    case 13: return QStringLiteral("  PoF  ");
    default: return QStringLiteral("  ") + core::State().PointName.value(i).left(3) + QStringLiteral("  ");
    }
}

QString SynastryGridHeader()
{
    return QString(7, QLatin1Char(' '))
        + QStringLiteral("SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  PoF  ASC   MC  CHI");
}

QString SecondPersonName()
{
    return SecondPersonCaption();
}

QString NatalNameBoxText()
{
    if (auto* box = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName")))
        return box->text();
    return QString();
}

namespace {
// A cell of a point the ephemeris could not give for its date.
const QString kUnknownCell = QStringLiteral(" ?   ");

// One unknown point is enough to withhold the pair. The parallel grid relies on this test of the
// longitudes too, though it prints declinations.
bool PairKnown(int natalPoint, int secondPoint)
{
    const core::CoreState& s = core::State();
    return core::PointKnown(s.NatalLongitude, natalPoint) && core::PointKnown(s.TransitLongitude, secondPoint);
}
} // namespace

void ListSynastryAspects()
{
    const core::CoreState& s = core::State();
    AppendBlankLine();
    Page().OutputLine.clear();
    // The synastry orbs replace what stood in the page state's TransitOrb, so they must be loaded
    // before the next line takes them for the loop.
    LoadSynastryOrbs(Page().TransitOrb);
    const OrbTable orb = Page().TransitOrb;
    for (int i = 1; i <= s.PointCount; ++i) {
        if (SkippedInList(i))
            continue;
        // j starts at 1, not at i + 1: the charts belong to different people, so 1 to 10 and 10 to
        // 1 are two pairs, and 1 to 1 is a pair as well.
        for (int j = 1; j <= s.PointCount; ++j) {
            if (SkippedInList(j))
                continue;
            if (!PairKnown(i, j))
                continue;
            // The sign is kept for SynastryAspectLine, while ClassifyAspect gets only the size.
            const double difference = s.NatalLongitude[static_cast<size_t>(i)] - s.TransitLongitude[static_cast<size_t>(j)];
            const AspectResult found = ClassifyAspect(std::abs(difference), orb);
            if (found.SignOrAspect >= 2)
                AppendLine(SynastryAspectLine(i, j, difference, found));
        }
    }
}

void ListSynastryAspectGrid(const QString& nameBoxText, const QString& secondName)
{
    const core::CoreState& s = core::State();
    AppendBlankLine();
    AppendLine(QStringLiteral("  ") + nameBoxText + QStringLiteral("'s ") + QStringLiteral("NATAL PLANET ASPECTS TO ")
               + secondName + QStringLiteral("'s ") + QStringLiteral("NATAL PLANETS"));
    AppendLine(QStringLiteral("  (Dn = ") + s.NatalName + QStringLiteral(", Across = ") + secondName
               + QStringLiteral(")"));
    AppendBlankLine();
    AppendLine(SynastryGridHeader());
    // The grid runs over 16 points whatever PointCount is, to match the fixed header. The
    // longitudes are read before PairKnown is asked, so both arrays must reach index 16.
    for (int i = 1; i <= 16; ++i) {
        QString row = SynastryRowLabel(i);
        for (int j = 1; j <= 16; ++j) {
            const double separation =
                s.NatalLongitude[static_cast<size_t>(i)] - s.TransitLongitude[static_cast<size_t>(j)];
            row += PairKnown(i, j) ? SynastryGridCell(SynastryGridAspectCode(separation, i, j)) : kUnknownCell;
        }
        AppendLine(row);
    }
    AppendBlankLine();
    AppendLine(QStringLiteral("    0  = conjunction       60 = sextile          90 = square         120 = trine"));
    AppendLine(QStringLiteral("  180  = opposition        30 = semi-sextile    150 = quincunx"));
    AppendLine(QStringLiteral("   45  = semi-square      135 = sesquisquare"));
}

void ListSynastryParallelGrid()
{
    const core::CoreState& s = core::State();
    AppendBlankLine();
    AppendLine(SynastryGridHeader());
    for (int i = 1; i <= 16; ++i) {
        QString row = SynastryRowLabel(i);
        for (int j = 1; j <= 16; ++j)
            row += PairKnown(i, j) ? SynastryParallelCell(s.NatalDeclination[static_cast<size_t>(i)],
                                                          s.TransitDeclination[static_cast<size_t>(j)])
                                   : kUnknownCell;
        AppendLine(row);
    }
}

void ListSynastryPages()
{
    const QString secondName = SecondPersonName();
    BeginSynastryDataPage();
    AppendBlankLine();
    AppendLine(QStringLiteral("  ") + core::State().NatalName + QStringLiteral("'s NATAL PLANET ASPECTS TO"));
    AppendLine(QStringLiteral("  ") + secondName + QStringLiteral("'s NATAL PLANETS"));
    ListSynastryAspects();
    AppendBlankLine();
    ListSynastryAspectGrid(NatalNameBoxText(), secondName);
    ListSynastryParallelGrid();
    ShowDataPage();
}

void RegisterSynastryServices()
{
    platform::RegisterService(QStringLiteral("ListSynastryPages"), [] { ListSynastryPages(); });
}

void RegisterSynastryAndCosmicStateServices()
{
    RegisterSynastryServices();
    RegisterCosmicStateServices();
}

} // namespace pages
