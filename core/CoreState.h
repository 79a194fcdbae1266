#pragma once
// The chart core's program-wide state: the charts in hand, the birth data
// as typed, the day numbers, one ephemeris run's inputs and outputs, the
// name tables and the program-wide strings. Arrays keep 1-based indices:
// per-point arrays have 17 elements (element 0 unused), cusp arrays 14
// (elements 1 to 12 MC first, element 13 always 0).
#include "core/KeptFile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace core {

struct NamesFileContent;
struct CityFileContent;

constexpr int kPointCount = 16;
constexpr int kPointArraySize = kPointCount + 1;
constexpr int kCuspArraySize = 14;

using PointArray = std::vector<double>;      // resizable: the dial enlarges some
using CuspArray = std::array<double, kCuspArraySize>;

inline PointArray NewPointArray() { return PointArray(kPointArraySize, 0.0); }

// Per chart set, element p false when the ephemeris could not give point p
// (Chiron outside the years of its file, the planets far outside the years
// of the ephemeris): such a point is shown as unknown and takes part in no
// aspect, grid cell, cosmodyne or transit paragraph.
using PointKnownFlags = std::array<bool, kPointArraySize>;
inline PointKnownFlags AllPointsKnown()
{
    PointKnownFlags f;
    f.fill(true);
    return f;
}

// The house text before the houses of a calculation are assigned.
QString HouseTextPlaceholder();

struct CoreState {
    // Program-wide strings and paths
    QString AppPath;           // program folder, no trailing separator
    QString CrLf = QStringLiteral("\r\n");
    QString CaptionPrefix;
    QString DataFontName = QStringLiteral("COURIER NEW");
    QString OrbFilePath;
    QString SaveFilePath;      // the Data window's own save path

    int PointCount = kPointCount;
    double Pi = 3.1415926535;

    // Natal chart set
    PointArray NatalLongitude = NewPointArray();
    PointArray NatalDeclination = NewPointArray();
    PointArray NatalSpeed = NewPointArray();
    CuspArray NatalCusps{};
    QString NatalRetroFlags;
    QString NatalHouseText;
    QString NatalSiderealTime;
    QString NatalName;
    float NatalPlaceLongDecimal = 0;
    float NatalPlaceLatDecimal = 0;

    // Transit chart set (no speed array)
    PointArray TransitLongitude = NewPointArray();
    PointArray TransitDeclination = NewPointArray();
    CuspArray TransitCusps{};
    QString TransitRetroFlags;
    QString TransitHouseText;
    QString TransitSiderealTime;

    // Progressed chart set (no cusps, no house text)
    PointArray ProgLongitude = NewPointArray();
    PointArray ProgDeclination = NewPointArray();
    QString ProgRetroFlags;

    // Work chart set
    PointArray WorkLongitude = NewPointArray();
    PointArray WorkDeclination = NewPointArray();
    PointArray WorkSpeed = NewPointArray();
    CuspArray WorkCusps{};
    CuspArray HouseOrderCusps{};   // house order, as the ephemeris returns them
    QString WorkRetroFlags = QString(16, QLatin1Char(' '));
    QString WorkHouseText = HouseTextPlaceholder();
    QString WorkLongDir, WorkLatDir;   // direction words of the chart drawn (wheel and dial set-ups)

    // The wheel's inner ring (the calculation leaves the transit chart here)
    PointArray InnerLongitude = NewPointArray();
    QString InnerRetroFlags;

    // Birth data as typed
    int NatalDay = 0, NatalMonth = 0, NatalYear = 0;
    float NatalTime = 0;
    QString NatalAmPm, NatalAmPmCopy;
    float NatalZone = 0;
    float NatalPlaceLongitude = 0, NatalPlaceLatitude = 0;
    QString NatalLongDir, NatalLatDir;
    QString NatalDateText;

    int DiurnalDay = 0, DiurnalMonth = 0, DiurnalYear = 0;
    float DiurnalTime = 0;
    QString DiurnalAmPm;
    float DiurnalZone = 0;
    float DiurnalPlaceLongitude = 0, DiurnalPlaceLatitude = 0;
    QString DiurnalLongDir, DiurnalLatDir;
    QString DiurnalDateText;

    QString DateText;

    // Day numbers
    double NatalJulianDay = 0;
    double DiurnalJulianDay = 0;
    double ProgJulianDay = 0;
    double TransitDayNumber = 0;
    double DiurnalDayFraction = 0;

    // One ephemeris run
    int CalcDay = 0, CalcMonth = 0, CalcYear = 0;
    float CalcUtHour = 0;
    float CalcMinute = 0;
    double CalcHour = 0;
    double CalcJulianDay = 0;
    double CalcPlaceLongitude = 0, CalcPlaceLatitude = 0;
    double CalcArmc = 0;
    double CalcObliquity = 0;
    double CalcMeanNode = 0, CalcTrueNode = 0, CalcMeanNodeDecl = 0, CalcTrueNodeDecl = 0;
    QString CalcSiderealTime;

