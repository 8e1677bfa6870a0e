#pragma once

#include "base/Exceptions.h"

#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace Corvane::Extensions {

namespace Detail {

template <typename T> struct IsStdFunction : std::false_type {};
template <typename R, typename... Args> struct IsStdFunction<std::function<R(Args...)>> : std::true_type {};

// A function pointer or an empty std::function is a missing callback;
// lambdas and other function objects are always there.
template <typename F> void RequireCallable(const F& callable, const char* paramName) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
        if (!callable) {
            throw Base::ArgumentNullException(paramName);
        }
    }
}

// A callable kept by a sequence: lambdas that capture cannot be assigned,
// a sequence can, so assignment makes a new copy in place.
template <typename F> class CallableBox {
public:
    explicit CallableBox(F callable) : _callable(std::move(callable)) {}
    CallableBox(const CallableBox&) = default;
    CallableBox(CallableBox&&) = default;
    CallableBox& operator=(const CallableBox& other) {
        if (this != &other) {
            _callable.reset();
            _callable.emplace(*other._callable);
        }
        return *this;
    }
    CallableBox& operator=(CallableBox&& other) noexcept(std::is_nothrow_move_constructible_v<F>) {
        if (this != &other) {
            _callable.reset();
            _callable.emplace(std::move(*other._callable));
        }
        return *this;
    }
    const F& operator*() const { return *_callable; }

private:
    std::optional<F> _callable;
};

// Where a sequence finds its source: a pointer to an lvalue the caller
// keeps alive, or the source itself when it was handed over by value.
template <typename Source> class HeldSource {
public:
    explicit HeldSource(Source&& source) : _source(std::move(source)) {}
    Source& Get() { return _source; }

private:
    Source _source;
};
template <typename Source> class HeldSource<Source&> {
public:
    explicit HeldSource(Source& source) : _source(&source) {}
    Source& Get() { return *_source; }

private:
    Source* _source;
};

// The elements of the source whose key no earlier element of the same
// enumeration had. Each begin() starts over with an empty set of keys, held
// by that enumeration's iterator (so the iterator moves but does not copy).
// A plain iterator and sentinel, no standard view type: clang before 15
// cannot compile GCC 12's view machinery.
template <typename Source, typename KeySelector> class DistinctByRange {
    using Held = std::remove_reference_t<Source>;
    using SourceIterator = decltype(std::ranges::begin(std::declval<Held&>()));
    using Key =
        std::remove_cvref_t<std::invoke_result_t<const KeySelector&, std::iter_reference_t<SourceIterator>>>;

public:
    class Iterator {
    public:
        using value_type = std::iter_value_t<SourceIterator>;
        using difference_type = std::iter_difference_t<SourceIterator>;
        using iterator_concept = std::input_iterator_tag;

        explicit Iterator(DistinctByRange& range)
            : _range(&range), _current(std::ranges::begin(range.SourceRef())) {
            SkipSeen();
        }
        Iterator(Iterator&&) = default;
        Iterator& operator=(Iterator&&) = default;

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return _current == std::ranges::end(_range->SourceRef()); }
        void SkipSeen() {
            const auto end = std::ranges::end(_range->SourceRef());
            while (_current != end && !_seen.insert(std::invoke(*_range->_keySelector, *_current)).second) {
                ++_current;
            }
        }

        DistinctByRange* _range;
        SourceIterator _current;
        std::unordered_set<Key> _seen;
    };

    DistinctByRange(HeldSource<Source> source, KeySelector keySelector)
        : _source(std::move(source)), _keySelector(std::move(keySelector)) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Held& SourceRef() { return _source.Get(); }

    HeldSource<Source> _source;
    CallableBox<KeySelector> _keySelector;
};

// Starts with the first element; each further one replaces the choice when
// condition(choice, element) is true.
template <typename Source, typename Condition>
std::ranges::range_value_t<Source> Select(Source&& source, const Condition& condition) {
    auto it = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    if (it == end) {
        throw Base::ArgumentException("no elements");
    }
    std::ranges::range_value_t<Source> choice = *it;
    for (++it; it != end; ++it) {
        auto&& candidate = *it;
        if (std::invoke(condition, std::as_const(choice), candidate)) {
            choice = candidate;
        }
    }
    return choice;
}

} // namespace Detail

// Queries over any range.
namespace CoreEnumerableExt {

// A lazy sequence: the elements whose key (by the key type's == and
// std::hash) no earlier element had, in source order. Nothing is read until
// an enumeration starts; each enumeration starts over from the source with
// its own keys. A source passed as an lvalue must outlive the sequence.
template <std::ranges::input_range Source, typename KeySelector>
auto DistinctBy(Source&& source, KeySelector keySelector) {
    Detail::RequireCallable(keySelector, "keySelector");
    using Held = std::conditional_t<std::is_lvalue_reference_v<Source>, Source, std::remove_cvref_t<Source>>;
    return Detail::DistinctByRange<Held, KeySelector>(Detail::HeldSource<Held>(std::forward<Source>(source)),
                                                      std::move(keySelector));
}

// The first element with the greatest key (by <): equal keys keep the
// earlier element, and a float key that is NaN never wins nor loses, so a
// first element with a NaN key is the result. An empty source throws
// ArgumentException("no elements"); a null key function
// ArgumentNullException("predicate"). The key function runs twice per
// element after the first: the choice's key is taken again at every step.
template <std::ranges::input_range Source, typename KeySelector>
std::ranges::range_value_t<Source> MaxElement(Source&& source, const KeySelector& predicate) {
    Detail::RequireCallable(predicate, "predicate");
    return Detail::Select(std::forward<Source>(source),
                          [&predicate](const auto& best, const auto& candidate) {
                              const auto bestKey = std::invoke(predicate, best);
                              return bestKey < std::invoke(predicate, candidate);
                          });
}

// The same for the least key.
template <std::ranges::input_range Source, typename KeySelector>
std::ranges::range_value_t<Source> MinElement(Source&& source, const KeySelector& predicate) {
    Detail::RequireCallable(predicate, "predicate");
    return Detail::Select(std::forward<Source>(source),
                          [&predicate](const auto& best, const auto& candidate) {
                              const auto bestKey = std::invoke(predicate, best);
                              return std::invoke(predicate, candidate) < bestKey;
                          });
}

// Starts with the first element; each further element becomes the choice
// when condition(choice, element) is true. An empty source throws
// ArgumentException("no elements"); a null condition
// ArgumentNullException("condition").
template <std::ranges::input_range Source, typename Condition>
std::ranges::range_value_t<Source> SelectByCondition(Source&& source, const Condition& condition) {
    Detail::RequireCallable(condition, "condition");
    return Detail::Select(std::forward<Source>(source), condition);
}

} // namespace CoreEnumerableExt

} // namespace Corvane::Extensions
