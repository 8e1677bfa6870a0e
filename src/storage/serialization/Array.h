#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Serialization {

// A fixed-length sequence field, written with type code 209. It is a
// std::vector in every other respect; the distinct type only chooses the wire
// code. Array<std::uint8_t> is the byte array (209 201).
template <class T> class Array : public std::vector<T> {
public:
    using std::vector<T>::vector;
    Array() = default;
    Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

using Bytes = Array<std::uint8_t>;

} // namespace Corvane::Serialization
