/*
 * Turns the scores held in a CosmoState into text twice over: a list of page lines, and narrower
 * report lines that become the clipboard copy. The full listing scores the chart, writes the
 * report section by section, then sends the lines to the page and the report text to the
 * clipboard. Sections read scores from the same CosmoState that takes their report lines, so
 * scoring must be finished first. Columns line up by counted blanks: a label takes 19 characters
 * in tables, groups and hemispheres alike, and a value field usually 7.
 */
#include "cosmodynes/NatalListing.h"

#include "core/CoreState.h"
#include "core/Formatting.h"
#include "cosmodynes/CosmoTables.h"
#include "pages/DataPage.h"
#include "platform/BusyPointer.h"
#include "platform/Clipboard.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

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

QString Number(double value)
{
    return core::FormatNumberPattern(value, QStringLiteral("###0.00"));
}

// One ranked table: items 1 to n with their labels and scores.
struct RankedTable {
    QString header;          // the page's header line
    QString clipboardHeader;
    int n = 12;
    // These must be set before WriteRankedTable runs, since calling an empty std::function throws.
    std::function<QString(int)> label;
    std::function<double(int)> power, harmony, discord;
    // Items turned down here lose their row and are also left out of the totals, and so out of the
    // percentages.
    std::function<bool(int)> listed = [](int) { return true; };
};

QString TableHeader(const QString& title, int blanksAfter, bool pointsTable)
{
    return QStringLiteral("  ") + title + Blanks(blanksAfter) + QStringLiteral("Power    %") + Blanks(9)
        + QStringLiteral("Har/Disc     ") + Blanks(6)
        + (pointsTable ? QStringLiteral("Harmony     %") : QStringLiteral("Harmony    %")) + Blanks(7)
        + (pointsTable ? QStringLiteral("Discord      %") : QStringLiteral("Discord       %"));
}

QString ClipboardHeader(const QString& title, int blanksAfter)
{
    return QStringLiteral("  ") + title + Blanks(blanksAfter) + QStringLiteral("Power    %") + Blanks(9)
        + QStringLiteral("Har/Disc") + Blanks(22) + QStringLiteral("Power") + Blanks(14) + QStringLiteral("Har/Disc");
}

// One field of a ranked row: the blanks before it and its value, with the
// column total for a percent field.
struct RowField {
    RowField(int blanksBefore, double v) : blanks(blanksBefore), value(v) {}
    RowField(int blanksBefore, double v, double total) : blanks(blanksBefore), value(v), shareOf(total) {}
    int blanks;
    double value;
    // Empty for a plain value. A total of 0 is still a percent field, so 0 could not serve as the
    // mark for "no total".
    std::optional<double> shareOf;
};

void AppendFields(QString& row, std::initializer_list<RowField> fields)
{
    for (const RowField& f : fields) {
        AppendBlanks(row, f.blanks);
        if (f.shareOf)
            AppendCosmoPercentField(row, f.value, *f.shareOf);
        else
            AppendCosmoValueField(row, f.value);
    }
}

// A row begun with its label, with room for its fields.
QString RowFor(const QString& label)
{
    QString row;
    row.reserve(label.size() + 96);
    row += label;
    return row;
}

