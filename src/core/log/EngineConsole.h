#pragma once

#include <functional>
#include <string>

namespace Corvane::Log {

enum class ConsoleLevel { Log, Warning, Error, Exception };

// The engine's console: where the core's own diagnostic lines go. Standard
// error until the engine (or a test) installs a sink.
class EngineConsole {
public:
    using Sink = std::function<void(ConsoleLevel, const std::string&)>;

    EngineConsole() = delete;

    static void Write(ConsoleLevel level, const std::string& text);
    static void Log(const std::string& text) { Write(ConsoleLevel::Log, text); }
    static void LogWarning(const std::string& text) { Write(ConsoleLevel::Warning, text); }
    static void LogError(const std::string& text) { Write(ConsoleLevel::Error, text); }

    // Returns the previous sink; an empty one restores standard error.
    static Sink SetSink(Sink sink);
};

} // namespace Corvane::Log
