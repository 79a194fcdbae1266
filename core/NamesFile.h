#pragma once
// Names files (*.FIL): one birth record per person, eight fields (name,
// date "dd mmm yyyy", time "10.43", A or P, zone, longitude, latitude,
// e-mail) read and written by the record-file rules.
#include "core/InputSnapshot.h"
#include "core/RecordSpans.h"
#include "core/Records.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace core {

constexpr int kNameRecordFields = 8;

struct BirthRecord {
    QString name, date, time, amPm, zone, longitude, latitude, email;

    static BirthRecord FromFields(const QStringList& f);
    static BirthRecord FromFields(const QStringView* f);
    QStringList Fields() const;
};

// The largest names file the program reads (some hundred thousand
// records); a larger one is refused whole, never read in part, so that a
// save cannot drop the records beyond the limit.
constexpr qint64 kNamesFileLimit = 64 * 1024 * 1024;

struct NamesFileContent {
    bool opened = false;
    bool exists = false;          // something is at the path (it may be unreadable)
    QString error;                // why it could not be opened
    RecordSpans<BirthRecord, kNameRecordFields> records;   // in file order
    // The records in the names list's order (filled by KeptNamesFile).
    std::vector<quint32> sorted;
    bool shortRecord = false;
    bool dataAfterEnd = false;
    bool latin1 = false;          // the file was not valid UTF-8
};

// progress, when given, is told how far the read has got.
NamesFileContent ReadNamesFile(const QString& path, ReadProgress* progress = nullptr);
// The names file at path as it was last read, kept while the file is
// unchanged (its size and times; see core/KeptFile.h): read again only
// when it changed. A file that could not be read is not kept.
std::shared_ptr<const NamesFileContent> KeptNamesFile(const QString& path, ReadProgress* progress = nullptr);
// The next KeptNamesFile reads its file again; the program's own saves of
// a names file call it.
void ForgetKeptNamesFile();
// The message for a names file that is there but cannot be read.
QString NamesFileUnreadableText(const QString& path, const QString& why);

// The message texts of the names files.
QString NamesFileErrorText();          // a bad file
// Save to disk refused because the chosen names file at path cannot be read
// whole (an empty line inside it, else a last record cut short): names the
// file, and sends the user to Edit this List only by way of Change List when
// the Names window lists another file.
QString NamesFileSaveRefusedText(const QString& path, bool emptyLineInside);
QString NameRecordFormatErrorText();   // a record that cannot be copied
QString NameCommaText();

// Dates of the records. Written "dd mmm yyyy" with English month
// abbreviations; read from a month name (English or the system's own,
// long or short, any case, a trailing dot allowed), a four-digit year and
// the day, in any order, or from three numbers in the regional order.
QString FormatRecordDate(const QDate& date);
QDate ParseRecordDate(const QString& text, int dateOrder);
// The year-first rewrite of a date text: "12 May 1959" -> "1959 May 12";
// a text whose 5th character is a blank is left alone.
QString YearFirstDateText(const QString& text);

// A record's time and coordinates as the input boxes show them. ok is
// false when the number is too large for the boxes (a malformed record).
struct HourMinute {
    int hour = 0;        // never above 12: 99999 gives 3
    int minute = 0;
    bool ok = true;
};
HourMinute DecodeRecordTime(const QString& text);
struct DegreesMinutes {
    int degrees = 0;
    int minutes = 0;
    bool positive = true;    // west / north
    bool ok = true;
};
DegreesMinutes DecodeRecordCoordinate(const QString& text);

// The new record from the natal window's boxes; on a refusal *message
// holds what to tell the user.
std::optional<BirthRecord> BuildRecordFromInput(const NatalInputSnapshot& in, int dateOrder, QString* message);

// The backup path of a names file: its three-letter extension replaced by
// OLD (NAMES.FIL -> NAMES.OLD); without one, or when that would be the
// file itself, ".OLD" is added.
QString NamesBackupPath(const QString& path);

struct NamesSaveResult {
    bool saved = false;
    QString message;        // what went wrong; when saved, what the user must
                            // still be told (the backup could not be made)
};
// Asks whether an existing record of the same name is replaced (true) or
// kept (false).
using ReplaceQuestion = std::function<bool(const BirthRecord& existing)>;

// Adds the record to the names file at path: every old record is read
// and each one of the same name (capitals ignored) asked about, the whole
// new file is built in memory with the new record last, and written in
// one go with the previous file copied to its backup first. Nothing is
// changed when anything fails.
NamesSaveResult SaveRecordToNamesFile(const QString& path, const BirthRecord& record, const ReplaceQuestion& ask);

// The question asked before a record of the same name is replaced.
QString ReplaceQuestionTitle(const BirthRecord& existing);
QString ReplaceQuestionText(const BirthRecord& existing);

// The one record of a new names file.
BirthRecord SampleRecord();
bool WriteNewNamesFile(const QString& path, QString* error);

} // namespace core
