#pragma once

#include "base/Exceptions.h"

namespace Corvane::Crypto {

// Enciphered bytes that cannot be deciphered: damaged, cut short, made with
// another password or salt, or failing their authentication check.
class CryptographicException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::Crypto
