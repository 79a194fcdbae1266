#pragma once
// The texts of a long list (a names or city file of a million rows) read
// where they lie, without a string made for each row, and the one order
// every sorted list of the program shows them in: capitals ignored as
// QString::compare ignores them, rows of equal texts in the order given.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace core {

class RowTexts {
public:
    virtual ~RowTexts() = default;
    virtual qsizetype Count() const = 0;
    // The text of row (in the order given): a part of a text the rows
    // keep, or of *scratch when it has to be put together.
    virtual QStringView Text(qsizetype row, QString* scratch) const = 0;
};

// Rows over a list of strings.
class StringListRows : public RowTexts {
public:
    explicit StringListRows(QStringList texts) : texts_(std::move(texts)) {}
    qsizetype Count() const override { return texts_.size(); }
    QStringView Text(qsizetype row, QString*) const override { return texts_[row]; }

private:
    QStringList texts_;
};

// The rows in the order shown: the first is the row whose text sorts first.
std::vector<quint32> SortedRows(const RowTexts& rows);
std::vector<quint32> SortedRows(const QStringList& items);

// The first place in order (rows sorted by SortedRows) whose text starts
// with prefix, capitals ignored, and the place after the last one: an
// empty range at the place where such a text would stand when none does.
struct RowRange {
    qsizetype from = 0, to = 0;
};
RowRange RowsStartingWith(const RowTexts& rows, const std::vector<quint32>& order, QStringView prefix);

} // namespace core
