#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Crypto {

// PBKDF2 (RFC 8018) with HMAC-SHA-256: `length` bytes from a password and salt.
std::vector<std::uint8_t> Pbkdf2HmacSha256(std::span<const std::uint8_t> password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length);

} // namespace Corvane::Crypto
