#pragma once
// The example birth typed into the natal window by the chart-request tests:
// 12 May 1959, 10:43 A.M., zone 6, 87W39 41N51.
#include "core/InputSnapshot.h"

namespace testing_support {

inline core::NatalInputSnapshot ExampleNatalInput()
{
    core::NatalInputSnapshot n;
    n.txtName = QStringLiteral("Ann Example");
    n.txtMonth = QStringLiteral("5");
    n.txtDay = QStringLiteral("12");
    n.txtYear = QStringLiteral("1959");
    n.txtBirthHour = QStringLiteral("10");
    n.txtBirthMinute = QStringLiteral("43");
    n.txtTZ = QStringLiteral("6");
    n.txtLongDeg = QStringLiteral("87");
    n.txtLongMin = QStringLiteral("39");
    n.txtLatDeg = QStringLiteral("41");
    n.txtLatMin = QStringLiteral("51");
    return n;
}

} // namespace testing_support
