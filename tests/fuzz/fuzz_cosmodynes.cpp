// The natal and dual cosmodynes over charts built from the bytes: cusps in
// zodiac order at any spacing (a high latitude gives houses of a few
// degrees), points anywhere from 0 up to 360 (on a cusp, on 0 Aries),
// declinations within 30 degrees, houses by the chart's own rule, and
// option 238 (how oppositions weigh) at any value OPTIONS.OPT can give.
// Both score and list without harm and with their fixed number of lines.
#include "FuzzSupport.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/NameTables.h"
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/DualListing.h"
#include "cosmodynes/NatalListing.h"

#include <cmath>
#include <cstring>

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() << 8 | Byte()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Appends a point's 10-character field of the house text.
void AppendHouseField(QString& text, int house)
{
    static const char* const labels[13] = {"",     " 1ST", " 2ND", " 3RD", " 4TH", " 5TH", " 6TH",
                                           " 7TH", " 8TH", " 9TH", "10TH", "11TH", "12TH"};
    if (house >= 1 && house <= 12)
        text.append(QLatin1String(labels[house])).append(QLatin1String(" HOUSE"));
    else
        text.append(QLatin1String("          "));
}

cosmodynes::NatalCosmoInput Chart(Bytes& in, const core::CoreState& tables, const QString& name)
{
    cosmodynes::NatalCosmoInput c;
    c.CuspPower = tables.CosmoCuspPower;
    c.PowerFalloff = tables.CosmoPowerFalloff;
    c.PlanetNamesText = tables.PlanetNamesText;
    c.PointName = tables.PointName;
    c.SignAbbrevText = tables.SignAbbrevText;
    c.NatalName = name;
    c.NatalDateText = QStringLiteral("05/12/1959");
    c.NatalZone = 6;
    c.NatalTime = 10.43f;
    c.NatalAmPm = QStringLiteral("A.M.");
    c.NatalPlaceLongitude = 87.39f;
    c.NatalLongDir = QStringLiteral("West");
    c.NatalPlaceLatitude = 41.51f;
    c.NatalLatDir = QStringLiteral("North");

    // Houses 1 to 12 from the first cusp on, each at least 1/256 of the
    // weights' share; then into cusp order (the MC's first).
    const double first = in.Word() * 360.0 / 65536.0;
    double weights[12];
    double total = 0;
    for (double& w : weights)
        total += (w = 1 + in.Byte());
    double houseOrder[12];
    double at = first;
    for (int h = 0; h < 12; ++h) {
        houseOrder[h] = std::fmod(at, 360.0);
        at += 360.0 * weights[h] / total;
    }
    for (int k = 1; k <= 12; ++k)
        c.Cusps[static_cast<size_t>(k)] = houseOrder[(k + 8) % 12];

    c.HouseText.reserve(16 * 10);
    for (int p = 1; p <= 16; ++p) {
        const uint8_t how = in.Byte();
        double longitude = in.Word() * 360.0 / 65536.0;
        if (how % 8 == 0)   // exactly on a cusp
            longitude = houseOrder[how / 8 % 12];
        else if (how % 8 == 1)   // on another point
            longitude = c.Longitude[static_cast<size_t>(1 + how / 8 % p)];
        c.Longitude[static_cast<size_t>(p)] = longitude;
        c.Declination[static_cast<size_t>(p)] = (static_cast<int>(in.Byte()) - 128) * 30.0 / 128.0;
        AppendHouseField(c.HouseText, core::HouseHolding(longitude, c.Cusps));
    }
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init(true);
    static core::CoreState* tables = [] {
        auto* t = new core::CoreState;
        core::SizeSharedArrays(*t);
        core::FillNameTables(*t, 0);
        return t;
    }();
    Bytes in(data, size);
    // One listing per input, by its last byte (the seeds keep their charts):
    // the natal page, the dual page, or the dual page with the individual
    // aspects. Each scores its charts in full; writing all three for every
    // input would only make the search three times slower.
    const int listing = size > 0 ? data[size - 1] % 3 : 0;
    float rule = 0;
    uint8_t raw[4] = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
    std::memcpy(&rule, raw, sizeof rule);
    if (!std::isfinite(rule))   // the options reader gives numbers only
        rule = 0;
    const cosmodynes::NatalCosmoInput natal = Chart(in, *tables, QStringLiteral("Ann Example"));

    // A state of this input's own, gone when it ends: an input that left
    // more allocated than it found would be run again for the leak check.
    cosmodynes::CosmoState s;
    if (listing == 0) {
        cosmodynes::ScoreNatalCosmodynes(natal, s);
        const QStringList page = cosmodynes::WriteNatalCosmoReport(natal, s);
        fuzzing::Check(page.size() == 133, "the natal page has its 133 lines");
        fuzzing::Check(s.CosmoReportCount == 83, "the natal copy has its 83 lines");
        return 0;
    }

    cosmodynes::DualCosmoInput dual;
    dual.chart1 = natal;
    dual.chart2 = Chart(in, *tables, QStringLiteral("Transits"));
    dual.AspectNamesText = tables->AspectNamesText;
    dual.DiurnalDateText = QStringLiteral("02/29/2000");
    dual.SecondPerson = in.Byte() % 2;
    dual.SecondName = QStringLiteral("Second Example");
    dual.OppositionRule = rule;
    const cosmodynes::DualCosmoReport report = cosmodynes::WriteDualCosmoReport(dual, s, listing == 2);
    fuzzing::Check(!report.page.isEmpty() && report.clipboard.endsWith(QStringLiteral("\r\n")),
                   "the dual page and its copy are written");
    return 0;
}
