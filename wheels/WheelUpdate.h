#pragma once
// The wheel window's Update menu: the natal moment is taken once from the
// natal window into the update values, then each step moves it by a day,
// an hour or a minute, recomputes every chart in update mode and redraws
// the wheel with the natal chart outside.
#include "core/InputSnapshot.h"
#include "wheels/DateStep.h"
#include "wheels/WheelSetup.h"

namespace wheels {

// Reads the natal window into the update values after the presence check
// and the range check (month 1-12, day 1-31, hour 0-12, minute 0-59);
// false, with the checks' messages shown, when a box is empty or out of
// range. An hour of 0 is stored as 12, the same moment.
bool LoadWheelDateFromInput(const core::InputSnapshot& in);

// One Update item: loads the update values on the first step, steps,
// recomputes ("ComputeCharts") and redraws. Nothing happens, and update
// mode stays off, when the natal window cannot be read.
void StepWheelDate(DateStep step);

void RegisterWheelUpdateServices();

} // namespace wheels
