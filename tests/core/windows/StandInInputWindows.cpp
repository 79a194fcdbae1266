/*
 * Builds simplified natal and diurnal input windows, so that code which writes into them by window
 * and control name can be tested without the full ones. RegisterInputWindows ties a maker to each
 * window name; the maker builds the dialog and hands it to the window registry. The free functions
 * then find the controls through that registry, by the object names the constructor gave them.
 */
#include "StandInInputWindows.h"

#include "core/NumberReader.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace standin {
namespace {

// One class serves both windows: the flag picks the set of boxes and the names, and the diurnal
// one also gets two check boxes.
class StandInInputWindow : public QDialog, public platform::FormBase {
public:
    explicit StandInInputWindow(bool diurnal)
    {
        // Goes into the middle of the button names: "optEast" in the natal window,
        // "optDiurnalEast" in the diurnal one.
        const QString p = diurnal ? QStringLiteral("Diurnal") : QString();
        auto* layout = new QVBoxLayout(this);
        QStringList boxes;
        if (diurnal) {
            boxes = {"txtDiurnalMonth", "txtDiurnalDay", "txtDiurnalYear", "txtDiurnalHour", "txtDiurnalMinute",
                     "txtDiurnalTZ", "txtDiurnalLongDeg", "txtDiurnalLongMin", "txtDiurnalLatDeg",
                     "txtDiurnalLatMin", "txtDiurnalEmail"};
        } else {
            boxes = {"txtName", "txtMonth", "txtDay", "txtYear", "txtBirthHour", "txtBirthMinute", "txtTZ",
                     "txtLongDeg", "txtLongMin", "txtLatDeg", "txtLatMin", "txtEmail"};
        }
        for (const QString& b : boxes) {
            auto* e = new QLineEdit(this);
            e->setObjectName(b);
            layout->addWidget(e);
        }
        auto pair = [&](const QString& a, const QString& b) {
            // Radio buttons with the same parent exclude one another. A frame for each pair keeps
            // them apart; without it, choosing East would clear AM.
            auto* frame = new QGroupBox(this);
            auto* fl = new QVBoxLayout(frame);
            auto* ra = new QRadioButton(a, frame);
            auto* rb = new QRadioButton(b, frame);
            ra->setObjectName(QStringLiteral("opt") + p + a);
            rb->setObjectName(QStringLiteral("opt") + p + b);
            fl->addWidget(ra);
            fl->addWidget(rb);
            layout->addWidget(frame);
            return std::pair{ra, rb};
        };
        auto ampm = pair(QStringLiteral("AM"), QStringLiteral("PM"));
        ampm.first->setChecked(true);
        auto ew = pair(QStringLiteral("East"), QStringLiteral("West"));
        // Checked before the handlers below are connected, so the default direction writes nothing
        // into the empty zone box.
        ew.second->setChecked(true);
        auto ns = pair(QStringLiteral("North"), QStringLiteral("South"));
        ns.first->setChecked(true);
        auto* zone = findChild<QLineEdit*>(diurnal ? QStringLiteral("txtDiurnalTZ") : QStringLiteral("txtTZ"));
        // toggled also fires on the button being cleared, hence the test of on. With 5 in the box
        // East writes -5, and West then writes 5 again. A direction that is already set fires
        // nothing, so a zone typed afterwards stays as typed.
        connect(ew.first, &QRadioButton::toggled, this, [zone](bool on) {
            if (on)
                zone->setText(QString::number(-std::fabs(core::ReadNumber(zone->text()))));
        });
        connect(ew.second, &QRadioButton::toggled, this, [zone](bool on) {
            if (on)
                zone->setText(QString::number(std::fabs(core::ReadNumber(zone->text()))));
        });
        if (diurnal) {
            auto* natOrNow = new QCheckBox(QStringLiteral("Use natal data"), this);
            natOrNow->setObjectName(QStringLiteral("chkNatOrNow"));
            natOrNow->setChecked(true);
            auto* second = new QCheckBox(QStringLiteral("2nd Person"), this);
            second->setObjectName(QStringLiteral("chk2ndPerson"));
            layout->addWidget(natOrNow);
            layout->addWidget(second);
        }
    }
};

template <bool Diurnal>
QWidget* Make()
{
    const QString name = Diurnal ? QStringLiteral("InputD1") : QStringLiteral("InputD");
    auto* w = new StandInInputWindow(Diurnal);
    w->setObjectName(name);
    // The name must be the one the maker is registered under, or the lookups by name would not
    // reach this window.
    platform::AdoptWindow(name, w);
    return w;
}

} // namespace

void RegisterInputWindows()
{
    platform::RegisterWindow(QStringLiteral("InputD"), [] { return Make<false>(); });
    platform::RegisterWindow(QStringLiteral("InputD1"), [] { return Make<true>(); });
}

QString Text(const QString& window, const QString& control)
{
    // A missing control yields a text no test expects, so the comparison fails with a readable
    // value instead of a crash.
    auto* e = platform::Control<QLineEdit>(window, control);
    return e ? e->text() : QStringLiteral("<missing>");
}

void SetText(const QString& window, const QString& control, const QString& text)
{
    // The control must exist; unlike Text, this has no fallback.
    platform::Control<QLineEdit>(window, control)->setText(text);
}

bool On(const QString& window, const QString& control)
{
    // False means either not chosen or not there.
    auto* b = platform::Control<QRadioButton>(window, control);
    return b && b->isChecked();
}

void Select(const QString& window, const QString& control)
{
    // A real change of direction also runs the zone-sign rule, so a zone meant to stay must be
    // written after this call.
    platform::Control<QRadioButton>(window, control)->setChecked(true);
}

QCheckBox* Check(const QString& control)
{
    return platform::Control<QCheckBox>(QStringLiteral("InputD1"), control);
}

} // namespace standin
