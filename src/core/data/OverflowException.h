#pragma once

#include "base/Exceptions.h"

namespace Corvane::DataManagement {

// A number text whose value does not fit the type it is read as ("300" as an
// unsigned byte).
class OverflowException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::DataManagement
