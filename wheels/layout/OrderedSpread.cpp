#include "wheels/layout/OrderedSpread.h"

#include <algorithm>
#include <numeric>

namespace wheels::layout {

std::optional<std::vector<double>> SpreadInOrder(const std::vector<double>& wanted, const std::vector<double>& apart,
                                                 double low, double high)
{
    const size_t n = wanted.size();
    if (n == 0)
        return std::vector<double>{};
    // Measured from the room the ones before it take, each position must
    // not fall below the one before: an isotonic fit of the shifted wishes.
    std::vector<double> before(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        before[i] = before[i - 1] + apart[i - 1];
    const double lowest = low, highest = high - before[n - 1];
    if (lowest > highest + 1e-9)
        return std::nullopt;
    struct Block {
        double sum;
        size_t count;
        double Mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Block> blocks;
    for (size_t i = 0; i < n; ++i) {
        blocks.push_back({wanted[i] - before[i], 1});
        while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
            const Block top = blocks.back();
            blocks.pop_back();
            blocks.back().sum += top.sum;
            blocks.back().count += top.count;
        }
    }
    std::vector<double> out;
    out.reserve(n);
    for (const Block& b : blocks) {
        // One bound for every shifted position: clamping keeps the order
        // and stays the least move.
        const double x = std::clamp(b.Mean(), lowest, std::max(lowest, highest));
        for (size_t k = 0; k < b.count; ++k)
            out.push_back(x + before[out.size()]);
    }
    return out;
}

std::vector<double> SqueezeInOrder(const std::vector<double>& apart, double low, double high)
{
    const size_t n = apart.size() + 1;
    const double total = std::accumulate(apart.begin(), apart.end(), 0.0);
    std::vector<double> out(n, (low + high) / 2);
    if (n == 1)
        return out;
    const double factor = total > 0 ? (high - low) / total : 0;
    out[0] = low;
    for (size_t i = 1; i < n; ++i)
        out[i] = total > 0 ? out[i - 1] + apart[i - 1] * factor : low + (high - low) * i / (n - 1);
    return out;
}

} // namespace wheels::layout
