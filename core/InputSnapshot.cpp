/*
 * Keeps one replaceable callback and runs it afresh for each snapshot.
 */
#include "core/InputSnapshot.h"

namespace core {
namespace {
std::function<InputSnapshot()> g_provider;
}

void SetInputSnapshotProvider(std::function<InputSnapshot()> provider)
{
    g_provider = std::move(provider);
}

InputSnapshot TakeInputSnapshot()
{
    // Calling an empty std::function would throw, so defaults stand in.
    return g_provider ? g_provider() : InputSnapshot{};
}

} // namespace core
