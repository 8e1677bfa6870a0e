#pragma once

#include "core/crypto/ICryptoProvider.h"

namespace Corvane::Crypto {

// Enciphers nothing: texts become their UTF-8 bytes and back, bytes and
// Base64-style texts pass unchanged. For tests and debugging only.
class MockCryptoProvider : public ICryptoProvider {
public:
    Bytes EncryptString(std::string_view str) const override;
    Bytes EncryptBytes(std::span<const std::uint8_t> clearBytes) const override;
    std::string DecryptString(std::span<const std::uint8_t> cipherBytes) const override;
    Bytes DecryptBytes(std::span<const std::uint8_t> cipherBytes) const override;
    std::string GetEncryptedString(std::string_view clearString) const override;
    std::string GetDecryptedString(std::string_view cipherString) const override;
    // The key text itself.
    std::string GetEntryKey(std::string_view keyText) const override;
};

} // namespace Corvane::Crypto
