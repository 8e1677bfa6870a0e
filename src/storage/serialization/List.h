#pragma once

#include <vector>

namespace Corvane::Serialization {

// A growable sequence field, written with type code 210. It is a std::vector
// in every other respect; the distinct type only chooses the wire code.
// An empty list and a missing one are the same on the wire: both read back
// as an empty list.
template <class T> class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

} // namespace Corvane::Serialization
