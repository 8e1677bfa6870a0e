#pragma once

#include <cstdint>

namespace Corvane::Serialization {

// The type codes of a type descriptor. Codes below 200 name a record class by
// its class id; 212 and 214 are reserved widths that nothing writes; 215 and
// above are undefined and take no bytes when skipped.
struct TypeCode {
    static constexpr std::uint8_t FirstDefault = 200;
    static constexpr std::uint8_t Bool = 200;
    static constexpr std::uint8_t Byte = 201;
    static constexpr std::uint8_t Short = 202;
    static constexpr std::uint8_t UShort = 203;
    static constexpr std::uint8_t Int = 204;
    static constexpr std::uint8_t UInt = 205;
    static constexpr std::uint8_t Long = 206;
    static constexpr std::uint8_t ULong = 207;
    static constexpr std::uint8_t String = 208;
    static constexpr std::uint8_t Array = 209;
    static constexpr std::uint8_t List = 210;
    static constexpr std::uint8_t Dictionary = 211;
    static constexpr std::uint8_t Reserved2 = 212;
    static constexpr std::uint8_t Float = 213;
    static constexpr std::uint8_t Reserved8 = 214;
};

} // namespace Corvane::Serialization
