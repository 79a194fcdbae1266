#pragma once
// Spreading things along a line in a given order: each kept at least its
// separation from the next, between two bounds, with the least total
// squared move from where each wants to stand. Pool adjacent violators:
// neighbours that would come too close merge into a block centred on their
// wishes; exact, in linear time.
#include <optional>
#include <vector>

namespace wheels::layout {

// wanted: each one's wish, in order (need not be sorted); apart[i]: the
// least room from i to i + 1 (one fewer than wanted); each position stays
// within [low, high]. Nothing when the separations do not fit between the
// bounds.
std::optional<std::vector<double>> SpreadInOrder(const std::vector<double>& wanted, const std::vector<double>& apart,
                                                 double low, double high);

// The same order squeezed evenly between the bounds where it does not fit:
// each separation shrunk by one factor, the whole span used.
std::vector<double> SqueezeInOrder(const std::vector<double>& apart, double low, double high);

} // namespace wheels::layout
