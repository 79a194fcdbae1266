/*
 * Reads names files into birth records, converts their date, time and coordinate texts, and writes
 * records back. For the list, KeptNamesFile wraps ReadNamesFile, adds the sorted order and keeps
 * the result in the shared State(). For a save, BuildRecordFromInput checks the input boxes and
 * makes a record, and SaveRecordToNamesFile reads the file from disk again, not from the kept
 * copy, and rewrites it whole. Both functions that write a file drop the kept copy first. Times
 * and coordinates hold minutes as hundredths: 10.43 is 10 hours 43 minutes, not a decimal
 * fraction.
 */
#include "core/NamesFile.h"
#include "platform/Clock.h"

#include "core/Formatting.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/ListRows.h"
#include "core/NumberReader.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace core {
namespace {

const char* const kEnglishMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kEnglishMonthNames[12] = {"january", "february", "march",     "april",   "may",      "june",
                                            "july",    "august",   "september", "october", "november", "december"};

// Brings a typed month and a system month name to one form, so that "Sept." and "sept" compare
// equal. All trailing dots go, not just one.
QString MonthKey(QString s)
{
    s = s.trimmed().toLower();
    while (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Month 1..12 for a month name, 0 when the text is none.
int MonthFromName(const QString& token)
{
    const QString key = MonthKey(token);
    // A token of dots alone ends up empty here, and must not match a month whose system name
    // happens to be empty.
    if (key.isEmpty())
        return 0;
    // English names come first, so a date written by FormatRecordDate reads the same whatever the
    // system language.
    for (int m = 1; m <= 12; ++m) {
        if (key == QString::fromLatin1(kEnglishMonths[m - 1]).toLower()
            || key == QLatin1String(kEnglishMonthNames[m - 1]))
            return m;
    }
    const QLocale system = QLocale::system();
    for (int m = 1; m <= 12; ++m) {
        for (auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            // Some languages spell a month differently inside a date and standing alone, so both
            // forms are compared, each in its long and short length.
            if (key == MonthKey(system.monthName(m, format))
                || key == MonthKey(system.standaloneMonthName(m, format)))
                return m;
        }
    }
    return 0;
}

// An empty text is not a number here, which lets the callers refuse an empty box with the same
// test.
bool IsDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// Takes a plain decimal with an optional sign and blanks around it: "5", "+5.", ".5". An empty
// text, an exponent ("5e3") or a decimal comma is refused.
bool HoldsNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    return re.match(text).hasMatch();
}

QString StripLeadingBlanks(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    return s.mid(i);
}

// A field of a kept record as written again: quoted only when it could
// not be read back otherwise (a record typed with quotes in the editor):
// a comma, a line break or a leading blank.
QString FieldForWriting(const QString& f)
{
    if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('\r')) || f.contains(QLatin1Char('\n'))
        || f.startsWith(QLatin1Char(' ')) || f.startsWith(QLatin1Char('\t')))
        return QLatin1Char('"') + f + QLatin1Char('"');
    return f;
}

QString TooLargeText(qint64 size)
{
    // The size is rounded up to whole megabytes: one byte over the limit reads as 65 MB against
    // 64, where rounding down would say 64 against 64.
    return QStringLiteral("it holds %1 MB, more than the %2 MB a names file may hold")
        .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(kNamesFileLimit / (1024 * 1024));
}

} // namespace

BirthRecord BirthRecord::FromFields(const QStringList& f)
{
    // value() gives an empty string for a position the list does not have, so a list of fewer than
    // eight fields is accepted and its missing fields stay empty.
    BirthRecord r;
    r.name = f.value(0);
    r.date = f.value(1);
    r.time = f.value(2);
    r.amPm = f.value(3);
    r.zone = f.value(4);
    r.longitude = f.value(5);
    r.latitude = f.value(6);
    r.email = f.value(7);
    return r;
}

QStringList BirthRecord::Fields() const
{
    // The order is the order of the fields in the file and must stay the same as in both
    // FromFields functions; a save reads with one and writes with the other.
    return {name, date, time, amPm, zone, longitude, latitude, email};
}

