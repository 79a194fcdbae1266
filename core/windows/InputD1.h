#pragma once
// The diurnal input window "Diurnal Input Data": the later moment and
// place of the transit chart, or, with "2nd Person" ticked, a second
// person's birth data.
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace core {
class InputLineEdit;
class LinkLabel;
struct DiurnalInputSnapshot;
}

class InputD1 : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    // Esc and the close box leave the window on the screen: it has no
    // other way back before the first chart.
    void reject() override {}

    explicit InputD1(QWidget* parent = nullptr);
    ~InputD1() override;

    void Form_Load() override;

    QLabel* lblDiurnalMonth = nullptr;
    core::InputLineEdit* txtDiurnalMonth = nullptr;
    QLabel* lblDiurnalDay = nullptr;
    core::InputLineEdit* txtDiurnalDay = nullptr;
    QLabel* lblDiurnalYear = nullptr;
    core::InputLineEdit* txtDiurnalYear = nullptr;
    QLabel* lblDiurnalHour = nullptr;
    core::InputLineEdit* txtDiurnalHour = nullptr;
    QLabel* lblDiurnalMinute = nullptr;
    core::InputLineEdit* txtDiurnalMinute = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDiurnalAM = nullptr;
    QRadioButton* optDiurnalPM = nullptr;
    QLabel* lblDiurnalTZ = nullptr;
    core::InputLineEdit* txtDiurnalTZ = nullptr;
    core::LinkLabel* Label1 = nullptr;   // "TZ Help"
    core::LinkLabel* Label2 = nullptr;   // "ACS Atlas"
    QLabel* lblDiurnalLongDeg = nullptr;
    core::InputLineEdit* txtDiurnalLongDeg = nullptr;
    QLabel* lblDiurnalLongMin = nullptr;
    core::InputLineEdit* txtDiurnalLongMin = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optDiurnalEast = nullptr;
    QRadioButton* optDiurnalWest = nullptr;
    QLabel* lblDiurnalLatDeg = nullptr;
    core::InputLineEdit* txtDiurnalLatDeg = nullptr;
    QLabel* lblDiurnalLatMin = nullptr;
    core::InputLineEdit* txtDiurnalLatMin = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optDiurnalNorth = nullptr;
    QRadioButton* optDiurnalSouth = nullptr;
    QCheckBox* chkNatOrNow = nullptr;    // "Use natal data"
    QCheckBox* chk2ndPerson = nullptr;   // "2nd Person", or the second person's name
    QLabel* lblDiurnalEmail = nullptr;
    core::InputLineEdit* txtDiurnalEmail = nullptr;

    // The current moment and the home place.
    void SetDiurnalToNow();
    // The natal window's time and place (not its date, name or e-mail).
    void CopyNatalToDiurnalInput();

    // Fills the place boxes and buttons, the direction before the zone.
    void SetPlace(const QString& zone, const QString& longDeg, const QString& longMin, bool east,
                  const QString& latDeg, const QString& latMin, bool south);
    void SetZone(const QString& zone, bool east);

    // The second person's name as the caption of "2nd Person" (an "&" in
    // it is shown as itself), and the caption read back as plain text.
    void SetSecondPersonName(const QString& name);
    QString SecondPersonName() const;

    core::DiurnalInputSnapshot Snapshot() const;

    void UpdateAvailability();

public slots:
    void chkNatOrNow_Click();
    void chk2ndPerson_Click();
    void Label1_Click();
    void Label2_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void txtDiurnalHour_Change();
};

namespace core {
// Registers both input windows, the snapshot of their controls and the
// services "SetDiurnalToNow", "CopyNatalToDiurnalInput" and
// "InputD.cmdOK_Click".
void RegisterInputWindows();
}
