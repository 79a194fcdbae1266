#pragma once
// Small builders for the wheel tests: cusps of equal houses, house sizes
// measured from cusps, house texts and ring inputs.
#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/OptionReaders.h"
#include "wheels/GlyphColumns.h"
#include "wheels/RingLayout.h"

#include <QString>
#include <array>
#include <vector>

namespace ring_test {

// Twelve houses of 30 degrees, house 1 beginning at the Ascendant.
inline core::CuspArray EqualCusps(double ascendant)
{
    core::CuspArray c{};
    for (int h = 1; h <= 12; ++h)
        c[static_cast<size_t>(wheels::CuspElementOfHouse(h))] = core::NormalizeDegrees(ascendant + 30.0 * (h - 1));
    return c;
}

// Cusps from the cusp of each house 1..12 in house order.
inline core::CuspArray CuspsFromHouses(const std::array<double, 13>& houseCusp)
{
    core::CuspArray c{};
    for (int h = 1; h <= 12; ++h)
        c[static_cast<size_t>(wheels::CuspElementOfHouse(h))] = houseCusp[static_cast<size_t>(h)];
    return c;
}

// The size of each house by cusp element, as the wheel measures it.
inline core::CuspArray HouseSizes(const core::CuspArray& c)
{
    core::CuspArray s{};
    for (int k = 1; k <= 12; ++k) {
        double v = core::NormalizeDegrees(c[static_cast<size_t>(k < 12 ? k + 1 : 1)] - c[static_cast<size_t>(k)]);
        if (v == 277.5)
            v = 7.5;
        s[static_cast<size_t>(k)] = v;
    }
    return s;
}

// A house text of 10 characters per point with the given houses (1..16).
inline QString HouseText(const std::array<int, 17>& house)
{
    QString t;
    for (int p = 1; p <= 16; ++p)
        t += QString::number(house[static_cast<size_t>(p)]).rightJustified(2, QLatin1Char(' ')) +
             QStringLiteral("TH HOUSE");
    return t;
}

// The house of a longitude among cusps, by the chart's own rule (a point a
// tenth of an arc-second before a cusp already counts in the next house).
inline int HouseAmong(const core::CuspArray& cusps, double longitude)
{
    double x = longitude + 1.0 / 36000.0;
    if (x >= 360.0)
        x -= 360.0;
    for (int h = 1; h <= 12; ++h) {
        const double c = cusps[static_cast<size_t>(wheels::CuspElementOfHouse(h))];
        const double n = cusps[static_cast<size_t>(wheels::CuspElementOfHouse(h == 12 ? 1 : h + 1))];
        const bool inside = (c > n) ? (c <= x || x < n) : (c <= x && x < n);
        if (inside)
            return h;
    }
    return 0;
}

// A ring whose points all stand at the given longitudes, their houses
// taken among the cusps.
inline wheels::RingInput RingAmong(const core::CuspArray& cusps, const std::array<double, 17>& longitude, int S,
                                   wheels::Ring ring = wheels::Ring::Outer, bool european = false)
{
    wheels::RingInput in;
    in.ring = ring;
    in.europeanSingle = european;
    in.SlotsPerHouse = S;
    in.cusps = cusps;
    in.houseSize = HouseSizes(cusps);
    in.longitude = longitude;
    std::array<int, 17> houses{};
    for (int p = 1; p <= 16; ++p)
        houses[static_cast<size_t>(p)] = HouseAmong(cusps, longitude[static_cast<size_t>(p)]);
    in.houseText = HouseText(houses);
    return in;
}

inline wheels::OptionValues ShippedOptionArray()
{
    return core::ShippedOptionValues();
}

} // namespace ring_test