BirthRecord BirthRecord::FromFields(const QStringView* f)
{
    // Each field gets a string of its own, because the views point into the file's text and the
    // record may outlive it. The caller must pass eight views, as no count is checked.
    auto own = [](QStringView v) { return v.isEmpty() ? QString() : v.toString(); };
    return {own(f[0]), own(f[1]), own(f[2]), own(f[3]), own(f[4]), own(f[5]), own(f[6]), own(f[7])};
}

NamesFileContent ReadNamesFile(const QString& path, ReadProgress* progress)
{
    NamesFileContent c;
    // Noted before the read, so that a caller can tell a missing file from one that is there but
    // cannot be opened: opened is false for both.
    c.exists = QFileInfo::exists(path);
    auto file = platform::ReadTextFile(path, &c.error, kNamesFileLimit);
    // A text cut off at the limit is treated as a failed read, so no part of it reaches the
    // records.
    if (file && file->truncated) {
        c.error = TooLargeText(file->fileSize);
        file.reset();
    }
    if (!file)
        return c;
    c.opened = true;
    c.latin1 = file->encoding == platform::TextEncoding::Latin1;
    // The raw bytes are no longer needed once the encoding is noted; dropping them now avoids
    // holding a large file twice during the scan.
    file->bytes = QByteArray();
    // The text moves into the records before the scan, and the scan runs over records.Text(). The
    // views passed to Add therefore lie in the text the records hold, not in file, which is
    // released next.
    c.records.SetText(std::move(file->text));
    file.reset();
    Reached(progress, 40);
    const QStringView text(c.records.Text());
    const RecordReadResult r =
        ScanRecords(text, kNameRecordFields, [&c](const QStringView* f) { c.records.Add(f[0]); });
    c.records.ShrinkToFit();
    Reached(progress, 65);
    // A faulty file still counts as opened, with the records found so far; these two flags tell
    // the caller about the fault.
    c.shortRecord = r.shortRecord;
    c.dataAfterEnd = r.dataAfterEnd;
    return c;
}

std::shared_ptr<const NamesFileContent> KeptNamesFile(const QString& path, ReadProgress* progress)
{
    // Sorting is part of the kept read, so a repeated request for an unchanged file gets the order
    // without sorting again. The progress runs to 40 after the read, 65 after the scan and kTotal
    // after the sort.
    auto readSorted = [progress](const QString& p) {
        NamesFileContent c = ReadNamesFile(p, progress);
        c.sorted = SortedRows(FirstFieldRows(c.records));
        Reached(progress, ReadProgress::kTotal);
        return c;
    };
    // The last argument decides what is kept: a result with opened false is not, so the next
    // request tries the file again.
    return State().KeptNames.Get(path, readSorted, [](const NamesFileContent& c) { return c.opened; });
}

void ForgetKeptNamesFile()
{
    State().KeptNames.Forget();
}

QString NamesFileUnreadableText(const QString& path, const QString& why)
{
    return QStringLiteral("The names file %1 could not be read (%2). The names list stays empty until the file "
                          "can be read.")
        .arg(path, why);
}

QString NamesFileErrorText()
{
    return QStringLiteral(
        "You have an error in the current names file. You need to check and see if you have entered the data "
        "correctly and in the proper amount. Please correct the data by clicking on the Edit this List command "
        "button in the Names window and edit the incorrect data.");
}

namespace {
// The file is the one the Names window lists (and Edit this List edits).
bool IsCurrentNamesFile(const QString& path)
{
    const QString current = Config().NamesFilePath;
    if (current.isEmpty())
        return false;
    const QFileInfo a(path), b(platform::ResolvePath(current));
    // The canonical path resolves links and relative parts, so two spellings of one file compare
    // equal. It is empty when the file does not exist, and then the absolute paths are compared
    // instead.
    const QString canonical = a.canonicalFilePath();
    return canonical.isEmpty() ? a.absoluteFilePath() == b.absoluteFilePath() : canonical == b.canonicalFilePath();
}
} // namespace

