/*
 * Turns a password and a salt into three separate keys and uses them to seal, open and name
 * values. Sealing goes from text to bytes to the derived class's Encrypt and ends with a tag;
 * opening runs the other way and reaches Decrypt only after the length and the tag have passed.
 * The constructor writes the keys and the destructor wipes them; the const methods in between only
 * read them.
 */
#include "core/crypto/CryptoProviderBase.h"

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "core/crypto/CryptographicException.h"
#include "core/crypto/Pbkdf2.h"

#include <algorithm>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Corvane::Crypto {

namespace {

using Tag = std::array<std::uint8_t, CryptoProviderBase::TagSize>;

Tag HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    Tag tag{};
    unsigned int size = 0;
    // An empty text can get here through GetEntryKey, and its data() may be null, so HMAC is given
    // a valid pointer with length 0.
    static const unsigned char nothing = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.empty() ? &nothing : data.data(),
             data.size(), tag.data(), &size) == nullptr ||
        size != tag.size()) {
        throw Base::InvalidOperationException("HMAC failed");
    }
    return tag;
}

void RandomBytes(std::span<std::uint8_t> out) {
    // RAND_bytes reports success only with 1; on anything else this throws, so that no value is
    // sealed under a predictable IV.
    if (!out.empty() && RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        throw Base::InvalidOperationException("the cryptographic random source failed");
    }
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

CryptoProviderBase::CryptoProviderBase(std::string_view password, std::span<const std::uint8_t> salt)
    : CryptoProviderBase(password, salt, CryptoSettings::DefaultIterations) {}

CryptoProviderBase::CryptoProviderBase(std::string_view password, std::span<const std::uint8_t> salt,
                                       int iterations) {
    if (password.empty()) {
        throw Base::ArgumentException("null or empty password", "password");
    }
    if (salt.empty()) {
        throw Base::ArgumentException("null or empty salt", "salt");
    }
    // One derivation gives 96 bytes, cut in order into the cipher key (0 to 31), the tag key (32
    // to 63) and the entry key (64 to 95). Changing the order or the sizes would make stored
    // values unreadable and their entry names impossible to find again.
    auto derived = Pbkdf2HmacSha256(AsBytes(password), salt, iterations,
                                    _keyBytes.size() + _macKey.size() + _entryKey.size());
    auto next = derived.begin();
    for (auto* part : {&_keyBytes, &_macKey, &_entryKey}) {
        std::copy_n(next, part->size(), part->begin());
        next += static_cast<std::ptrdiff_t>(part->size());
    }
    // A plain fill just before the vector is freed could be optimised away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(derived.data(), derived.size());
}

CryptoProviderBase::CryptoProviderBase(std::string_view password, const CryptoSettings& settings)
    : CryptoProviderBase(password, settings.Salt, settings.Iterations) {}

CryptoProviderBase::~CryptoProviderBase() {
    OPENSSL_cleanse(_keyBytes.data(), _keyBytes.size());
    OPENSSL_cleanse(_macKey.data(), _macKey.size());
    OPENSSL_cleanse(_entryKey.data(), _entryKey.size());
}

CryptoProviderBase::Bytes CryptoProviderBase::EncryptString(std::string_view str) const {
    return EncryptBytes(AsBytes(str));
}

CryptoProviderBase::Bytes CryptoProviderBase::EncryptBytes(std::span<const std::uint8_t> clearBytes) const {
    if (clearBytes.empty()) {
        throw Base::ArgumentNullException("clearBytes");
    }
    std::array<std::uint8_t, IvSize> iv{};
    RandomBytes(iv);
    const Bytes cipher = Encrypt(clearBytes, _keyBytes, iv);
    Bytes sealed;
    // With AES, 20 clear bytes become 32 of ciphertext, so the sealed value takes 16 + 32 + 32 =
    // 80 bytes.
    sealed.reserve(iv.size() + cipher.size() + TagSize);
    sealed.insert(sealed.end(), iv.begin(), iv.end());
    sealed.insert(sealed.end(), cipher.begin(), cipher.end());
    // Computed before the tag is appended, so it covers the same range that DecryptBytes takes as
    // its body.
    const Tag tag = HmacSha256(_macKey, sealed);
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    return sealed;
}

CryptoProviderBase::Bytes CryptoProviderBase::DecryptBytes(std::span<const std::uint8_t> cipherBytes) const {
    if (cipherBytes.empty()) {
        throw Base::ArgumentNullException("cipherBytes");
    }
    // At least the IV, one cipher block and the tag.
    if (cipherBytes.size() < IvSize + 16 + TagSize || (cipherBytes.size() - IvSize - TagSize) % 16 != 0) {
        throw CryptographicException("The enciphered data has a wrong length.");
    }
    // Of 80 bytes, the first 48 are the body (IV and ciphertext) and the last 32 the tag. The
    // length check above keeps these cuts within the data.
    const auto body = cipherBytes.first(cipherBytes.size() - TagSize);
    const auto tag = cipherBytes.last(TagSize);
    const Tag expected = HmacSha256(_macKey, body);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so its timing does not show how
    // much of a tag matched.
    if (CRYPTO_memcmp(expected.data(), tag.data(), TagSize) != 0) {
        throw CryptographicException("The enciphered data failed its authentication check.");
    }
    return Decrypt(body.subspan(IvSize), _keyBytes, body.first(IvSize));
}

std::string CryptoProviderBase::DecryptString(std::span<const std::uint8_t> cipherBytes) const {
    const Bytes clear = DecryptBytes(cipherBytes);
    return std::string(clear.begin(), clear.end());
}

std::string CryptoProviderBase::GetEncryptedString(std::string_view clearString) const {
    return Base::Base64::Encode(EncryptString(clearString));
}

std::string CryptoProviderBase::GetDecryptedString(std::string_view cipherString) const {
    // Text that decodes to no bytes ends in DecryptBytes's ArgumentNullException.
    return DecryptString(Base::Base64::Decode(cipherString));
}

std::string CryptoProviderBase::GetEntryKey(std::string_view keyText) const {
    return Base::Base64::Encode(HmacSha256(_entryKey, AsBytes(keyText)));
}

CryptoProviderBase::Bytes CryptoProviderBase::GetSalt(std::uint8_t length) {
    Bytes salt(length);
    for (auto& b : salt) {
        // Drawing again keeps the values 1 to 255 equally likely, while replacing a zero with a
        // fixed value would favour that one. A length of 0 skips the loop and gives an empty salt,
        // which the constructors refuse.
        do {
            RandomBytes(std::span(&b, 1));
        } while (b == 0);
    }
    return salt;
}

} // namespace Corvane::Crypto
