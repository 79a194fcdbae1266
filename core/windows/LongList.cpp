#include "core/windows/LongList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <vector>

namespace core {

// The rows: the texts as given and the order they are shown in. Only the
// rows on the screen are ever asked for.
class LongListRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(std::shared_ptr<const RowTexts> texts, std::vector<quint32> order)
    {
        beginResetModel();
        texts_ = std::move(texts);
        order_ = std::move(order);
        lastRowSize_ = QSize();
        endResetModel();
    }

    // With rows of one size the view takes every row's size from its last
    // one: that row is given this size.
    void SetLastRowSize(QSize size)
    {
        lastRowSize_ = size;
        const QModelIndex last = index(rowCount() - 1, 0);
        emit dataChanged(last, last, {Qt::SizeHintRole});
    }

    bool Has(int row) const { return row >= 0 && size_t(row) < order_.size(); }
    qsizetype Given(int row) const { return Has(row) ? qsizetype(order_[size_t(row)]) : -1; }
    QString Text(int row) const
    {
        if (!Has(row))
            return QString();
        QString scratch;
        const QStringView text = texts_->Text(order_[size_t(row)], &scratch);
        return text.data() == scratch.constData() ? scratch : text.toString();
    }
    const RowTexts* Texts() const { return texts_.get(); }
    const std::vector<quint32>& Order() const { return order_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(order_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Text(index.row());
        if (role == Qt::SizeHintRole && index.row() == rowCount() - 1 && lastRowSize_.isValid())
            return lastRowSize_;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Those of a list widget's item.
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    }

private:
    std::shared_ptr<const RowTexts> texts_ = std::make_shared<StringListRows>(QStringList());
    std::vector<quint32> order_;
    QSize lastRowSize_;
};

LongList::LongList(QWidget* parent) : QListView(parent), rows_(new LongListRows(this))
{
    setModel(rows_);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

WidestRow LongList::Fill(QStringList texts)
{
    auto rows = std::make_shared<const StringListRows>(std::move(texts));
    std::vector<quint32> order = SortedRows(*rows);
    return Fill(std::move(rows), std::move(order));
}

WidestRow LongList::Fill(std::shared_ptr<const RowTexts> rows, std::vector<quint32> order)
{
    if (!rows)
        rows = std::make_shared<const StringListRows>(QStringList());
    if (order.size() != size_t(rows->Count()))
        order = SortedRows(*rows);
    const WidestRow widest = WidestShownRow(*rows, order, font());
    rows_->Reset(std::move(rows), std::move(order));
    typed_.clear();
    sinceTyped_.invalidate();
    if (widest.row >= 0)
        rows_->SetLastRowSize(sizeHintForIndex(rows_->index(widest.row, 0)));
    return widest;
}

int LongList::count() const
{
    return rows_->rowCount();
}

QString LongList::text(int row) const
{
    return rows_->Text(row);
}

qsizetype LongList::givenRow(int row) const
{
    return rows_->Given(row);
}

qsizetype LongList::firstGivenRowLike(int row) const
{
    // Rows equal but for capitals sort together, in the order given: the
    // first of exactly that text is the first such row before it.
    if (!rows_->Has(row))
        return -1;
    const RowTexts& texts = *rows_->Texts();
    QString scratch, other;
    const QStringView text = texts.Text(rows_->Given(row), &scratch);
    qsizetype first = rows_->Given(row);
    for (int before = row - 1; before >= 0; --before) {
        const QStringView t = texts.Text(rows_->Given(before), &other);
        if (t.compare(text, Qt::CaseInsensitive) != 0)
            break;
        if (t == text)
            first = rows_->Given(before);
    }
    return first;
}

int LongList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void LongList::setCurrentRow(int row)
{
    const QModelIndex index = rows_->index(row, 0);
    if (selectionMode() == SingleSelection)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else if (selectionMode() == NoSelection)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

int LongList::topRow() const
{
    const QModelIndex i = indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : -1;
}

void LongList::scrollToRow(int row)
{
    if (rows_->Has(row))
        scrollTo(rows_->index(row, 0), QAbstractItemView::PositionAtTop);
}

void LongList::keyboardSearch(const QString& search)
{
    // As QAbstractItemView searches: a key after a pause starts a new
    // search from the row after the current one; keys in quick succession
    // extend it from the current row, or from the row after it while they
    // are all one key. The first row from there (round to the top) that
    // starts with the keys, capitals ignored, becomes current. The rows
    // being sorted, those that start with the keys stand together, found
    // by a binary search.
    const int rows = count();
    if (rows == 0)
        return;
    const int current = currentRow();
    bool skipRow = false;
    const bool pause = !sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval();
    sinceTyped_.start();
    if (search.isEmpty() || pause) {
        typed_ = search;
        skipRow = current >= 0;
    } else {
        typed_ += search;
    }
    if (typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size())
        skipRow = true;
    int start = current >= 0 ? current : 0;
    if (skipRow)
        start = start < rows - 1 ? start + 1 : 0;
    const RowRange found = RowsStartingWith(*rows_->Texts(), rows_->Order(), typed_);
    if (found.from == found.to)
        return;
    const int row = start >= found.from && start < found.to ? start : static_cast<int>(found.from);
    setCurrentIndex(rows_->index(row, 0));
}

} // namespace core