QString NamesFileSaveRefusedText(const QString& path, bool emptyLineInside)
{
    const QString fault = emptyLineInside
                              ? QStringLiteral("holds an empty line (or a record without a name) before its last "
                                               "records")
                              : QStringLiteral("ends inside a record: its last record has fewer than eight fields");
    const QString correct =
        IsCurrentNamesFile(path)
            ? QStringLiteral("Please correct it by clicking on the Edit this List command button in the Names window.")
            : QStringLiteral("It is not the names file the Names window lists: to correct it, choose it with the "
                             "Change List command button in the Names window, then click on Edit this List.");
    return QStringLiteral("The names file %1 %2, so the record was not saved: saving would lose the records the "
                          "program cannot read. The file was not changed.\n\n%3")
        .arg(path, fault, correct);
}

QString NameRecordFormatErrorText()
{
    return QStringLiteral(
        "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
        "Edit this List command button in the Names window and editing the data associated with your chosen name.");
}

QString NameCommaText()
{
    return QStringLiteral("You cannot have a comma in the name. Please remove the comma and try again.");
}

// The date must be valid: an invalid QDate has month 0, which would index before the table. Day
// and year are padded with zeros, so 5 May 959 becomes "05 May 0959" and ParseRecordDate finds its
// four-digit year.
QString FormatRecordDate(const QDate& date)
{
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kEnglishMonths[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

namespace {
// A minus sign before a number (not a dash between two fields) makes a
// year before the era, which the program neither writes nor computes: such
// a date is refused rather than read as the year without its sign.
bool HoldsSignedNumber(const QString& text)
{
    // The minus counts as a sign only at the start or after a blank, slash, comma or another dash.
    // "12-5-1959" passes, since each dash follows a digit; "12 May -44" does not.
    static const QRegularExpression signedNumber(QStringLiteral("(^|[\\s/,-])-\\s*\\d"));
    return signedNumber.match(text.trimmed()).hasMatch();
}
} // namespace

// Splits the text into exactly three parts and sorts them into numbers and at most one month name.
// A failure of any kind gives an invalid QDate, so callers need only test isValid().
QDate ParseRecordDate(const QString& text, int dateOrder)
{
    static const QRegularExpression separators(QStringLiteral("[\\s/,-]+"));
    if (HoldsSignedNumber(text))
        return {};
    QStringList tokens = text.split(separators, Qt::SkipEmptyParts);
    if (tokens.size() != 3)
        return {};
    int month = 0;
    QStringList numbers;
    for (const QString& t : tokens) {
        QString n = t;
        // One dot after a number is allowed, as in "12. May 1959". The month name goes on with its
        // dots, which MonthKey removes.
        if (n.endsWith(QLatin1Char('.')))
            n.chop(1);
        if (IsDigits(n)) {
            numbers << n;
        } else {
            // A second word is refused even if it is a month too, since the date would then lack a
            // day or a year.
            if (month != 0)
                return {};
            month = MonthFromName(t);
            if (month == 0)
                return {};
        }
    }
    int day = 0, year = 0;
    if (month != 0) {
        if (numbers.size() != 2)
            return {};
        // The year is the number of four digits; the other is the day.
        if (numbers[0].size() == 4 && numbers[1].size() <= 2) {
            year = numbers[0].toInt();
            day = numbers[1].toInt();
        } else if (numbers[1].size() == 4 && numbers[0].size() <= 2) {
            day = numbers[0].toInt();
            year = numbers[1].toInt();
        } else {
            // With a month name the year must have four digits: in "12 May 59" nothing would tell
            // the day from the year.
            return {};
        }
    } else {
        if (numbers.size() != 3)
            return {};
        const int a = numbers[0].toInt(), b = numbers[1].toInt(), c = numbers[2].toInt();
        // Only dates of three numbers depend on dateOrder: "3/4/1959" is 3 April for 1 and March 4
        // for the default. For 2 the year stands first. The year is taken as written, with no
        // century added.
        switch (dateOrder) {
        case 1: day = a; month = b; year = c; break;
        case 2: year = a; month = b; day = c; break;
        default: month = a; day = b; year = c; break;
        }
    }
    // toInt gives 0 for a number too large for an int, so such a year is refused here as well. A
    // day or month out of range makes the QDate itself invalid.
    if (year <= 0)
        return {};
    return QDate(year, month, day);
}

QString YearFirstDateText(const QString& text)
{
    // A blank as the fifth character marks a text that already begins with a four-digit year, so a
    // second call changes nothing. The size test comes first because text[4] must exist.
    if (text.size() < 5 || text[4] == QLatin1Char(' ') || HoldsSignedNumber(text))
        return text;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return text;
    // For "5 May 1959" the last four characters give the year, the three after the first blank the
    // month, and "5" is padded to "05": "1959 May 05". Blanks are stripped for a year padded to
    // four places.
    const QString year = StripLeadingBlanks(text.right(4));
    const QString month = text.mid(blank + 1, 3);
    QString day = text.left(blank);
    if (day.size() < 2)
        day = QString(2 - day.size(), QLatin1Char('0')) + day;
    return year + QLatin1Char(' ') + month + QLatin1Char(' ') + day;
}

namespace {
// Whole part and hundredths of a non-negative number; false when the whole
// part would not fit an integer (or the text is no finite number).
bool SplitHundredths(double a, int* whole, int* hundredths)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // upper bound keeps the cast to int within range. On false the outputs are left untouched.
    if (!(a >= 0 && a < 2147483647.0))
        return false;
    *whole = static_cast<int>(a);
    *hundredths = static_cast<int>(std::lround((a - *whole) * 100.0));
    return true;
}
} // namespace

HourMinute DecodeRecordTime(const QString& text)
{
    HourMinute hm;
    // The sign is dropped, so a time of -10.43 reads as 10:43. The hundredths are rounded, not
    // cut: 10.43 - 10 is slightly below 0.43 in a double and would otherwise give 42 minutes.
    if (!SplitHundredths(std::fabs(ReadNumber(text)), &hm.hour, &hm.minute)) {
        hm = HourMinute();
        hm.ok = false;
        return hm;
    }
    // An hour above 12 is brought onto the 12-hour clock at once, as the
    // hour box would.
    hm.hour = static_cast<int>(platform::TwelveHourValue(hm.hour));
    return hm;
}

DegreesMinutes DecodeRecordCoordinate(const QString& text)
{
    const double v = ReadNumber(text);
    DegreesMinutes dm;
    // The sign is kept apart from the degrees because 0 cannot carry one: -0.30 becomes 0 degrees,
    // 30 minutes and positive false.
    dm.positive = v >= 0;
    if (!SplitHundredths(std::fabs(v), &dm.degrees, &dm.minutes)) {
        dm = DegreesMinutes();
        dm.ok = false;
    }
    return dm;
}

// Checks the boxes one after another and stops at the first fault, so the user sees one message at
// a time. The message pointer may be null; nothing is written to it on success.
std::optional<BirthRecord> BuildRecordFromInput(const NatalInputSnapshot& in, int dateOrder, QString* message)
{
    auto refuse = [message](const QString& text) -> std::optional<BirthRecord> {
        if (message)
            *message = text;
        return std::nullopt;
    };
    // Only leading blanks are removed; blanks at the end of the name stay in the record and count
    // when a save compares names.
    const QString name = StripLeadingBlanks(in.txtName);
    const QString email = StripLeadingBlanks(in.txtEmail);
    if (name.contains(QLatin1Char(',')))
        return refuse(NameCommaText());
    if (name.contains(QLatin1Char('"')))
        return refuse(QStringLiteral(
            "You cannot have a double quote in the name. Please remove the double quote and try again."));
    if (email.contains(QLatin1Char(',')) || email.contains(QLatin1Char('"')))
        return refuse(QStringLiteral("You cannot have a comma or a double quote in the e-mail address. Please "
                                     "remove it and try again."));
    if (!IsPlainFieldText(name) || !IsPlainFieldText(email))
        return refuse(QStringLiteral("The name and the e-mail address must each stay on one line."));
    if (name.trimmed().isEmpty())
        return refuse(QStringLiteral("Please fill in a name before saving."));

    // A decimal comma in the zone becomes a point, since a comma separates fields in the file:
    // "5,5" is stored as "5.5". Only the first is changed, so "5,5,5" still fails the number test
    // below.
    QString zone = in.txtTZ.trimmed();
    const qsizetype comma = zone.indexOf(QLatin1Char(','));
    if (comma >= 0)
        zone[comma] = QLatin1Char('.');
    // The cast gives the address of the local zone the same const pointer type as the others,
    // which the braced list needs.
    for (const QString* box : {&in.txtBirthHour, &in.txtBirthMinute, &in.txtLongDeg, &in.txtLongMin,
                               &in.txtLatDeg, &in.txtLatMin, static_cast<const QString*>(&zone)}) {
        if (!HoldsNumber(*box))
            return refuse(QStringLiteral("The birth hour and minute, the time zone and the degrees and minutes of "
                                         "longitude and latitude must be numbers. Please correct them and try "
                                         "again."));
    }

    // Digits only, so a sign or a decimal point is refused before toInt turns the text into a
    // number.
    if (!IsDigits(in.txtMonth.trimmed()) || !IsDigits(in.txtDay.trimmed()) || !IsDigits(in.txtYear.trimmed()))
        return refuse(QStringLiteral("The birth date is not a valid date. Please correct it and try again."));
    const QDate date(in.txtYear.trimmed().toInt(), in.txtMonth.trimmed().toInt(), in.txtDay.trimmed().toInt());
    // QDate refuses days such as 30 February; the year range keeps the written year at four
    // digits.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return refuse(QStringLiteral("The birth date is not a valid date. Please correct it and try again."));
    Q_UNUSED(dateOrder);   // the boxes give the numbers directly, whatever the order

    // Minutes go behind the point as hundredths, the form DecodeRecordTime takes apart again: 10
    // and 43 give 10.43.
    const double time = ReadNumber(in.txtBirthHour) + ReadNumber(in.txtBirthMinute) / 100.0;
    const double lon = ReadNumber(in.txtLongDeg) + ReadNumber(in.txtLongMin) / 100.0;
    const double lat = ReadNumber(in.txtLatDeg) + ReadNumber(in.txtLatMin) / 100.0;

    BirthRecord r;
    r.name = name;
    r.date = FormatRecordDate(date);
    r.time = FormatNumberPattern(time, QStringLiteral("##.#0"));
    r.amPm = in.optAM ? QStringLiteral("A") : QStringLiteral("P");
    r.zone = zone;
    // West and north are stored as positive, east and south as negative, matching the positive
    // flag of DecodeRecordCoordinate: 75 degrees 23 minutes is 75.23 in the west and -75.23 in the
    // east.
    r.longitude = FormatNumberPattern(in.optWest ? lon : -lon, QStringLiteral("#00#.#0"));
    r.latitude = FormatNumberPattern(in.optNorth ? lat : -lat, QStringLiteral("#0#.#0"));
    r.email = email;
    return r;
}

QString NamesBackupPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString fileName = fi.fileName();
    QString backup;
    // The dot is looked for in the file name alone, so one in a folder name is not taken for an
    // extension. In "NAMES.FIL" it stands at 5 of 9 characters, which leaves three after it. A dot
    // in first place does not count.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && fileName.size() - dot - 1 == 3)
        backup = path.left(path.size() - 3) + QStringLiteral("OLD");
    // "names.old" would be its own backup, also where capitals do not matter in file names, so it
    // gets "names.old.OLD".
    if (backup.isEmpty() || backup.compare(path, Qt::CaseInsensitive) == 0)
        backup = path + QStringLiteral(".OLD");
    return backup;
}

