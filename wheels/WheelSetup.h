#pragma once
// The wheel set-ups behind the main window's Wheels menu: each selects one
// or two computed charts, composes their seven header lines, picks the orb
// file of the wheel's aspect lines and sets the wheel's mode flags. They
// compute nothing and open no window; the handlers reopen the wheel window
// afterwards. The "2nd Person" box of the diurnal window comes in as a
// parameter, so the set-ups run without any window.
#include <QString>

namespace wheels {

struct SecondPerson {
    bool ticked = false;
    QString caption;    // the second person's name, as the box shows it
};

// The "2nd Person" box as the diurnal window holds it now.
SecondPerson CurrentSecondPerson();

// Header lines 2 to 5 of the natal and the diurnal chart: the date
// ("12 May 1959"), the time with its zone ("10.43 A.M. (6)"), the
// longitude and the latitude ("75w23", "39n45").
QString NatalDateLine();
QString NatalTimeLine();
QString DiurnalDateLine();
QString DiurnalTimeLine();
// A time zone in its shortest form with "." ("6", "5.5", "-1", never "-0").
QString ZoneText(double zone);

// Empties both headers, fills WheelHeader1 lines 1 to 6 with the natal
// lines ("Name - natal" first) and line 7 with the house system.
void SetNatalWheelHeader();
// WheelHeader2 lines 2 to 5 from the diurnal chart, line 6 empty.
void SetDiurnalWheelHeader();
// WheelHeader1 line 7 from HouseSystem; other letters leave it as it is.
void SetHouseSystemHeader();

// The six set-ups.
void SetUpSingleNatalWheel(const SecondPerson& person);
void SetUpSingleTransitWheel(const SecondPerson& person);
void ShowNatalProgressedWheel();
// Natal and the diurnal window's chart, in the order DualWheelSwitched
// chooses; the window's Switch item calls it after flipping the flag.
void ShowNatalTransitWheel(const SecondPerson& person);
// The handlers of "Progressed vs Natal" and "Transits vs Natal": the test
// mode off, then the dual set-up.
void SetUpProgressedVsNatalWheel();
void SetUpNatalVsTransitWheel(const SecondPerson& person);
void SetUpTestSingleWheel();
void SetUpTestDualWheel();

// The wheel drawn again for the charts the Update menu recomputed: the
// natal chart outside, the diurnal window's chart inside on a dual wheel
// (the orb file kept); a single wheel becomes the natal wheel. Reopens the
// wheel window.
void RedisplayWheels(const SecondPerson& person);

// The wheel window's load: chart 1 (the Work chart) into OuterLongitude,
// WheelCusps and OuterRetroFlags.
void CopyWheelChart();

// The full path of an orb file in the program folder.
QString WheelOrbFile(const QString& name);

} // namespace wheels
