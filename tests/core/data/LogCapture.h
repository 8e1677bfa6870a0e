/*
 * Replaces the console's sink with one that records each line, so a test can count messages by
 * level, and puts the earlier sink back at the end.
 */
#pragma once

#include "core/log/EngineConsole.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tests {

// Collects what is written to the engine's console while it lives.
class LogCapture {
public:
    LogCapture() {
        _previous = Log::EngineConsole::SetSink(
            [this](Log::ConsoleLevel level, const std::string& text) { Lines.emplace_back(level, text); });
    }
    // The installed sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Nested captures must end in reverse order to restore the right sink.
    ~LogCapture() { Log::EngineConsole::SetSink(std::move(_previous)); }

    std::size_t Count(Log::ConsoleLevel level) const {
        std::size_t n = 0;
        for (const auto& line : Lines) {
            n += line.first == level ? 1 : 0;
        }
        return n;
    }

    std::vector<std::pair<Log::ConsoleLevel, std::string>> Lines;

private:
    Log::EngineConsole::Sink _previous;
};

} // namespace Corvane::Tests
