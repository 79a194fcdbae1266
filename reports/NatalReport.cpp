/*
 * Builds the natal report from the chart in the shared core state. mnuReportNatal_Click first
 * makes the natal Data page, whose aspect grid the report later reads, then empties the report
 * store and appends the title page and the body. The body alternates whole introductory files with
 * keyed sections, for which small helpers supply key and file name. The sign and house helpers
 * answer a value they cannot use with 0 or an empty string, and Section then leaves that paragraph
 * out.
 */
#include "reports/NatalReport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "pages/AspectGrid.h"
#include "pages/DataPage.h"
#include "pages/OrbFiles.h"
#include "pages/PositionPages.h"
#include "platform/BusyPointer.h"
#include "reports/ReportLayout.h"
#include "reports/ReportProgress.h"
#include "reports/ReportStore.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"

#include <cmath>

namespace reports {
namespace {

void Whole(const QString& name)
{
    AppendTextFileToReport(ProgramTextFile(name));
}

void Section(const QString& key, const QString& name)
{
    if (key.isEmpty() || name.isEmpty())
        return;
    AppendKeyedSectionToReport(key, ProgramTextFile(name));
}

void Blank()
{
    AppendReportBlankLine();
}

} // namespace

QString SignFullName(int sign)
{
    static const char* const names[] = {"ARIES", "TAURUS",      "GEMINI",    "CANCER",   "LEO",     "VIRGO",
                                        "LIBRA", "SCORPIO",     "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(names[sign - 1]) : QString();
}

int SignOfLongitude(double longitude)
{
    if (!std::isfinite(longitude))
        return 0;
    // Longitude 95.5 gives floor(3.18) + 1 = 4, Cancer. The result lies in 1 to 12 only for
    // longitudes from 0 up to, but not including, 360.
    return static_cast<int>(std::floor(longitude / 30.0)) + 1;
}

QString RisingKey(int sign)
{
    const QString name = SignFullName(sign);
    return name.isEmpty() ? QString() : name + QStringLiteral(" rising");
}

QString SignFileName(int sign)
{
    if (sign < 1 || sign > 12)
        return QString();
    // Sign 2 takes the three characters from offset 3, so the abbreviations must stand in sign
    // order without separators.
    return QStringLiteral("SIGN_") + core::State().SignAbbrevText.mid(3 * sign - 3, 3) + QStringLiteral(".TXT");
}

QString HouseFileName(int house)
{
    if (house < 1 || house > 12)
        return QString();
    return QStringLiteral("HOUSE_") + QString::number(house) + QStringLiteral(".TXT");
}

int NatalHouseOfPoint(int point)
{
    // Each point has a field of 10 characters with the house in the first two: point 3 is read
    // from offset 20.
    const double h = core::ReadNumber(core::State().NatalHouseText.mid(10 * (point - 1), 2));
    // A fraction or a number outside 1 to 12 becomes 0, for which HouseFileName gives no file.
    return h == std::floor(h) && h >= 1 && h <= 12 ? static_cast<int>(h) : 0;
}

const std::vector<int>& NatalReportPoints()
{
    static const std::vector<int> points = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    return points;
}

QString NatalAspectWords(int code, float option140, float option141)
{
    switch (code) {
    case 2:
        return QStringLiteral("blending with");
    case 3:
        return option140 == 0 ? QStringLiteral("harmonizing with") : QStringLiteral("sextile");
    case 4:
        return option141 == 0 ? QStringLiteral("discordant to") : QStringLiteral("square");
    case 5:
        return option140 == 0 ? QStringLiteral("harmonizing with") : QStringLiteral("trine");
    case 6:
        return option141 == 0 ? QStringLiteral("discordant to") : QStringLiteral("opposite");
    default:
        return QString();
    }
}

std::vector<GridPair> NatalAspectPairs(float option145)
{
    std::vector<GridPair> pairs;
    if (option145 == 0) {
        // Point 10 pairs only with 14, so the ten first points give 45 + 10 = 55 pairs; the other
        // branch gives 105. Both keep the pairs of one first point together, which the progress
        // steps in WriteNatalReportBody rely on.
        for (int i = 1; i <= 10; ++i) {
            for (int e = i + 1; e <= 10; ++e)
                pairs.push_back({i, e});
            pairs.push_back({i, 14});
        }
    } else {
        for (int i = 1; i <= 14; ++i)
            for (int e = i + 1; e <= 15; ++e)
                pairs.push_back({i, e});
    }
    return pairs;
}

int NatalAspectFirstPoints(float option145)
{
    return option145 == 0 ? 10 : 14;
}

QString AspectSectionKey(int i, int e, const QString& words)
{
    const QStringList& names = core::State().GridPointName;
    return names.value(i) + QLatin1Char(' ') + words + QLatin1Char(' ') + names.value(e);
}

QString AspectFileName(int i)
{
    return core::State().GridPointName.value(i) + QStringLiteral(".TXT");
}

QString NatalReportTitle()
{
    return CentredText(QStringLiteral("NATAL REPORT FOR"));
}

void WriteReportTitlePage()
{
    const ReportsState& r = Reports();
    for (int k = 0; k < 5; ++k)
        Blank();
    AppendReportText(r.ReportTitle);
    Blank();
    AppendReportText(CentredText(core::State().NatalName.toUpper()));
    Blank();
    Blank();
    AppendReportText(CentredText(pages::NatalDataLine().toUpper(), 39));
    // The 11 counts the lines written above: 5 blank, title, blank, name, 2 blank, data line. With
    // a page length of 60 and 3 personal lines, 60 - 3 - 11 = 46 blanks bring the title page to
    // exactly 60 lines, where ReportLayoutLines ends the page. A result below 1 adds none.
    const double pageLength = static_cast<double>(core::Option(131)) - core::Option(129);
    const long long filler = std::min<long long>(RoundHalfEven(pageLength - r.PersonalLineCount - 11),
                                                 kMaxLayoutBlankLines);
    for (long long k = 0; k < filler; ++k)
        Blank();
    for (qint32 k = 1; k <= r.PersonalLineCount; ++k)
        AppendReportText(CentredText(r.PersonalLines.value(k)));
}

void WriteNatalReportBody()
{
    const core::CoreState& s = core::State();
    Blank();
    ReportProgress& progress = Progress();
    progress.Open();

    Whole(QStringLiteral("PHILO.HLP"));
    Blank();
    Whole(QStringLiteral("ASCSIGN.TXT"));
    Blank();
    // Index 14 is the Ascendant, as in the pairs (i, 14) of NatalAspectPairs.
    Section(RisingKey(SignOfLongitude(s.NatalLongitude[14])), QStringLiteral("RISING.TXT"));
    Blank();

    Whole(QStringLiteral("SIGN.TXT"));
    Blank();
    for (int point : NatalReportPoints())
        Section(s.PointName.value(point) + QStringLiteral(" in"), SignFileName(SignOfLongitude(s.NatalLongitude[point])));

    Blank();
    Whole(QStringLiteral("HOUSE.TXT"));
    Blank();
    for (int point : NatalReportPoints())
        Section(s.PointName.value(point) + QStringLiteral(" in"), HouseFileName(NatalHouseOfPoint(point)));

    Blank();
    Whole(QStringLiteral("ASPECT.TXT"));
    Blank();
    const float option140 = core::Option(140);
    const float option141 = core::Option(141);
    const float option145 = core::Option(145);
    const int firstPoints = NatalAspectFirstPoints(option145);
    const std::vector<GridPair> pairs = NatalAspectPairs(option145);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const GridPair& p = pairs[k];
        // Each code with a grid entry asks for its own section, so one pair can lead to none or
        // several. Codes start at 2 because NatalAspectWords has no words below that.
        for (int code = 2; code <= 6; ++code) {
            if (pages::NatalAspectGridEntry(code, p.i, p.e) != 0)
                Section(AspectSectionKey(p.i, p.e, NatalAspectWords(code, option140, option141)), AspectFileName(p.i));
        }
        // Progress moves once per first point, on its last pair: with option 145 at 0 the steps
        // run from 1 of 10 to 10 of 10.
        if (k + 1 == pairs.size() || pairs[k + 1].i != p.i)
            progress.Show(p.i, firstPoints);
    }
    progress.Close();

    Blank();
    Whole(QStringLiteral("CLOSING.TXT"));
}

void mnuReportNatal_Click()
{
    platform::BusyPointer busy;
    core::CoreState& s = core::State();
    pages::StartOrbUserAction();
    pages::BeginNatalDataPage();
    pages::ListNatalPositions();
    for (int p = 1; p <= s.PointCount; ++p) {
        s.WorkLongitude[p] = s.NatalLongitude[p];
        s.WorkDeclination[p] = s.NatalDeclination[p];
    }
    core::CopyKnownFlags(s.NatalLongitude, s.WorkLongitude);
    // Must run before WriteNatalReportBody, which takes its aspects from the grid.
    pages::ListNatalAspectGrid();
    pages::ShowDataPage();

    // WriteReportTitlePage needs both the personal lines and the title, and the buffer must be
    // emptied before its first line goes in.
    LoadPersonalNameLines();
    ClearReportBuffer();
    BeginReportFileChecks();
    Reports().ReportTitle = NatalReportTitle();
    WriteReportTitlePage();
    AppendReportBlankLine();
    WriteNatalReportBody();

    Reports().ReportTopLine = 0;
    if (ReportView* open = ReportWindow(false))
        ShowReportPage(*open);
    else
        ReportWindow(true);   // its load shows the first page
    TellReportFileProblems();
}

} // namespace reports
