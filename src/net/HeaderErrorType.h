#pragma once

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

std::string_view ToString(HeaderErrorType type);

} // namespace Corvane::Net
