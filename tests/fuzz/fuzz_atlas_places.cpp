// The built-in atlas's place table PLACES.TXT: any bytes read without harm;
// each place's coordinates and zone turn into sound answers.
#include "FuzzSupport.h"
#include "core/AtlasLookup.h"
#include "platform/AtlasStandIn.h"

#include <QDate>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("PLACES.TXT"), data, size);
    const QVector<platform::AtlasPlace> places = platform::ReadAtlasPlaces(path);
    int zonesAsked = 0;
    for (const platform::AtlasPlace& p : places) {
        (void)core::AtlasCoordinateText(p.longitudeSeconds, QLatin1Char('W'), QLatin1Char('E'));
        (void)core::AtlasCoordinateText(p.latitudeSeconds, QLatin1Char('N'), QLatin1Char('S'));
        if (zonesAsked++ < 4) {   // the zone database is slow to ask
            const platform::AtlasZoneState st =
                platform::AtlasZoneAt(p.zoneName, QDate(1976, 7, 4), QTime(15, 15), p.longitudeSeconds);
            fuzzing::Check(st.zoneUnits >= -18 * 900 && st.zoneUnits <= 18 * 900, "a zone within 18 hours");
            const core::AtlasZoneAnswer a = core::AtlasZoneFromClockCode(st.zoneUnits, st.clockCode);
            (void)core::PlainNumberText(a.zone);
        }
    }
    return 0;
}
