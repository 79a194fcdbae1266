#pragma once
// Helpers of the wheel tests: the shipped options, and the example birth
// typed into the input windows of a started program.
#include "common/KestruneTestSupport.h"

#include <QMap>

namespace wheels_test {

// The options the program ships (data/OPTIONS.OPT), option number to value.
QMap<int, float> ShippedOptions();

// Types the example natal birth (Ann Example, 12 May 1959, 10.43 A.M.,
// zone 6, 87W39 41N51) and a diurnal moment (29 Feb 2000, 11.50 P.M.,
// zone 5, 74W00 40N43) into the input windows and presses OK.
void RequestExampleChart();

// Presses a key in a window as a user would (the window is made active
// first, so that its shortcuts act).
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace wheels_test
