#include "core/Ephemeris.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/EphemerisFolderWatch.h"
#include "platform/MessageBox.h"

#include <swephexp.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace core {
namespace {

constexpr int32 kFlagsLongitudeSpeed = SEFLG_SWIEPH | SEFLG_SPEED;             // 258
constexpr int32 kFlagsEquatorial = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_EQUATORIAL; // 2306
static_assert(kFlagsLongitudeSpeed == 258 && kFlagsEquatorial == 2306);

const char* const kSystemEphemerisFolder = "/usr/share/libswe/ephe";

// The program's ephems folder and the system's folder, as the path list
// names them.
struct PathFolders {
    QString own;
    QString system = QLatin1String(kSystemEphemerisFolder);
};

PathFolders FoldersOf(const QString& appPath)
{
    return {QDir(appPath.isEmpty() ? QStringLiteral(".") : appPath).filePath(QStringLiteral("ephems"))};
}

// The state of the library's files and path as the program left them.
struct EphemerisFiles {
    // The path list last handed to the library; none before the first and
    // after the files were closed.
    std::optional<QString> listInUse;
    // The program folder that list was decided for, and the watch on its
    // folders since then.
    QString appPath;
    EphemerisFolderWatch watch;
    // How many EphemerisFilesKept live, how many times the first of them
    // began (one count a user action), and the action whose path list was
    // looked at last (-1: none).
    int keepers = 0;
    int actionsBegun = 0;
    int checkedInAction = -1;
    bool closedAtExit = false;
};
EphemerisFiles g_files;

// Decides the list of appPath and hands it to the library when it is not
// the one in use, or whenever afresh (the library then closes its files
// and opens them again as it needs them).
QString HandPathList(const QString& appPath, bool afresh)
{
    const PathFolders folders = FoldersOf(appPath);
    g_files.appPath = appPath;
    // Watched before they are listed: a change while they are is news at
    // the next look.
    g_files.watch.Watch({folders.own, folders.system});
    const QString list = EphemerisPathList(appPath);
    if (afresh || g_files.listInUse != list) {
        swe_set_ephe_path(QFile::encodeName(list).constData());
        g_files.listInUse = list;
    }
    if (!g_files.closedAtExit) {
        std::atexit(CloseEphemerisFiles);
        g_files.closedAtExit = true;
    }
    return list;
}

// Whether a folder holds a file the library reads its positions from.
bool HoldsEphemerisFile(const QString& folder)
{
    QDirIterator it(folder, {QStringLiteral("*.se1")}, QDir::Files | QDir::CaseSensitive);
    return it.hasNext();
}

// The point each library body fills; 0 for the bodies that fill none.
int PointOfBody(int body)
{
    switch (body) {
    case SE_SUN: return 1;
    case SE_MOON: return 10;
    case SE_MEAN_APOG:
    case SE_OSCU_APOG: return 13;
    case SE_CHIRON: return 16;
    default: return (body >= SE_MERCURY && body <= SE_PLUTO) ? body : 0;
    }
}

QString BodyName(int body)
{
    switch (body) {
    case SE_SUN: return QStringLiteral("the Sun");
    case SE_MOON: return QStringLiteral("the Moon");
    case SE_MERCURY: return QStringLiteral("Mercury");
    case SE_VENUS: return QStringLiteral("Venus");
    case SE_MARS: return QStringLiteral("Mars");
    case SE_JUPITER: return QStringLiteral("Jupiter");
    case SE_SATURN: return QStringLiteral("Saturn");
    case SE_URANUS: return QStringLiteral("Uranus");
    case SE_NEPTUNE: return QStringLiteral("Neptune");
    case SE_PLUTO: return QStringLiteral("Pluto");
    case SE_MEAN_NODE: return QStringLiteral("the mean lunar node");
    case SE_TRUE_NODE: return QStringLiteral("the true lunar node");
    case SE_MEAN_APOG: return QStringLiteral("the mean lunar apogee");
    case SE_OSCU_APOG: return QStringLiteral("the osculating lunar apogee");
    case SE_CHIRON: return QStringLiteral("Chiron");
    default: return QStringLiteral("body %1").arg(body);
    }
}

// "15 Mar 1750" for the (Gregorian) date of a Julian day.
QString DateOfJulianDay(double jd)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int year = 0, month = 1, day = 1;
    double hour = 0;
    swe_revjul(jd, SE_GREG_CAL, &year, &month, &day, &hour);
    return QStringLiteral("%1 %2 %3").arg(day).arg(QLatin1String(kMonths[(month - 1) % 12])).arg(year);
}

