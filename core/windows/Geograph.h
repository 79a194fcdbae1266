#pragma once
// The city list: the places of the current city file. A click copies the
// place's longitude, latitude and zone into the natal window (or, while
// "2nd Person" is ticked, into the diurnal window).
#include "core/CityFile.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace core {
class LongList;
}

class Geograph : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    // Esc and the close box leave the window on the screen: it has no
    // other way back before the first chart.
    void reject() override {}

    Geograph();
    void Form_Load() override;

    QPushButton* Command1 = nullptr;
    QLabel* lblCitiesOnFile = nullptr;
    core::LongList* CitiesOnFile = nullptr;
    QPushButton* cmdNewFileList = nullptr;
    QPushButton* cmdEditList = nullptr;

    void ShowCityFileName();
    // Shows the places (an empty list for none) and keeps them for the
    // clicks.
    void LoadCityList(std::shared_ptr<const core::CityFileContent> file);
    // The places on show, in file order.
    const core::CityFileContent& Places() const { return *file_; }
    // Shows another city file (after the file selector chose it).
    void ShowCityFile(const QString& path);

public slots:
    // false when the place could not be copied (its message was shown).
    bool CitiesOnFile_Click();
    void cmdNewFileList_Click();
    void cmdEditList_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // widest: the text width of the widest place.
    void WidenToThePlaces(int widest);
    std::shared_ptr<const core::CityFileContent> file_ = std::make_shared<const core::CityFileContent>();
    bool filling_ = false;
    bool mouseDown_ = false;
};
