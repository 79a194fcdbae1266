/*
 * Turns one scoring run over two charts into a page of text lines and a shorter copy for the
 * clipboard. The report writer hands callbacks to ScoreDualCosmodynes; they fire pair by pair and
 * either write a line at once or collect it for the two lists further down. Once the pass returns,
 * the point table, the receptions and the cross tables are read from the CosmoState it filled.
 * Some lines go to the page alone, others also into the state's report lines, from which the copy
 * starts. So the report lines are cleared first, and scoring comes before any total is read.
 */
#include "cosmodynes/DualListing.h"

#include "core/CoreState.h"
#include "core/Formatting.h"
#include "cosmodynes/CosmoTables.h"
#include "cosmodynes/NatalListing.h"
#include "pages/DataPage.h"
#include "platform/BusyPointer.h"
#include "platform/Clipboard.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace cosmodynes {
namespace {

size_t At(int k)
{
    return static_cast<size_t>(k);
}

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString kCrLf = QStringLiteral("\r\n");

// A rank: " (" and the number right-aligned to two places, then ")".
void AppendRankField(QString& line, int rank)
{
    // Rank 3 gives " ( 3)" and rank 11 gives " (11)". Both are five characters, a width the blanks
    // in the TOTALS line count on.
    line += QLatin1String(rank < 10 ? " ( " : " (");
    core::AppendFixed(line, rank, 0);
    line += QLatin1Char(')');
}

QString PointField(const DualCosmoInput& in, int p)
{
    return core::TableField(in.chart1.PlanetNamesText, p, 10).leftJustified(10, QLatin1Char(' '));
}

QString AspectField(const DualCosmoInput& in, int code)
{
    // The table's fields are 12 characters wide but only 10 are kept. With the two blanks the
    // aspect line adds after the name, that makes 12 again, the length of "PARALLEL    ", so the
    // second point starts in the same column on both kinds of line.
    return core::TableField(in.AspectNamesText, code, 12).left(10).leftJustified(10, QLatin1Char(' '));
}

// The point and aspect name fields of one report, each made once.
struct NameFields {
    // With aspects false the aspect names stay empty. That is enough because Aspect is called only
    // from the aspect hook, which is set under the same flag. Element 0 stays empty in both arrays
    // so that point numbers and codes index them directly.
    NameFields(const DualCosmoInput& in, bool aspects)
    {
        for (int p = 1; p < static_cast<int>(points.size()); ++p)
            points[At(p)] = PointField(in, p);
        if (aspects)
            for (int code = 1; code < static_cast<int>(aspectNames.size()); ++code)
                aspectNames[At(code)] = AspectField(in, code);
    }
    const QString& Point(int p) const { return points[At(p)]; }
    const QString& Aspect(int code) const { return aspectNames[At(code)]; }

    std::array<QString, 16> points;        // 1 to 15
    std::array<QString, 12> aspectNames;   // codes 1 to 11
};

// "  ", the two points' fields, the value and, after four blanks, the net:
// the aspect, parallel and pair lines all begin so.
QString PairLine(const QString& first, QLatin1String middle, const QString& second, double value, double net)
{
    QString line;
    line.reserve(2 + first.size() + middle.size() + second.size() + 2 * 8 + 4 + 12);
    line += QLatin1String("  ");
    line += first;
    line += middle;
    line += second;
    AppendCosmoValueField(line, value);
    AppendBlanks(line, 4);
    AppendCosmoValueField(line, net);
    return line;
}

// Chart 2 as the headings name it.
QString Chart2Name(const DualCosmoInput& in)
{
    return in.SecondPerson ? in.SecondName
                           : QStringLiteral("TRANSITS (") + pages::FormatPageDate(in.DiurnalDateText) + QLatin1Char(')');
}

bool IsFactorPair(int i, int j)
{
    // The match is ordered, chart 1's point first, so each mixed pair is entered both ways round.
    // Four mixed pairs make eight entries, and Mercury, Moon and Ascendant with themselves bring
    // them to the 11 that the factors heading states; a change here has to change that heading
    // too.
    static const std::pair<int, int> factors[] = {
        {kMercury, kMercury}, {kSun, kMoon}, {kMoon, kSun}, {kVenus, kMars}, {kMars, kVenus}, {kVenus, kMoon},
        {kMoon, kVenus}, {kSun, kVenus}, {kVenus, kSun}, {kAscendant, kAscendant}, {kMoon, kMoon},
    };
    return std::find(std::begin(factors), std::end(factors), std::pair{i, j}) != std::end(factors);
}

QString GridRowLabel(const DualCosmoInput& in, int p)
{
    const QString t = in.chart1.PointName.value(p).left(3);
    return QStringLiteral("  ") + t.left(1) + t.mid(1, 2).toLower() + Blanks(2);
}

} // namespace

