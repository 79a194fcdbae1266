#pragma once
// The records of a record file (names, cities) kept as the file's text and
// the place of each record's first field in it: a record's other fields
// are found again, and its texts made, only when it is asked for (the rows
// a list shows, the one chosen). A million records cost their text and
// eight bytes each.
#include "core/ListRows.h"
#include "core/Records.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace core {

struct FieldSpan {
    quint32 from = 0;
    quint32 size = 0;
};

// Record is made by Record::FromFields(const QStringView* fields), Fields
// being the fields of one record.
template <class Record, int Fields>
class RecordSpans {
public:
    static constexpr int kFields = Fields;

    // The text the spans lie in; set before any span is added.
    void SetText(QString text) { text_ = std::move(text); }
    const QString& Text() const { return text_; }
    // Keeps a record: row is the part of Text() that the record shows in
    // a list and begins where its first field does (the first field, or
    // a city and its region side by side); asIs is false when the list
    // shows another text, put together from the fields.
    void Add(QStringView row, bool asIs = true)
    {
        spans_.push_back({static_cast<quint32>(row.data() - text_.constData()),
                          static_cast<quint32>(row.size()) | (asIs ? 0u : kPutTogether)});
    }
    void ShrinkToFit()
    {
        if (spans_.capacity() > spans_.size() + spans_.size() / 8 + 16)
            spans_.shrink_to_fit();
    }

    size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    // The row text of record i (see Add).
    QStringView Row(size_t i) const
    {
        return QStringView(text_).sliced(spans_[i].from, spans_[i].size & ~kPutTogether);
    }
    bool RowAsIs(size_t i) const { return !(spans_[i].size & kPutTogether); }
    // The first fields of record i, parts of Text().
    void FieldsOf(size_t i, QStringView* fields, int count = Fields) const
    {
        FieldsOfRecord(text_, Row(i), count, fields);
    }
    Record operator[](size_t i) const
    {
        QStringView f[Fields];
        FieldsOf(i, f);
        return Record::FromFields(f);
    }
    Record back() const { return (*this)[size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Record;
        const_iterator() = default;
        const_iterator(const RecordSpans* of, size_t at) : of_(of), at_(at) {}
        Record operator*() const { return (*of_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }
        bool operator!=(const const_iterator& o) const { return at_ != o.at_; }

    private:
        const RecordSpans* of_ = nullptr;
        size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, spans_.size()}; }

private:
    static constexpr quint32 kPutTogether = 0x80000000u;
    QString text_;
    std::vector<FieldSpan> spans_;
};

// The records' row texts (their first fields) as the rows of a list. owner keeps the
// records alive while the rows are in use (or nothing, for rows used while
// the records are known to stay).
template <class Spans>
class FirstFieldRows : public RowTexts {
public:
    explicit FirstFieldRows(const Spans& spans, std::shared_ptr<const void> owner = {})
        : spans_(spans), owner_(std::move(owner))
    {
    }
    qsizetype Count() const override { return static_cast<qsizetype>(spans_.size()); }
    QStringView Text(qsizetype row, QString*) const override { return spans_.Row(static_cast<size_t>(row)); }

private:
    const Spans& spans_;
    std::shared_ptr<const void> owner_;
};

} // namespace core
