/*
 * Keeps a key flag and a neighbour list in two arrays indexed by vertex, beside the list of keys
 * in order of arrival. Connect and Add register a new vertex through AddKey, which grows both
 * arrays when needed. At tests the flag before it hands out a list, and Clear walks the keys to
 * undo their registration.
 */
#include "board/model/PairGraph.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Tallyrun::Utils {

void PairGraph::Clear() {
    // Resets the slots of the current keys alone, so it must run before _keys is emptied.
    for (const int key : _keys) {
        _lists[static_cast<std::size_t>(key)].clear();
        _isKey[static_cast<std::size_t>(key)] = 0;
    }
    _keys.clear();
    _bound = 0;
}

bool PairGraph::ContainsKey(int vertex) const {
    return vertex >= 0 && static_cast<std::size_t>(vertex) < _isKey.size() &&
           _isKey[static_cast<std::size_t>(vertex)];
}

const std::vector<int>& PairGraph::At(int vertex) const {
    if (!ContainsKey(vertex)) {
        throw Base::KeyNotFoundException(
            Base::Format("The given key '{0}' was not present in the dictionary.", vertex));
    }
    return _lists[static_cast<std::size_t>(vertex)];
}

void PairGraph::AddKey(int vertex) {
    if (vertex < 0) {
        throw Base::ArgumentOutOfRangeException("vertex", "A vertex must not be negative");
    }
    const auto v = static_cast<std::size_t>(vertex);
    if (v >= _isKey.size()) {
        // Both arrays grow to the same length, so the bound check in ContainsKey covers _lists
        // too.
        _isKey.resize(v + 1, 0);
        _lists.resize(v + 1);
    }
    _isKey[v] = 1;
    _keys.push_back(vertex);
    if (vertex >= _bound) {
        _bound = vertex + 1;
    }
}

void PairGraph::Connect(int a, int b) {
    if (!ContainsKey(a)) {
        AddKey(a);
    }
    if (!ContainsKey(b)) {
        AddKey(b);
    }
    // Edges are not deduplicated: connecting 2 and 5 twice lists 5 twice under 2.
    _lists[static_cast<std::size_t>(a)].push_back(b);
    _lists[static_cast<std::size_t>(b)].push_back(a);
}

void PairGraph::Add(int key, const std::vector<int>& neighbours) {
    if (ContainsKey(key)) {
        throw Base::ArgumentException("An item with the same key has already been added.", "key");
    }
    AddKey(key);
    _lists[static_cast<std::size_t>(key)] = neighbours;
}

} // namespace Corvane::Tallyrun::Utils
