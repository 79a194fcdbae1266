// The dial's ring layout, fed what the user's files can make of it: slots
// per house from options 169 and 170 at any value, any number of list
// entries, any positions and a house text of any bytes (the layout must
// stand a bad one), on either ring, with the dial's own cusps or odd ones;
// and the test dial's layout. No two bodies of a pass take one slot; every
// slot lies on the ring; every column has a finite angle on the circle.
#include "FuzzSupport.h"
#include "dial/DialLayout.h"
#include "dial/DialState.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    double Double()
    {
        uint8_t raw[8] = {};
        for (uint8_t& b : raw)
            b = Byte();
        double v = 0;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void CheckPass(const dial::DialPassLayout& pass)
{
    const int S = pass.SlotsPerHouse;
    fuzzing::Check(S >= 1, "a pass has a slot per house at least");
    fuzzing::Check(pass.SlotTaken.size() == static_cast<size_t>(12 * S), "the ring holds 12 x S slots");
    std::set<int> taken;
    for (const dial::DialPlacement& p : pass.placements) {
        fuzzing::Check(p.slotEntry >= 0 && p.slotEntry < 12 * S, "a body's slot lies on the ring");
        fuzzing::Check(taken.insert(p.slotEntry).second, "no two bodies of a pass share a slot");
        fuzzing::Check(std::isfinite(p.GlyphAngle) && p.GlyphAngle >= 0 && p.GlyphAngle <= 360,
                       "a column's angle lies on the circle");
        fuzzing::Check(std::isfinite(p.GlyphRadius), "a column's radius is a number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    const uint8_t flags = in.Byte();
    dial::DialRingInput ring;
    ring.ring = flags & 1 ? dial::DialRing::Inner : dial::DialRing::Outer;
    const double option = in.Double();
    ring.SlotsPerHouse = dial::DialSlotsPerHouse(option);
    fuzzing::Check(ring.SlotsPerHouse >= 1 && ring.SlotsPerHouse <= dial::kDialMaxSlotsPerHouse,
                   "slots per house within their range");
    ring.count = in.Byte() | (flags & 2 ? in.Byte() << 8 : 0);
    ring.secondPassStart = flags & 4 ? in.Byte() : dial::kDialSecondPassStart;
    const int textLength = in.Byte() * 4;
    for (int i = 0; i < textLength; ++i)
        ring.houseText += QChar(static_cast<char16_t>(in.Byte()));
    // The dial's pseudo-cusps 7.5 degrees apart, or cusps and sizes as they come.
    for (int k = 1; k <= 12; ++k) {
        ring.cusps[static_cast<size_t>(k)] = flags & 8 ? in.Double() : 7.5 * (k - 1);
        ring.houseSize[static_cast<size_t>(k)] = flags & 8 ? in.Double() : 7.5;
    }
    ring.positions.push_back(0);
    while (in.More() && ring.positions.size() <= static_cast<size_t>(ring.count)) {
        const double p = flags & 16 ? in.Double() : in.Byte() * 90.0 / 256.0 + in.Byte() / 65536.0;
        ring.positions.push_back(p);
    }

    CheckPass(dial::DialPlaceRingGlyphs(ring));
    CheckPass(dial::DialPlaceNumberedGlyphs(ring));

    const int pointCount = in.Byte();
    const auto columns = dial::DialPlaceTestRingGlyphs(ring.ring, ring.SlotsPerHouse, pointCount, ring.count,
                                                       ring.secondPassStart, [&in] { return in.Byte() / 256.0; });
    for (const dial::DialTestColumn& c : columns) {
        fuzzing::Check(c.house >= 1 && c.house <= 12, "a test column stands in a house");
        fuzzing::Check(std::isfinite(c.GlyphAngle), "a test column's angle is a number");
    }
    return 0;
}
