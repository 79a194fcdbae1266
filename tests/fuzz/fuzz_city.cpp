// City files (*.LL): any bytes read without harm and every record's
// coordinates decode.
#include "FuzzSupport.h"
#include "core/CityFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("GA_MA.LL"), data, size);
    const core::CityFileContent c = core::ReadCityFile(path);
    for (const core::CityRecord& r : c.records) {
        (void)core::DecodeCityLongitude(r.longitude);
        (void)core::DecodeCityLatitude(r.latitude);
    }
    return 0;
}
