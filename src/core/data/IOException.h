#pragma once

#include "base/Exceptions.h"

#include <system_error>

namespace Corvane::DataManagement {

// A file that could not be opened, read or written; the message names the
// path and the system's reason, Code() the system's error when there was one.
class IOException : public Base::Exception {
public:
    explicit IOException(const std::string& message, std::error_code code = {})
        : Base::Exception(message), _code(code) {}
    std::error_code Code() const { return _code; }

private:
    std::error_code _code;
};

} // namespace Corvane::DataManagement
