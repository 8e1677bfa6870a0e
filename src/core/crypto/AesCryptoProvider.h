/*
 * Supplies the cipher for the sealed format of the base class; the constructors only pass the
 * password and salt on, and the base derives the keys from them.
 */
#pragma once

#include "core/crypto/CryptoProviderBase.h"

namespace Corvane::Crypto {

// AES-256-CBC with PKCS#7 padding under the derived key.
class AesCryptoProvider : public CryptoProviderBase {
public:
    AesCryptoProvider(std::string_view password, const CryptoSettings& settings)
        : CryptoProviderBase(password, settings) {}
    // Uses CryptoSettings::DefaultIterations, so values sealed under another count fail their tag
    // check here.
    AesCryptoProvider(std::string_view password, std::span<const std::uint8_t> salt)
        : CryptoProviderBase(password, salt) {}

protected:
    Bytes Decrypt(std::span<const std::uint8_t> cipherData, std::span<const std::uint8_t> Key,
                  std::span<const std::uint8_t> IV) const override;
    Bytes Encrypt(std::span<const std::uint8_t> clearData, std::span<const std::uint8_t> Key,
                  std::span<const std::uint8_t> IV) const override;
};

} // namespace Corvane::Crypto
