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

// The example birth with a diurnal day every check accepts: 2 Mar 2024,
// 4.05 A.M., zone 5, 74W00 40N43.
inline core::InputSnapshot ExampleInputs()
{
    core::InputSnapshot in;
    in.natal = ExampleNatalInput();
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QStringLiteral("3");
    d.txtDiurnalDay = QStringLiteral("2");
    d.txtDiurnalYear = QStringLiteral("2024");
    d.txtDiurnalHour = QStringLiteral("4");
    d.txtDiurnalMinute = QStringLiteral("05");
    d.txtDiurnalTZ = QStringLiteral("5");
    d.txtDiurnalLongDeg = QStringLiteral("74");
    d.txtDiurnalLongMin = QStringLiteral("0");
    d.txtDiurnalLatDeg = QStringLiteral("40");
    d.txtDiurnalLatMin = QStringLiteral("43");
    return in;
}

// The example chart as the end-to-end tests type it: the example birth and
// the diurnal moment 29 Feb 2000, 11.50 P.M., zone 5, 74W00 40N43.
inline core::InputSnapshot ExampleChartInputs()
{
    core::InputSnapshot in;
    in.natal = ExampleNatalInput();
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QStringLiteral("2");
    d.txtDiurnalDay = QStringLiteral("29");
    d.txtDiurnalYear = QStringLiteral("2000");
    d.txtDiurnalHour = QStringLiteral("11");
    d.txtDiurnalMinute = QStringLiteral("50");
    d.optDiurnalAM = false;
    d.optDiurnalPM = true;
    d.txtDiurnalTZ = QStringLiteral("5");
    d.txtDiurnalLongDeg = QStringLiteral("74");
    d.txtDiurnalLongMin = QStringLiteral("00");
    d.txtDiurnalLatDeg = QStringLiteral("40");
    d.txtDiurnalLatMin = QStringLiteral("43");
    return in;
}

} // namespace testing_support
