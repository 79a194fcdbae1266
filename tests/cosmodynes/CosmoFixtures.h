#pragma once
// Natal charts handed to the cosmodynes as their input.
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/NameTables.h"
#include "cosmodynes/NatalScoring.h"

#include <array>

namespace cosmo_test {

// The house label of a house number as the chart writes it (" 6TH HOUSE").
inline QString HouseField(int house)
{
    static const char* const labels[13] = {"",     " 1ST", " 2ND", " 3RD", " 4TH", " 5TH", " 6TH",
                                           " 7TH", " 8TH", " 9TH", "10TH", "11TH", "12TH"};
    return house >= 1 && house <= 12 ? QLatin1String(labels[house]) + QStringLiteral(" HOUSE")
                                     : QStringLiteral("          ");
}

// Cusps given in house order (house 1 first) into cusp order (the MC's first).
inline core::CuspArray CuspOrder(const std::array<double, 12>& houseOrder)
{
    core::CuspArray c{};
    for (int k = 1; k <= 12; ++k) {
        const int house = (k + 8) % 12 + 1;
        c[static_cast<size_t>(k)] = houseOrder[static_cast<size_t>(house - 1)];
    }
    return c;
}

// An input with the start-up name and house tables, cusps 30 degrees
// apart from 0 Aries on the first house, every point at 0 and house 1.
inline cosmodynes::NatalCosmoInput BlankInput()
{
    core::CoreState tables;
    core::SizeSharedArrays(tables);
    core::FillNameTables(tables, 0);
    cosmodynes::NatalCosmoInput in;
    in.CuspPower = tables.CosmoCuspPower;
    in.PowerFalloff = tables.CosmoPowerFalloff;
    in.PlanetNamesText = tables.PlanetNamesText;
    in.PointName = tables.PointName;
    in.SignAbbrevText = tables.SignAbbrevText;
    in.Cusps = CuspOrder({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
    for (int p = 1; p <= 16; ++p)
        in.HouseText += HouseField(1);
    return in;
}

// Puts point p at a longitude and declination and gives it the house the
// chart's rule finds from the cusps.
inline void Place(cosmodynes::NatalCosmoInput& in, int p, double longitude, double declination = 0)
{
    in.Longitude[static_cast<size_t>(p)] = longitude;
    in.Declination[static_cast<size_t>(p)] = declination;
    in.HouseText.replace((p - 1) * 10, 10, HouseField(core::HouseHolding(longitude, in.Cusps)));
}

// Fixture one: cusps 5, 29, 53, 77, 113, 149, 185, 209, 233, 257, 293, 329
// (houses 1 to 12); points 11, 12, 13 and 16 on the Sun's place.
inline cosmodynes::NatalCosmoInput FixtureOne()
{
    cosmodynes::NatalCosmoInput in = BlankInput();
    in.Cusps = CuspOrder({5, 29, 53, 77, 113, 149, 185, 209, 233, 257, 293, 329});
    const std::array<std::pair<double, double>, 17> at{{
        {0, 0},
        {166, 5.5}, {150, 9.75}, {184, -5.25}, {328, -12.8}, {219, -14.75}, {295, -20.4}, {113, 21.6},
        {149, 11.4}, {222, -17.0}, {76, 25.3}, {166, 5.5}, {166, 5.5}, {166, 5.5}, {5, 2.0}, {257, -22.8},
        {166, 5.5},
    }};
    for (int p = 1; p <= 16; ++p)
        Place(in, p, at[static_cast<size_t>(p)].first, at[static_cast<size_t>(p)].second);
    in.NatalName = QStringLiteral("Fixture One");
    in.NatalDateText = QStringLiteral("09/08/1961");
    in.NatalZone = 5;
    in.NatalTime = 6.30f;
    in.NatalAmPm = QStringLiteral("P.M.");
    in.NatalPlaceLatitude = 39.57f;
    in.NatalLatDir = QStringLiteral("North");
    in.NatalPlaceLongitude = 75.10f;
    in.NatalLongDir = QStringLiteral("West");
    return in;
}

} // namespace cosmo_test
