/*
 * Lists the outcomes of a header check, None being the one that means success, beside a table that
 * pairs each with its printable name.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Corvane::Net {

// Why a request header was refused; written by name in the log.
enum class HeaderErrorType : std::int32_t {
    None = 0,
    NullKey = 1,
    NullValue = 2,
    EmptyKey = 3,
    IncorrectSymbolsKey = 4,
    IncorrectSymbolsValue = 5,
};

// A new enumerator needs its own row here, as the table is written by hand.
constexpr auto EnumNames(HeaderErrorType) {
    return std::to_array<Base::EnumName<HeaderErrorType>>({
        {HeaderErrorType::None, "None"},
        {HeaderErrorType::NullKey, "NullKey"},
        {HeaderErrorType::NullValue, "NullValue"},
        {HeaderErrorType::EmptyKey, "EmptyKey"},
        {HeaderErrorType::IncorrectSymbolsKey, "IncorrectSymbolsKey"},
        {HeaderErrorType::IncorrectSymbolsValue, "IncorrectSymbolsValue"},
    });
}

} // namespace Corvane::Net
