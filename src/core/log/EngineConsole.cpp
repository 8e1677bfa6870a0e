/*
 * Sends diagnostic lines to an installed sink, or to standard error when none is set. Write and
 * SetSink share one mutex-guarded slot.
 */
#include "core/log/EngineConsole.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Corvane::Log {
namespace {

struct SinkSlot {
    std::mutex Mutex;
    EngineConsole::Sink Sink;
};

SinkSlot& Slot() {
    // Built on first use and never deleted, so lines written during static destruction still find
    // a live mutex.
    static SinkSlot* slot = new SinkSlot();
    return *slot;
}

const char* LevelName(ConsoleLevel level) {
    switch (level) {
    case ConsoleLevel::Log:
        return "log";
    case ConsoleLevel::Warning:
        return "warning";
    case ConsoleLevel::Error:
        return "error";
    case ConsoleLevel::Exception:
        return "exception";
    }
    return "log";
}

} // namespace

void EngineConsole::Write(ConsoleLevel level, const std::string& text) {
    // The sink is copied under the lock and called after it, so a sink may itself call Write or
    // SetSink without deadlocking.
    Sink sink;
    {
        auto& slot = Slot();
        std::lock_guard lock(slot.Mutex);
        sink = slot.Sink;
    }
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

EngineConsole::Sink EngineConsole::SetSink(Sink sink) {
    auto& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Sink, std::move(sink));
}

} // namespace Corvane::Log
