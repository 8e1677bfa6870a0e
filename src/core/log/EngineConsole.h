#pragma once

#include "core/log/Logging.h"

#include <string>
#include <utility>

// The engine's console: where the core's own diagnostic lines go, a named
// front on the one log path (standard error until the engine or a test
// installs a sink).
namespace Corvane::Log {

using ConsoleLevel = LogType;

namespace EngineConsole {

using Sink = Log::Sink;

inline void Write(ConsoleLevel level, const std::string& text) {
    Log::Write(level, text);
}
inline void Log(const std::string& text) {
    Log::Write(LogType::Log, text);
}
inline void LogWarning(const std::string& text) {
    Log::Write(LogType::Warning, text);
}
inline void LogError(const std::string& text) {
    Log::Write(LogType::Error, text);
}

// Returns the previous sink; an empty one restores standard error.
inline Sink SetSink(Sink sink) {
    return Log::SetSink(std::move(sink));
}

} // namespace EngineConsole
} // namespace Corvane::Log
