#pragma once
// A list of many rows (a names file of a million records, a city file of
// hundreds of thousands of places) that reads its texts where they lie
// (core::RowTexts) instead of keeping an item for each row. It behaves as
// a sorted QListWidget: the rows sorted as FillSortedList sorts them, one
// selected at a time, chosen by the mouse, the arrow keys or by typing the
// start of a text (found by a binary search of the sorted rows), and every
// row the size of the one with the widest text, so that the widest still
// scrolls whole into view. Only the rows on the screen are made into
// strings.
#include "core/ListRows.h"
#include "core/windows/Names.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringList>

#include <memory>
#include <vector>

namespace core {

class LongListRows;

class LongList : public QListView {
    Q_OBJECT
public:
    explicit LongList(QWidget* parent = nullptr);

    // Shows the texts (the rows before them are dropped). Returns the
    // sorted row with the widest text and that width.
    WidestRow Fill(QStringList texts);
    // The same for rows whose order (SortedRows of them) is known.
    WidestRow Fill(std::shared_ptr<const RowTexts> rows, std::vector<quint32> order);

    int count() const;
    // The text of a sorted row ("" outside the rows).
    QString text(int row) const;
    // The row of the texts given to Fill that a sorted row shows (-1
    // outside the rows).
    qsizetype givenRow(int row) const;
    // The first of the rows given to Fill, in their order, whose text is
    // exactly that of the sorted row (-1 outside the rows).
    qsizetype firstGivenRowLike(int row) const;
    // The current row, -1 for none.
    int currentRow() const;
    // Makes the row current and selects it, as QListWidget::setCurrentRow does.
    void setCurrentRow(int row);
    // The row shown at the top (-1 for an empty list).
    int topRow() const;
    // Scrolls so that the row is the top one (as far as the list goes).
    void scrollToRow(int row);

    // Type-ahead as a list widget's: keys typed in quick succession search
    // for the first row from the current one that starts with them.
    void keyboardSearch(const QString& search) override;

signals:
    // The current row changed (-1 for none), as QListWidget tells it.
    void currentRowChanged(int row);

private:
    LongListRows* rows_ = nullptr;
    QString typed_;
    QElapsedTimer sinceTyped_;   // since the last key of typed_
};

} // namespace core
