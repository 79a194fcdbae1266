#pragma once
// The angles of the secondary-progressed chart: the natal MC moved by the
// solar arc, and the Ascendant that belongs to that MC at the natal place.
namespace core {

// Replaces WorkLongitude 15 (MC) and 14 (Ascendant) after the progressed
// run; sets ProgRamc and ProgAscendant.
void ComputeProgressedAngles();

// ProgAscendant from ProgRamc, CalcObliquity and CalcPlaceLatitude.
void ComputeAscendant();

} // namespace core
