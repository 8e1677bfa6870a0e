/*
 * Collects log lines in a separate text buffer per kind and hands them back by kind or joined.
 * Writes go through Append, which creates a buffer on its first line; reads leave the buffers
 * unchanged.
 */
#include "core/log/StringBuilderLog.h"

#include "base/Exceptions.h"
#include "core/di/TypeKey.h"

#include <typeinfo>

namespace Corvane::Log {

// Each entry ends with a newline, so "a" then "b" is stored as "a\nb\n".
void StringBuilderLog::Append(std::optional<std::string>& buffer, const std::string& text) {
    if (!buffer) {
        buffer.emplace();
    }
    *buffer += text;
    *buffer += '\n';
}

void StringBuilderLog::LogException(const std::exception& e) {
    // The full text form: the exception's class, then its message.
    Append(_builderException, Core::Detail::KeyOfClass(typeid(e)).FullName() + ": " + e.what());
}

void StringBuilderLog::Log(const std::string& message, LogType kind) {
    switch (kind) {
    case LogType::Error:
        LogError(message);
        return;
    case LogType::Assert:
        Log(message);
        return;
    case LogType::Warning:
        LogWarning(message);
        return;
    case LogType::Log:
        Log(message);
        return;
    case LogType::Exception:
        // Only text is given here, so it is stored without the class name that LogException puts
        // in front.
        Append(_builderException, message);
        return;
    }
    // Reached only when the enum holds a value without an enumerator, such as a cast 7.
    throw Base::ArgumentOutOfRangeException("logType");
}

std::string StringBuilderLog::GetLog(LogType kind) const {
    const std::optional<std::string>* buffer = nullptr;
    switch (kind) {
    case LogType::Error:
        buffer = &_builderError;
        break;
    case LogType::Assert:
        buffer = &_builderAssert;
        break;
    case LogType::Warning:
        buffer = &_builderWarning;
        break;
    case LogType::Log:
        buffer = &_builderLog;
        break;
    case LogType::Exception:
        buffer = &_builderException;
        break;
    }
    if (buffer == nullptr) {
        throw Base::ArgumentOutOfRangeException("logType");
    }
    return buffer->value_or(std::string());
}

std::string StringBuilderLog::GetLog() const {
    // No separator is needed because stored entries end in a newline. Lines are grouped by kind,
    // so the order in which different kinds were written is lost.
    return GetLog(LogType::Exception) + GetLog(LogType::Error) + GetLog(LogType::Assert) +
           GetLog(LogType::Warning) + GetLog(LogType::Log);
}

} // namespace Corvane::Log
