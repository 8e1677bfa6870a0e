#pragma once

#include "base/Exceptions.h"

#include <cstdint>
#include <iterator>
#include <ranges>

namespace Corvane::Tallyrun::Generators::Legacy {

// One random source shared by every legacy generator, seeded from the
// entropy source on first use and guarded by a lock, so draws from several
// threads do not corrupt it.
class RandomExtensions {
public:
    // Next(count) of the shared source, under its lock.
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
