#pragma once

#include <string_view>

namespace Corvane::Platform {

// Sends one exception report to the crash reporter of the native side.
class IVaneExceptionLogger {
public:
    virtual ~IVaneExceptionLogger() = default;
    // An empty stack text is none: the report goes without frames. Errors
    // of the native side reach the caller.
    virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;
};

} // namespace Corvane::Platform
