#include "core/windows/LongList.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

#include <vector>

namespace core {

// The rows: the texts as given and the order they are shown in. Only the
// rows on the screen are ever asked for.
class LongListRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(QStringList texts, std::vector<quint32> order)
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

    QString Text(int row) const
    {
        return row >= 0 && size_t(row) < order_.size() ? texts_[order_[size_t(row)]] : QString();
    }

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
    QStringList texts_;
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
    std::vector<quint32> order = SortedRows(texts);
    const WidestRow widest = WidestShownRow(texts, order, font());
    rows_->Reset(std::move(texts), std::move(order));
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

} // namespace core
