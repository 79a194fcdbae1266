#include "wheels/WheelUpdate.h"

#include "core/CoreState.h"
#include "core/Validation.h"
#include "platform/BusyPointer.h"
#include "platform/Services.h"
#include "wheels/WheelState.h"

#include <cmath>

namespace wheels {
namespace {

int Whole(const QString& text)
{
    const double v = core::BoxValue(text);
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        return -1;
    return static_cast<int>(std::trunc(v));
}

// A box as a single; what is not a number of sensible size reads as -1,
// which the range check refuses.
float Single(const QString& text)
{
    const double v = core::BoxValue(text);
    return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<float>(v) : -1.0f;
}

UpdateMoment CurrentMoment()
{
    const core::CoreState& s = core::State();
    UpdateMoment m;
    m.UpdateMonth = s.UpdateMonth;
    m.UpdateDay = s.UpdateDay;
    m.UpdateYear = s.UpdateYear;
    m.UpdateHour = s.UpdateHour;
    m.UpdateMinute = s.UpdateMinute;
    m.UpdateIsPM = s.UpdateIsPM;
    return m;
}

void StoreMoment(const UpdateMoment& m)
{
    core::CoreState& s = core::State();
    s.UpdateMonth = m.UpdateMonth;
    s.UpdateDay = m.UpdateDay;
    s.UpdateYear = m.UpdateYear;
    s.UpdateHour = m.UpdateHour;
    s.UpdateMinute = m.UpdateMinute;
    s.UpdateIsPM = m.UpdateIsPM;
    s.DaysInMonth[2] = DaysInStepMonth(2, m.UpdateYear);
}

} // namespace

bool LoadWheelDateFromInput(const core::InputSnapshot& in)
{
    core::CoreState& s = core::State();
    s.InputError = 0;
    core::ValidateInputPresence(in);
    // The steps start from the natal moment: a date that is no day (31
    // February) or a box out of its range is refused with the chart
    // request's own message before anything moves.
    if (s.InputError == 0)
        core::ValidateNatalRanges(in);
    if (s.InputError == 1)
        return false;
    const core::NatalInputSnapshot& n = in.natal;
    UpdateMoment m;
    m.UpdateMonth = Whole(n.txtMonth);
    m.UpdateDay = Whole(n.txtDay);
    m.UpdateYear = Whole(n.txtYear);
    m.UpdateHour = Single(n.txtBirthHour);
    m.UpdateMinute = Single(n.txtBirthMinute);
    m.UpdateIsPM = n.optPM ? 1 : 0;
    const int longDeg = Whole(n.txtLongDeg), longMin = Whole(n.txtLongMin);
    const int latDeg = Whole(n.txtLatDeg), latMin = Whole(n.txtLatMin);
    // A month outside 1-12 could not be looked up, and an hour or minute
    // outside the clock would step away from it: refused like any other
    // error in the natal data.
    if (!IsSteppableMoment(m) || m.UpdateYear < 0 || longDeg < 0 || longMin < 0 || latDeg < 0 || latMin < 0) {
        core::ReportNatalInputError();
        return false;
    }
    if (static_cast<int>(std::trunc(m.UpdateHour)) == 0)
        m.UpdateHour += 12;
    StoreMoment(m);
    s.UpdateTimeZone = Single(n.txtTZ);
    s.UpdateLongDeg = longDeg;
    s.UpdateLongMin = longMin;
    s.UpdateLatDeg = latDeg;
    s.UpdateLatMin = latMin;
    s.UpdateIsWest = n.optWest ? 1 : 0;
    s.UpdateIsSouth = n.optSouth ? 1 : 0;
    return true;
}

void StepWheelDate(DateStep step)
{
    platform::BusyPointer busy;
    core::CoreState& s = core::State();
    if (s.UpdateMode == 0 && !LoadWheelDateFromInput(core::TakeInputSnapshot()))
        return;
    s.UpdateMode = 1;
    StoreMoment(StepMoment(CurrentMoment(), step));
    platform::CallService(QStringLiteral("ComputeCharts"));
    RedisplayWheels(CurrentSecondPerson());
}

void RegisterWheelUpdateServices()
{
    const struct {
        const char* item;
        DateStep step;
    } items[] = {
        {"mnuUpdateAddDay", DateStep::DayForward},       {"mnuUpdateSubDay", DateStep::DayBack},
        {"mnuUpdateAddHour", DateStep::HourForward},     {"mnuUpdateSubHour", DateStep::HourBack},
        {"mnuUpdateAddMinute", DateStep::MinuteForward}, {"mnuUpdateSubMinute", DateStep::MinuteBack},
    };
    for (const auto& i : items) {
        const DateStep step = i.step;
        platform::RegisterService(QStringLiteral("Wheels.") + QLatin1String(i.item) + QStringLiteral("_Click"),
                                  [step] { StepWheelDate(step); });
    }
}

} // namespace wheels
