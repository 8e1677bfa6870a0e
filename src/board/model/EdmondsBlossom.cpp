/*
 * Finds maximum matchings by growing a search tree from an unmatched vertex until it meets another
 * unmatched one, then flipping the path between them. Both Run forms flatten their input into the
 * same _start and _adj arrays and pass on to Match, which calls FindPath for each root and does
 * the flipping. When an edge closes an odd cycle, FindPath uses Lca and MarkPath to fold the cycle
 * into one base vertex and goes on. The public methods only forward to a Workspace, which is made
 * on first use and kept.
 */
#include "board/model/EdmondsBlossom.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Utils {

// The working arrays of one owner's matchings, indexed by vertex and sized
// by the largest key + 1. Between searches every entry holds its resting
// value (no parent, unused, its own base, no blossom mark) except those the
// last search touched, which the next search resets first.
class EdmondsBlossom::Workspace {
public:
    void Run(const PairGraph& graph, std::vector<std::pair<int, int>>& result) {
        result.clear();
        for (const int key : graph.Keys()) {
            for (const int w : graph.At(key)) {
                graph.At(w); // every listed vertex must be a key
            }
        }
        const int n = graph.VertexBound();
        _keys.assign(graph.Keys().begin(), graph.Keys().end());
        _start.assign(static_cast<std::size_t>(n) + 1, 0);
        for (const int key : _keys) {
            // Degrees are stored one slot late so that the running sum turns them into start
            // offsets: degrees 2, 0, 1 become 0, 2, 2, 3, and a vertex that is no key gets an
            // empty range.
            _start[Ix(key) + 1] = static_cast<int>(graph.At(key).size());
        }
        for (int v = 0; v < n; ++v) {
            _start[Ix(v) + 1] += _start[Ix(v)];
        }
        _adj.resize(Ix(_start[Ix(n)]));
        for (const int key : _keys) {
            const auto& list = graph.At(key);
            std::copy(list.begin(), list.end(), _adj.begin() + _start[Ix(key)]);
        }
        Match(n, result);
    }

    void Run(std::span<const std::pair<int, int>> edges, std::vector<std::pair<int, int>>& result) {
        result.clear();
        int n = 0;
        for (const auto& [a, b] : edges) {
            if (a < 0 || b < 0) {
                throw Base::ArgumentOutOfRangeException("vertex", "A vertex must not be negative");
            }
            n = std::max({n, a + 1, b + 1});
        }
        // Keys in the order of their first edge, lists in edge order: the
        // graph Connect would build.
        _start.assign(static_cast<std::size_t>(n) + 1, 0);
        _keys.clear();
        for (const auto& [a, b] : edges) {
            for (const int v : {a, b}) {
                if (_start[Ix(v) + 1]++ == 0) {
                    _keys.push_back(v);
                }
            }
        }
        for (int v = 0; v < n; ++v) {
            _start[Ix(v) + 1] += _start[Ix(v)];
        }
        _adj.resize(Ix(_start[Ix(n)]));
        // A moving write position per vertex; _start itself must stay intact because FindPath
        // reads its ranges. Edges (0, 1), (1, 2) give _start 0, 1, 3, 4 and _adj 1, 0, 2, 1.
        _fill.assign(_start.begin(), _start.end() - 1);
        for (const auto& [a, b] : edges) {
            _adj[Ix(_fill[Ix(a)]++)] = b;
            _adj[Ix(_fill[Ix(b)]++)] = a;
        }
        Match(n, result);
    }

private:
    static std::size_t Ix(int v) { return static_cast<std::size_t>(v); }

    void Match(int n, std::vector<std::pair<int, int>>& result) {
        _match.assign(Ix(n), -1);
        _p.assign(Ix(n), -1);
        _base.resize(Ix(n));
        for (int i = 0; i < n; ++i) {
            _base[Ix(i)] = i;
        }
        _used.assign(Ix(n), 0);
        _blossom.assign(Ix(n), 0);
        _usedLca.assign(Ix(n), 0);
        _lcaStamp = 0;
        _touchStamp.assign(Ix(n), 0);
        _search = 0;
        _touched.clear();
        _q.resize(Ix(n));
        for (const int v : _keys) {
            if (_match[Ix(v)] != -1) {
                continue;
            }
            int t = FindPath(v);
            while (t != -1) {
                // Flips the path back to the root, gaining one pair. With 1-2 matched and path
                // 0-1-2-3 from root 0, t = 3 pairs with 2, then 2's old partner 1 pairs with 0,
                // whose old match of -1 ends the walk.
                const int u = _p[Ix(t)];
                const int next = _match[Ix(u)];
                _match[Ix(t)] = u;
                _match[Ix(u)] = t;
                t = next;
            }
        }
        for (const int v : _keys) {
            const int w = _match[Ix(v)];
            if (w != -1 && v < w) {
                result.emplace_back(v, w);
            }
        }
    }

    void Touch(int v) {
        if (_touchStamp[Ix(v)] != _search) {
            _touchStamp[Ix(v)] = _search;
            _touched.push_back(v);
        }
    }

    // The previous search's vertices back to rest. The augmenting walk after
    // a search still reads its parents, hence here and not at its end.
    void ResetTouched() {
        for (const int v : _touched) {
            _used[Ix(v)] = 0;
            _p[Ix(v)] = -1;
            _base[Ix(v)] = v;
        }
        _touched.clear();
        if (++_search == 0) {
            std::fill(_touchStamp.begin(), _touchStamp.end(), 0u);
            _search = 1;
        }
    }

