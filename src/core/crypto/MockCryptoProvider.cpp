/*
 * Hands each value back as an unciphered copy, so stored data and entry keys stay readable. Unlike
 * CryptoProviderBase it holds no key, adds no IV or tag and checks nothing: empty input gives an
 * empty result instead of an ArgumentNullException, and damaged bytes come back without an error.
 */
#include "core/crypto/MockCryptoProvider.h"

namespace Corvane::Crypto {

MockCryptoProvider::Bytes MockCryptoProvider::EncryptString(std::string_view str) const {
    return Bytes(str.begin(), str.end());
}

MockCryptoProvider::Bytes MockCryptoProvider::EncryptBytes(std::span<const std::uint8_t> clearBytes) const {
    return Bytes(clearBytes.begin(), clearBytes.end());
}

std::string MockCryptoProvider::DecryptString(std::span<const std::uint8_t> cipherBytes) const {
    return std::string(cipherBytes.begin(), cipherBytes.end());
}

MockCryptoProvider::Bytes MockCryptoProvider::DecryptBytes(std::span<const std::uint8_t> cipherBytes) const {
    return Bytes(cipherBytes.begin(), cipherBytes.end());
}

std::string MockCryptoProvider::GetEncryptedString(std::string_view clearString) const {
    return std::string(clearString);
}

std::string MockCryptoProvider::GetDecryptedString(std::string_view cipherString) const {
    return std::string(cipherString);
}

std::string MockCryptoProvider::GetEntryKey(std::string_view keyText) const {
    return std::string(keyText);
}

} // namespace Corvane::Crypto
