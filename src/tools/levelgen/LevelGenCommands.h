#pragma once

#include "tools/common/ToolCli.h"
#include "tools/levelgen/GeneratorTestsRunner.h"

#include <functional>
#include <optional>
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
    // None draws the batch's progress bar only when `err` is a terminal.
    std::optional<bool> DrawProgress;
};

// Exit codes of tallyrun-levelgen: those of every tool.
// Levels are numbered 1 to this; every level has files of its own.
constexpr int MaxLevelNumber = 9999;

constexpr int LevelGenExitOk = Tools::ExitOk;
constexpr int LevelGenExitFailed = Tools::ExitFailed;
constexpr int LevelGenExitUsage = Tools::ExitUsage;

// tallyrun-levelgen --dir DIR [--level N] [--width W] [--rows R] COMMAND
// [COMMAND ...]: opens the level folder (creating it when missing,
// migrating older folders), takes up the working level kept there and runs
// the commands in order on level N: select, show, paint, set, generate,
// clear, batch. The working level (its number, painted cells and test
// settings) is written back to the folder at the end. The tool's log goes
// to `out` as "[HH:mm:ss] [Type] message" lines; the batch's progress bar
// to `err`.
int RunLevelGenProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                       const LevelGenEnvironment& environment = {});

} // namespace Corvane::Tallyrun::Tools::LevelGen
