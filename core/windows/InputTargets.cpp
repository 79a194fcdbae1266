/*
 * Carries a pick from a list into an input window without the list knowing the window's class. A
 * target is a natal-or-diurnal flag plus an InputField; the two become a window name and a control
 * name, which the window registry looks up afresh on each write. The rest serves the list windows
 * themselves: opening the zone list beside the input windows with its target noted in the shared
 * state, quiet keyboard focus, sorted filling and the fixed frame.
 */
#include "core/windows/InputTargets.h"

#include "core/CoreState.h"
#include "core/windows/InputD.h"
#include "core/windows/InputD1.h"
#include "core/windows/StartRow.h"
#include "platform/WindowManagerRules.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace core {

QString InputWindowName(bool diurnal)
{
    return diurnal ? QStringLiteral("InputD1") : QStringLiteral("InputD");
}

QString InputControlName(bool diurnal, InputField field)
{
    struct Names {
        const char* natal;
        const char* diurnal;
    };
    // Rows stand in the order of InputField, since the enum value is the index: Zone is 7 and
    // picks row 7, txtTZ and txtDiurnalTZ. A field added to the enum needs its row at the same
    // position, or the later fields write into the wrong controls.
    static const Names kNames[] = {
        {"txtMonth", "txtDiurnalMonth"},   {"txtDay", "txtDiurnalDay"},
        {"txtYear", "txtDiurnalYear"},     {"txtBirthHour", "txtDiurnalHour"},
        {"txtBirthMinute", "txtDiurnalMinute"}, {"optAM", "optDiurnalAM"},
        {"optPM", "optDiurnalPM"},         {"txtTZ", "txtDiurnalTZ"},
        {"txtLongDeg", "txtDiurnalLongDeg"}, {"txtLongMin", "txtDiurnalLongMin"},
        {"optEast", "optDiurnalEast"},     {"optWest", "optDiurnalWest"},
        {"txtLatDeg", "txtDiurnalLatDeg"}, {"txtLatMin", "txtDiurnalLatMin"},
        {"optNorth", "optDiurnalNorth"},   {"optSouth", "optDiurnalSouth"},
        {"txtEmail", "txtDiurnalEmail"},
    };
    const Names& n = kNames[static_cast<int>(field)];
    return QString::fromLatin1(diurnal ? n.diurnal : n.natal);
}

void SetInputText(bool diurnal, InputField field, const QString& text)
{
    // When the lookup finds no such control, the write is dropped without a message.
    if (auto* box = platform::Control<QLineEdit>(InputWindowName(diurnal), InputControlName(diurnal, field)))
        box->setText(text);
}

void SelectInputOption(bool diurnal, InputField field)
{
    if (auto* b = platform::Control<QAbstractButton>(InputWindowName(diurnal), InputControlName(diurnal, field)))
        b->setChecked(true);
}

bool SecondPersonTicked()
{
    auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    return box && box->isChecked();
}

void SetSecondPersonCaption(const QString& name)
{
    platform::Form<InputD1>()->SetSecondPersonName(name);
}

NatalInputSnapshot ReadNatalBoxes()
{
    return platform::Form<InputD>()->Snapshot();
}

void RefreshDiurnalWindow()
{
    InputD1* diurnal = platform::Form<InputD1>();
    if (diurnal->chkNatOrNow->isChecked())
        diurnal->CopyNatalToDiurnalInput();
    else
        diurnal->SetDiurnalToNow();
}

QRect ZoneListOuter(const QSize& listOuter, int top, const QRect& natalOuter, const QRect& diurnalOuter,
                    bool diurnal)
{
    // QRect::right() is the last pixel inside, hence the + 1. A diurnal frame 300 wide at 400 has
    // right() 699; a list 250 wide then starts at 450 and also ends on 699.
    const int left = diurnal ? natalOuter.left() : diurnalOuter.right() + 1 - listOuter.width();
    return QRect(QPoint(left, top), listOuter);
}

void ShowZoneList(bool diurnal)
{
    if (!platform::IsWindowRegistered(QStringLiteral("TimeZone")))
        return;
    // Noted before the list is fetched, so code that runs while it loads or shows already finds
    // the right target.
    State().ZoneTargetForm = diurnal ? -1 : 0;
    QWidget* list = platform::Window(QStringLiteral("TimeZone"));
    if (!list)
        return;
    // The placing function below may run again for a late frame, when an input window may be gone;
    // a QPointer then reads as null instead of dangling.
    const QPointer<QWidget> natal = platform::LoadedWindow(InputWindowName(false));
    const QPointer<QWidget> second = platform::LoadedWindow(InputWindowName(true));
    if (natal && second) {
        // Placed by the input windows' frames, again for a frame told late
        // (the list's own place in the row would otherwise come back).
        const int top = platform::IntendedOuterRect(list).top();
        // Top and client size are read once, here, and captured, so a later run does not start
        // from a place the list has been given meanwhile.
        const QSize client = list->size();
        platform::ApplyOuterPlacementFor(
            list,
            [natal, second, client, top, diurnal](const QMargins& frame) {
                if (!natal || !second)
                    return QRect(QPoint(0, top), client.grownBy(frame));
                return ZoneListOuter(client.grownBy(frame), top, platform::IntendedOuterRectFor(natal, frame),
                                     platform::IntendedOuterRectFor(second, frame), diurnal);
            },
            client);
    }
    platform::ShowRestored(list);
    // Judged by the rule of placement at its new place, also when it was
    // on the screen already.
    platform::WatchPlacementRule(list);
}

} // namespace core

#include "platform/Twips.h"
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <algorithm>

namespace core {

void KeepFocusFromChoosing(QAbstractItemView* list, QObject* watched, QEvent* event, bool* filling)
{
    // A mouse click picks its own row, a list that has a current row keeps it, and an empty list
    // has no row 0 to go to.
    if (watched != list || event->type() != QEvent::FocusIn ||
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason || list->currentIndex().isValid() ||
        list->model()->rowCount() == 0)
        return;
    // The former value is put back rather than false, so a fill already under way stays marked as
    // one.
    const bool wasFilling = *filling;
    *filling = true;
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    *filling = wasFilling;
}

void FillSortedList(QListWidget* list, QStringList items)
{
    // Being stable, the sort leaves entries that differ only in capitals in the order they came:
    // paris, Oslo, Paris becomes Oslo, paris, Paris.
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(items);
    list->setUpdatesEnabled(true);
    list->viewport()->update();
}

void SetUpListWindow(QWidget* w, const QString& caption, int left, int top, int width, int height)
{
    w->setWindowTitle(caption);
    // Qt hides a visible widget when its flags change, so this belongs before the first show.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setGeometry(platform::TwipsRect(left, top, width, height));
    // Fixes the size that setGeometry has just given, so it has to follow it.
    w->setFixedSize(w->size());
    PlaceInStartRow(w, left, top);
}

} // namespace core
