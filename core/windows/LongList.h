#pragma once
// A list of many rows (a city file of hundreds of thousands of places)
// that keeps its texts in one list instead of an item for each row. It
// behaves as a QListWidget filled by FillLongList: the rows sorted as
// FillSortedList sorts them, one selected at a time, chosen by the mouse,
// the arrow keys or by typing the start of a text, and every row the size
// of the one with the widest text, so that the widest still scrolls whole
// into view.
#include "core/windows/Names.h"

#include <QListView>
#include <QStringList>

namespace core {

class LongListRows;

class LongList : public QListView {
    Q_OBJECT
public:
    explicit LongList(QWidget* parent = nullptr);

    // Shows the texts (the rows before them are dropped). Returns the
    // sorted row with the widest text and that width.
    WidestRow Fill(QStringList texts);

    int count() const;
    // The text of a sorted row ("" outside the rows).
    QString text(int row) const;
    // The current row, -1 for none.
    int currentRow() const;
    // Makes the row current and selects it, as QListWidget::setCurrentRow does.
    void setCurrentRow(int row);

signals:
    // The current row changed (-1 for none), as QListWidget tells it.
    void currentRowChanged(int row);

private:
    LongListRows* rows_ = nullptr;
};

} // namespace core
