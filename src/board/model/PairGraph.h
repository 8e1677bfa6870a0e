#pragma once

#include <vector>

namespace Corvane::Tallyrun::Utils {

// An undirected graph on non-negative vertices kept as adjacency lists that
// remember their order: keys in the order they were first added, each list
// in the order its edges were made. The maximum matching depends on both.
// Clearing keeps the storage, so a graph rebuilt on every search allocates
// only when it grows.
class PairGraph {
public:
    void Clear();
    // Appends b to a's list and a to b's, adding either as a key when new.
    // A negative vertex throws ArgumentOutOfRangeException.
    void Connect(int a, int b);
    // Adds a key with the given list as it stands (for graphs built by hand).
    // A key added twice throws ArgumentException("key").
    void Add(int key, const std::vector<int>& neighbours);

    const std::vector<int>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    bool ContainsKey(int vertex) const;
    // Throws KeyNotFoundException when the vertex is not a key.
    const std::vector<int>& At(int vertex) const;
    // Largest key + 1, 0 for an empty graph.
    int VertexBound() const { return _bound; }

private:
    void AddKey(int vertex);

    std::vector<int> _keys;
    std::vector<std::vector<int>> _lists;
    std::vector<char> _isKey;
    int _bound = 0;
};

} // namespace Corvane::Tallyrun::Utils
