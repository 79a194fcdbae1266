#pragma once
// Record files (names *.FIL, cities *.LL, TZ.DAT) are read field by field:
// a field ends at a comma or at the end of a line, blanks before a field
// are skipped, and a field that begins with a double quote runs to the
// closing quote and may hold commas. A record is a fixed number of
// consecutive fields, and an empty first field ends the list. They are
// written as fields joined by "," without quotes, one record per line
// ended by CR LF.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <functional>
#include <vector>

namespace core {

struct RecordReadResult {
    std::vector<QStringList> records;   // complete records, in file order
    // The file ended inside a record (fewer fields than a record holds).
    bool shortRecord = false;
    // An empty first field ended the list while more data followed it
    // (blank lines and blanks at the very end do not count).
    bool dataAfterEnd = false;
    // ReadRecordsByLine: lines that did not hold one whole record.
    int brokenLines = 0;

    bool clean() const { return !shortRecord && !dataAfterEnd && brokenLines == 0; }
};

RecordReadResult ReadRecords(const QString& text, int fieldsPerRecord);
// The same, one record to a line: a line with fewer fields than a record
// (or more that hold text) is not taken as a record and does not shift the
// lines after it; it counts in brokenLines, or as shortRecord when it is
// the last line of the file.
RecordReadResult ReadRecordsByLine(const QString& text, int fieldsPerRecord);

// The same readings in one pass without copies: each whole record's
// fields (fieldsPerRecord of them) are handed to take as parts of text,
// valid during the call; the result holds no records.
using RecordTaker = std::function<void(const QStringView* fields)>;
RecordReadResult ScanRecords(QStringView text, int fieldsPerRecord, const RecordTaker& take);
RecordReadResult ScanRecordsByLine(QStringView text, int fieldsPerRecord, const RecordTaker& take);

// The fields (fieldsPerRecord of them) of the record whose first field is
// first, a part of text handed out by a scan of text: found again as the
// scan found them. False when text ends before the last of them.
bool FieldsOfRecord(QStringView text, QStringView first, int fieldsPerRecord, QStringView* fields);

// Copies of field texts that repeat from record to record (a zone, a
// region, A or P, a coordinate): the first copy of each text is handed out
// again for the same text, so that the records share it. The store grows
// with the different texts up to kMostTexts of them; further ones are
// copied as they come.
class SharedFieldTexts {
public:
    QString Take(QStringView text);

private:
    static constexpr size_t kFirstSlots = 4096;   // at most half of them filled
    static constexpr size_t kMostTexts = 32768;
    struct Slot {
        quint32 hash = 0;
        quint32 text = 0;   // 1 + its place in texts_; 0 for an empty slot
    };
    // The slot of text, or the empty one where it goes.
    size_t SlotOf(quint32 hash, QStringView text) const;
    std::vector<Slot> slots_;
    std::vector<QString> texts_;
};

// How far a long read has got (done of kTotal), told from the thread that
// reads to the one that shows it.
struct ReadProgress {
    static constexpr int kTotal = 100;
    std::atomic<int> done{0};
    void Reached(int part) { done.store(part, std::memory_order_relaxed); }
};
// Tells progress (when there is one) that the read reached part.
inline void Reached(ReadProgress* progress, int part)
{
    if (progress)
        progress->Reached(part);
}

// One record as written: the fields joined by "," and CR LF.
QString RecordLine(const QStringList& fields);

// True when a text can be written as a field and read back unchanged:
// no comma, no double quote, no line break, and no leading blank.
bool IsPlainFieldText(const QString& text);

} // namespace core
