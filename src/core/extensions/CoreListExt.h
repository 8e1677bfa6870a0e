#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "core/extensions/SharedRandom.h"

namespace Corvane::Extensions {

namespace Detail {
// A null pointer-like item is "missing"; other items never are.
template <typename T>
bool IsMissing(const T& item) {
    if constexpr (requires { item == nullptr; }) {
        return item == nullptr;
    } else {
        return false;
    }
}
} // namespace Detail

// Add-once, take-and-remove and random picks on any indexable list. None
// fails on an empty list or an index out of range: they give the default
// and leave the list as it is.
class CoreListExt {
public:
    CoreListExt() = delete;

    // False when `obj` is missing or already in the list.
    template <typename List, typename T>
    static bool AddOnce(List& list, const T& obj) {
        if (Detail::IsMissing(obj) || std::find(list.begin(), list.end(), obj) != list.end()) {
            return false;
        }
        list.push_back(obj);
        return true;
    }

    template <typename List>
    static auto GetFirstAndRemove(List& collection, typename List::value_type defaultValue = {}) {
        return GetValueAndRemove(collection, 0, std::move(defaultValue));
    }
    template <typename List>
    static auto GetLastAndRemove(List& collection, typename List::value_type defaultValue = {}) {
        return GetValueAndRemove(collection, static_cast<long long>(collection.size()) - 1, std::move(defaultValue));
    }
    template <typename List>
    static auto GetValueAndRemove(List& collection, long long index, typename List::value_type defaultValue = {}) {
        if (index < 0 || index >= static_cast<long long>(collection.size())) {
            return defaultValue;
        }
        auto it = std::next(collection.begin(), index);
        typename List::value_type value = std::move(*it);
        collection.erase(it);
        return value;
    }

    // An element drawn uniformly by the engine's shared random source.
    template <typename List>
    static auto Random(const List& list, typename List::value_type defaultValue = {}) {
        const auto count = static_cast<std::int32_t>(list.size());
        if (count == 0) {
            return defaultValue;
        }
        return typename List::value_type(list[static_cast<std::size_t>(SharedRandom::Range(0, count))]);
    }

    // An element drawn uniformly from those that pass `predicate`, by a
    // newly made generator with a seed from the machine's entropy.
    template <typename Range, typename Predicate>
        requires std::predicate<Predicate&, const std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>&>
    static auto Random(const Range& collection, Predicate predicate,
                       std::remove_cvref_t<decltype(*std::begin(collection))> defaultValue = {}) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        std::vector<T> matches;
        for (const auto& item : collection) {
            if (predicate(item)) {
                matches.push_back(item);
            }
        }
        if (matches.empty()) {
            return defaultValue;
        }
        Base::Random generator;
        return matches[static_cast<std::size_t>(generator.Next(0, static_cast<std::int32_t>(matches.size())))];
    }
};

} // namespace Corvane::Extensions
