#pragma once
// The names list: the records of the current names file, sorted by name.
// A click copies a record into the natal window (or, while "2nd Person"
// is ticked, into the diurnal window); a double-click also runs the chart
// request.
#include "core/ListRows.h"
#include "core/NamesFile.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFont;
class QLabel;
class QPushButton;

namespace core {
class LongList;
}

class Names : public QDialog, public platform::FormBase {
    Q_OBJECT
public:
    // Esc and the close box leave the window on the screen: it has no
    // other way back before the first chart.
    void reject() override {}

    Names();
    void Form_Load() override;

    QPushButton* Command1 = nullptr;
    QLabel* lblNamesOnFile = nullptr;
    core::LongList* NamesOnFile = nullptr;
    QPushButton* cmdNewFileList = nullptr;
    QPushButton* cmdEditList = nullptr;
    QCheckBox* Check1 = nullptr;

    void ShowNameFileName();
    // Shows the records (an empty list for none) and keeps them for the
    // clicks.
    void LoadNameList(std::shared_ptr<const core::NamesFileContent> file);
    // Shows another names file (after the file selector chose it).
    void ShowNamesFile(const QString& path);
    // The row shown at the top of the list.
    int TopIndex() const;

public slots:
    // false when the record could not be copied (its message was shown).
    bool NamesOnFile_Click();
    void NamesOnFile_DblClick();
    void Check1_Click();
    void cmdNewFileList_Click();
    void cmdEditList_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<const core::NamesFileContent> file_;
    bool filling_ = false;
    bool mouseDown_ = false;
};

namespace core {

// The names file the list shows: NamesFilePath, or AppPath/NAMES.FIL.
QString DefaultNamesFilePath();

// "Save to disk" of the natal window: the record of the natal window's
// boxes is added to a names file (the one the file selector chooses, or
// the current names file while the program has no file selector).
void SaveNatalRecordToDisk();

// File > "Make new .FIL file".
void MakeNewNamesFile();
// Tests replace the save dialog of "Make new .FIL file"; an empty
// function restores it. The chooser returns the path, or "" for Cancel.
void SetNewNamesFileChooser(std::function<QString()> chooser);

// The names and city lists, which may hold a million rows, are sorted as
// FillSortedList sorts (core::SortedRows) and drawn in rows of one height
// and one width measured once (those of the row with the widest text), so
// that showing the list does not measure every row and a long row still
// scrolls into view.
struct WidestRow {
    int row = -1;
    int width = 0;
};
// The row of the texts that measure() finds the widest (-1 for none) and
// that width, for texts shown in font: measure() gives a text's width in
// that font (QFontMetrics::horizontalAdvance). It is called for the few
// rows that can be the widest by the advances of their characters, not for
// every row.
WidestRow FindWidestRow(const RowTexts& texts, const QFont& font, const std::function<int(int row)>& measure);
WidestRow FindWidestRow(const QStringList& texts, const QFont& font, const std::function<int(int row)>& measure);
// Sorts the items in FillSortedList's order.
void SortLikeFillSortedList(QStringList& items);
// The row of order (the texts' rows in the order shown) whose text is the
// widest in font, and that width.
WidestRow WidestShownRow(const RowTexts& texts, const std::vector<quint32>& order, const QFont& font);

// Registers the names, city and time-zone lists and their services.
void RegisterNameAndPlaceLists();

} // namespace core
