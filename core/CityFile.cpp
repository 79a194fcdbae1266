/*
 * Reads a city file into records and takes apart the coordinate texts of a place. The text goes
 * into the records first and is then scanned line by line; a place is kept as a ready
 * "city,region" key where the file has the two fields side by side, otherwise by its city field.
 * List rows and copied records both get their key from CityKey, so they agree. KeptCityFile adds
 * the sorted order and keeps an opened file in the program-wide state.
 */
#include "core/CityFile.h"

#include "core/CoreState.h"
#include "core/ListRows.h"
#include "core/NumberReader.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace core {
namespace {

// Minutes are taken from the right end of a coordinate, so a trailing blank would shift them:
// "74W00 " would end in "0 ".
QString WithoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);
    return s;
}

int LeadingInt(const QString& s)
{
    return static_cast<int>(ReadNumber(s));
}

} // namespace

QStringView CityKey(const QStringView* f, QString* scratch)
{
    // The two fields form one view without a copy only when the region starts one character after
    // the city's end and that character is a comma; otherwise the key is built in scratch.
    const QChar* city = f[0].data();
    const qsizetype joined = f[0].size() + 1;
    if (city && f[1].data() == city + joined && city[f[0].size()] == QLatin1Char(','))
        return QStringView(city, joined + f[1].size());
    *scratch = f[0].toString() + QLatin1Char(',') + f[1].toString();
    // This view points into scratch, which must stay alive and unchanged while the key is used.
    return *scratch;
}

CityRecord CityRecord::FromFields(const QStringView* f)
{
    QString scratch;
    return {CityKey(f, &scratch).toString(), f[2].toString(), f[3].toString(), f[4].toString()};
}

QStringView CityKeyRows::Text(qsizetype row, QString* scratch) const
{
    const size_t i = static_cast<size_t>(row);
    if (file_.records.RowAsIs(i))
        return file_.records.Row(i);
    QStringView f[2];   // the city and its region
    file_.records.FieldsOf(i, f, 2);
    return CityKey(f, scratch);
}

CityFileContent ReadCityFile(const QString& path, ReadProgress* progress)
{
    CityFileContent c;
    auto file = platform::ReadTextFile(path, &c.error, kCityFileLimit);
    if (!file)
        return c;
    c.opened = true;
    c.truncated = file->truncated;
    file->bytes = QByteArray();
    c.records.SetText(std::move(file->text));
    file.reset();
    Reached(progress, 40);
    // One place to a line: a line that does not hold a whole place (typed
    // without its commas, say) is left out, and the places after it are
    // read as they stand.
    const QStringView text(c.records.Text());
    const RecordReadResult r =
        ScanRecordsByLine(text, kCityRecordFields, [&c](const QStringView* f) {
            QString scratch;
            const QStringView key = CityKey(f, &scratch);
            // A key built in scratch dies with this call, so in that case only the city field,
            // which lies in the file's text, is added; CityKeyRows::Text builds the key again.
            const bool asIs = key.data() == f[0].data();
            c.records.Add(asIs ? key : f[0], asIs);
        });
    c.records.ShrinkToFit();
    Reached(progress, 65);
    c.shortRecord = r.shortRecord;
    c.brokenLines = r.brokenLines;
    return c;
}

std::shared_ptr<const CityFileContent> KeptCityFile(const QString& path, ReadProgress* progress)
{
    auto readSorted = [progress](const QString& p) {
        CityFileContent c = ReadCityFile(p, progress);
        c.sorted = SortedRows(CityKeyRows(c));
        Reached(progress, ReadProgress::kTotal);
        return c;
    };
    return State().KeptCities.Get(path, readSorted, [](const CityFileContent& c) { return c.opened; });
}

QString CityFileErrorText()
{
    return QStringLiteral(
        "You have an error in the current cities file. You need to check and see if you have entered the data "
        "correctly and in the proper amount. Please correct the data by clicking on the Edit this List command "
        "button in the Cities window and edit the incorrect data.");
}

QString CityRecordFormatErrorText()
{
    return QStringLiteral(
        "Format error or typographical error in selected data. Please correct this data entry by clicking on the "
        "Edit this List command button in the Cities window and editing the data associated with your chosen "
        "city.");
}

std::optional<CoordinateText> DecodeCityLongitude(const QString& text)
{
    const QString t = WithoutTrailingBlanks(text);
    if (t.size() < 4)
        return std::nullopt;
    // "74W00" has its letter at index 2, "118E15" at index 3; the length test above keeps both in
    // range.
    const int letterAt = t.size() == 5 ? 2 : 3;
    CoordinateText c;
    c.degrees = LeadingInt(t.left(letterAt));
    c.eastOrSouth = t[letterAt] == QLatin1Char('E');
    c.minutes = LeadingInt(t.right(2));
    return c;
}

std::optional<CoordinateText> DecodeCityLatitude(const QString& text)
{
    const QString t = WithoutTrailingBlanks(text);
    if (t.size() < 4)
        return std::nullopt;
    CoordinateText c;
    c.degrees = LeadingInt(t.left(2));
    c.eastOrSouth = t[2] == QLatin1Char('S');
    c.minutes = LeadingInt(t.right(2));
    return c;
}

} // namespace core
