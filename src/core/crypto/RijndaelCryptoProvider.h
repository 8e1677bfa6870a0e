#pragma once

#include "core/crypto/AesCryptoProvider.h"

namespace Corvane::Crypto {

// Rijndael with 128-bit blocks and a 256-bit key is AES-256: this provider
// gives exactly what AesCryptoProvider gives, under the older name.
class RijndaelCryptoProvider : public AesCryptoProvider {
public:
    using AesCryptoProvider::AesCryptoProvider;
};

} // namespace Corvane::Crypto
