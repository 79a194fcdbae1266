#pragma once
// The meanings window ("Natal Chart Meanings"): single interpretation
// paragraphs chosen by sign, house, planet and aspect, shown as Data pages.
#include "platform/WindowRegistry.h"
#include "reports/Meanings.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace reports {
// Places a window of the reports at the Data window's right edge and top,
// moved left (and up) until it is wholly on the screen.
void PlaceBesideDataWindow(QWidget* w);
void mnuDataMeaningsNatal_Click();
} // namespace reports

// The window's class name is its name.
class MEANINGS : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    MEANINGS();

    void Form_Load() override;

    QGroupBox* Frame1 = nullptr;   // "Sign/Asc Sign"
    QGroupBox* Frame2 = nullptr;   // "Houses"
    QGroupBox* Frame3 = nullptr;   // "Planets"
    QGroupBox* Frame4 = nullptr;   // "Aspects"
    QGroupBox* Frame5 = nullptr;   // "2nd Planet"
    QList<QRadioButton*> Option1, Option2, Option3, Option4, Option5;
    QPushButton* OKRisingSign = nullptr;
    QPushButton* OKHouses = nullptr;
    QPushButton* OKSigns = nullptr;
    QPushButton* OKAspects = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void OKRisingSign_Click();
    void OKHouses_Click();
    void OKSigns_Click();
    void OKAspects_Click();
    void Command1_Click();
};