// The first ephemeris file the library called damaged while the computable
// years were asked for.
QString& DamagedFileSeen()
{
    static QString path;
    return path;
}

void NoteDamagedFile(const char* serr)
{
    static const QRegularExpression damaged(
        QStringLiteral("(?:[Ee]phemeris file|ephemeris file \\(|SwissEph file ')\\s*([^\\s()']+)\\)?'?\\s+"
                       "(?:is damaged|has invalid format|is mutilated|is corrupt)"));
    const QRegularExpressionMatch m = damaged.match(QString::fromLocal8Bit(serr));
    if (m.hasMatch() && DamagedFileSeen().isEmpty())
        DamagedFileSeen() = m.captured(1);
}

// Whether the library gives every body a chart needs, Chiron aside, at the
// ephemeris time t.
bool PlanetsComputableAt(double t)
{
    char serr[AS_MAXCH] = {};
    double xx[6] = {};
    for (int body = SE_SUN; body <= SE_OSCU_APOG; ++body) {
        if (body == SE_EARTH)
            continue;
        if (swe_calc(t, body, kFlagsLongitudeSpeed, xx, serr) < 0) {
            NoteDamagedFile(serr);
            return false;
        }
    }
    return true;
}

// Whether a chart of any moment of the year can be computed: from a day
// before its first day (the earliest zone puts the moment into the year
// before) to two days after its last.
bool YearComputable(int year, bool firstDays)
{
    const double ut = firstDays ? swe_julday(year, 1, 1, 0.0, SE_GREG_CAL) - 1.0
                                : swe_julday(year, 12, 31, 0.0, SE_GREG_CAL) + 2.0;
    return PlanetsComputableAt(ut + swe_deltat(ut));
}

// The outermost year between known (computable) and beyond (not) that is
// still computable, by halving the interval.
int OutermostComputableYear(int known, int beyond, bool firstDays)
{
    while (std::abs(beyond - known) > 1) {
        const int middle = known + (beyond - known) / 2;
        if (YearComputable(middle, firstDays))
            known = middle;
        else
            beyond = middle;
    }
    return known;
}

} // namespace

QString EphemerisPathList(const QString& appPath)
{
    const PathFolders folders = FoldersOf(appPath);
    QStringList named;
    // The library splits its list at ":" and ";" and keeps fewer than
    // AS_MAXCH bytes of it.
    const QString longest = folders.own + QLatin1Char(':') + folders.system;
    const bool ownNameable = !folders.own.contains(QLatin1Char(':')) && !folders.own.contains(QLatin1Char(';')) &&
                             QFile::encodeName(longest).size() < AS_MAXCH;
    if (ownNameable && HoldsEphemerisFile(folders.own))
        named << folders.own;
    if (HoldsEphemerisFile(folders.system))
        named << folders.system;
    return named.isEmpty() ? folders.system : named.join(QLatin1Char(':'));
}

QString SetEphemerisPath(const QString& appPath)
{
    // Handed again even when unchanged: the caller asks for fresh files.
    const QString list = HandPathList(appPath, true);
    g_files.checkedInAction = g_files.keepers > 0 ? g_files.actionsBegun : -1;
    return list;
}

void CloseEphemerisFiles()
{
    swe_close();
    // The next run hands the list again, as to a library just started.
    g_files.listInUse.reset();
    g_files.checkedInAction = -1;
}

EphemerisFilesKept::EphemerisFilesKept()
{
    if (g_files.keepers++ == 0)
        ++g_files.actionsBegun;
}

EphemerisFilesKept::~EphemerisFilesKept()
{
    --g_files.keepers;
}

void EnsureEphemerisPath()
{
    const QString& appPath = State().AppPath;
    const bool sameAppPath = g_files.listInUse && g_files.appPath == appPath;
    if (sameAppPath && g_files.keepers > 0 && g_files.checkedInAction == g_files.actionsBegun)
        return;
    g_files.checkedInAction = g_files.keepers > 0 ? g_files.actionsBegun : -1;
    if (!sameAppPath) {
        HandPathList(appPath, false);
        return;
    }
    switch (g_files.watch.Look()) {
    case EphemerisFolderWatch::News::None:
        return;
    case EphemerisFolderWatch::News::EphemerisFiles:
        // Files added, removed or replaced: the library reads them afresh.
        HandPathList(appPath, true);
        return;
    case EphemerisFolderWatch::News::Unknown:
        HandPathList(appPath, false);
        return;
    }
}

