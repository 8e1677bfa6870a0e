#pragma once

#include "core/log/IVaneLogger.h"

namespace Corvane::Log {

// A logger that forwards to the engine's console; asserts are dropped.
class GamehostLog final : public IVaneLogger {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
    void LogAssert(const std::string&) override {}
    void LogException(const std::exception& e) override;
};

} // namespace Corvane::Log
