#pragma once
// The natal input window "Natal Input Data": the first chart's birth data
// as typed. The data stays in the boxes and buttons until the chart
// request reads them through core::TakeInputSnapshot().
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class InputLineEdit;
class LinkLabel;
struct NatalInputSnapshot;
}

// The window's name is its class name, so it lives outside any namespace.
class InputD : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    // Esc and the close box leave the window on the screen: it has no
    // other way back before the first chart.
    void reject() override {}

    explicit InputD(QWidget* parent = nullptr);
    ~InputD() override;

    void Form_Load() override;

    // The controls, named as everywhere else in the program.
    QLabel* lblName = nullptr;
    core::InputLineEdit* txtName = nullptr;
    QLabel* lblMonth = nullptr;
    core::InputLineEdit* txtMonth = nullptr;
    QLabel* lblDay = nullptr;
    core::InputLineEdit* txtDay = nullptr;
    QLabel* lblYear = nullptr;
    core::InputLineEdit* txtYear = nullptr;
    QLabel* lblBirthHour = nullptr;
    core::InputLineEdit* txtBirthHour = nullptr;
    QLabel* lblBirthMinute = nullptr;
    core::InputLineEdit* txtBirthMinute = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optAM = nullptr;
    QRadioButton* optPM = nullptr;
    QLabel* lblBirthTZ = nullptr;
    core::InputLineEdit* txtTZ = nullptr;
    core::LinkLabel* Label1 = nullptr;   // "TZ Help"
    core::LinkLabel* Label2 = nullptr;   // "ACS Atlas"
    QLabel* lblLongDeg = nullptr;
    core::InputLineEdit* txtLongDeg = nullptr;
    QLabel* lblLongMin = nullptr;
    core::InputLineEdit* txtLongMin = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optEast = nullptr;
    QRadioButton* optWest = nullptr;
    QLabel* lblLatDeg = nullptr;
    core::InputLineEdit* txtLatDeg = nullptr;
    QLabel* lblLatMin = nullptr;
    core::InputLineEdit* txtLatMin = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optNorth = nullptr;
    QRadioButton* optSouth = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdNow = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* lblEmail = nullptr;
    core::InputLineEdit* txtEmail = nullptr;

    // Fills the place boxes and buttons. The direction is set before the
    // zone is written, so the zone given is the zone that stays.
    void SetPlace(const QString& zone, const QString& longDeg, const QString& longMin, bool east,
                  const QString& latDeg, const QString& latMin, bool south);
    // Selects East or West, then writes the zone text as given.
    void SetZone(const QString& zone, bool east);

    // The texts and button states of the controls.
    core::NatalInputSnapshot Snapshot() const;

    // Replaces the first "," of a number text by "." (names-file numbers
    // are always written with a decimal point).
    static QString FixDecimalComma(const QString& fieldText);

    // Refreshes which buttons and links are enabled: each one whose
    // service or window is not built into the program is greyed.
    void UpdateAvailability();

public slots:
    void cmdOK_Click();
    void cmdNow_Click();
    void cmdSave_Click();
    void Label1_Click();
    void Label2_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void txtBirthHour_Change();
    void FillDefaultDateAndTime();
    void FillHomePlace();
};
