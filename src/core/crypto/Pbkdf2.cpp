/*
 * Derives key bytes through OpenSSL, first checking that the arguments fit its int parameters and
 * turning a failed call into an exception.
 */
#include "core/crypto/Pbkdf2.h"

#include "base/Exceptions.h"

#include <climits>
#include <openssl/evp.h>

namespace Corvane::Crypto {

std::vector<std::uint8_t> Pbkdf2HmacSha256(std::span<const std::uint8_t> password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length) {
    if (iterations < 1) {
        throw Base::ArgumentOutOfRangeException("iterations");
    }
    // The casts below would narrow a larger size; a breach by any of the three raises the same
    // exception.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) {
        throw Base::ArgumentOutOfRangeException("length");
    }
    std::vector<std::uint8_t> output(length);
    // A null password pointer with length 0 is allowed; OpenSSL wants a pointer all the same.
    static const char empty = 0;
    const char* pass = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
    // CryptoProviderBase refuses an empty salt, but this function accepts one.
    static const unsigned char noSalt = 0;
    const unsigned char* saltData = salt.empty() ? &noSalt : salt.data();
    // Each 32 bytes of output cost the full iteration count, so the 96 bytes CryptoProviderBase
    // asks for take three times the rounds.
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(length), output.data()) != 1) {
        throw Base::InvalidOperationException("key derivation failed");
    }
    return output;
}

} // namespace Corvane::Crypto
