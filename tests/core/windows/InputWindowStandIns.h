/*
 * Builds light widgets that answer to the names InputD and InputD1 and have the same object names
 * for their boxes and options as a lookup by name expects. RegisterInputWindowStandIns must run
 * before InputStandIn, which gets the widget through the window registry. After construction the
 * East and West buttons keep rewriting the sign in the zone box.
 */
#pragma once
// Small stand-ins for the two input windows, carrying the controls that
// the atlas reads and fills, with the windows' zone-sign rule (selecting
// East writes -|zone|, West |zone|). They are registered under the input
// windows' names for the tests of this folder.
#include "platform/WindowRegistry.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <cmath>

namespace testing_support {

class InputWindowStandIn : public QWidget, public platform::FormBase {
public:
    explicit InputWindowStandIn(bool natal)
    {
        const QString p = natal ? QString() : QStringLiteral("Diurnal");
        const QString hour = natal ? QStringLiteral("txtBirthHour") : QStringLiteral("txtDiurnalHour");
        const QString minute = natal ? QStringLiteral("txtBirthMinute") : QStringLiteral("txtDiurnalMinute");
        for (const QString& n : {QStringLiteral("txt%1Month"), QStringLiteral("txt%1Day"), QStringLiteral("txt%1Year"),
                                 QStringLiteral("txt%1TZ"), QStringLiteral("txt%1LongDeg"), QStringLiteral("txt%1LongMin"),
                                 QStringLiteral("txt%1LatDeg"), QStringLiteral("txt%1LatMin")})
            box(n.arg(p));
        box(hour);
        box(minute);
        am = option(QStringLiteral("opt%1AM").arg(p));
        pm = option(QStringLiteral("opt%1PM").arg(p));
        east = option(QStringLiteral("opt%1East").arg(p));
        west = option(QStringLiteral("opt%1West").arg(p));
        north = option(QStringLiteral("opt%1North").arg(p));
        south = option(QStringLiteral("opt%1South").arg(p));
        // Radio buttons under one parent exclude each other by default, so without these groups
        // all six would allow just one choice.
        group({am, pm});
        group({east, west});
        group({north, south});
        // The defaults are set before the signals are connected, so building the window does not
        // run zoneSign.
        am->setChecked(true);
        west->setChecked(true);
        north->setChecked(true);
        zone = findChild<QLineEdit*>(QStringLiteral("txt%1TZ").arg(p));
        // toggled also fires for the button being switched off; testing on lets only the newly
        // selected side write the sign.
        connect(east, &QRadioButton::toggled, this, [this](bool on) { if (on) zoneSign(-1); });
        connect(west, &QRadioButton::toggled, this, [this](bool on) { if (on) zoneSign(1); });
    }

    QLineEdit* edit(const QString& name) const { return findChild<QLineEdit*>(name); }

    QRadioButton *am, *pm, *east, *west, *north, *south;
    QLineEdit* zone;

private:
    QLineEdit* box(const QString& name)
    {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    }
    QRadioButton* option(const QString& name)
    {
        auto* r = new QRadioButton(this);
        r->setObjectName(name);
        return r;
    }
    void group(std::initializer_list<QRadioButton*> buttons)
    {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* b : buttons)
            g->addButton(b);
    }
    // Taking the absolute value first makes the result independent of the old sign: "5" becomes
    // "-5" for East, and "-5" becomes "5" for West. Text that is not a number, or an empty box, is
    // left as it is.
    void zoneSign(int sign)
    {
        bool ok = false;
        const double z = zone->text().toDouble(&ok);
        if (ok)
            zone->setText(QString::number(sign * std::fabs(z)));
    }
};

inline void RegisterInputWindowStandIns()
{
    for (const bool natal : {true, false}) {
        const QString name = natal ? QStringLiteral("InputD") : QStringLiteral("InputD1");
        // Both values are captured by copy because the factory is called after this loop pass has
        // ended.
        platform::RegisterWindow(name, [name, natal]() -> QWidget* {
            if (QWidget* w = platform::LoadedWindow(name))
                return w;
            auto* w = new InputWindowStandIn(natal);
            w->setObjectName(name);
            platform::AdoptWindow(name, w);
            return w;
        });
    }
}

inline InputWindowStandIn* InputStandIn(const QString& name)
{
    // Gives null when the window under this name is of another class.
    return dynamic_cast<InputWindowStandIn*>(platform::Window(name));
}

} // namespace testing_support
