#pragma once

#include "base/Exceptions.h"
#include "base/Format.h"

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Serialization {

// A dictionary field (type code 211) that enumerates its entries in the order
// they were added, also after removals, so the bytes written for the same
// entries are always the same. Keys are primitives, enums or strings.
template <class K, class V> class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        Reserve(entries.size());
        for (const Entry& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // Throws ArgumentException when the key is already present.
    void Add(K key, V value) {
        if (ContainsKey(key)) {
            throw Base::ArgumentException(
                Base::Format("An item with the same key has already been added. Key: {0}", key));
        }
        Insert(std::move(key), std::move(value));
    }

    // False, and nothing changes, when the key is already present.
    bool TryAdd(K key, V value) {
        if (ContainsKey(key)) {
            return false;
        }
        Insert(std::move(key), std::move(value));
        return true;
    }

    // The value under the key; a missing key is added at the end with a
    // default value.
    V& operator[](const K& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        Insert(key, V{});
        return _entries.back().second;
    }

    // Throws KeyNotFoundException for a missing key.
    const V& At(const K& key) const {
        if (const V* found = Find(key)) {
            return *found;
        }
        throw Base::KeyNotFoundException(
            Base::Format("The given key '{0}' was not present in the dictionary.", key));
    }

    V* Find(const K& key) {
        const auto position = _positions.find(key);
        return position == _positions.end() ? nullptr : &_entries[position->second].second;
    }
    const V* Find(const K& key) const {
        const auto position = _positions.find(key);
        return position == _positions.end() ? nullptr : &_entries[position->second].second;
    }
    bool ContainsKey(const K& key) const { return _positions.contains(key); }

    // Keeps the order of the other entries.
    bool Remove(const K& key) {
        const auto position = _positions.find(key);
        if (position == _positions.end()) {
            return false;
        }
        const std::size_t removed = position->second;
        _positions.erase(position);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t i = removed; i < _entries.size(); ++i) {
            _positions[_entries[i].first] = i;
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _positions.clear();
    }

    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _positions.reserve(count);
    }

    // Entries in insertion order; keys are read-only so the index stays right.
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const Entry& EntryAt(std::size_t i) const { return _entries[i]; }

    // Equal when the same entries stand in the same order.
    bool operator==(const Dictionary& other) const { return _entries == other._entries; }

private:
    void Insert(K key, V value) {
        _positions.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }

    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t> _positions;
};

} // namespace Corvane::Serialization
