#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "base/Exceptions.h"

namespace Corvane::Extensions {

namespace Detail {

template <typename F>
void RequireCallable(const F& f, const char* paramName) {
    if constexpr (requires { static_cast<bool>(f); }) {
        if (!static_cast<bool>(f)) {
            throw Base::ArgumentNullException(paramName);
        }
    }
}

[[noreturn]] void ThrowNoElements();

// Lazy de-duplication over a range kept by reference; each enumeration
// starts afresh with its own set of seen keys.
template <typename Range, typename KeyFn>
class DistinctByView {
    using SourceIterator = decltype(std::begin(std::declval<const Range&>()));
    using Element = std::remove_cvref_t<decltype(*std::declval<SourceIterator>())>;
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyFn&, const Element&>>;

public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using pointer = const Element*;
        using reference = const Element&;

        Iterator() = default;
        // The end position: compared by place only.
        explicit Iterator(SourceIterator end) : _it(end), _end(end) {}
        Iterator(SourceIterator it, SourceIterator end, const KeyFn* key)
            : _it(it), _end(end), _key(key), _seen(std::make_shared<std::unordered_set<Key>>()) {
            SkipSeen();
        }
        reference operator*() const { return *_it; }
        pointer operator->() const { return &*_it; }
        Iterator& operator++() {
            ++_it;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return _it == other._it; }

    private:
        void SkipSeen() {
            while (_it != _end && !_seen->insert((*_key)(*_it)).second) {
                ++_it;
            }
        }
        SourceIterator _it{};
        SourceIterator _end{};
        const KeyFn* _key = nullptr;
        std::shared_ptr<std::unordered_set<Key>> _seen;
    };

    DistinctByView(const Range& source, KeyFn key) : _source(&source), _key(std::move(key)) {}
    Iterator begin() const { return Iterator(std::begin(*_source), std::end(*_source), &_key); }
    Iterator end() const { return Iterator(std::end(*_source)); }

private:
    const Range* _source;
    KeyFn _key;
};

// Compares keys the way the comparable, integer and float forms do: a
// comparison involving NaN never says "less".
template <typename K>
bool KeyLess(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        if (std::isnan(a) || std::isnan(b)) {
            return false;
        }
    }
    return a < b;
}

} // namespace Detail

class CoreEnumerableExt {
public:
    CoreEnumerableExt() = delete;

    // The elements whose key no earlier element had, in order; lazy. The
    // source must outlive the sequence.
    template <typename Range, typename KeyFn>
    static Detail::DistinctByView<Range, KeyFn> DistinctBy(const Range& source, KeyFn keySelector) {
        return Detail::DistinctByView<Range, KeyFn>(source, std::move(keySelector));
    }

    // The first element with the greatest key. The best element's key is
    // worked out again at every step, so the key function runs twice per
    // element after the first. Empty: ArgumentException "no elements".
    template <typename Range, typename KeyFn>
    static auto MaxElement(const Range& source, KeyFn predicate) {
        return Extreme(source, predicate, [](const auto& best, const auto& candidate) {
            return Detail::KeyLess(best, candidate);
        });
    }
    template <typename Range, typename KeyFn>
    static auto MinElement(const Range& source, KeyFn predicate) {
        return Extreme(source, predicate, [](const auto& best, const auto& candidate) {
            return Detail::KeyLess(candidate, best);
        });
    }

    // The element that survives `condition(current choice, candidate)`
    // tests: a candidate for which it is true becomes the choice.
    template <typename Range, typename Condition>
    static auto SelectByCondition(const Range& source, Condition condition) {
        Detail::RequireCallable(condition, "condition");
        auto it = std::begin(source);
        const auto end = std::end(source);
        if (it == end) {
            Detail::ThrowNoElements();
        }
        auto choice = *it;
        for (++it; it != end; ++it) {
            if (condition(choice, *it)) {
                choice = *it;
            }
        }
        return choice;
    }

private:
    template <typename Range, typename KeyFn, typename Replace>
    static auto Extreme(const Range& source, KeyFn& key, Replace replace) {
        Detail::RequireCallable(key, "predicate");
        auto it = std::begin(source);
        const auto end = std::end(source);
        if (it == end) {
            Detail::ThrowNoElements();
        }
        auto best = *it;
        for (++it; it != end; ++it) {
            const auto bestKey = key(best);
            const auto candidateKey = key(*it);
            if (replace(bestKey, candidateKey)) {
                best = *it;
            }
        }
        return best;
    }
};

} // namespace Corvane::Extensions
