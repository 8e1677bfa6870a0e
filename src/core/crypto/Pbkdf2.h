#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Crypto {

// PBKDF2 (RFC 2898) with HMAC-SHA-1: `length` bytes from a password and salt.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length);

} // namespace Corvane::Crypto