    int FindPath(int root) {
        ResetTouched();
        _used[Ix(root)] = 1;
        Touch(root);
        _q[0] = root;
        int head = 0;
        int tail = 1;
        while (head < tail) {
            const int v = _q[Ix(head++)];
            for (int e = _start[Ix(v)]; e < _start[Ix(v) + 1]; ++e) {
                const int t = _adj[Ix(e)];
                // Edges inside one folded cycle, self-loops among them, and the matched edge
                // itself lead nowhere new.
                if (_base[Ix(v)] == _base[Ix(t)] || _match[Ix(v)] == t) {
                    continue;
                }
                // t already counts as an even number of steps from the root, so this edge closes
                // an odd cycle. With 1-2 matched and root 0 of a triangle, edge 0-2 arrives here
                // once 1 has parent 0; the common base is 0, and 1 and 2 fold into it.
                if (t == root || (_match[Ix(t)] != -1 && _p[Ix(_match[Ix(t)])] != -1)) {
                    // Lca must run first, since it climbs through parents that MarkPath rewrites.
                    const int c = Lca(v, t);
                    MarkPath(v, c, t);
                    MarkPath(t, c, v);
                    // Only touched vertices can have a marked base; they go
                    // in ascending order, as a walk over every vertex would.
                    _order.assign(_touched.begin(), _touched.end());
                    std::sort(_order.begin(), _order.end());
                    for (const int i : _order) {
                        if (_blossom[Ix(_base[Ix(i)])]) {
                            _base[Ix(i)] = c;
                            // A vertex at an odd distance can now be reached by an even path too,
                            // so its edges need scanning. The _used test keeps it from entering
                            // the queue twice, which has room for only n entries.
                            if (!_used[Ix(i)]) {
                                _used[Ix(i)] = 1;
                                _q[Ix(tail++)] = i;
                            }
                        }
                    }
                    // ResetTouched does not clear these marks, so they must go back to 0 here.
                    for (const int b : _marked) {
                        _blossom[Ix(b)] = 0;
                    }
                    _marked.clear();
                } else if (_p[Ix(t)] == -1) {
                    // t joins as an odd vertex and is not queued: from it the path can only go on
                    // along its matched edge, so its partner is queued instead.
                    _p[Ix(t)] = v;
                    Touch(t);
                    if (_match[Ix(t)] == -1) {
                        return t;
                    }
                    const int partner = _match[Ix(t)];
                    _used[Ix(partner)] = 1;
                    Touch(partner);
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
            std::fill(_usedLca.begin(), _usedLca.end(), 0u);
            _lcaStamp = 1;
        }
        while (true) {
            a = _base[Ix(a)];
            _usedLca[Ix(a)] = _lcaStamp;
            // Within the tree only the root is unmatched, so a's walk has stamped the whole way up
            // and b's walk must meet a stamp.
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

    void Mark(int base) {
        if (!_blossom[Ix(base)]) {
            _blossom[Ix(base)] = 1;
            _marked.push_back(base);
        }
    }

    void MarkPath(int v, int c, int child) {
        while (_base[Ix(v)] != c) {
            Mark(_base[Ix(v)]);
            Mark(_base[Ix(_match[Ix(v)])]);
            // Parents now also lead across the cycle, so that a later flip can pass through it in
            // either direction.
            _p[Ix(v)] = child;
            Touch(v);
            child = _match[Ix(v)];
            v = _p[Ix(_match[Ix(v)])];
        }
    }

    std::vector<int> _keys;
    // The neighbours of v lie in _adj from index _start[v] up to, but not including, _start[v +
    // 1].
    std::vector<int> _start;
    std::vector<int> _adj;
    std::vector<int> _fill;
    std::vector<int> _match;
    std::vector<int> _p;
    std::vector<int> _base;
    std::vector<int> _q;
    std::vector<std::uint8_t> _used;
    std::vector<std::uint8_t> _blossom;
    std::vector<int> _marked;
    std::vector<std::uint32_t> _usedLca;
    std::uint32_t _lcaStamp = 0;
    std::vector<std::uint32_t> _touchStamp;
    std::uint32_t _search = 0;
    std::vector<int> _touched;
    std::vector<int> _order;
};

// Defined here, where Workspace is complete, as deleting it through the unique_ptr requires.
EdmondsBlossom::EdmondsBlossom() = default;
EdmondsBlossom::~EdmondsBlossom() = default;
EdmondsBlossom::EdmondsBlossom(EdmondsBlossom&&) noexcept = default;
EdmondsBlossom& EdmondsBlossom::operator=(EdmondsBlossom&&) noexcept = default;

EdmondsBlossom::Workspace& EdmondsBlossom::Arrays() {
    // Also true after this object was moved from; it then gets new arrays on its next use.
    if (!_workspace) {
        _workspace = std::make_unique<Workspace>();
    }
    return *_workspace;
}

std::vector<std::pair<int, int>> EdmondsBlossom::MaxMatching(const PairGraph& graph) {
    std::vector<std::pair<int, int>> result;
    MaxMatching(graph, result);
    return result;
}

void EdmondsBlossom::MaxMatching(const PairGraph& graph, std::vector<std::pair<int, int>>& result) {
    Arrays().Run(graph, result);
}

void EdmondsBlossom::MaxMatching(std::span<const std::pair<int, int>> edges,
                                 std::vector<std::pair<int, int>>& result) {
    Arrays().Run(edges, result);
}

} // namespace Corvane::Tallyrun::Utils
