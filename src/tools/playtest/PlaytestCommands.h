#pragma once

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
};

struct BoardCommandOptions {
    std::string Base64;
    int Tries = 1000;
    // None takes the board's own adds count, or 5 when it carries none.
    std::optional<int> Adds;
    std::optional<std::int64_t> RngSeed;
    bool ShowProgress = true;
};

// Exit codes of tallyrun-playtest.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Plays a test file and writes <name>_result.csv beside it. Errors (a
// missing file, a bad header or field) go to `err` with ExitFailed, and no
// result file is written. The progress bar goes to `err`.
int RunTestsCommand(const RunCommandOptions& options, std::ostream& out, std::ostream& err);

// Plays a board given as Base64 board text and prints the results header
// and the averaged result line.
int RunBoardCommand(const BoardCommandOptions& options, std::ostream& out, std::ostream& err);

// The whole program: parses the command line with `run` and `board`.
int RunPlaytestProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace Corvane::Tallyrun::Tools::PlayTest
