#include "core/windows/InputTargets.h"

#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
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
    if (auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"))) {
        QString shown = name;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));   // a name is never a shortcut
        box->setText(shown);
    }
}

NatalInputSnapshot ReadNatalBoxes()
{
    NatalInputSnapshot s;
    const QString w = QStringLiteral("InputD");
    auto text = [&w](const char* name) {
        auto* box = platform::Control<QLineEdit>(w, QString::fromLatin1(name));
        return box ? box->text() : QString();
    };
    auto on = [&w](const char* name, bool fallback) {
        auto* b = platform::Control<QAbstractButton>(w, QString::fromLatin1(name));
        return b ? b->isChecked() : fallback;
    };
    s.txtName = text("txtName");
    s.txtMonth = text("txtMonth");
    s.txtDay = text("txtDay");
    s.txtYear = text("txtYear");
    s.txtBirthHour = text("txtBirthHour");
    s.txtBirthMinute = text("txtBirthMinute");
    s.txtTZ = text("txtTZ");
    s.txtLongDeg = text("txtLongDeg");
    s.txtLongMin = text("txtLongMin");
    s.txtLatDeg = text("txtLatDeg");
    s.txtLatMin = text("txtLatMin");
    s.txtEmail = text("txtEmail");
    s.optAM = on("optAM", true);
    s.optPM = on("optPM", false);
    s.optEast = on("optEast", false);
    s.optWest = on("optWest", true);
    s.optNorth = on("optNorth", true);
    s.optSouth = on("optSouth", false);
    return s;
}

void RefreshDiurnalWindow()
{
    auto* useNatal = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chkNatOrNow"));
    if (useNatal && useNatal->isChecked())
        platform::CallService(QStringLiteral("CopyNatalToDiurnalInput"));
    else
        platform::CallService(QStringLiteral("SetDiurnalToNow"));
}

} // namespace core

#include "platform/Twips.h"
#include <QListWidget>
#include <algorithm>

namespace core {

void FillSortedList(QListWidget* list, QStringList items)
{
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
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setGeometry(platform::TwipsRect(left, top, width, height));
    w->setFixedSize(w->size());
}

} // namespace core
