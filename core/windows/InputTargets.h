#pragma once
// The lists (names, cities, time zones) write into the boxes and buttons
// of the two input windows, reached by the controls' names.
#include "core/InputSnapshot.h"
#include <QString>
#include <QStringList>

namespace core {

enum class InputField {
    Month, Day, Year, Hour, Minute, AM, PM, Zone,
    LongDeg, LongMin, East, West, LatDeg, LatMin, North, South, Email,
};

// "InputD" or "InputD1".
QString InputWindowName(bool diurnal);
// The control's name in the natal or the diurnal window ("txtTZ",
// "txtDiurnalTZ", "optWest", "optDiurnalWest" ...).
QString InputControlName(bool diurnal, InputField field);

void SetInputText(bool diurnal, InputField field, const QString& text);
// Selects an option button; its partner clears, and the window's own
// reaction to the change (the zone's sign) runs.
void SelectInputOption(bool diurnal, InputField field);

// "2nd Person" ticked in the diurnal window.
bool SecondPersonTicked();
void SetSecondPersonCaption(const QString& name);

// The natal window's boxes and buttons as they stand.
NatalInputSnapshot ReadNatalBoxes();

// After a natal record or place was filled in: the diurnal window takes
// the natal time and place when "Use natal data" is ticked, else the
// current moment.
void RefreshDiurnalWindow();

} // namespace core

#include <QRect>
namespace core {
// Where a "TZ Help" link opens the time-zone list (outer frames, pixels):
// from the natal window its right edge meets the diurnal window's right
// edge, from the diurnal window its left edge meets the natal window's, at
// the top it has. Either way the zone box the list writes stays in view.
QRect ZoneListOuter(const QSize& listOuter, int top, const QRect& natalOuter, const QRect& diurnalOuter,
                    bool diurnal);
// Opens the list for the natal or the diurnal window (ZoneTargetForm 0 or
// -1), placed there, and shows it without waiting.
void ShowZoneList(bool diurnal);
} // namespace core

class QEvent;
class QAbstractItemView;
class QListWidget;
class QObject;
class QWidget;
namespace core {
// A list given the keyboard focus with nothing selected makes its first
// entry current; that is no choice of the user's. Called from the list
// window's event filter: when `event` is that focus on `list`, the first
// entry is made current without selecting it, while *filling is set so the
// window's change handling copies nothing.
void KeepFocusFromChoosing(QAbstractItemView* list, QObject* watched, QEvent* event, bool* filling);
// Fills a list with the items sorted (capitals ignored), with redrawing
// switched off meanwhile, then repaints it whole.
void FillSortedList(QListWidget* list, QStringList items);
// Fixed dialog frame without minimize and maximize boxes, placed and
// sized by its client area in twips.
void SetUpListWindow(QWidget* w, const QString& caption, int left, int top, int width, int height);
}
