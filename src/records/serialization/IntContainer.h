#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::DataSave {

// A holder of one primitive value. The value carries no field index, so the
// record stores nothing: it reads back with the default value. Nothing of
// the game stores a value through it.
template <class T> class PrimitiveContainer {
public:
    const T& Value() const { return _value; }
    T Convert() const { return _value; }
    void Set(T from) { _value = from; }

protected:
    PrimitiveContainer() = default;
    explicit PrimitiveContainer(T value) : _value(value) {}

private:
    T _value{};
};

class IntContainer : public PrimitiveContainer<std::int32_t> {
public:
    IntContainer() = default;
};

} // namespace Corvane::Tallyrun::DataSave

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::DataSave::IntContainer> {
    static constexpr std::string_view Name = "IntContainer";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList();
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::DataSave::IntContainer> : Container<2> {};
