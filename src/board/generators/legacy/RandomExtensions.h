#pragma once

#include "base/Exceptions.h"

#include <cstdint>
#include <iterator>
#include <ranges>

namespace Corvane::Tallyrun::Generators::Legacy {

// The legacy generators' draws when they are given no source: from the
// calling thread's own source (ThreadRandom), so draws on several threads
// need no lock and share no state.
class RandomExtensions {
public:
    // Next(count) of the calling thread's source.
    static std::int32_t NextIndex(std::int32_t count);

    // The element at NextIndex(count) in the range's own order. An empty
    // range takes its draw and throws ArgumentOutOfRangeException("index").
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> RandomElement(const R& sequence) {
        const auto count = static_cast<std::int32_t>(std::ranges::distance(sequence));
        const std::int32_t index = NextIndex(count);
        if (count == 0) {
            throw Base::ArgumentOutOfRangeException("index", "The sequence is empty");
        }
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }
};

} // namespace Corvane::Tallyrun::Generators::Legacy
