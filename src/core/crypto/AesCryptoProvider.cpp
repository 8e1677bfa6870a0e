/*
 * Fills in the two cipher hooks that CryptoProviderBase calls from EncryptBytes and DecryptBytes,
 * passing each straight to AesCbc. The base handles the IV, the tag and the keys, so only the
 * ciphertext part of a sealed value passes through here.
 */
#include "core/crypto/AesCryptoProvider.h"

#include "core/crypto/AesCbc.h"

namespace Corvane::Crypto {

AesCryptoProvider::Bytes AesCryptoProvider::Decrypt(std::span<const std::uint8_t> cipherData,
                                                    std::span<const std::uint8_t> Key,
                                                    std::span<const std::uint8_t> IV) const {
    return AesCbc::Decrypt(cipherData, Key, IV);
}

AesCryptoProvider::Bytes AesCryptoProvider::Encrypt(std::span<const std::uint8_t> clearData,
                                                    std::span<const std::uint8_t> Key,
                                                    std::span<const std::uint8_t> IV) const {
    return AesCbc::Encrypt(clearData, Key, IV);
}

} // namespace Corvane::Crypto