// Ranks the items once by power and once by harmony minus discord, then writes both rankings to
// the page one below the other and to the report lines side by side.
void WriteRankedTable(const RankedTable& t, CosmoState& s, QStringList& page)
{
    std::vector<double> powerKeys(At(t.n + 1), 0.0), netKeys(At(t.n + 1), 0.0);
    for (int k = 1; k <= t.n; ++k) {
        powerKeys[At(k)] = t.power(k);
        netKeys[At(k)] = t.harmony(k) - t.discord(k);
    }
    // Dropping unlisted items after the sort closes the gaps they leave, so row r of one ranking
    // still pairs with row r of the other. The loop starts at 1 because slot 0 holds no item.
    auto listedOf = [&t](const std::vector<int>& order) {
        std::vector<int> rows;
        for (int k = 1; k < static_cast<int>(order.size()); ++k)
            if (t.listed(order[At(k)]))
                rows.push_back(order[At(k)]);
        return rows;
    };
    const std::vector<int> byPower = listedOf(ExchangeSortDescending(powerKeys));
    const std::vector<int> byNet = listedOf(ExchangeSortDescending(netKeys));

    // The totals come before any row because the percent fields divide by them. One pass over
    // byPower is enough: byNet holds the same items in another order.
    double totalPower = 0, totalNet = 0, totalHarmony = 0, totalDiscord = 0;
    for (int k : byPower) {
        totalPower += t.power(k);
        totalNet += t.harmony(k) - t.discord(k);
        totalHarmony += t.harmony(k);
        totalDiscord += t.discord(k);
    }

    // The clipboard copy of each row ends with its net (Har/Disc) value;
    // a value of 1000 or more is a wider field and is copied whole. Each
    // row is built in one piece (every listing writes some hundred) and
    // its copy is the front of it; each label is made once.
    std::vector<QString> labels(At(t.n + 1));
    for (int k : byPower)
        labels[At(k)] = t.label(k);
    QStringList powerCopies, netCopies;
    QStringList powerRows, netRows;
    for (int k : byPower) {
        const double p = t.power(k), h = t.harmony(k), d = t.discord(k);
        QString row = RowFor(labels[At(k)]);
        // Power, its share and the net value. With the 19-character label the row is now 19 + 7 +
        // 2 + 4 + 7 + 7 = 46 characters long, the width to which the clipboard's left half is
        // padded.
        AppendFields(row, {{0, p}, {2, p, totalPower}, {7, h - d}});
        // first() makes a copy with its own text, so row stays unshared and goes on growing in its
        // reserved buffer.
        powerCopies << row.first(row.size());
        AppendFields(row, {{12, h}, {4, h, totalHarmony}, {5, d}, {5, d, totalDiscord}});
        powerRows << row;
    }
    for (int k : byNet) {
        const double p = t.power(k), h = t.harmony(k), d = t.discord(k);
        QString row = RowFor(labels[At(k)]);
        // No percentages here: the 13 blanks stand for 2 blanks, a 4-character percent and 7
        // blanks, which keeps the net value under its column in the power ranking. The 13 before
        // discord replace 4 + 4 + 5 in the same way.
        AppendFields(row, {{0, p}, {13, h - d}});
        netCopies << row.first(row.size());
        AppendFields(row, {{12, h}, {13, d}});
        netRows << row;
    }
    const QString totals = QStringLiteral("  TOTALS") + Blanks(11) + CosmoValueField(totalPower) + Blanks(13)
        + CosmoValueField(totalNet) + Blanks(12) + CosmoValueField(totalHarmony) + Blanks(13)
        + CosmoValueField(totalDiscord);

    page << t.header << powerRows << QString() << totals << Blanks(51) << netRows << QString();

    const QString totalsCopy = QStringLiteral("  TOTALS") + Blanks(11) + CosmoValueField(totalPower) + Blanks(13)
        + CosmoValueField(totalNet);

    StoreReportLine(s, t.clipboardHeader);
    for (qsizetype r = 0; r < powerCopies.size() || r < netCopies.size(); ++r) {
        const QString power = powerCopies.value(r), net = netCopies.value(r);
        QString line;
        line.reserve(std::max<qsizetype>(46, power.size()) + 3 + net.size());
        line += power;
        // Does nothing when a wide value has already taken the row past 46, because AppendBlanks
        // ignores a negative count; the 3 blanks after it still part the halves.
        AppendBlanks(line, 46 - line.size());
        AppendBlanks(line, 3);
        line += net;
        StoreReportLine(s, line);
    }
    // The 2 takes up two report lines, which leaves a gap after the table. With 12 rows a table
    // makes 1 + 12 + 2 = 15 of them.
    StoreReportLine(s, totalsCopy, 2);
}

// One line that sums several signs or houses. Label and blanks together come to 17 characters, as
// in "Fire" with 13 or "Electric (M)" with 5, so that with two leading blanks the values start
// where those of the ranked tables do.
struct Group {
    const char* label;
    int blanks;
    std::vector<int> members;
    const char* description;
};

