#pragma once

#include "base/Exceptions.h"

namespace Corvane::DataManagement {

// A value the object serializer cannot write, or bytes it cannot read.
class SerializationException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::DataManagement
