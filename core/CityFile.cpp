#include "core/CityFile.h"

#include "core/NumberReader.h"
#include "platform/TextFile.h"

namespace core {
namespace {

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

CityFileContent ReadCityFile(const QString& path)
{
    CityFileContent c;
    auto file = platform::ReadTextFile(path, &c.error, kCityFileLimit);
    if (!file)
        return c;
    c.opened = true;
    c.truncated = file->truncated;
    // One place to a line: a line that does not hold a whole place (typed
    // without its commas, say) is left out, and the places after it are
    // read as they stand.
    const RecordReadResult r = ReadRecordsByLine(file->text, kCityRecordFields);
    for (const QStringList& f : r.records)
        c.records.push_back({f[0], f[1], f[2], f[3], f[4]});
    c.shortRecord = r.shortRecord;
    c.brokenLines = r.brokenLines;
    return c;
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
