#pragma once

#include "base/Exceptions.h"
#include "base/Random.h"
#include "board/model/ListExtensions.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

namespace Corvane::Tallyrun::Utils {

// The subtractive random source with the draws the generators use on top.
// The base sequence is unchanged, so a seed rebuilds the same boards on
// every device; each draw below documents how many numbers it takes.
class RandomExtended : public Base::Random {
public:
    // Seeded from the entropy source: not reproducible.
    RandomExtended() = default;
    explicit RandomExtended(std::int32_t seed) : Base::Random(seed) {}

    // The element at Next(count) in the range's own order (ascending for a
    // sorted set); one draw. An empty range still takes its draw and then
    // throws ArgumentOutOfRangeException("index").
    template <std::ranges::forward_range R> std::ranges::range_value_t<R> RandomElement(const R& collection) {
        int index = 0;
        return RandomElement(collection, index);
    }
    template <std::ranges::forward_range R>
    std::ranges::range_value_t<R> RandomElement(const R& collection, int& index) {
        const auto count = static_cast<std::int32_t>(std::ranges::distance(collection));
        index = Next(count);
        if (count == 0) {
            throw Base::ArgumentOutOfRangeException("index", "The collection is empty");
        }
        return *std::ranges::next(std::ranges::begin(collection), index);
    }

    // The index drawn by weight: one NextDouble() scaled by the sum of the
    // weights (single precision, as the stored weights are), the first index
    // whose running total passes it, else 0. No draw and no index for
    // count 0. A negative weight throws ArgumentException("weight").
    std::optional<int> GetWeighedRandomIndex(int count, const std::function<float(int)>& weight);
    template <typename T>
    std::optional<T> GetWeighedRandomValue(const std::vector<T>& list,
                                           const std::function<float(int)>& weight) {
        const auto index = GetWeighedRandomIndex(static_cast<int>(list.size()), weight);
        if (!index) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(*index)];
    }

    // A shuffled copy: the list shuffle's n draws of Next(0, n).
    template <std::ranges::input_range R>
    std::vector<std::ranges::range_value_t<R>> Shuffle(const R& sequence) {
        std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(sequence),
                                                        std::ranges::end(sequence));
        ListExtensions::Shuffle(copy, *this);
        return copy;
    }
};

} // namespace Corvane::Tallyrun::Utils