    // Other chart variables
    QString HouseSystem = QStringLiteral("P");
    int ChartKind = 0;             // 0 natal, 1 progressed, 3 transit
    int UpdateMode = 0;
    int UpdateMonth = 0, UpdateDay = 0, UpdateYear = 0;
    float UpdateHour = 0, UpdateMinute = 0;
    int UpdateIsPM = 0, UpdateIsWest = 0, UpdateIsSouth = 0;
    int UpdateLongDeg = 0, UpdateLongMin = 0, UpdateLatDeg = 0, UpdateLatMin = 0;
    float UpdateTimeZone = 0;
    double ProgRamc = 0;
    double ProgAscendant = 0;
    int InputError = 0;

    // Name tables and constants (filled by FillNameTables at start-up; the
    // names of point 13 again whenever the options are read)
    QString PlanetNamesText;
    QString SignAbbrevText;
    QString HouseNamesText;
    QString AspectNamesText;
    std::array<int, 18> AspectAngle{};
    std::array<int, 13> DaysInMonth{};
    std::array<float, 13> CosmoCuspPower{};
    std::array<float, 13> CosmoPowerFalloff{};
    QStringList PointName = QStringList(QStringList(kPointArraySize, QString()));
    QStringList PointName9 = QStringList(QStringList(15, QString()));
    QStringList GridPointName = QStringList(QStringList(kPointArraySize, QString()));

    // Shared sort buffers
    std::vector<double> SortKey = std::vector<double>(79, 0.0);
    std::vector<double> SortPoint = std::vector<double>(79, 0.0);
    std::vector<double> SortHouse = std::vector<double>(33, 0.0);

    // Start-up values of the main window
    int SplashDone = 0;
    int ScreenWidthPixels = 0;
    double PrinterScale = 1024;
    double FontSizeStep = 1.2;
    int AcsAtlasPresent = 0;
    int ShowIndividualAspects = 0;   // cosmodynes: 1 only while its item runs

    // Atlas lookups: the window the atlas takes its date from, the DOS
    // atlas's work folder and the last answer
    int AtlasTargetForm = 1;         // 1 InputD, any other value InputD1
    QString AcsDataDir;
    int ProcessStarted = 0;
    QString AtlasLongitudeText;      // 74W0, 118E15
    QString AtlasLatitudeText;       // 40N43
    float AtlasZone = 0;             // hours, west positive
    int AtlasResultOk = 0;
    int AtlasAnswer = 0;             // 6 accepted, 7 rejected

    // Input windows
    int ZoneTargetForm = 0;   // window the time-zone list writes into: 0 natal, -1 diurnal

    // Names list: the date texts of the records a click copied, by the
    // record's place in the file from 0 (a year-first order rewrites them
    // and later clicks read the rewritten text). The names list keeps its
    // records (the Names window's kept names file); the city list keeps
    // its places (the Cities window's kept city file).
    QHash<qsizetype, QString> NameDate;
    // The names and city files as the lists last read them, kept while the
    // files are unchanged (core::KeptNamesFile, core::KeptCityFile).
    KeptFile<NamesFileContent> KeptNames;
    KeptFile<CityFileContent> KeptCities;
    QString SelectedFilePath;      // the file selector's answer; "" after Cancel
    int NameListLocked = 0;
    int LockedNameIndex = 0;
    int KeepNameListPosition = 0;
    int LoadingNameList = 0;

    // Which points of each chart set are known (see PointKnownFlags).
    PointKnownFlags NatalKnown = AllPointsKnown();
    PointKnownFlags TransitKnown = AllPointsKnown();
    PointKnownFlags ProgKnown = AllPointsKnown();
    PointKnownFlags WorkKnown = AllPointsKnown();
    PointKnownFlags InnerKnown = AllPointsKnown();
};

// The one program-wide instance.
CoreState& State();
// Tests and start-up: a fresh state.
void ResetState();

// The known flags of the chart set an array of the state belongs to (its
// longitudes, declinations or speeds); nullptr for any other array.
PointKnownFlags* KnownFlagsOf(const PointArray& set);
// Whether point p of the set an array belongs to is known (true for an
// array of no chart set, and for p outside 1..16).
bool PointKnown(const PointArray& set, int p);
// The flags follow the points when one set is copied into another.
void CopyKnownFlags(const PointArray& from, const PointArray& to);

// Field k (1-based) of width w of a packed table; "" beyond its end.
QString TableField(const QString& table, int k, int width);

} // namespace core
