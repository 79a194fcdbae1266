/*
 * Carries out a whole chart request, from the input windows to the first Data page. ComputeCharts
 * makes three passes over one set of shared fields: natal, diurnal, then progressed. The natal and
 * diurnal passes load the Calc fields from input, and each pass lets the calculation fill the Work
 * fields and copies the results out before the next pass overwrites them. The order is fixed,
 * because the progressed pass needs the Julian days of both others and the natal place. Problems
 * met on the way are gathered and shown in one box at the end.
 */
#include "core/ChartRequest.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "core/Ephemeris.h"
#include "core/InputSnapshot.h"
#include "core/Progressed.h"
#include "core/StateHooks.h"
#include "core/Validation.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QWidget>

namespace core {
namespace {

const QString kMainWindow = QStringLiteral("Kestrune");

// Asks whether the window is loaded before fetching it, so a window that is not in use is left
// alone.
void HideIfLoaded(const QString& window)
{
    if (platform::IsLoaded(window)) {
        if (QWidget* w = platform::Window(window))
            w->hide();
    }
}

void SetMenuItemVisible(const QString& window, const QString& item, bool visible)
{
    if (QAction* a = platform::FindMenuItem(window, item))
        a->setVisible(visible);
}

// Degrees + minutes / 60, negated when asked.
double DecimalPlace(double deg, double min, bool negate)
{
    const double v = deg + min / 60.0;
    return negate ? -v : v;
}

// Fills the natal fields from the Update values in the forms the rest of the program reads: time
// as h.mm (7 hours 45 gives 7.45) and places as deg.mm, west and north positive. These are not
// decimal degrees; SetNatalCalcInputs works those out separately from the same Update values.
void TakeUpdateModeNatalData(const InputSnapshot& in)
{
    CoreState& s = State();
    s.NatalName = in.natal.txtName + QStringLiteral(" - in update mode");
    s.NatalMonth = s.UpdateMonth;
    s.NatalDay = s.UpdateDay;
    s.NatalYear = s.UpdateYear;
    s.NatalTime = s.UpdateHour + s.UpdateMinute / 100.0f;
    s.NatalAmPm = s.UpdateIsPM == 1 ? QStringLiteral("P.M.") : QStringLiteral("A.M.");
    s.NatalAmPmCopy = s.NatalAmPm;
    const QString m = QString::number(s.UpdateMonth), d = QString::number(s.UpdateDay),
                  y = QString::number(s.UpdateYear), sep = QStringLiteral("/");
    // Numbers are not padded with zeros: 9 March 2001 reads 2001/3/9 for order 2, 9/3/2001 for
    // order 1 and 3/9/2001 otherwise.
    switch (Config().DateOrder) {
    case 2: s.NatalDateText = y + sep + m + sep + d; break;
    case 1: s.NatalDateText = d + sep + m + sep + y; break;
    default: s.NatalDateText = m + sep + d + sep + y; break;
    }
    s.NatalZone = s.UpdateTimeZone;
    float lon = static_cast<float>(s.UpdateLongDeg) + static_cast<float>(s.UpdateLongMin) / 100.0f;
    // Adding 0.0f turns a negative zero into plain zero. A longitude of 0 then counts as West, and
    // a latitude of 0, treated the same way below, as North.
    if (s.UpdateIsWest == 0)
        lon = -lon + 0.0f;
    s.NatalPlaceLongitude = lon;
    s.NatalLongDir = lon >= 0 ? QStringLiteral("West") : QStringLiteral("East");
    float lat = static_cast<float>(s.UpdateLatDeg) + static_cast<float>(s.UpdateLatMin) / 100.0f;
    if (s.UpdateIsSouth == 1)
        lat = -lat + 0.0f;
    s.NatalPlaceLatitude = lat;
    s.NatalLatDir = lat >= 0 ? QStringLiteral("North") : QStringLiteral("South");
}

// Loads the date, time and place for the natal pass. The direction words must already be set, by
// TakeUpdateModeNatalData or by the reading of the input. Longitude changes sign convention here:
// 74 West 30 is 74.30 in NatalPlaceLongitude but -74.5 in CalcPlaceLongitude, where east is
// positive.
void SetNatalCalcInputs(const InputSnapshot& in)
{
    CoreState& s = State();
    if (s.UpdateMode == 1) {
        s.CalcDay = s.UpdateDay;
        s.CalcMonth = s.UpdateMonth;
        s.CalcYear = s.UpdateYear;
        // The zone is added to the local hour without folding into one day: hour 20 with zone 5
        // gives 25, which belongs to the next date while CalcDay stays as it was. Minutes travel
        // separately in CalcMinute.
        s.CalcUtHour = static_cast<float>(To24HourClock(s.UpdateHour, s.UpdateIsPM == 1) + s.UpdateTimeZone);
        s.CalcMinute = s.UpdateMinute;
        s.CalcPlaceLongitude = DecimalPlace(s.UpdateLongDeg, s.UpdateLongMin,
                                            s.NatalLongDir.toUpper() != QLatin1String("EAST"));
        s.CalcPlaceLatitude = DecimalPlace(s.UpdateLatDeg, s.UpdateLatMin,
                                           s.NatalLatDir.toUpper() != QLatin1String("NORTH"));
        return;
    }
    const NatalInputSnapshot& n = in.natal;
    s.CalcDay = s.NatalDay;
    s.CalcMonth = s.NatalMonth;
    s.CalcYear = s.NatalYear;
    s.CalcUtHour = static_cast<float>(To24HourClock(BoxValue(n.txtBirthHour), !n.optAM) + s.NatalZone);
    s.CalcMinute = static_cast<float>(BoxValue(n.txtBirthMinute));
    s.CalcPlaceLongitude = DecimalPlace(BoxValue(n.txtLongDeg), BoxValue(n.txtLongMin),
                                        s.NatalLongDir.toUpper() == QLatin1String("WEST"));
    s.CalcPlaceLatitude = DecimalPlace(BoxValue(n.txtLatDeg), BoxValue(n.txtLatMin),
                                       s.NatalLatDir.toUpper() == QLatin1String("SOUTH"));
}

// Points count from 1, so slot 0 of the target is not written. The known flags go along with the
// values; without them the target would keep the flags of its earlier contents.
void CopyPoints(const PointArray& from, PointArray& to)
{
    for (int p = 1; p <= kPointCount; ++p)
        to[static_cast<size_t>(p)] = from[static_cast<size_t>(p)];
    CopyKnownFlags(from, to);
}

} // namespace

// Puts the lunar node into points 11 and 12, which each pass does after its calculation and before
// the work arrays are copied out. Option 49 picks the true node when it is not 0, otherwise the
// mean one.
void SetNodePoints()
{
    CoreState& s = State();
    const bool trueNode = Option(49) != 0;
    const double node = trueNode ? s.CalcTrueNode : s.CalcMeanNode;
    const double decl = trueNode ? s.CalcTrueNodeDecl : s.CalcMeanNodeDecl;
    s.WorkLongitude[11] = node;
    s.WorkDeclination[11] = decl;
    // The opposite node lies half a turn away, folded into one turn: 200 gives 380 and so 20. Its
    // declination is the same amount with the other sign.
    s.WorkLongitude[12] = NormalizeDegrees(node + 180.0);
    s.WorkDeclination[12] = -decl;
}

// The diurnal counterpart of SetNatalCalcInputs: date and zone come from the shared state, hour,
// minute and place from the snapshot's boxes. The direction words are compared with exact case,
// and a text other than "East" or "North" makes the value negative.
void SetDiurnalCalcInputs(const InputSnapshot& in)
{
    CoreState& s = State();
    const DiurnalInputSnapshot& d = in.diurnal;
    s.CalcDay = s.DiurnalDay;
    s.CalcMonth = s.DiurnalMonth;
    s.CalcYear = s.DiurnalYear;
    s.CalcUtHour = static_cast<float>(To24HourClock(BoxValue(d.txtDiurnalHour), !d.optDiurnalAM) + s.DiurnalZone);
    s.CalcMinute = static_cast<float>(BoxValue(d.txtDiurnalMinute));
    s.CalcPlaceLongitude = DecimalPlace(BoxValue(d.txtDiurnalLongDeg), BoxValue(d.txtDiurnalLongMin),
                                        s.DiurnalLongDir != QLatin1String("East"));
    s.CalcPlaceLatitude = DecimalPlace(BoxValue(d.txtDiurnalLatDeg), BoxValue(d.txtDiurnalLatMin),
                                       s.DiurnalLatDir != QLatin1String("North"));
}

// The first checked item in table order decides. Items that the menu lacks are passed over, and
// "P" is the answer when none is checked.
QString HouseSystemFromMenu()
{
    struct Item {
        const char* name;
        const char* letter;
    };
    static constexpr Item kItems[] = {
        {"mnuHouseRegiomontanus", "R"}, {"mnuHouseKoch", "K"},      {"mnuHouseCampanus", "C"},
        {"mnuHousePorphyry", "O"},      {"mnuHouseAlcabitus", "B"}, {"mnuHouseTopocentric", "T"},
    };
    for (const Item& item : kItems) {
        if (QAction* a = platform::FindMenuItem(kMainWindow, QLatin1String(item.name)); a && a->isChecked())
            return QLatin1String(item.letter);
    }
    return QStringLiteral("P");
}

// The calculation takes its input from shared state, so ChartKind and the Calc fields must be set
// before each run, and the Work fields hold only the latest chart.
void ComputeCharts()
{
    CoreState& s = State();
    // The three runs (and a listing of the day's transits) share the open
    // ephemeris files; they are closed when the request is done.
    const EphemerisFilesKept filesKept;

    // 1. Fresh sort buffers and work texts.
    s.SortKey.assign(79, 0.0);
    s.SortPoint.assign(79, 0.0);
    s.WorkRetroFlags = QString(kPointCount, QLatin1Char(' '));
    s.WorkHouseText = HouseTextPlaceholder();

    // 2. The house system.
    s.HouseSystem = HouseSystemFromMenu();

    // 3. The natal data: the wheel's stepped data, or the checked input.
    const InputSnapshot in = TakeInputSnapshot();
    // In update mode no checks run and the diurnal input is not read again, so the second pass
    // uses the diurnal date and zone already in the shared state.
    if (s.UpdateMode == 1) {
        TakeUpdateModeNatalData(in);
    } else {
        // The flag is cleared first, or an error from an earlier request would stop this one. A
        // reported damaged ephemeris skips the range checks.
        s.InputError = 0;
        ValidateInputPresence(in);
        CheckHouseSystemLatitude(in);
        if (!ReportDamagedEphemeris(in)) {
            ValidateNatalRanges(in);
            ValidateDiurnalRanges(in);
        }
        // Leaves before the busy pointer and the hiding of windows, so the input windows stay open
        // for a correction and there is no pointer to restore.
        if (s.InputError == 1)
            return;
        ReadNatalInput(in);
        ReadDiurnalInput(in);
        s.NatalName = in.natal.txtName;
    }

    // 4. Busy; the input windows and lists step aside.
    platform::ShowBusyPointer();
    for (const char* w : {"InputD", "InputD1", "Names", "Geograph"})
        HideIfLoaded(QLatin1String(w));

    // 5. The wheel's header lines.
    RunStateHooks(StateHook::ChartRequest);

    QStringList problems;

    // 6. Natal chart.
    s.ChartKind = 0;
    s.NatalJulianDay = ComputeChartJulianDay(ChartMomentFor(s, 0)).JulianDayValue;
    SetNatalCalcInputs(in);
    // The diurnal pass overwrites the Calc place, so the decimal natal place is kept here for the
    // progressed pass.
    s.NatalPlaceLongDecimal = static_cast<float>(s.CalcPlaceLongitude);
    s.NatalPlaceLatDecimal = static_cast<float>(s.CalcPlaceLatitude);
    problems += ComputePlanetsAndHouses();
    s.NatalSiderealTime = s.CalcSiderealTime;
    s.NatalCusps = s.WorkCusps;
    // The nodes go in before the houses are assigned, so that points 11 and 12 belong to this
    // chart by then.
    SetNodePoints();
    AssignPlanetHouses();
    s.NatalHouseText = s.WorkHouseText;
    // At this moment the natal cusps, sidereal time and house text are stored, but the natal point
    // arrays are not yet. A hook finds this chart's positions in the Work arrays.
    RunStateHooks(StateHook::NatalChartComputed);
    ComputeAngleDeclinations();
    CopyPoints(s.WorkLongitude, s.NatalLongitude);
    CopyPoints(s.WorkDeclination, s.NatalDeclination);
    CopyPoints(s.WorkSpeed, s.NatalSpeed);
    s.NatalRetroFlags = s.WorkRetroFlags;

    // 7. Diurnal chart (transits, or the second person).
    s.ChartKind = 3;
    {
        const ChartJulianDayResult day = ComputeChartJulianDay(ChartMomentFor(s, 3));
        s.DiurnalJulianDay = day.JulianDayValue;
        s.DiurnalDayFraction = day.DiurnalDayFraction;
        s.TransitDayNumber = day.TransitDayNumber;
    }
    SetDiurnalCalcInputs(in);
    problems += ComputePlanetsAndHouses(in.diurnal.chk2ndPerson ? QStringLiteral("second person's") : QString());
    s.TransitSiderealTime = s.CalcSiderealTime;
    s.TransitCusps = s.WorkCusps;
    SetNodePoints();
    AssignPlanetHouses();
    s.TransitHouseText = s.WorkHouseText;
    ComputeAngleDeclinations();
    CopyPoints(s.WorkLongitude, s.TransitLongitude);
    // The diurnal positions are stored twice, as the transit set and as the inner set, and the
    // retrograde flags likewise.
    CopyPoints(s.WorkLongitude, s.InnerLongitude);
    CopyPoints(s.WorkDeclination, s.TransitDeclination);
    s.TransitRetroFlags = s.WorkRetroFlags;
    s.InnerRetroFlags = s.WorkRetroFlags;

    // 8. Progressed chart: a day for a year, at the natal place.
    s.ChartKind = 1;
    // One day after birth stands for one year of life: with 3652.5 days between the two charts,
    // the progressed moment lies 10 days after the natal one.
    s.ProgJulianDay = s.NatalJulianDay + (s.DiurnalJulianDay - s.NatalJulianDay) / 365.25;
    // The Calc place still holds the diurnal place from step 7, so the natal one is put back
    // before the calculation.
    s.CalcPlaceLongitude = s.NatalPlaceLongDecimal;
    s.CalcPlaceLatitude = s.NatalPlaceLatDecimal;
    problems += ComputePlanetsAndHouses();
    s.ProgRetroFlags = s.WorkRetroFlags;
    ComputeProgressedAngles();
    SetNodePoints();
    ComputeAngleDeclinations();
    CopyPoints(s.WorkLongitude, s.ProgLongitude);
    CopyPoints(s.WorkDeclination, s.ProgDeclination);

    // 9. The chart menus, once hidden, appear; the More menu goes away.
    for (const char* m : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        SetMenuItemVisible(kMainWindow, QLatin1String(m), true);
    platform::Window(QStringLiteral("OutputD1"));
    SetMenuItemVisible(QStringLiteral("OutputD1"), QStringLiteral("mnuMore"), false);

    // 10-11. The first page.
    // Option 33 asks for the transit interpretations of the day first; while
    // they are not built into the program the natal page is shown, and the
    // user is told why.
    const bool transitsFirst = Option(33) != 0;
    const bool transitsBuiltIn = platform::HasService(QStringLiteral("ListTransitInterpretations"));
    if (transitsFirst && transitsBuiltIn) {
        // The hold covers just this block, so its lines must be added to problems before the block
        // ends.
        platform::CallServiceOrTell(QStringLiteral("BeginDataPage"), QStringLiteral("The Data page"));
        // The listing's own warning joins this request's one box.
        const EphemerisWarningHold listing;
        platform::CallService(QStringLiteral("ListTransitInterpretations"));
        problems += listing.Lines();
    } else {
        platform::CallServiceOrTell(QStringLiteral("BeginNatalDataPage"), QStringLiteral("The Data page"));
        platform::CallServiceOrTell(QStringLiteral("ListNatalPositions"), QStringLiteral("The natal positions page"));
        // The Work arrays still hold the progressed points from step 8. The natal ones are put
        // back before the natal aspect grid is listed.
        CopyPoints(s.NatalLongitude, s.WorkLongitude);
        CopyPoints(s.NatalDeclination, s.WorkDeclination);
        platform::CallServiceOrTell(QStringLiteral("ListNatalAspectGrid"), QStringLiteral("The natal aspect grid"));
    }
    platform::CallServiceOrTell(QStringLiteral("ShowDataPage"), QStringLiteral("The Data window"));
    if (transitsFirst && !transitsBuiltIn)
        platform::ShowMessage(TransitsFirstUnavailableText(), QStringLiteral("Information"),
                              platform::MsgIcon::Information);
    platform::RestorePointer();

    // Points the ephemeris could not give are told once, over the page
    // that shows them at 0.
    ShowEphemerisWarning(problems);
}

QString TransitsFirstUnavailableText()
{
    return QStringLiteral("Option 33 asks for the transit interpretations as the first page, but they are not "
                          "available in this version of the program. The natal page is shown instead.");
}

// Makes ComputeCharts callable by its service name, so a caller needs only the platform services
// and not this header.
void RegisterChartRequestServices()
{
    platform::RegisterService(QStringLiteral("ComputeCharts"), [] { ComputeCharts(); });
}

} // namespace core