std::vector<int> DualRanks(const std::vector<double>& values)
{
    // Ranks come back in the order of the input, which is not sorted. The point table relies on
    // this when it prints ranks[c][r] beside columns[c][r]. An empty list gives an empty result.
    std::vector<int> ranks(values.size(), 1);
    for (size_t k = 0; k < values.size(); ++k)
        for (size_t m = 0; m < values.size(); ++m)
            if (m != k && values[m] > values[k])
                ++ranks[k];
    return ranks;
}

QString DualNamesLine(const DualCosmoInput& in)
{
    // 33 is the distance between the two Power headings on the line stored after this one: 5 + 10
    // + 7 + 11 characters. A name of 10 letters gets 23 blanks, which puts chart 2's name right
    // above its own Power column; from 33 letters on it is pushed to the right.
    const int fill = std::max(1, 33 - static_cast<int>(in.chart1.NatalName.size()));
    return Blanks(14) + in.chart1.NatalName + Blanks(fill) + Chart2Name(in);
}

QStringList DualCosmoGridLines(const DualCosmoInput& in, const CosmoState& s)
{
    QStringList lines;
    lines << QStringLiteral("  Planets down left edge are ") + in.chart1.NatalName + QStringLiteral("'s planets.");
    lines << QStringLiteral("  Planets across the top are ")
            + (in.SecondPerson ? in.SecondName + QStringLiteral("'s planets.")
                               : QStringLiteral("transits on ") + pages::FormatPageDate(in.DiurnalDateText)
                                     + QLatin1Char('.'));
    lines << QString();
    std::array<QString, kDualPoints.size()> labels;
    for (size_t r = 0; r < kDualPoints.size(); ++r)
        labels[r] = GridRowLabel(in, kDualPoints[r]);
    // Rows are chart 1's points and columns chart 2's, both in kDualPoints order, so the fixed
    // heading has to keep that order as well. The matrix is indexed by point number, not by
    // position: the Ascendant is the eleventh row but element 14.
    auto table = [&](const QString& title, const PairMatrix& m) {
        lines << QStringLiteral("  ") + title
                + QStringLiteral("Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc");
        for (size_t r = 0; r < kDualPoints.size(); ++r) {
            QString line;
            line.reserve(labels[r].size() + 8 * static_cast<qsizetype>(kDualPoints.size()));
            line += labels[r];
            for (int c : kDualPoints)
                AppendCosmoGridCell(line, m[At(kDualPoints[r])][At(c)], false);
            lines << line;
        }
    };
    table(QStringLiteral("POWER   "), s.CosmoDualPairPower);
    lines << QString();
    table(QStringLiteral("HARMONY "), s.CosmoDualPairHarmony);
    return lines;
}

