/*
 * Splits a text into fields and groups them into records, handed out as views into the text. Both
 * scans drive a FieldReader that moves only forward and remembers what ended the last field: the
 * plain scan ignores that and counts fields across lines, the scan by line uses it to start afresh
 * on the next line. FieldsOfRecord restarts such a reader at a known first field, and the two Read
 * functions copy the views into lists. SharedFieldTexts is a separate hash table that reuses
 * copies.
 */
#include "core/Records.h"

#include <QHash>

#include <algorithm>

namespace core {
namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

class FieldReader {
public:
    explicit FieldReader(QStringView text) : t_(text) {}

    bool atEnd() const { return pos_ >= t_.size(); }

    // Only blanks and line ends are left.
    bool onlyBlankLeft() const
    {
        for (qsizetype i = pos_; i < t_.size(); ++i) {
            if (!IsBlank(t_[i]) && !IsLineEnd(t_[i]))
                return false;
        }
        return true;
    }

    // How the last field read ended.
    enum class End { Comma, Line, Text };
    End lastEnd() const { return lastEnd_; }

    // The next field, as a part of the text; false when the text ended
    // before it.
    bool next(QStringView* field)
    {
        if (atEnd()) {
            // Needed after a comma that is the text's last character: lastEnd would otherwise stay
            // Comma, and the loops in ScanRecordsByLine that run on it would not end.
            lastEnd_ = End::Text;
            return false;
        }
        const qsizetype size = t_.size();
        while (pos_ < size && IsBlank(t_[pos_]))
            ++pos_;
        qsizetype from = pos_, to = pos_;
        if (pos_ < size && t_[pos_] == QLatin1Char('"')) {
            from = ++pos_;
            // Commas and line ends inside the quotes belong to the field; without a closing quote
            // it runs to the end of the text.
            while (pos_ < size && t_[pos_] != QLatin1Char('"'))
                ++pos_;
            to = pos_;
            if (pos_ < size)
                ++pos_;   // the closing quote
            // Anything between the closing quote and the delimiter is dropped.
            while (pos_ < size && t_[pos_] != QLatin1Char(',') && !IsLineEnd(t_[pos_]))
                ++pos_;
        } else {
            while (pos_ < size && t_[pos_] != QLatin1Char(',') && !IsLineEnd(t_[pos_]))
                ++pos_;
            to = pos_;
        }
        skipDelimiter();
        *field = t_.sliced(from, to - from);
        return true;
    }

private:
    void skipDelimiter()
    {
        lastEnd_ = End::Text;
        if (pos_ >= t_.size())
            return;
        lastEnd_ = End::Line;
        if (t_[pos_] == QLatin1Char(',')) {
            lastEnd_ = End::Comma;
            ++pos_;
            return;
        }
        // CR LF must go as one line end: a left-over LF would read as an empty first field and end
        // the list.
        if (t_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < t_.size() && t_[pos_] == QLatin1Char('\n'))
                ++pos_;
            return;
        }
        if (t_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }

    QStringView t_;
    qsizetype pos_ = 0;
    End lastEnd_ = End::Text;
};

QStringList Owned(const QStringView* fields, int count)
{
    QStringList out;
    out.reserve(count);
    for (int k = 0; k < count; ++k)
        out << fields[k].toString();
    return out;
}

} // namespace

RecordReadResult ScanRecords(QStringView text, int fieldsPerRecord, const RecordTaker& take)
{
    RecordReadResult r;
    // Keeps fields[0] valid when the caller asks for zero or fewer fields.
    fieldsPerRecord = std::max(fieldsPerRecord, 1);
    FieldReader reader(text);
    std::vector<QStringView> fields(static_cast<size_t>(fieldsPerRecord));
    while (!reader.atEnd()) {
        reader.next(&fields[0]);
        if (fields[0].isEmpty()) {
            // The reader already stands behind the empty field's delimiter, so a blank line at the
            // very end leaves this false.
            r.dataAfterEnd = !reader.onlyBlankLeft();
            break;
        }
        for (int k = 1; k < fieldsPerRecord; ++k) {
            if (!reader.next(&fields[k])) {
                // Records handed to take before this one stay taken.
                r.shortRecord = true;
                return r;
            }
        }
        // The same buffer is filled again for the next record, so take must copy what it wants to
        // keep.
        take(fields.data());
    }
    return r;
}

