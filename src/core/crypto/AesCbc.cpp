/*
 * Encrypts and decrypts byte buffers with AES-256 in CBC mode through OpenSSL. The four public
 * functions differ only in the direction and padding flags they hand to Run, which checks the
 * sizes, drives the cipher and returns a new buffer. Data encrypted with padding must be decrypted
 * with padding, and likewise without.
 */
#include "core/crypto/AesCbc.h"

#include "base/Exceptions.h"
#include "core/crypto/CryptographicException.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>

namespace Corvane::Crypto::AesCbc {

namespace {

// Frees the context on every way out of Run, the throwing ones included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<std::uint8_t> Run(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv, bool encrypt, bool padded) {
    if (key.size() != KeySize) {
        throw Base::ArgumentException("The key must be 32 bytes.", "key");
    }
    if (iv.size() != BlockSize) {
        throw Base::ArgumentException("The initialisation vector must be 16 bytes.", "iv");
    }
    // OpenSSL takes lengths as int, and the output can be one block longer than the input, so both
    // sums must fit.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockSize) {
        throw Base::ArgumentOutOfRangeException("data", "Too much data for one cipher call.");
    }
    // Only padded encryption takes a partial last block, since padding fills it up. The other
    // three modes need a multiple of 16 bytes.
    if ((!encrypt || !padded) && input.size() % BlockSize != 0) {
        throw CryptographicException("The input data is not a complete block.");
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        throw Base::InvalidOperationException("cipher could not be started");
    }
    // OpenSSL pads by default, so the block variants have to switch it off before any data goes
    // in.
    EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0);
    // One spare block leaves room for the padding. Encrypting 20 bytes with padding reserves 36
    // and produces 32; 16 bytes also produce 32, as a full block of padding is added.
    std::vector<std::uint8_t> output(input.size() + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        throw CryptographicException("The cipher could not process the data.");
    }
    int last = 0;
    // Writes what the update held back, right after its output. For those 20 bytes the update
    // writes 16 and this call the other 16. In padded decryption the padding is checked and
    // removed here.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    // Cuts off the unused reserve, so the size of the result is the true length of the data.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> clearData, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv) {
    return Run(clearData, key, iv, true, true);
}

std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherData, std::span<const std::uint8_t> key,
                                  std::span<const std::uint8_t> iv) {
    return Run(cipherData, key, iv, false, true);
}

// Without padding the result is exactly as long as the input, and empty input gives an empty
// result.
std::vector<std::uint8_t> EncryptBlocks(std::span<const std::uint8_t> clearData,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return Run(clearData, key, iv, true, false);
}

std::vector<std::uint8_t> DecryptBlocks(std::span<const std::uint8_t> cipherData,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return Run(cipherData, key, iv, false, false);
}

} // namespace Corvane::Crypto::AesCbc
