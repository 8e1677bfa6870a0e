#include "board/model/EdmondsBlossom.h"

#include <cstdint>

namespace Corvane::Tallyrun::Utils {
namespace {

// The working arrays of one thread's matchings, all indexed by vertex and
// sized by the largest key + 1.
class Workspace {
public:
    Workspace() {
        for (auto* list : {&_match, &_p, &_base, &_q}) {
            list->reserve(EdmondsBlossom::_DefaultCapacity);
        }
        _used.reserve(EdmondsBlossom::_DefaultCapacity);
        _blossom.reserve(EdmondsBlossom::_DefaultCapacity);
        _usedLca.reserve(EdmondsBlossom::_DefaultCapacity);
    }

    void Run(const PairGraph& graph, std::vector<std::pair<int, int>>& result) {
        result.clear();
        for (const int key : graph.Keys()) {
            for (const int w : graph.At(key)) {
                graph.At(w); // every listed vertex must be a key
            }
        }
        _n = graph.VertexBound();
        Fill(_match, _n, -1);
        Fill(_usedLca, _n, 0u);
        _lcaStamp = 0;
        for (const int v : graph.Keys()) {
            if (_match[Ix(v)] != -1) {
                continue;
            }
            int t = FindPath(graph, v);
            while (t != -1) {
                const int u = _p[Ix(t)];
                const int next = _match[Ix(u)];
                _match[Ix(t)] = u;
                _match[Ix(u)] = t;
                t = next;
            }
        }
        for (const int v : graph.Keys()) {
            const int w = _match[Ix(v)];
            if (w != -1 && v < w) {
                result.emplace_back(v, w);
            }
        }
    }

private:
    static std::size_t Ix(int v) { return static_cast<std::size_t>(v); }

    template <typename T> static void Fill(std::vector<T>& list, int count, T value) {
        list.assign(static_cast<std::size_t>(count), value);
    }

    int FindPath(const PairGraph& graph, int root) {
        Fill(_used, _n, false);
        Fill(_p, _n, -1);
        _base.resize(Ix(_n));
        for (int i = 0; i < _n; ++i) {
            _base[Ix(i)] = i;
        }
        _used[Ix(root)] = true;
        Fill(_q, _n, 0);
        _q[0] = root;
        int head = 0;
        int tail = 1;
        while (head < tail) {
            const int v = _q[Ix(head++)];
            for (const int t : graph.At(v)) {
                if (_base[Ix(v)] == _base[Ix(t)] || _match[Ix(v)] == t) {
                    continue;
                }
                if (t == root || (_match[Ix(t)] != -1 && _p[Ix(_match[Ix(t)])] != -1)) {
                    const int c = Lca(v, t);
                    Fill(_blossom, _n, false);
                    MarkPath(v, c, t);
                    MarkPath(t, c, v);
                    for (int i = 0; i < _n; ++i) {
                        if (_blossom[Ix(_base[Ix(i)])]) {
                            _base[Ix(i)] = c;
                            if (!_used[Ix(i)]) {
                                _used[Ix(i)] = true;
                                _q[Ix(tail++)] = i;
                            }
                        }
                    }
                } else if (_p[Ix(t)] == -1) {
                    _p[Ix(t)] = v;
                    if (_match[Ix(t)] == -1) {
                        return t;
                    }
                    const int partner = _match[Ix(t)];
                    _used[Ix(partner)] = true;
                    _q[Ix(tail++)] = partner;
                }
            }
        }
        return -1;
    }

    // The nearest common base of a and b in the search tree. The set of
    // bases met on a's path is a stamp per vertex, so emptying it is O(1).
    int Lca(int a, int b) {
        if (++_lcaStamp == 0) {
            Fill(_usedLca, _n, 0u);
            _lcaStamp = 1;
        }
        while (true) {
            a = _base[Ix(a)];
            _usedLca[Ix(a)] = _lcaStamp;
            if (_match[Ix(a)] == -1) {
                break;
            }
            a = _p[Ix(_match[Ix(a)])];
        }
        while (true) {
            b = _base[Ix(b)];
            if (_usedLca[Ix(b)] == _lcaStamp) {
                return b;
            }
            b = _p[Ix(_match[Ix(b)])];
        }
    }

    void MarkPath(int v, int c, int child) {
        while (_base[Ix(v)] != c) {
            _blossom[Ix(_base[Ix(v)])] = true;
            _blossom[Ix(_base[Ix(_match[Ix(v)])])] = true;
            _p[Ix(v)] = child;
            child = _match[Ix(v)];
            v = _p[Ix(_match[Ix(v)])];
        }
    }

    int _n = 0;
    std::vector<int> _match;
    std::vector<int> _p;
    std::vector<int> _base;
    std::vector<int> _q;
    std::vector<bool> _used;
    std::vector<bool> _blossom;
    std::vector<std::uint32_t> _usedLca;
    std::uint32_t _lcaStamp = 0;
};

Workspace& ThreadWorkspace() {
    thread_local Workspace workspace;
    return workspace;
}

} // namespace

std::vector<std::pair<int, int>> EdmondsBlossom::MaxMatching(const PairGraph& graph) {
    std::vector<std::pair<int, int>> result;
    MaxMatching(graph, result);
    return result;
}

void EdmondsBlossom::MaxMatching(const PairGraph& graph, std::vector<std::pair<int, int>>& result) {
    ThreadWorkspace().Run(graph, result);
}

} // namespace Corvane::Tallyrun::Utils