RecordReadResult ScanRecordsByLine(QStringView text, int fieldsPerRecord, const RecordTaker& take)
{
    using End = FieldReader::End;
    RecordReadResult r;
    fieldsPerRecord = std::max(fieldsPerRecord, 1);
    FieldReader reader(text);
    std::vector<QStringView> fields(static_cast<size_t>(fieldsPerRecord));
    while (!reader.atEnd()) {
        reader.next(&fields[0]);
        if (fields[0].isEmpty()) {
            r.dataAfterEnd = !reader.onlyBlankLeft();
            break;
        }
        int taken = 1;
        bool whole = true;
        while (taken < fieldsPerRecord) {
            if (reader.lastEnd() != End::Comma) {
                whole = false;   // the line ended before the record did
                break;
            }
            reader.next(&fields[taken++]);
        }
        // Further fields on the line: empty ones (a trailing comma) do no
        // harm; text there means the line is not one record.
        QStringView extra;
        while (whole && reader.lastEnd() == End::Comma) {
            reader.next(&extra);
            whole = extra.trimmed().isEmpty();
        }
        // Reads off the rest of a bad line: with three fields to a record, "1,2,3,4,5" fails at
        // the 4, and the 5 must go before the next line can start a record.
        while (!whole && reader.lastEnd() == End::Comma)
            reader.next(&extra);
        if (whole) {
            take(fields.data());
        } else if (reader.atEnd()) {
            // The last line's own line break is already consumed, so it counts as short with or
            // without one.
            r.shortRecord = true;
        } else {
            ++r.brokenLines;
        }
    }
    return r;
}

bool FieldsOfRecord(QStringView text, QStringView first, int fieldsPerRecord, QStringView* fields)
{
    // A field read without quotes never follows a quote (a blank, a
    // delimiter or nothing stands before it), so the quote before the
    // first field opened it.
    qsizetype at = first.data() - text.data();
    // Only the place where first begins matters, not its length; it must point into text's own
    // buffer.
    if (at < 0 || at > text.size())
        return false;
    // In "Ann",5 with its quotes, first begins at 1; reading from there would give the closing
    // quote as part of the name, so the reader starts at 0.
    if (at > 0 && text[at - 1] == QLatin1Char('"'))
        --at;
    FieldReader reader(text.sliced(at));
    for (int k = 0; k < fieldsPerRecord; ++k) {
        if (!reader.next(&fields[k]))
            return false;
    }
    return true;
}

RecordReadResult ReadRecords(const QString& text, int fieldsPerRecord)
{
    std::vector<QStringList> records;
    RecordReadResult r = ScanRecords(text, fieldsPerRecord, [&](const QStringView* f) {
        // The scan raises its own copy of the count to 1, so the same is done here to match the
        // fields it hands over.
        records.push_back(Owned(f, std::max(fieldsPerRecord, 1)));
    });
    r.records = std::move(records);
    return r;
}

RecordReadResult ReadRecordsByLine(const QString& text, int fieldsPerRecord)
{
    std::vector<QStringList> records;
    RecordReadResult r = ScanRecordsByLine(text, fieldsPerRecord, [&](const QStringView* f) {
        records.push_back(Owned(f, std::max(fieldsPerRecord, 1)));
    });
    r.records = std::move(records);
    return r;
}

size_t SharedFieldTexts::SlotOf(quint32 hash, QStringView text) const
{
    // Works as a remainder because the slot count is a power of two (4096, then doubled): hash
    // 5000 starts at slot 904. The table must not be empty.
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    // Ends because Take keeps at least half the slots empty.
    while (slots_[at].text != 0) {
        if (slots_[at].hash == hash && texts_[slots_[at].text - 1] == text)
            return at;
        at = (at + 1) & mask;
    }
    return at;
}

QString SharedFieldTexts::Take(QStringView text)
{
    if (text.isEmpty())
        return QString();
    if (text.size() > 32)
        return text.toString();
    if (slots_.empty())
        slots_.resize(kFirstSlots);
    const quint32 hash = static_cast<quint32>(qHash(text));
    size_t at = SlotOf(hash, text);
    if (slots_[at].text != 0)
        return texts_[slots_[at].text - 1];
    if (texts_.size() >= kMostTexts)
        return text.toString();
    // With 4096 slots this happens when 2048 texts are held and another new one comes.
    if (texts_.size() >= slots_.size() / 2) {
        // Twice the slots, the texts in them again.
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.text == 0)
                continue;
            size_t to = s.hash & mask;
            // The stored texts all differ, so a free slot is enough and no texts are compared.
            while (slots_[to].text != 0)
                to = (to + 1) & mask;
            slots_[to] = s;
        }
        // The slot found earlier belonged to the smaller table.
        at = SlotOf(hash, text);
    }
    texts_.push_back(text.toString());
    // Set after the push, so the size is the text's place plus 1 and 0 stays the mark of an empty
    // slot.
    slots_[at] = {hash, static_cast<quint32>(texts_.size())};
    return texts_.back();
}

QString RecordLine(const QStringList& fields)
{
    // Nothing is quoted here, so a field with a comma would read back as two; IsPlainFieldText
    // tells which texts survive.
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

bool IsPlainFieldText(const QString& text)
{
    // The reader skips blanks before a field but keeps those after it, so only the front is
    // tested. An empty text passes, though as a first field it ends the list.
    if (!text.isEmpty() && IsBlank(text.front()))
        return false;
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || IsLineEnd(c))
            return false;
    }
    return true;
}

} // namespace core