// Adds up the members' scores. Without a description the line is 19 + 7 + 13 + 7 = 46 characters
// at usual widths, so two of them can stand side by side on the clipboard under the ranked tables'
// columns.
QString GroupLine(const Group& g, const HouseArray& power, const HouseArray& harmony, const HouseArray& discord)
{
    double p = 0, h = 0, d = 0;
    for (int m : g.members) {
        p += power[At(m)];
        h += harmony[At(m)];
        d += discord[At(m)];
    }
    QString line = QStringLiteral("  ") + QLatin1String(g.label) + Blanks(g.blanks) + CosmoValueField(p) + Blanks(13)
        + CosmoValueField(h - d);
    if (g.description)
        line += Blanks(3) + QLatin1String(g.description);
    return line;
}

// Prints two halves of the houses as "first / second", once for power and once for harmony minus
// discord; the label must name the halves in the same order.
QString HemisphereLine(const char* label, int blanks, const std::vector<int>& first, const std::vector<int>& second,
                       const CosmoState& s)
{
    auto sums = [&s](const std::vector<int>& houses, double& p, double& net) {
        double h = 0, d = 0;
        p = 0;
        for (int x : houses) {
            p += s.CosmoHousePower[At(x)];
            h += s.CosmoHouseHarmony[At(x)];
            d += s.CosmoHouseDiscord[At(x)];
        }
        net = h - d;
    };
    double p1, n1, p2, n2;
    sums(first, p1, n1);
    sums(second, p2, n2);
    return QStringLiteral("  ") + QLatin1String(label) + Blanks(blanks)
        + core::PadToWidth4Signed(Number(p1) + QStringLiteral(" / ") + Number(p2)) + Blanks(4)
        + core::PadToWidth4Signed(Number(n1) + QStringLiteral(" / ") + Number(n2));
}

} // namespace

void AppendBlanks(QString& line, qsizetype n)
{
    // Callers pass differences that turn negative when a row is already wide enough; those add
    // nothing.
    if (n <= 0)
        return;
    const qsizetype at = line.size();
    line.resize(at + n);
    std::fill_n(line.data() + at, n, QLatin1Char(' '));
}

namespace {

// Moves the text from `at` on n places to the right and blanks the gap.
void InsertBlanks(QString& line, qsizetype at, qsizetype n)
{
    if (n <= 0)
        return;
    const qsizetype end = line.size();
    line.resize(end + n);
    QChar* text = line.data();
    // The two ranges overlap when n is smaller than the text moved, so the copy runs from the
    // back; a forward copy would overwrite characters not yet moved.
    std::copy_backward(text + at, text + end, text + end + n);
    std::fill_n(text + at, n, QLatin1Char(' '));
}

// A number the line holds from `at` to its end, as core::AppendFixed
// writes it: its minus sign, its integer digits (at least one) and its
// whole length. The padding routines' blanks follow from these.
struct WrittenNumber {
    bool negative;
    qsizetype integerDigits;
    qsizetype length;
};

// The number must be the last thing in the line and begin exactly at `at`, since earlier fields
// have points of their own. "-12.34" gives negative, 2 integer digits and length 6.
WrittenNumber NumberFrom(const QString& line, qsizetype at)
{
    const bool negative = line.at(at) == QLatin1Char('-');
    const qsizetype point = line.indexOf(QLatin1Char('.'), at);
    const qsizetype integerEnd = point < 0 ? line.size() : point;
    return {negative, integerEnd - at - (negative ? 1 : 0), line.size() - at};
}

} // namespace

void AppendCosmoValueField(QString& line, double value)
{
    if (!std::isfinite(value)) {
        line += core::PadToWidth4Signed(Number(value));
        return;
    }
    // "###0.00" is two decimals with at least one integer digit; the
    // padding right-aligns it to 7 characters, with at least one blank
    // before a number that is not negative (" 1000.00", "-1000.00").
    const qsizetype at = line.size();
    core::AppendFixed(line, value, 2);
    const WrittenNumber n = NumberFrom(line, at);
    // 5 is written "5.00", 4 long, and gets 3 blanks. 1000 is written "1000.00", already 7 long,
    // and still gets 1; -1000 gets none.
    InsertBlanks(line, at, std::max<qsizetype>(n.negative ? 0 : 1, 7 - n.length));
}

