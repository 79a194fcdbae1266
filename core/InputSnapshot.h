#pragma once
// What the chart request reads of the two input windows: the texts of
// their boxes and the states of their buttons, taken in one place.
#include <QString>

namespace core {

struct NatalInputSnapshot {
    QString txtName, txtMonth, txtDay, txtYear, txtBirthHour, txtBirthMinute, txtTZ;
    QString txtLongDeg, txtLongMin, txtLatDeg, txtLatMin, txtEmail;
    bool optAM = true, optPM = false;
    bool optEast = false, optWest = true;
    bool optNorth = true, optSouth = false;
};

struct DiurnalInputSnapshot {
    QString txtDiurnalMonth, txtDiurnalDay, txtDiurnalYear, txtDiurnalHour, txtDiurnalMinute, txtDiurnalTZ;
    QString txtDiurnalLongDeg, txtDiurnalLongMin, txtDiurnalLatDeg, txtDiurnalLatMin, txtDiurnalEmail;
    bool optDiurnalAM = true, optDiurnalPM = false;
    bool optDiurnalEast = false, optDiurnalWest = true;
    bool optDiurnalNorth = true, optDiurnalSouth = false;
    bool chkNatOrNow = true;
    bool chk2ndPerson = false;
    QString chk2ndPersonCaption = QStringLiteral("2nd Person");
};

struct InputSnapshot {
    NatalInputSnapshot natal;
    DiurnalInputSnapshot diurnal;
};

} // namespace core

#include <functional>

namespace core {

// The input windows register how their controls are read; the chart
// request takes its snapshot through here.
void SetInputSnapshotProvider(std::function<InputSnapshot()> provider);
InputSnapshot TakeInputSnapshot();

} // namespace core
