#pragma once

#include "tools/levelgen/GeneratorTestsRunner.h"

#include <functional>
#include <ostream>

namespace Corvane::Tallyrun::Tools::LevelGen {

// What the program runs on; tests replace both parts.
struct LevelGenEnvironment {
    // Plays the bot's games; empty plays them on a worker thread.
    GeneratorTestsRunner::BotRunner Bot;
    // One turn of the main loop while a command runs; empty drains the
    // main-thread dispatcher and, when it was idle, waits a moment and moves
    // the game clock on by the real time passed.
    std::function<void()> Step;
};

// Exit codes of tallyrun-levelgen.
constexpr int LevelGenExitOk = 0;
constexpr int LevelGenExitFailed = 1;
constexpr int LevelGenExitUsage = 2;

// tallyrun-levelgen --dir DIR [--width W] [--rows R] COMMAND [COMMAND ...]:
// opens the level folder (creating it when missing, migrating older
// folders) and runs the commands in order: select, show, paint, set,
// generate, clear, batch. The tool's log goes to `out` as
// "[HH:mm:ss] [Type] message" lines.
int RunLevelGenProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                       const LevelGenEnvironment& environment = {});

} // namespace Corvane::Tallyrun::Tools::LevelGen
