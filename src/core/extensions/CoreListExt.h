#pragma once

#include "base/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane::Extensions {

namespace Detail {

template <typename T> struct IsSmartPointer : std::false_type {};
template <typename T, typename D> struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <typename T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

// Only pointers can be missing; values, texts included, never are.
template <typename T> constexpr bool IsMissing(const T& item) {
    if constexpr (std::is_null_pointer_v<T>) {
        return true;
    } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
        return item == nullptr;
    } else {
        return false;
    }
}

template <typename List> using ElementOf = std::ranges::range_value_t<List>;

// What a pick or a take gives: the element type, or the type of a default
// that holds more (nullopt for a list of texts, nullptr for a list of
// pointers).
template <typename List, typename Default> using PickOf = std::common_type_t<ElementOf<List>, Default>;

} // namespace Detail

// Small operations on indexable lists (std::vector and alike). The takes and
// picks never fail: an empty list or an index outside it gives the default
// and leaves the list as it was.
namespace CoreListExt {

// Appends `obj` unless it is a null pointer or already in the list (by ==).
template <typename List, typename T> bool AddOnce(List& list, T&& obj) {
    if (Detail::IsMissing(obj) || std::ranges::find(list, obj) != std::ranges::end(list)) {
        return false;
    }
    list.push_back(std::forward<T>(obj));
    return true;
}

template <typename List, typename Default = Detail::ElementOf<List>>
Detail::PickOf<List, Default> GetValueAndRemove(List& list, std::ptrdiff_t index,
                                                Default defaultValue = Default{}) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(std::ranges::size(list))) {
        return defaultValue;
    }
    const auto at = std::ranges::begin(list) + index;
    Detail::ElementOf<List> taken = std::move(*at);
    list.erase(at);
    return taken;
}

template <typename List, typename Default = Detail::ElementOf<List>>
Detail::PickOf<List, Default> GetFirstAndRemove(List& list, Default defaultValue = Default{}) {
    return GetValueAndRemove(list, 0, std::move(defaultValue));
}

template <typename List, typename Default = Detail::ElementOf<List>>
Detail::PickOf<List, Default> GetLastAndRemove(List& list, Default defaultValue = Default{}) {
    return GetValueAndRemove(list, static_cast<std::ptrdiff_t>(std::ranges::size(list)) - 1,
                             std::move(defaultValue));
}

// The element at random.Next(count): one draw, none for an empty list. The
// game passes its shared source (Gameplay::GameRandom()) or the one a
// test injects.
template <std::ranges::random_access_range List, typename Default = Detail::ElementOf<List>>
Detail::PickOf<List, Default> Random(const List& list, Base::Random& random,
                                     Default defaultValue = Default{}) {
    const auto count = std::ranges::size(list);
    if (count == 0) {
        return defaultValue;
    }
    return std::ranges::begin(list)[random.Next(static_cast<std::int32_t>(count))];
}

// One of the elements that pass `predicate`, drawn by a source made for
// this call from the entropy source; the whole sequence is read once.
template <std::ranges::input_range Sequence, typename Predicate,
          typename Default = std::ranges::range_value_t<Sequence>>
requires std::predicate<Predicate&, std::ranges::range_reference_t<Sequence>>
    Detail::PickOf<Sequence, Default> Random(Sequence&& collection, Predicate predicate,
                                             Default defaultValue = Default{}) {
    std::vector<std::ranges::range_value_t<Sequence>> matches;
    for (auto&& item : collection) {
        if (std::invoke(predicate, item)) {
            matches.push_back(item);
        }
    }
    if (matches.empty()) {
        return defaultValue;
    }
    Base::Random random;
    return matches[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(matches.size())))];
}

} // namespace CoreListExt

} // namespace Corvane::Extensions