bool EphemerisFilesKept::Active()
{
    return g_files.keepers > 0;
}

int EphemerisFilesKept::Action()
{
    return g_files.keepers > 0 ? g_files.actionsBegun : 0;
}

QString ChartKindName(int chartKind)
{
    switch (chartKind) {
    case 1: return QStringLiteral("progressed");
    case 3: return QStringLiteral("transit");
    default: return QStringLiteral("natal");
    }
}

ComputableYearRange ComputableYears()
{
    // Far beyond any data file the library can read (they span some
    // 30,000 years); the answer stops there if the library ever does not.
    constexpr int kEarliestAsked = -200000;
    constexpr int kLatestAsked = 200000;
    constexpr int kSurelyComputable = 2000;

    static std::optional<QString> pathListDone;
    static ComputableYearRange range;
    EnsureEphemerisPath();
    const QString list = g_files.listInUse.value_or(QString());
    if (pathListDone == list)
        return range;
    DamagedFileSeen().clear();

    if (!YearComputable(kSurelyComputable, true) || !YearComputable(kSurelyComputable, false)) {
        // Not even the present: no range to speak of, every chart is told.
        range = {kSurelyComputable, kSurelyComputable};
    } else {
        range.first = YearComputable(kEarliestAsked, true)
            ? kEarliestAsked
            : OutermostComputableYear(kSurelyComputable, kEarliestAsked, true);
        range.last = YearComputable(kLatestAsked, false)
            ? kLatestAsked
            : OutermostComputableYear(kSurelyComputable, kLatestAsked, false);
    }
    // A damaged file is asked about again next time: the user may have
    // replaced it meanwhile, and the library is to open it afresh.
    if (DamagedFileSeen().isEmpty()) {
        pathListDone = list;
    } else {
        pathListDone.reset();
        CloseEphemerisFiles();
    }
    return range;
}

bool HouseSystemComputable(double julianDay, double latitude, const QString& houseSystem)
{
    double cusps[13] = {};
    double ascmc[10] = {};
    const int hsys = houseSystem.isEmpty() ? 'P' : houseSystem.at(0).toLatin1();
    return swe_houses(julianDay, latitude, 0.0, hsys, cusps, ascmc) >= 0;
}

QString DamagedEphemerisFile()
{
    ComputableYears();
    return DamagedFileSeen();
}

QString DamagedEphemerisText(const QString& path)
{
    return QStringLiteral("The ephemeris file %1 is damaged, and the charts need it. Replace it with a sound copy "
                          "(or remove it from the ephems folder of the program so that the copy installed with "
                          "the swe-basic-data package is used), then compute the chart again.")
        .arg(path);
}

