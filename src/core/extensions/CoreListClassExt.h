#pragma once

#include "base/Exceptions.h"
#include "core/extensions/CoreListExt.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace Corvane::Extensions {

namespace Detail {

// The parts of a list, each made when it is read. The list is read at every
// step, so elements appended during an enumeration are reached; every
// begin() starts again at the front. A plain iterator and sentinel, no
// standard view type: clang before 15 cannot compile GCC 12's view machinery.
template <typename T> class SplitListRange {
public:
    class Iterator {
    public:
        using value_type = std::vector<T>;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        Iterator(const std::vector<T>& list, std::size_t partSize) : _list(&list), _partSize(partSize) {}

        std::vector<T> operator*() const {
            const auto from = _list->begin() + static_cast<std::ptrdiff_t>(_position);
            const std::size_t count = std::min(_partSize, _list->size() - _position);
            return std::vector<T>(from, from + static_cast<std::ptrdiff_t>(count));
        }
        Iterator& operator++() {
            _position += _partSize;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it._position >= it._list->size();
        }

    private:
        const std::vector<T>* _list = nullptr;
        std::size_t _partSize = 1;
        std::size_t _position = 0;
    };

    SplitListRange() = default;
    SplitListRange(const std::vector<T>& list, std::size_t partSize) : _list(&list), _partSize(partSize) {}

    Iterator begin() const { return Iterator(*_list, _partSize); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<T>* _list = nullptr;
    std::size_t _partSize = 1;
};

} // namespace Detail

// Operations on the growable list, std::vector.
namespace CoreListClassExt {

// Appends `obj` when it is not a null pointer and `predicate(element)` holds
// for every element already in the list (an empty list takes anything).
template <typename T, typename U, typename Predicate>
requires std::predicate<Predicate&, const T&>
bool AddOnce(std::vector<T>& list, U&& obj, Predicate predicate) {
    if (Detail::IsMissing(obj) || !std::ranges::all_of(list, [&predicate](const T& element) {
            return std::invoke(predicate, element);
        })) {
        return false;
    }
    list.push_back(std::forward<U>(obj));
    return true;
}

// A lazy sequence of new lists of up to `partSize` consecutive elements: 10
// by 4 gives 4, 4 and 2. Nothing is read before an enumeration starts; the
// list must outlive the sequence. A part size below 1 throws
// ArgumentOutOfRangeException("partSize").
template <typename T> Detail::SplitListRange<T> SplitList(const std::vector<T>& list, int partSize) {
    if (partSize < 1) {
        throw Base::ArgumentOutOfRangeException("partSize");
    }
    return Detail::SplitListRange<T>(list, static_cast<std::size_t>(partSize));
}
template <typename T> void SplitList(const std::vector<T>&& list, int partSize) = delete;

} // namespace CoreListClassExt

} // namespace Corvane::Extensions
