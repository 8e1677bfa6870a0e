#pragma once

#include "base/Exceptions.h"

namespace Corvane::DataManagement {

// A file that could not be opened, read or written; the message names the
// path and the system's reason.
class IOException : public Base::Exception {
public:
    using Base::Exception::Exception;
};

} // namespace Corvane::DataManagement
