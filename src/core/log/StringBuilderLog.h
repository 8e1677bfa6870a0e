#pragma once

#include "core/log/IVaneLogger.h"
#include "core/log/LogType.h"

#include <optional>
#include <string>

namespace Corvane::Log {

// A logger that keeps its lines in memory, one buffer per kind.
class StringBuilderLog final : public IVaneLogger {
public:
    void Log(const std::string& message) override { Append(_builderLog, message); }
    void LogWarning(const std::string& message) override { Append(_builderWarning, message); }
    void LogError(const std::string& message) override { Append(_builderError, message); }
    void LogAssert(const std::string& message) override { Append(_builderAssert, message); }
    void LogException(const std::exception& e) override;

    // Error and Exception go to their own buffers, Assert to the plain log,
    // Warning and Log to theirs. A kind outside 0..4 is an
    // ArgumentOutOfRangeException naming "logType".
    void Log(const std::string& message, LogType kind);
    // The empty text for a kind never written.
    std::string GetLog(LogType kind) const;
    // Exception, Error, Assert, Warning and Log joined in that order.
    std::string GetLog() const;

private:
    static void Append(std::optional<std::string>& buffer, const std::string& text);

    std::optional<std::string> _builderLog;
    std::optional<std::string> _builderWarning;
    std::optional<std::string> _builderError;
    std::optional<std::string> _builderAssert;
    std::optional<std::string> _builderException;
};

} // namespace Corvane::Log
