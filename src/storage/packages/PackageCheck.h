#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Corvane::CVR {

// Why `bytes` are not a whole package, or none when its tables read and
// every resource in them extracts (a compressed one checked against its
// gzip CRC). For content that came from outside, before it is kept: a
// package that passes may still hold texts its reader refuses.
std::optional<std::string> FindPackageFault(std::span<const std::uint8_t> bytes);

} // namespace Corvane::CVR
