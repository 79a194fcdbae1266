#include "core/Records.h"

namespace core {
namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

class FieldReader {
public:
    explicit FieldReader(const QString& text) : t_(text) {}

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

    // The next field; false when the text ended before it.
    bool next(QString* field)
    {
        if (atEnd()) {
            lastEnd_ = End::Text;
            return false;
        }
        while (pos_ < t_.size() && IsBlank(t_[pos_]))
            ++pos_;
        QString out;
        if (pos_ < t_.size() && t_[pos_] == QLatin1Char('"')) {
            ++pos_;
            while (pos_ < t_.size() && t_[pos_] != QLatin1Char('"'))
                out += t_[pos_++];
            if (pos_ < t_.size())
                ++pos_;   // the closing quote
            // Anything between the closing quote and the delimiter is dropped.
            while (pos_ < t_.size() && t_[pos_] != QLatin1Char(',') && !IsLineEnd(t_[pos_]))
                ++pos_;
        } else {
            while (pos_ < t_.size() && t_[pos_] != QLatin1Char(',') && !IsLineEnd(t_[pos_]))
                out += t_[pos_++];
        }
        skipDelimiter();
        *field = out;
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
        if (t_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < t_.size() && t_[pos_] == QLatin1Char('\n'))
                ++pos_;
            return;
        }
        if (t_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }

    const QString& t_;
    qsizetype pos_ = 0;
    End lastEnd_ = End::Text;
};

} // namespace

RecordReadResult ReadRecords(const QString& text, int fieldsPerRecord)
{
    RecordReadResult r;
    FieldReader reader(text);
    while (!reader.atEnd()) {
        QString first;
        reader.next(&first);
        if (first.isEmpty()) {
            r.dataAfterEnd = !reader.onlyBlankLeft();
            break;
        }
        QStringList fields{first};
        for (int k = 2; k <= fieldsPerRecord; ++k) {
            QString f;
            if (!reader.next(&f)) {
                r.shortRecord = true;
                return r;
            }
            fields << f;
        }
        r.records.push_back(fields);
    }
    return r;
}

RecordReadResult ReadRecordsByLine(const QString& text, int fieldsPerRecord)
{
    using End = FieldReader::End;
    RecordReadResult r;
    FieldReader reader(text);
    while (!reader.atEnd()) {
        QString first;
        reader.next(&first);
        if (first.isEmpty()) {
            r.dataAfterEnd = !reader.onlyBlankLeft();
            break;
        }
        QStringList fields{first};
        bool whole = true;
        while (fields.size() < fieldsPerRecord) {
            if (reader.lastEnd() != End::Comma) {
                whole = false;   // the line ended before the record did
                break;
            }
            QString f;
            reader.next(&f);
            fields << f;
        }
        // Further fields on the line: empty ones (a trailing comma) do no
        // harm; text there means the line is not one record.
        while (whole && reader.lastEnd() == End::Comma) {
            QString f;
            reader.next(&f);
            whole = f.trimmed().isEmpty();
        }
        while (!whole && reader.lastEnd() == End::Comma) {
            QString f;
            reader.next(&f);
        }
        if (whole) {
            r.records.push_back(fields);
        } else if (reader.atEnd()) {
            r.shortRecord = true;
        } else {
            ++r.brokenLines;
        }
    }
    return r;
}

QString RecordLine(const QStringList& fields)
{
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

bool IsPlainFieldText(const QString& text)
{
    if (!text.isEmpty() && IsBlank(text.front()))
        return false;
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || IsLineEnd(c))
            return false;
    }
    return true;
}

} // namespace core
