/*
 * Abstract logger interface that lets callers write lines by severity without knowing where an
 * implementation puts them.
 */
#pragma once

#include <exception>
#include <string>

namespace Corvane::Log {

class IVaneLogger {
public:
    // Virtual, so deleting through an IVaneLogger pointer runs the implementation's destructor.
    virtual ~IVaneLogger() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
    virtual void LogAssert(const std::string& message) = 0;
    virtual void LogException(const std::exception& e) = 0;
};

} // namespace Corvane::Log