QStringList ComputePlanetsAndHouses(const QString& chartName, bool tellChiron, bool houses)
{
    CoreState& s = State();
    EnsureEphemerisPath();
    // The chart's name and date, made only for a line that tells a problem.
    const auto chart = [&] { return chartName.isEmpty() ? ChartKindName(s.ChartKind) : chartName; };
    const auto date = [&] { return DateOfJulianDay(s.CalcJulianDay); };
    QStringList problems;
    char serr[AS_MAXCH] = {};

    s.CalcHour = static_cast<double>(s.CalcUtHour) + static_cast<double>(s.CalcMinute) / 60.0;
    s.CalcJulianDay = swe_julday(s.CalcYear, s.CalcMonth, s.CalcDay, s.CalcHour, SE_GREG_CAL);
    double t = s.CalcJulianDay + swe_deltat(s.CalcJulianDay);
    if (s.ChartKind == 1) {
        s.CalcJulianDay = s.ProgJulianDay;
        t = s.ProgJulianDay + swe_deltat(s.ProgJulianDay);
    }

    const bool oscillatingApogee = Option(16) != 0;
    s.WorkKnown = AllPointsKnown();
    const bool trueNodes = Option(49) != 0;   // as SetNodePoints takes them
    bool meanNodeKnown = true;
    bool trueNodeKnown = true;
    for (int body = SE_SUN; body <= SE_CHIRON; ++body) {
        if (body == SE_EARTH)
            continue;
        if (body == SE_OSCU_APOG && !oscillatingApogee)
            continue;
        if (body == SE_MEAN_APOG && oscillatingApogee)
            continue;

        double ecl[6] = {};
        double equ[6] = {};
        const int32 rc1 = swe_calc(t, body, kFlagsLongitudeSpeed, ecl, serr);
        const int32 rc2 = (rc1 < 0) ? rc1 : swe_calc(t, body, kFlagsEquatorial, equ, serr);
        const bool known = rc1 >= 0 && rc2 >= 0;
        if (!known) {
            // Its point is marked unknown and its numbers stay 0. It is
            // told when the chart shows what it stands for: the node
            // option 49 takes, the apogee when option 15 takes it.
            ecl[0] = ecl[3] = equ[1] = 0;
            bool shown = true;
            if (body == SE_MEAN_NODE) {
                meanNodeKnown = false;
                shown = !trueNodes;
            } else if (body == SE_TRUE_NODE) {
                trueNodeKnown = false;
                shown = trueNodes;
            } else if (const int p = PointOfBody(body); p > 0) {
                s.WorkKnown[static_cast<size_t>(p)] = false;
                shown = body == SE_CHIRON ? tellChiron : p != 13 || Option(15) != 0;
            }
            if (shown)
                problems << QStringLiteral("The position of %1 in the %2 chart is not known for %3; it is shown "
                                           "as unknown and takes part in no aspect.")
                                .arg(BodyName(body), chart(), date());
        }

        if (body == SE_MEAN_NODE) {
            s.CalcMeanNode = ecl[0];
            s.CalcMeanNodeDecl = equ[1];
        } else if (body == SE_TRUE_NODE) {
            s.CalcTrueNode = ecl[0];
            s.CalcTrueNodeDecl = equ[1];
        } else if (const int p = PointOfBody(body); p > 0) {
            s.WorkLongitude[p] = ecl[0];
            s.WorkSpeed[p] = ecl[3];
            s.WorkDeclination[p] = equ[1];
        }
    }

    if (houses) {
        double cusps[13] = {};
        double ascmc[10] = {};
        const int hsys = s.HouseSystem.isEmpty() ? 'P' : s.HouseSystem.at(0).toLatin1();
        if (swe_houses(s.CalcJulianDay, s.CalcPlaceLatitude, s.CalcPlaceLongitude, hsys, cusps, ascmc) < 0) {
            // The library has put its fallback (Porphyry) cusps in place.
            problems << QStringLiteral("The house cusps of the chosen house system cannot be computed for the %2 "
                                       "chart of %1 at this latitude; the chart shows Porphyry cusps.")
                            .arg(date(), chart());
        }
        s.CalcArmc = ascmc[SE_ARMC];
        s.CalcSiderealTime = FormatSiderealTime(s.CalcArmc);
        for (int h = 1; h <= 12; ++h)
            s.HouseOrderCusps[static_cast<size_t>(h)] = cusps[h];
        for (int k = 1; k <= 12; ++k)
            s.WorkCusps[static_cast<size_t>(k)] = cusps[((k + 8) % 12) + 1];
    }

    double nut[6] = {};
    if (swe_calc(t, SE_ECL_NUT, 0, nut, serr) < 0) {
        nut[0] = 0;
        problems << QStringLiteral("The obliquity of the ecliptic is not known for the %2 chart of %1; it is taken "
                                   "as 0.")
                        .arg(date(), chart());
    }
    s.CalcObliquity = nut[0];

    // The nodes are those option 49 takes, the Part of Fortune stands on
    // the Sun and the Moon; the Ascendant and the MC always have cusps.
    s.WorkKnown[11] = s.WorkKnown[12] = trueNodes ? trueNodeKnown : meanNodeKnown;
    if (Option(15) == 0) {
        if (houses)
            s.WorkLongitude[13] = NormalizeDegrees(s.WorkLongitude[10] + s.WorkCusps[4] - s.WorkLongitude[1]);
        s.WorkKnown[13] = s.WorkKnown[1] && s.WorkKnown[10];
    }

    if (houses) {
        s.WorkLongitude[14] = s.WorkCusps[4];
        s.WorkLongitude[15] = s.WorkCusps[1];
    }
    for (int p : {11, 12, 14, 15})
        s.WorkSpeed[static_cast<size_t>(p)] = 0;

    s.WorkRetroFlags = QString(kPointCount, QLatin1Char(' '));
    for (int p = 1; p <= kPointCount; ++p) {
        if (s.WorkSpeed[static_cast<size_t>(p)] < 0)
            s.WorkRetroFlags[p - 1] = QLatin1Char('R');
    }
    return problems;
}

namespace {

// v with at least two digits, as QString::number(v).rightJustified(2, '0').
void AppendTwoDigits(QString& text, long long v)
{
    if (v >= 0 && v < 100) {
        text += QChar(static_cast<char16_t>(u'0' + v / 10));
        text += QChar(static_cast<char16_t>(u'0' + v % 10));
    } else {
        text += QString::number(v);   // two characters or more already
    }
}

} // namespace