QString ReplaceQuestionTitle(const BirthRecord& existing)
{
    return existing.name + QStringLiteral(" already exists");
}

QString ReplaceQuestionText(const BirthRecord& e)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("There is already a name on file matching your current name with the following "
                          "associated data: ")
        + crlf + crlf + QStringLiteral("Date =  ") + e.date + crlf + QStringLiteral("Time =  ") + e.time
        + QLatin1Char(' ') + e.amPm + crlf + QStringLiteral("Time zone =  ") + e.zone + crlf
        + QStringLiteral("Longitude =  ") + e.longitude + crlf + QStringLiteral("Latitude =  ") + e.latitude + crlf
        + QStringLiteral("E-mail address =  ") + e.email + crlf + crlf + QStringLiteral("Do you want to replace it?")
        + crlf + crlf
        + QStringLiteral(
            "Answering 'NO' will append the current name and data to file, not replace the existing entry.");
}

// Works in three stages: read all the old records, build the new content in memory, write it. Each
// return before the write leaves the file as it was. The ask function must be set, because a
// matching name calls it.
NamesSaveResult SaveRecordToNamesFile(const QString& path, const BirthRecord& record, const ReplaceQuestion& ask)
{
    NamesSaveResult result;
    std::vector<BirthRecord> old;
    bool latin1 = false;
    // A path with no file is no error: old stays empty and the new file holds just the new record.
    if (QFileInfo::exists(path)) {
        QString error;
        auto file = platform::ReadTextFile(path, &error, kNamesFileLimit);
        if (file && file->truncated) {
            error = TooLargeText(file->fileSize);
            file.reset();
        }
        // Going on without the old records would replace them all with the new one, so an
        // unreadable or too large file ends the save.
        if (!file) {
            result.message = QStringLiteral("The names file %1 could not be read (%2). Nothing was saved.")
                                 .arg(path, error);
            return result;
        }
        latin1 = file->encoding == platform::TextEncoding::Latin1;
        const RecordReadResult r = ScanRecords(file->text, kNameRecordFields,
                                               [&old](const QStringView* f) { old.push_back(BirthRecord::FromFields(f)); });
        // The same holds for a file the scan could not take whole: the rewrite holds only what was
        // read, so records behind the fault would be lost.
        if (!r.clean()) {
            result.message = NamesFileSaveRefusedText(path, r.dataAfterEnd);
            return result;
        }
    }

    QString content;
    const QString newName = record.name.toUpper();
    for (const BirthRecord& r : old) {
        // The question is put only when the names match, and once for each match. An answer of
        // false keeps the old record, so the file may hold several of one name.
        if (r.name.toUpper() == newName && ask(r))
            continue;   // replaced
        QStringList fields;
        for (const QString& f : r.Fields())
            fields << FieldForWriting(f);
        content += RecordLine(fields);
    }
    QStringList fields;
    for (const QString& f : record.Fields())
        fields << FieldForWriting(f);
    // The new record goes last whether or not it replaces another, so a replaced entry loses its
    // former place in the file.
    content += RecordLine(fields);

    // The records the user did not touch keep their text: the file is read
    // back in the encoding it was read in, or as UTF-8 when that cannot be.
    const auto encoding =
        platform::EncodingForSaving(content, latin1 ? platform::TextEncoding::Latin1 : platform::TextEncoding::Utf8);
    // The reader drops one byte-order mark at the start of a UTF-8 file: a
    // name that itself begins with that character keeps it behind a mark.
    if (encoding == platform::TextEncoding::Utf8 && content.startsWith(QChar(0xFEFF)))
        content.prepend(QChar(0xFEFF));
    QString error;
    // Forgotten before the write and whatever its result, so the next list is read from disk
    // again.
    ForgetKeptNamesFile();
    if (!platform::WriteTextFileSafely(path, content, &error, encoding, NamesBackupPath(path))) {
        result.message = QStringLiteral("The names file %1 could not be saved (%2). The file was not changed.")
                             .arg(path, error);
        return result;
    }
    result.saved = true;
    // A text in error after a successful write is a warning, not a failure: saved stays true and
    // the message passes it on.
    if (!error.isEmpty())
        result.message = QStringLiteral("The record was saved in %1, but %2").arg(path, error);
    return result;
}

// The values follow the forms a save writes: hundredths for minutes, and positive coordinates for
// west and north.
BirthRecord SampleRecord()
{
    BirthRecord r;
    r.name = QStringLiteral("Example");
    r.date = QStringLiteral("12 May 1959");
    r.time = QStringLiteral("10.43");
    r.amPm = QStringLiteral("A");
    r.zone = QStringLiteral("6");
    r.longitude = QStringLiteral("75.23");
    r.latitude = QStringLiteral("39.45");
    r.email = QStringLiteral("example@example.com");
    return r;
}

bool WriteNewNamesFile(const QString& path, QString* error)
{
    // As in a save, the kept copy goes before the write, so a list kept from an earlier file is
    // not shown for the new one.
    ForgetKeptNamesFile();
    return platform::WriteTextFileSafely(path, RecordLine(SampleRecord().Fields()), error);
}

} // namespace core
