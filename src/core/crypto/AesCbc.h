#pragma once

#include <cstdint>
#include <span>
#include <vector>

// AES-256 in CBC mode with PKCS#7 padding: the cipher primitive under the
// crypto providers. Each call uses its own cipher context, so any thread.
namespace Corvane::Crypto::AesCbc {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

// The data length rounded up to the next multiple of 16 (a whole extra block
// when it already is one). A key that is not 32 bytes or an IV that is not 16
// is refused with ArgumentException.
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> clearData, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);

// Throws CryptographicException when the padding is not valid PKCS#7 or the
// length is not a whole number of blocks.
std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherData, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv);

// The same without padding, for whole blocks only (the published test
// vectors are unpadded).
std::vector<std::uint8_t> EncryptBlocks(std::span<const std::uint8_t> clearData,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
std::vector<std::uint8_t> DecryptBlocks(std::span<const std::uint8_t> cipherData,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

} // namespace Corvane::Crypto::AesCbc
