#pragma once

#include "core/crypto/CryptoSettings.h"
#include "core/crypto/ICryptoProvider.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Corvane::Crypto {

// Key material derived once from a password and a salt (PBKDF2 with
// HMAC-SHA-256, the settings' iteration count): an AES-256 key, an HMAC-SHA-256 key for
// authenticating values and one for entry keys.
//
// EncryptBytes gives IV || ciphertext || tag: a fresh random 16-byte IV per
// call, the AES-256-CBC ciphertext (PKCS#7) and HMAC-SHA-256 over IV and
// ciphertext. DecryptBytes checks the tag before it deciphers, so damaged
// bytes and another password or salt fail with CryptographicException.
class CryptoProviderBase : public ICryptoProvider {
public:
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t TagSize = 32;

    CryptoProviderBase(const CryptoProviderBase&) = delete;
    CryptoProviderBase& operator=(const CryptoProviderBase&) = delete;
    ~CryptoProviderBase() override;

    // An empty text is refused like empty bytes: ArgumentNullException("clearBytes").
    Bytes EncryptString(std::string_view str) const final;
    // Empty bytes: ArgumentNullException("clearBytes").
    Bytes EncryptBytes(std::span<const std::uint8_t> clearBytes) const final;
    // Empty bytes: ArgumentNullException("cipherBytes").
    std::string DecryptString(std::span<const std::uint8_t> cipherBytes) const final;
    Bytes DecryptBytes(std::span<const std::uint8_t> cipherBytes) const final;
    std::string GetEncryptedString(std::string_view clearString) const final;
    // Malformed Base64 throws FormatException.
    std::string GetDecryptedString(std::string_view cipherString) const final;
    // Base64 of HMAC-SHA-256 of the text's UTF-8 bytes under the entry key.
    std::string GetEntryKey(std::string_view keyText) const final;

    // `length` random bytes, none of them zero, from the cryptographic source.
    static Bytes GetSalt(std::uint8_t length);

protected:
    // An empty password is refused with ArgumentException("null or empty
    // password", "password"), then an empty salt with ArgumentException("null
    // or empty salt", "salt"). The default iteration count.
    CryptoProviderBase(std::string_view password, std::span<const std::uint8_t> salt);
    // The salt and iteration count of the settings.
    CryptoProviderBase(std::string_view password, const CryptoSettings& settings);

    // The cipher itself: 32-byte key, 16-byte IV.
    virtual Bytes Decrypt(std::span<const std::uint8_t> cipherData, std::span<const std::uint8_t> Key,
                          std::span<const std::uint8_t> IV) const = 0;
    virtual Bytes Encrypt(std::span<const std::uint8_t> clearData, std::span<const std::uint8_t> Key,
                          std::span<const std::uint8_t> IV) const = 0;

private:
    CryptoProviderBase(std::string_view password, std::span<const std::uint8_t> salt, int iterations);

    std::array<std::uint8_t, 32> _keyBytes{};
    std::array<std::uint8_t, 32> _macKey{};
    std::array<std::uint8_t, 32> _entryKey{};
};

} // namespace Corvane::Crypto