DualCosmoReport WriteDualCosmoReport(const DualCosmoInput& in, CosmoState& s, bool showIndividualAspects)
{
    DualCosmoReport out;
    QStringList& page = out.page;
    ClearReportLines(s);
    QString factors, within;
    // Text added with a bare page << stays out of the report lines. The two calls that pass a step
    // of 2 are those followed by empty lines put on the page alone.
    auto store = [&](const QString& line, int step = 1) {
        page << line;
        StoreReportLine(s, line, step);
    };

    page << QString();
    const QString natalName = in.chart1.NatalName;
    store(QStringLiteral("  ") + natalName + QStringLiteral("'s COSMODYNES vs ")
              + (in.SecondPerson ? in.SecondName + QStringLiteral("'s") : Chart2Name(in)),
          2);
    page << QString();

    const NameFields names(in, showIndividualAspects);
    DualScoringHooks hooks;
    if (showIndividualAspects) {
        // Fires after the planet modifiers are booked, so runningNet is the aspect's whole net.
        // The detail lines are for the page only and do not reach the copy.
        hooks.aspect = [&](const DualPairResult& r) {
            page << PairLine(names.Point(r.i) + names.Aspect(r.code), QLatin1String("  "), names.Point(r.j), r.p,
                             r.runningNet);
        };
        hooks.parallel = [&](const DualPairResult& r) {
            // Prints parallelNet rather than runningNet, which would also contain the net of an
            // aspect already listed for the same pair.
            page << PairLine(names.Point(r.i), QLatin1String("PARALLEL    "), names.Point(r.j), r.q, r.parallelNet);
        };
        hooks.pointEnd = [&](int) { page << QString(); };
    }
    hooks.pair = [&](const DualPairResult& r) {
        // Most pairs go in neither list: their line is written only for
        // the lists that take it.
        const bool factor = IsFactorPair(r.i, r.j);
        // The code test is needed because deviation stays 0 for a pair without an aspect, which
        // would otherwise pass as exact. Deviations of 0.9 and -0.9 pass, 1.0 does not.
        const bool close = r.code != kNoAspect && std::fabs(r.deviation) < 1;
        if (!factor && !close)
            return;
        // These figures cover aspect and parallel together but no receptions, since those are
        // booked after the last pair; hence the note under both headings. One pair can go into
        // both lists.
        const QString line =
            PairLine(names.Point(r.i), QLatin1String(), names.Point(r.j), r.runningPower, r.runningNet);
        if (factor)
            factors += line + kCrLf;
        if (close)
            within += line + (r.code == kConjunct ? QStringLiteral(" (conjunct)") : QString()) + kCrLf;
    };
    ScoreDualCosmodynes(in, s, hooks);

    store(DualNamesLine(in));
    store(Blanks(14) + QStringLiteral("Power          Harmony           Power          Harmony"));

    std::array<std::vector<double>, 4> columns;
    for (int k : kDualPoints) {
        columns[0].push_back(s.CosmoAspectPower[At(k)]);
        columns[1].push_back(s.CosmoHarmony[At(k)] - s.CosmoDiscord[At(k)]);
        columns[2].push_back(s.CosmoChart2Power[At(k)]);
        columns[3].push_back(s.CosmoChart2Harmony[At(k)] - s.CosmoChart2Discord[At(k)]);
    }
    std::array<std::vector<int>, 4> ranks;
    for (size_t c = 0; c < 4; ++c)
        ranks[c] = DualRanks(columns[c]);
    std::array<double, 4> totals{};
    double product1 = 0, product2 = 0;
    for (size_t r = 0; r < kDualPoints.size(); ++r) {
        QString line;
        line.reserve(2 + names.Point(kDualPoints[r]).size() + 4 * 13 + 13);
        line += QLatin1String("  ");
        line += names.Point(kDualPoints[r]);
        const int blanksBefore[4] = {0, 4, 5, 4};
        for (size_t c = 0; c < 4; ++c) {
            AppendBlanks(line, blanksBefore[c]);
            AppendCosmoValueField(line, columns[c][r]);
            AppendRankField(line, ranks[c][r]);
        }
        store(line);
        for (size_t c = 0; c < 4; ++c)
            totals[c] += columns[c][r];
        // Summed point by point, which differs from multiplying the totals: rows of 10 and 2, then
        // 5 and -4, give 20 - 20 = 0, while the totals would give 15 * -2 = -30.
        product1 += columns[0][r] * columns[1][r];
        product2 += columns[2][r] * columns[3][r];
    }
    store(QStringLiteral("  ------     ------          ------           ------          ------"));
    // The gaps of 9, 10 and 9 blanks are the rows' 4, 5 and 4 plus the five characters of the rank
    // that totals do not have.
    store(QStringLiteral("  TOTALS    ") + CosmoValueField(totals[0]) + Blanks(9) + CosmoValueField(totals[1])
          + Blanks(10) + CosmoValueField(totals[2]) + Blanks(9) + CosmoValueField(totals[3]));
    store(QStringLiteral("  Power*Harmony =    ") + CosmoValueField(product1) + Blanks(25)
              + CosmoValueField(product2),
          2);
    page << QString() << QString();

    store(QStringLiteral("  Mutual Receptions (1st planet is ") + natalName
          + (in.SecondPerson ? QStringLiteral("'s and 2nd planet is ") + in.SecondName + QStringLiteral("'s)")
                             : QStringLiteral("'s and 2nd planet is TRANSIT)")));
    store(QStringLiteral("  -----------------"));
    for (const QString& line : s.ReceptionLines)
        store(line);
    s.CosmoReportCount += 1;

    const QString factorsHeading = QStringLiteral("  Important Factors In Synastry (11 total):");
    const QString withinHeading = QStringLiteral("  Planets Aspecting Each Other Within 1 Degree:");
    const QString notIncluded = QStringLiteral("  (mutual receptions not included in harmony column)");
    const QString listHeader = Blanks(24) + QStringLiteral("Power") + Blanks(5) + QStringLiteral("Harmony");
    // The two collected lists each enter the page as a single entry with CR LF inside, or as an
    // empty entry when no pair qualified.
    page << QString() << QString() << factorsHeading << notIncluded << listHeader << factors << QString();
    page << withinHeading << notIncluded << listHeader << within;

    // The stored lines are turned into text before the cross tables are stored, because the loop
    // below adds those to the copy itself, after the two lists.
    out.clipboard = ReportClipboardText(s) % factorsHeading % kCrLf % notIncluded % kCrLf % factors % kCrLf
        % withinHeading % kCrLf % notIncluded % kCrLf % listHeader % kCrLf % within;

    // The cross tables close the page and, after one empty line, the copy.
    page << QString();
    const QStringList grid = DualCosmoGridLines(in, s);
    out.clipboard += kCrLf;
    for (const QString& line : grid) {
        store(line);
        out.clipboard += line + kCrLf;
    }
    page << QString();
    s.CosmoReportCount += 1;
    page << QString();
    return out;
}

void ListDualCosmodynes(const DualCosmoInput& in, bool showIndividualAspects)
{
    platform::BusyPointer busy;
    const DualCosmoReport report = WriteDualCosmoReport(in, Cosmo(), showIndividualAspects);
    for (const QString& line : report.page)
        pages::AppendLine(line);
    platform::SetClipboardText(report.clipboard);
}

void ListDualCosmodynes()
{
    // Only the value 1 turns the individual lines on.
    ListDualCosmodynes(DualCosmoInputFromChart(), core::State().ShowIndividualAspects == 1);
}

} // namespace cosmodynes
