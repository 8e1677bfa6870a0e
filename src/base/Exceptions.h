#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// The error family of the system. Each error keeps the exact message the
// system defines and, for argument errors, the name of the offending
// parameter, so that callers and tests can compare both.
namespace Corvane::Base {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // The message exactly as the system wrote it (what() gives the same text).
    std::string Message() const { return what(); }
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName,
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName,
        const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class FormatException : public Exception {
public:
    using Exception::Exception;
};

class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    using Exception::Exception;
};

// The message a caught error carries: what() of a standard exception,
// `unknownText` for anything else, and the empty text for no error.
std::string ExceptionMessage(const std::exception_ptr& error,
                             std::string_view unknownText = "Unknown exception");

} // namespace Corvane::Base
