#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "base/Exceptions.h"
#include "core/extensions/CoreListExt.h"

namespace Corvane::Extensions {

namespace Detail {

// Parts of up to `partSize` consecutive elements of a list kept by
// reference, made one at a time; the list's count is read at every step,
// so elements appended meanwhile are included once reached.
template <typename T>
class SplitListView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::vector<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::vector<T>*;
        using reference = const std::vector<T>&;

        Iterator() = default;
        Iterator(const std::vector<T>* list, std::size_t partSize) : _list(list), _partSize(partSize) { Load(); }
        reference operator*() const { return _part; }
        pointer operator->() const { return &_part; }
        Iterator& operator++() {
            _position += _partSize;
            Load();
            return *this;
        }
        void operator++(int) { ++*this; }
        // Only the end matters: an iterator is at the end once its list ran out.
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        bool AtEnd() const { return _list == nullptr || _done; }
        void Load() {
            const std::size_t count = _list->size();
            if (_position >= count) {
                _done = true;
                _part.clear();
                return;
            }
            const std::size_t take = std::min(_partSize, count - _position);
            _part.assign(_list->begin() + static_cast<std::ptrdiff_t>(_position),
                         _list->begin() + static_cast<std::ptrdiff_t>(_position + take));
        }
        const std::vector<T>* _list = nullptr;
        std::size_t _partSize = 1;
        std::size_t _position = 0;
        bool _done = false;
        std::vector<T> _part;
    };

    SplitListView(const std::vector<T>& list, std::size_t partSize) : _list(&list), _partSize(partSize) {}
    Iterator begin() const { return Iterator(_list, _partSize); }
    Iterator end() const { return Iterator(); }

private:
    const std::vector<T>* _list;
    std::size_t _partSize;
};

} // namespace Detail

class CoreListClassExt {
public:
    CoreListClassExt() = delete;

    // Appends `obj` only when it is not missing and `predicate(element)` holds
    // for every element already present.
    template <typename T, typename Predicate>
    static bool AddOnce(std::vector<T>& list, const T& obj, Predicate predicate) {
        if (Detail::IsMissing(obj) || !std::all_of(list.begin(), list.end(), predicate)) {
            return false;
        }
        list.push_back(obj);
        return true;
    }

    // Lazy parts of up to `partSize` elements: 10 by 4 gives 4, 4 and 2. A
    // part size below 1 is an ArgumentOutOfRangeException("partSize"). The
    // list must outlive the sequence.
    template <typename T>
    static Detail::SplitListView<T> SplitList(const std::vector<T>& list, int partSize) {
        if (partSize < 1) {
            throw Base::ArgumentOutOfRangeException("partSize", "The part size must be at least 1.");
        }
        return Detail::SplitListView<T>(list, static_cast<std::size_t>(partSize));
    }
};

} // namespace Corvane::Extensions
