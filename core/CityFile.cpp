#include "core/CityFile.h"

#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "platform/TextFile.h"

#include <algorithm>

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
    file->bytes = QByteArray();
    // One place to a line: a line that does not hold a whole place (typed
    // without its commas, say) is left out, and the places after it are
    // read as they stand. Each field is copied once out of the text, those
    // that repeat from place to place shared between the places.
    const QStringView text(file->text);
    size_t ends[2] = {0, 0};   // of LF and of CR, counted in one pass
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        ends[0] += u == u'\n';
        ends[1] += u == u'\r';
    }
    c.records.reserve(std::max(ends[0], ends[1]) + 1);
    // The key is copied whole from the line when the city and its region
    // stand there side by side, as they do unless quoted.
    SharedFieldTexts longitudes, latitudes, zones;
    const RecordReadResult r = ScanRecordsByLine(text, kCityRecordFields, [&](const QStringView* f) {
        const QChar* city = f[0].data();
        const qsizetype joined = f[0].size() + 1;
        const bool sideBySide = city && f[1].data() == city + joined && city[f[0].size()] == QLatin1Char(',');
        QString key = sideBySide ? QStringView(city, joined + f[1].size()).toString()
                                 : f[0].toString() + QLatin1Char(',') + f[1].toString();
        c.records.push_back({std::move(key), longitudes.Take(f[2]), latitudes.Take(f[3]), zones.Take(f[4])});
    });
    if (c.records.capacity() > c.records.size() + c.records.size() / 8 + 16)
        c.records.shrink_to_fit();
    c.shortRecord = r.shortRecord;
    c.brokenLines = r.brokenLines;
    return c;
}

std::shared_ptr<const CityFileContent> KeptCityFile(const QString& path)
{
    return State().KeptCities.Get(path, ReadCityFile, [](const CityFileContent& c) { return c.opened; });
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
