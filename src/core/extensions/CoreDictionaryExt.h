#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Extensions {

// Set-or-add on maps, and upkeep of maps whose values are lists the map owns.
// A list entry is a shared_ptr to a vector, which may be missing (null).
class CoreDictionaryExt {
public:
    CoreDictionaryExt() = delete;

    template <typename Map, typename K, typename V>
    static void AddSafely(Map& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }

    // Appends to the list under `key`, making the list when the key is
    // absent or its list is missing.
    template <typename Map, typename K, typename V>
    static void AddSafelyToList(Map& dictionary, const K& key, V&& value) {
        GetOrAddList(dictionary, key)->push_back(std::forward<V>(value));
    }

    // The list under `key`; an absent key or a missing list gets a new empty one.
    template <typename Map, typename K>
    static typename Map::mapped_type& GetOrAddList(Map& dictionary, const K& key) {
        auto& list = dictionary[key];
        if (!list) {
            list = std::make_shared<typename Map::mapped_type::element_type>();
        }
        return list;
    }

    // False when the key is absent or its list missing; else whether the
    // first occurrence of `value` was removed. An emptied list stays.
    template <typename Map, typename K, typename V>
    static bool RemoveSafelyFromList(Map& dictionary, const K& key, const V& value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end() || !it->second) {
            return false;
        }
        auto& list = *it->second;
        auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }
};

} // namespace Corvane::Extensions
