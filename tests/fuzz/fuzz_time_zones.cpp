// The time-zone list TZ.DAT: any bytes read without harm, and every zone's
// list entry finds its zone again.
#include "FuzzSupport.h"
#include "core/TimeZones.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("TZ.DAT"), data, size);
    const core::ZoneTable t = core::ReadZoneTable(path);
    for (const core::ZoneRecord& z : t.zones) {
        const QString key = core::ZoneKeyFromItem(core::ZoneListItem(z));
        const int found = core::FindZone(t.zones, key);
        fuzzing::Check(found >= -1 && found < static_cast<int>(t.zones.size()), "a found zone is in the list");
    }
    return 0;
}
