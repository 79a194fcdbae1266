#pragma once
// Reading a long file (a names file of a million records) without the
// program standing still: the read runs on a worker thread while the event
// loop goes on (the windows keep painting; keys and clicks wait until the
// read is done). A read that takes longer than kShowProgressAfterMs shows
// the busy pointer and the progress window ("% Completed") with how far the
// read has got; both go when it ends. The caller gets the result as from a
// plain call.
#include "core/Records.h"

#include <functional>
#include <optional>
#include <utility>

namespace core {

constexpr int kShowProgressAfterMs = 500;

// Runs work(progress) on a worker thread and returns when it has ended.
void RunReadShowingProgress(const std::function<void(ReadProgress&)>& work);

template <class Read>
auto ReadShowingProgress(Read read) -> decltype(read(std::declval<ReadProgress&>()))
{
    std::optional<decltype(read(std::declval<ReadProgress&>()))> result;
    RunReadShowingProgress([&](ReadProgress& progress) { result.emplace(read(progress)); });
    return std::move(*result);
}

} // namespace core
