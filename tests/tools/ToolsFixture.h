#pragma once

#include "board/BoardFixture.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "support/TempFiles.h"
#include "tools/playtest/PlayTestRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ToolsTests {

using Corvane::Tests::ReadFileText;
using Corvane::Tests::TempDirectory;
using Corvane::Tests::WriteFileText;

// Collects what is written to the engine's console while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
        : _previous(Corvane::Log::EngineConsole::SetSink(
              [this](Corvane::Log::ConsoleLevel, const std::string& text) { _lines.push_back(text); })) {}
    ~ConsoleCapture() { Corvane::Log::EngineConsole::SetSink(std::move(_previous)); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    Corvane::Log::EngineConsole::Sink _previous;
    std::vector<std::string> _lines;
};

// Runs the main thread's queued work and the game clock's delays until
// nothing is left: what frames would do, without waiting.
inline void Pump() {
    namespace GamehostMainThreadDispatcher = Corvane::Core::GamehostMainThreadDispatcher;
    using Corvane::Core::Tasks::TaskClock;
    while (true) {
        if (GamehostMainThreadDispatcher::Drain() != 0) {
            continue;
        }
        if (TaskClock::Game().PendingDelays() == 0) {
            return;
        }
        TaskClock::Game().Advance(0.1);
    }
}

// A play-test game with the given outcome and adds, for runners fed by hand.
inline Corvane::Tallyrun::Tools::PlayTest::PlayTestRunner::RunResult Game(bool won, int adds = 5,
                                                                          int addsUsed = 0) {
    Corvane::Tallyrun::Tools::PlayTest::PlayTestRunner::RunResult run;
    run.HasWon = won;
    run.AddsOnStart = adds;
    run.AddsUsed = addsUsed;
    run.PlusInfos = Corvane::Tallyrun::Gameplay::PlusMovesInfo(adds);
    return run;
}

} // namespace ToolsTests
