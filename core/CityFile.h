#pragma once
// City files (*.LL): five fields per place (city, region, longitude text
// "74W00" / "118E15", latitude text "40N43", zone in hours west positive).
#include "core/RecordSpans.h"
#include "core/Records.h"
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace core {

constexpr int kCityRecordFields = 5;

struct CityRecord {
    QString key;   // "city,region", as the city list shows the place
    QString longitude, latitude, zone;
    const QString& Key() const { return key; }
    static CityRecord FromFields(const QStringView* f);
};

// The key of a place ("city,region") from its fields: a part of the text
// when the city and region stand there side by side, else put together in
// *scratch.
QStringView CityKey(const QStringView* fields, QString* scratch);

// The most of a city file the program reads; the places beyond are left
// out (and told).
constexpr qint64 kCityFileLimit = 64 * 1024 * 1024;

struct CityFileContent {
    bool opened = false;
    QString error;           // why it could not be opened
    bool truncated = false;  // longer than kCityFileLimit: the places after it are left out
    RecordSpans<CityRecord, kCityRecordFields> records;   // in file order
    // The places in the city list's order (filled by KeptCityFile).
    std::vector<quint32> sorted;
    bool shortRecord = false;
    int brokenLines = 0;     // lines left out: they did not hold a whole place
};

// progress, when given, is told how far the read has got.
CityFileContent ReadCityFile(const QString& path, ReadProgress* progress = nullptr);
// The city file at path as it was last read, kept while the file is
// unchanged (its size and times; see core/KeptFile.h): read again only
// when it changed. A file that could not be read is not kept.
std::shared_ptr<const CityFileContent> KeptCityFile(const QString& path, ReadProgress* progress = nullptr);

// The places' keys as the rows of a list; owner keeps the places alive.
class CityKeyRows : public RowTexts {
public:
    explicit CityKeyRows(const CityFileContent& file, std::shared_ptr<const void> owner = {})
        : file_(file), owner_(std::move(owner))
    {
    }
    qsizetype Count() const override { return static_cast<qsizetype>(file_.records.size()); }
    QStringView Text(qsizetype row, QString* scratch) const override;

private:
    const CityFileContent& file_;
    std::shared_ptr<const void> owner_;
};

QString CityFileErrorText();
QString CityRecordFormatErrorText();

struct CoordinateText {
    int degrees = 0;
    int minutes = 0;
    bool eastOrSouth = false;   // an upper-case "E" (longitude) or "S" (latitude)
};
// "74W00" (5 characters: two-digit degrees) or "118E15" (otherwise: three
// digits of degrees, the letter 4th); minutes from the last two
// characters. Trailing blanks are ignored. nullopt when too short.
std::optional<CoordinateText> DecodeCityLongitude(const QString& text);
// "33S52": two-digit degrees, the letter, two-digit minutes.
std::optional<CoordinateText> DecodeCityLatitude(const QString& text);

} // namespace core
