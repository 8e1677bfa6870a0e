#pragma once

#include "base/Exceptions.h"

namespace Corvane::Serialization {

// A record that must be written was absent (a null record pointer).
class NullReferenceException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::Serialization
