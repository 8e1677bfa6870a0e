#pragma once

#include "base/Exceptions.h"

namespace Corvane::DataManagement {

// Bytes that do not hold what their format promises: a damaged or truncated
// gzip stream, a texture file whose sizes disagree with its header. Callers
// treat it as "no data" and keep what they had.
class InvalidDataException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::DataManagement
