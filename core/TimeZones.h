#pragma once
// The time-zone table TZ.DAT: three fields per zone (name of at most 32
// characters, abbreviation of at most 4, offset in hours west positive).
#include "core/Records.h"
#include <QString>
#include <vector>

namespace core {

constexpr int kZoneRecordFields = 3;
constexpr int kZoneNameWidth = 32;
constexpr int kZoneAbbreviationWidth = 4;

struct ZoneRecord {
    QString name, abbreviation, offset;
};

struct ZoneTable {
    bool opened = false;
    std::vector<ZoneRecord> zones;   // those read before any error
    bool corrupt = false;            // a short last zone, a name or abbreviation too long
};

ZoneTable ReadZoneTable(const QString& path);
QString ZoneTableCorruptText();

// "Eastern Standard Time" + blanks to 32, " - ", "EST" + blanks to 4, " =",
// and the offset right-aligned in four columns: "   5", "   5.5", "  -1".
QString ZoneListItem(const ZoneRecord& zone);
// The zone name an item stands for: its first 32 characters without the
// trailing blanks.
QString ZoneKeyFromItem(const QString& item);
// The first zone whose name, trailing blanks removed, equals the key; -1
// when there is none.
int FindZone(const std::vector<ZoneRecord>& zones, const QString& key);

} // namespace core
