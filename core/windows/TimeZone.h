#pragma once
// The time-zone list: the zones of TZ.DAT; a click puts the zone's offset
// and its East or West side into the natal or the diurnal window,
// whichever opened the list (their "TZ Help" links open and place it).
// The window stays open for another choice.
#include "core/TimeZones.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QStringList>

class QCloseEvent;
class QListWidget;
class QPushButton;

class TimeZone : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    // Esc leaves the list on the screen, as in the input windows; its close
    // box closes it (TZ Help brings it back).
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

    TimeZone();
    void Form_Load() override;

    QListWidget* lstTimeZones = nullptr;
    QPushButton* Command1 = nullptr;

    // The zones in file order, as read.
    QStringList ZoneNames, ZoneAbbreviations, ZoneOffsets;

public slots:
    // false when the zone could not be found (its message was shown).
    bool lstTimeZones_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<core::ZoneRecord> zones_;
    bool filling_ = false;
    bool mouseDown_ = false;
};