QString FormatSiderealTime(double armc)
{
    const double hours = armc / 15.0;
    const double wholeHours = std::floor(hours);
    const double minutes = 60.0 * (hours - wholeHours);
    const double wholeMinutes = std::floor(minutes);
    const double seconds = std::floor(60.0 * (minutes - wholeMinutes));
    QString text;
    text.reserve(11);
    AppendTwoDigits(text, static_cast<long long>(wholeHours));
    text += QLatin1String("h ");
    AppendTwoDigits(text, static_cast<long long>(wholeMinutes));
    text += QLatin1String("m ");
    AppendTwoDigits(text, static_cast<long long>(seconds));
    text += QLatin1Char('s');
    return text;
}

void AssignPlanetHouses()
{
    CoreState& s = State();
    const int count = s.PointCount;
    const qsizetype needed = static_cast<qsizetype>(count) * 10;
    if (s.WorkHouseText.size() < needed)
        s.WorkHouseText = s.WorkHouseText.leftJustified(needed, QLatin1Char(' '));

    static constexpr char16_t kHouse[] = u" HOUSE";
    const QString& names = s.HouseNamesText;
    QChar* text = s.WorkHouseText.data();
    for (int j = 1; j <= count; ++j) {
        QChar* field = text + static_cast<qsizetype>(j - 1) * 10;
        std::copy(kHouse, kHouse + 6, field + 4);

        const int k = CuspElementHolding(s.WorkLongitude[static_cast<size_t>(j)], s.WorkCusps);
        if (k != 0) {
            // Field k of the house names, blanks where the table ends.
            for (qsizetype c = 0; c < 4; ++c) {
                const qsizetype at = static_cast<qsizetype>(k - 1) * 4 + c;
                field[c] = at < names.size() ? names.at(at) : QChar(u' ');
            }
        }
    }
}

int CuspElementHolding(double longitude, const CuspArray& cusps)
{
    double x = longitude + 1.0 / 36000.0;
    // A point a hair below 360 would otherwise fall outside every house.
    if (x >= 360.0)
        x -= 360.0;

    // Where arcs overlap the last element that holds it wins: the elements
    // are tried from the last.
    for (int k = 12; k >= 1; --k) {
        const double c = cusps[static_cast<size_t>(k)];
        const double n = cusps[static_cast<size_t>(k < 12 ? k + 1 : 1)];
        const bool inside = (c > n) ? ((c <= x && x < 360.0) || (0.0 <= x && x < n)) : (c <= x && x < n);
        if (inside)
            return k;
    }
    return 0;
}

int HouseHolding(double longitude, const CuspArray& cusps)
{
    const int k = CuspElementHolding(longitude, cusps);
    return k == 0 ? 0 : (k + 8) % 12 + 1;
}

double ConvertRectangularToPolar(double x, double y, double z)
{
    const double rho = std::sqrt(x * x + y * y);
    if (rho == 0.0)
        return z > 0 ? 90.0 : (z < 0 ? -90.0 : 0.0);
    return RadToDeg(std::atan(z / rho));
}

void ComputeAngleDeclinations()
{
    CoreState& s = State();
    const double e = s.CalcObliquity;
    for (int p : {13, 14, 15}) {
        const double lambda = s.WorkLongitude[static_cast<size_t>(p)];
        const double x = CosDeg(lambda);
        const double y = SinDeg(lambda) * CosDeg(e);
        const double z = SinDeg(lambda) * SinDeg(e);
        s.WorkDeclination[static_cast<size_t>(p)] = ConvertRectangularToPolar(x, y, z);
    }
}

namespace {
EphemerisWarningHold* g_warningHold = nullptr;
} // namespace

EphemerisWarningHold::EphemerisWarningHold() : outer_(g_warningHold)
{
    g_warningHold = this;
}

EphemerisWarningHold::~EphemerisWarningHold()
{
    g_warningHold = outer_;
}

void ShowEphemerisWarning(const QStringList& lines)
{
    if (g_warningHold) {
        g_warningHold->lines_ += lines;
        return;
    }
    QStringList unique;
    for (const QString& line : lines) {
        if (!unique.contains(line))
            unique << line;
    }
    if (unique.isEmpty())
        return;
    platform::ShowMessage(unique.join(QLatin1Char('\n')), QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
}

} // namespace core