void AppendCosmoPercentField(QString& line, double value, double total)
{
    if (total == 0) {
        line += QLatin1String(" 0.0");
        return;
    }
    const double share = value * 100 / total;
    if (!std::isfinite(share)) {
        line += core::PadToWidth2(core::FormatNumberPattern(share, QStringLiteral("#0.0")));
        return;
    }
    // "#0.0", and one blank before a number below 10.
    const qsizetype at = line.size();
    core::AppendFixed(line, share, 1);
    const WrittenNumber n = NumberFrom(line, at);
    // 50 of 400 is "12.5" and stays as it is; 20 of 400 is "5.0" and becomes " 5.0". A negative
    // share gets the blank whatever its size.
    if (n.negative || n.integerDigits == 1)
        InsertBlanks(line, at, 1);
}

void AppendCosmoGridCell(QString& line, float value, bool diagonal)
{
    // A cell that reads as zero is a dash: none of its digits is more than
    // 0 (nor has a value that is not a number any).
    const double v = value;
    if (diagonal) {
        line += QLatin1String("  **** ");
        return;
    }
    const qsizetype at = line.size();
    // A value that is not finite writes nothing, and none_of over no characters is true, so it
    // ends as a dash too.
    if (std::isfinite(v))
        core::AppendFixed(line, v, 2);
    // Judged on the rounded text of this cell alone, not on the value: 0.004 is written "0.00" and
    // becomes a dash.
    const bool zero = std::none_of(line.cbegin() + at, line.cend(),
                                   [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    if (zero) {
        line.truncate(at);
        line += QLatin1String("  ---- ");
        return;
    }
    // "#0.00" right-aligned: two blanks before one integer digit, one
    // before more; one blank fewer for a minus sign. A blank follows.
    const WrittenNumber n = NumberFrom(line, at);
    // 5.25, 12.5, -3 and -12.5 become "  5.25 ", " 12.50 ", " -3.00 " and "-12.50 ", all 7
    // characters like the dash and star cells.
    InsertBlanks(line, at, (n.integerDigits == 1 ? 2 : 1) - (n.negative ? 1 : 0));
    line += QLatin1Char(' ');
}

QString CosmoValueField(double value)
{
    QString field;
    AppendCosmoValueField(field, value);
    return field;
}

QString CosmoPercentField(double value, double total)
{
    QString field;
    AppendCosmoPercentField(field, value, total);
    return field;
}

QString CosmoGridCell(float value, bool diagonal)
{
    QString cell;
    AppendCosmoGridCell(cell, value, diagonal);
    return cell;
}

// Rows and columns both follow the order of kScoredPoints, so the names in the header line must
// keep that order too.
void ListNatalCosmoGrid(const NatalCosmoInput& in, CosmoState& s, QStringList& page)
{
    page << QString() << QString();
    page << Blanks(25) + QStringLiteral("Power is listed in upper right section.");
    page << Blanks(25) + QStringLiteral("Harmony is listed in lower left section.");
    page << QString();
    StoreReportLine(s,
                    Blanks(6)
                        + QStringLiteral("Power is listed in upper right section. Harmony is listed in lower left section."),
                    2);
    const QString header = Blanks(10)
        + QStringLiteral("Sun    Mer    Ven    Mar    Jup    Sat    Ura    Nep    Plu    Moo    Asc    MC");
    page << header;
    StoreReportLine(s, header);
    for (int p : kScoredPoints) {
        const QString t = in.PointName.value(p).left(3);
        // The first letter is kept and the next two are lowered, so "SUN" becomes "Sun". "MC "
        // keeps its capitals, and the comparison counts the trailing blank.
        QString line = t == QStringLiteral("MC ") ? QStringLiteral("  ") + t
                                                  : QStringLiteral("  ") + t.left(1) + t.mid(1, 2).toLower();
        line.reserve(line.size() + 2 + 8 * static_cast<qsizetype>(kScoredPoints.size()));
        AppendBlanks(line, 2);
        for (int q : kScoredPoints)
            AppendCosmoGridCell(line, s.CosmoPairMatrix[At(p)][At(q)], p == q);
        page << line;
        StoreReportLine(s, line);
    }
}

QString NatalCosmoTitleLine(const NatalCosmoInput& in)
{
    // The direction texts tell north from south and east from west, so the coordinates are printed
    // without their sign.
    return QStringLiteral("  ") + in.NatalName + QStringLiteral(", ") + pages::FormatPageDate(in.NatalDateText)
        + QStringLiteral(", TZ = ") + core::FormatNumberPattern(in.NatalZone, QStringLiteral("##0.0"))
        + QStringLiteral(", ") + core::FormatNumberPattern(in.NatalTime, QStringLiteral("#0.00")) + QLatin1Char(' ')
        + in.NatalAmPm + QStringLiteral(", ")
        + core::FormatNumberPattern(std::fabs(in.NatalPlaceLatitude), QStringLiteral("##0.00")) + QLatin1Char(' ')
        + in.NatalLatDir + QStringLiteral(", ")
        + core::FormatNumberPattern(std::fabs(in.NatalPlaceLongitude), QStringLiteral("##0.00")) + QLatin1Char(' ')
        + in.NatalLongDir;
}

// Needs the scores already in s and only reads them; what it changes there is the report lines.
QStringList WriteNatalCosmoReport(const NatalCosmoInput& in, CosmoState& s)
{
    QStringList page;
    page << QString();
    // Must come before the first StoreReportLine, or the lines of an earlier listing would stay in
    // front.
    ClearReportLines(s);
    StoreReportLine(s, NatalCosmoTitleLine(in), 2);

    RankedTable points;
    points.header = TableHeader(QStringLiteral("Planet"), 13, true);
    points.clipboardHeader = ClipboardHeader(QStringLiteral("Planet"), 13);
    // The count runs to 15 because the Ascendant and the MC lie behind the unlisted points;
    // `listed` leaves 12 of the 15.
    points.n = 15;
    points.label = [&in](int k) {
        return QStringLiteral("  ") + core::TableField(in.PlanetNamesText, k, 10).leftJustified(10, QLatin1Char(' '))
            + Blanks(7);
    };
    points.power = [&s](int k) { return s.CosmoTotalPower[At(k)]; };
    points.harmony = [&s](int k) { return s.CosmoHarmony[At(k)]; };
    points.discord = [&s](int k) { return s.CosmoDiscord[At(k)]; };
    points.listed = [](int k) { return k < kNorthNode || k > kPartOfFortune; };
    WriteRankedTable(points, s, page);

    RankedTable signs;
    signs.header = TableHeader(QStringLiteral("Sign"), 15, false);
    signs.clipboardHeader = ClipboardHeader(QStringLiteral("Sign"), 15);
    signs.label = [&in](int k) {
        return QStringLiteral("  ") + core::SignAbbreviation(k, in.SignAbbrevText).leftJustified(3, QLatin1Char(' '))
            + Blanks(14);
    };
    signs.power = [&s](int k) { return s.CosmoSignPower[At(k)]; };
    signs.harmony = [&s](int k) { return s.CosmoSignHarmony[At(k)]; };
    signs.discord = [&s](int k) { return s.CosmoSignDiscord[At(k)]; };
    WriteRankedTable(signs, s, page);

    RankedTable houses;
    houses.header = TableHeader(QStringLiteral("House"), 14, false);
    houses.clipboardHeader = ClipboardHeader(QStringLiteral("House"), 14);
    houses.label = [](int k) { return QString::number(k).rightJustified(6, QLatin1Char(' ')) + Blanks(13); };
    houses.power = [&s](int k) { return s.CosmoHousePower[At(k)]; };
    houses.harmony = [&s](int k) { return s.CosmoHouseHarmony[At(k)]; };
    houses.discord = [&s](int k) { return s.CosmoHouseDiscord[At(k)]; };
    WriteRankedTable(houses, s, page);

    // Sign groups
    const QString groupsHeaderTail = Blanks(14) + QStringLiteral("Power") + Blanks(14) + QStringLiteral("Har/Disc");
    const QString clipboardTail = Blanks(22) + QStringLiteral("Power") + Blanks(14) + QStringLiteral("Har/Disc");
    auto signLine = [&s](const Group& g) {
        return GroupLine(g, s.CosmoSignPower, s.CosmoSignHarmony, s.CosmoSignDiscord);
    };
    auto houseLine = [&s](const Group& g) {
        return GroupLine(g, s.CosmoHousePower, s.CosmoHouseHarmony, s.CosmoHouseDiscord);
    };
    // The first four lines split the twelve signs among them, as do the next three and the last
    // two, so each of these sets sums to the same total power.
    const QString fire = signLine({"Fire", 13, {1, 5, 9}, nullptr});
    const QString earth = signLine({"Earth", 12, {2, 6, 10}, nullptr});
    const QString air = signLine({"Air", 14, {3, 7, 11}, nullptr});
    const QString water = signLine({"Water", 12, {4, 8, 12}, nullptr});
    const QString cardinal = signLine({"Cardinal", 9, {1, 4, 7, 10}, nullptr});
    const QString fixed = signLine({"Fixed", 12, {2, 5, 8, 11}, nullptr});
    const QString common = signLine({"Common", 11, {3, 6, 9, 12}, nullptr});
    const QString electric = signLine({"Electric (M)", 5, {1, 3, 5, 7, 9, 11}, nullptr});
    const QString magnetic = signLine({"Magnetic (F)", 5, {2, 4, 6, 8, 10, 12}, nullptr});
    const QString signsHeader = QStringLiteral("  Signs") + groupsHeaderTail;
    page << QString() << signsHeader << fire << earth << air << water << QString() << cardinal << fixed << common
         << QString() << electric << magnetic << QString() << QString();
    StoreReportLine(s, signsHeader + clipboardTail);
    // Three of the first four lines share a clipboard line with one of the next three; the fourth,
    // water, stands alone.
    StoreReportLine(s, fire + Blanks(3) + cardinal);
    StoreReportLine(s, earth + Blanks(3) + fixed);
    StoreReportLine(s, air + Blanks(3) + common);
    StoreReportLine(s, water, 2);
    StoreReportLine(s, electric + Blanks(3) + magnetic, 2);

    // House groups
    const QString housesHeader = QStringLiteral("  House") + groupsHeaderTail;
    const QStringList firstGroups{
        houseLine({"Private", 10, {12, 1, 2, 3}, "(Personal interests and affairs)"}),
        houseLine({"Friendship", 7, {4, 5, 6, 7}, "(Companionship with others)"}),
        houseLine({"Community", 8, {8, 9, 10, 11}, "(Public activities)"}),
    };
    const QStringList secondGroups{
        houseLine({"Vitality", 9, {1, 5, 9}, "(Individuality/Life/living it up)"}),
        houseLine({"Success", 10, {2, 6, 10}, "(Wealth/interest in gaining money)"}),
        houseLine({"Relationship", 5, {3, 7, 11}, "(Associate with other people)"}),
        houseLine({"Psychism", 9, {4, 8, 12}, "(Interest in occult or hidden things)"}),
    };
    page << housesHeader << firstGroups << QString() << secondGroups << QString();
    StoreReportLine(s, housesHeader);
    for (qsizetype k = 0; k < firstGroups.size(); ++k)
        StoreReportLine(s, firstGroups[k], k + 1 == firstGroups.size() ? 2 : 1);
    for (qsizetype k = 0; k < secondGroups.size(); ++k)
        StoreReportLine(s, secondGroups[k], k + 1 == secondGroups.size() ? 2 : 1);

    // Hemispheres
    const QString southNorth = HemisphereLine("South/North", 6, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}, s);
    const QString eastWest = HemisphereLine("East/West", 8, {10, 11, 12, 1, 2, 3}, {4, 5, 6, 7, 8, 9}, s);
    page << southNorth << eastWest;
    StoreReportLine(s, southNorth);
    StoreReportLine(s, eastWest, 2);

    ListNatalCosmoGrid(in, s, page);
    return page;
}

void ListNatalCosmodynes(const NatalCosmoInput& in)
{
    platform::BusyPointer busy;
    CosmoState& s = Cosmo();
    // Starts from the present array and replaces slots 1 to 12 only, so whatever else it holds is
    // kept.
    core::State().HouseOrderCusps = [&] {
        core::CuspArray c = core::State().HouseOrderCusps;
        const core::CuspArray h = HouseOrderFromCuspOrder(in.Cusps);
        for (int k = 1; k <= 12; ++k)
            c[At(k)] = h[At(k)];
        return c;
    }();
    // The report reads what this leaves in s, and the clipboard text reads the lines the report
    // stores there, so the three steps must keep this order.
    ScoreNatalCosmodynes(in, s);
    const QStringList page = WriteNatalCosmoReport(in, s);
    for (const QString& line : page)
        pages::AppendLine(line);
    platform::SetClipboardText(ReportClipboardText(s));
}

void ListNatalCosmodynes()
{
    ListNatalCosmodynes(NatalCosmoInputFromChart());
}

} // namespace cosmodynes
