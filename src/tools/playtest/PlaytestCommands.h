#pragma once

#include "tools/common/ToolCli.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace Corvane::Tallyrun::Tools::PlayTest {

enum class ResultFormat { Default, Average, Branching };

struct RunCommandOptions {
    std::string TestsPath;
    ResultFormat Format = ResultFormat::Default;
    bool Parallel = false;
    int Width = 9;
    std::optional<std::int64_t> RngSeed;
    bool ShowProgress = true;
    // None draws the progress bar only when `err` is a terminal.
    std::optional<bool> DrawProgress;
};

struct BoardCommandOptions {
    std::string Base64;
    int Tries = 1000;
    // None takes the board's own adds count, or 5 when it carries none.
    std::optional<int> Adds;
    std::optional<std::int64_t> RngSeed;
    bool ShowProgress = true;
    // None draws the progress bar only when `err` is a terminal.
    std::optional<bool> DrawProgress;
};

// Exit codes of tallyrun-playtest: those of every tool.
using Tools::ExitFailed;
using Tools::ExitOk;
using Tools::ExitUsage;

// Plays a test file and writes <name>_result.csv beside it. Bad input (a
// missing file, a bad header or field, no test left after the skipped
// lines) is one line "tallyrun-playtest: FILE: ..." on `err` and
// ExitUsage, and nothing is played; a run that fails is ExitFailed. No
// result file is written then. Each skipped line is named on `err`. The
// progress bar goes to `err`.
int RunTestsCommand(const RunCommandOptions& options, std::ostream& out, std::ostream& err);

// Plays a board given in the board notation (digits or Base64 text) and
// prints the results header and the averaged result line. A bad board is
// ExitUsage.
int RunBoardCommand(const BoardCommandOptions& options, std::ostream& out, std::ostream& err);

// The whole program: parses the command line with `run` and `board`.
int RunPlaytestProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace Corvane::Tallyrun::Tools::PlayTest
