#pragma once

#include "base/Exceptions.h"

#include <ranges>
#include <type_traits>

namespace Corvane::Tallyrun::Utils::CollectionsExtensions {

// The zero-based position of the first item of `collection` for which
// `predicate` holds, walking it once; -1 when none does. A null collection is
// ArgumentNullException("collection"), an empty predicate (a null function)
// ArgumentNullException("predicate").
template <std::ranges::input_range Range, typename Predicate>
int IndexOf(const Range* collection, const Predicate& predicate) {
    if (!collection) {
        throw Base::ArgumentNullException("collection");
    }
    if constexpr (std::is_constructible_v<bool, const Predicate&>) {
        if (!static_cast<bool>(predicate)) {
            throw Base::ArgumentNullException("predicate");
        }
    }
    int index = 0;
    for (const auto& item : *collection) {
        if (predicate(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

} // namespace Corvane::Tallyrun::Utils::CollectionsExtensions
