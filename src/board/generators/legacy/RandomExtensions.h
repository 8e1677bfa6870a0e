#pragma once

#include "base/Exceptions.h"
#include "base/Random.h"

#include <cstdint>
#include <iterator>
#include <ranges>

namespace Corvane::Tallyrun::Generators::Legacy {

// The legacy generators' draws, from the source they are given.
class RandomExtensions {
public:
    static std::int32_t NextIndex(Base::Random& random, std::int32_t count) { return random.Next(count); }

    // The element at NextIndex(count) in the range's own order. An empty
    // range takes its draw and throws ArgumentOutOfRangeException("index").
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> RandomElement(Base::Random& random, const R& sequence) {
        const auto count = static_cast<std::int32_t>(std::ranges::distance(sequence));
        const std::int32_t index = NextIndex(random, count);
        if (count == 0) {
            throw Base::ArgumentOutOfRangeException("index", "The sequence is empty");
        }
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }
};

} // namespace Corvane::Tallyrun::Generators::Legacy
