#include "core/TimeZones.h"

#include "core/Formatting.h"
#include "platform/TextFile.h"

namespace core {
namespace {
QString WithoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);
    return s;
}
} // namespace

ZoneTable ReadZoneTable(const QString& path)
{
    ZoneTable t;
    auto file = platform::ReadTextFile(path);
    if (!file)
        return t;
    t.opened = true;
    const RecordReadResult r = ReadRecords(file->text, kZoneRecordFields);
    for (const QStringList& f : r.records) {
        if (f[0].size() > kZoneNameWidth || f[1].size() > kZoneAbbreviationWidth) {
            t.corrupt = true;
            return t;
        }
        t.zones.push_back({f[0], f[1], f[2]});
    }
    t.corrupt = r.shortRecord;
    return t;
}

QString ZoneTableCorruptText()
{
    return QStringLiteral("The file TZ.DAT is corrupt.");
}

QString ZoneListItem(const ZoneRecord& zone)
{
    return zone.name.leftJustified(kZoneNameWidth) + QStringLiteral(" - ")
        + zone.abbreviation.leftJustified(kZoneAbbreviationWidth) + QStringLiteral(" =")
        + PadToWidth4Signed(zone.offset);
}

QString ZoneKeyFromItem(const QString& item)
{
    return WithoutTrailingBlanks(item.left(kZoneNameWidth));
}

int FindZone(const std::vector<ZoneRecord>& zones, const QString& key)
{
    for (size_t i = 0; i < zones.size(); ++i) {
        if (WithoutTrailingBlanks(zones[i].name) == key)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace core
