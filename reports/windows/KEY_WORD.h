#pragma once
// The keyword texts window ("Delineation by Keywords"): whole text files on
// the keyword method, shown as Data pages.
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace reports {
void mnuKeywordsSystem_Click();
// The file of the Sign, House and Planet buttons for the selections in
// Reports(); "" for a selection out of range.
QString KeywordSignFile();
QString KeywordHouseFile();
QString KeywordPlanetFile();
const QStringList& KeywordPlanetCaptions();   // "The_Sun", "Moon" .. "Pluto"
// A new Data page holding one empty line and the whole file, indented.
void ShowKeywordFile(const QString& name);
} // namespace reports

// The window's class name is its name.
class KEY_WORD : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    KEY_WORD();

    void Form_Load() override;

    QGroupBox* Frame1 = nullptr;   // "Sign"
    QGroupBox* Frame2 = nullptr;   // "House"
    QGroupBox* Frame3 = nullptr;   // "Planet"
    QList<QRadioButton*> Option1, Option2, Option3;
    QPushButton* OKSign1 = nullptr;
    QPushButton* OKHouse1 = nullptr;
    QPushButton* OKPlanet1 = nullptr;
    QPushButton* OKIntro1 = nullptr;
    QPushButton* OKIntro2 = nullptr;
    QPushButton* OKGeneral1 = nullptr;
    QPushButton* OKKey1 = nullptr;
    QPushButton* OKExample1 = nullptr;
    QPushButton* OKExample2 = nullptr;
    QPushButton* OKAspects = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void OKSign1_Click();
    void OKHouse1_Click();
    void OKPlanet1_Click();
    void Command2_Click();
};
