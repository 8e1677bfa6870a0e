#pragma once

#include <algorithm>
#include <utility>

namespace Corvane::Extensions {

namespace Detail {

template <typename M>
concept KeyedMap = requires(M& map, const typename M::key_type& key) {
    typename M::mapped_type;
    map.find(key);
    map.try_emplace(key);
};

// A list of key-value pairs, the map that keeps its insertion order.
template <typename M>
concept PairList = !KeyedMap<M> && requires(M & list) {
    typename M::value_type::first_type;
    typename M::value_type::second_type;
    list.begin()->first;
    list.begin()->second;
};

template <typename M> struct MappedOf { using Type = typename M::mapped_type; };
template <PairList M> struct MappedOf<M> { using Type = typename M::value_type::second_type; };

template <typename M, typename K> typename MappedOf<M>::Type* FindValue(M& map, const K& key) {
    if constexpr (KeyedMap<M>) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    } else {
        const auto found =
            std::ranges::find_if(map, [&key](const auto& entry) { return entry.first == key; });
        return found == map.end() ? nullptr : &found->second;
    }
}

} // namespace Detail

// Set-or-add on maps and the upkeep of maps whose values are lists. A map is
// a keyed container (std::map, std::unordered_map) or a list of pairs kept in
// insertion order (std::vector<std::pair<K, V>>). Lists are values here, so a
// key never holds a missing list.
namespace CoreDictionaryExt {

// Replaces the value under `key`, or adds the pair (at the end of a list of
// pairs).
template <typename M, typename K, typename V>
requires Detail::KeyedMap<M> || Detail::PairList<M>
void AddSafely(M& dictionary, K&& key, V&& value) {
    if constexpr (Detail::KeyedMap<M>) {
        dictionary.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    } else if (auto* found = Detail::FindValue(dictionary, key)) {
        *found = std::forward<V>(value);
    } else {
        dictionary.emplace_back(std::forward<K>(key), std::forward<V>(value));
    }
}

// The list under `key`, made empty and stored when the key is absent.
template <typename M, typename K>
requires Detail::KeyedMap<M> || Detail::PairList<M>
typename Detail::MappedOf<M>::Type& GetOrAddList(M& dictionary, K&& key) {
    if constexpr (Detail::KeyedMap<M>) {
        return dictionary.try_emplace(std::forward<K>(key)).first->second;
    } else {
        if (auto* found = Detail::FindValue(dictionary, key)) {
            return *found;
        }
        return dictionary.emplace_back(std::forward<K>(key), typename Detail::MappedOf<M>::Type{}).second;
    }
}

template <typename M, typename K, typename V> void AddSafelyToList(M& dictionary, K&& key, V&& value) {
    GetOrAddList(dictionary, std::forward<K>(key)).push_back(std::forward<V>(value));
}

// Removes the first `value` from the list under `key`; false when the key
// is absent or its list has no such value. An emptied list stays.
template <typename M, typename K, typename V>
requires Detail::KeyedMap<M> || Detail::PairList<M>
bool RemoveSafelyFromList(M& dictionary, const K& key, const V& value) {
    auto* list = Detail::FindValue(dictionary, key);
    if (list == nullptr) {
        return false;
    }
    const auto found = std::ranges::find(*list, value);
    if (found == list->end()) {
        return false;
    }
    list->erase(found);
    return true;
}

} // namespace CoreDictionaryExt

} // namespace Corvane::Extensions
