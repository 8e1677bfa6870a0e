#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Crypto {

// Enciphers and deciphers values for the encrypted data providers. Every
// operation is const and safe to call from several threads.
class ICryptoProvider {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~ICryptoProvider() = default;

    // The text's UTF-8 bytes through EncryptBytes.
    virtual Bytes EncryptString(std::string_view str) const = 0;
    virtual Bytes EncryptBytes(std::span<const std::uint8_t> clearBytes) const = 0;
    virtual std::string DecryptString(std::span<const std::uint8_t> cipherBytes) const = 0;
    virtual Bytes DecryptBytes(std::span<const std::uint8_t> cipherBytes) const = 0;
    // EncryptString as Base64 text, and its inverse.
    virtual std::string GetEncryptedString(std::string_view clearString) const = 0;
    virtual std::string GetDecryptedString(std::string_view cipherString) const = 0;
    // The name under which a value of `keyText` is stored: the same for the
    // same text and key material every time, and revealing nothing of the
    // text. Enciphering cannot serve here, since each enciphering differs.
    virtual std::string GetEntryKey(std::string_view keyText) const = 0;
};

} // namespace Corvane::Crypto
