#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tools {

// The exit codes of every tool.
constexpr int ExitOk = 0;
// The work was tried and failed (a level not generated, a package damaged).
constexpr int ExitFailed = 1;
// The command line or the input given was wrong; nothing was done.
constexpr int ExitUsage = 2;

// Parses a tool's command line. Returns none when the tool should go on,
// else the exit code to end with: ExitOk after printing the help asked for
// to `out`, ExitUsage after one line to `err` that names what was wrong (an
// unknown subcommand or option by its text) and how to get help.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err);
// The same for a line split as a shell would (for tests).
std::optional<int> ParseCommandLine(CLI::App& app, const std::string& line, std::ostream& out,
                                    std::ostream& err);

// A check for an integer option: anything that is not an integer from min to
// max is refused with "must be between MIN and MAX", never echoing a long
// number back.
CLI::Validator Between(long long min, long long max);
// A check for an int option with no upper bound of its own: anything below
// `min` is refused with "must be MIN or more", a text that is no whole
// number with "must be a whole number", one beyond an int with "must be at
// most 2147483647".
CLI::Validator AtLeast(int min);

// Whether the stream is the process's standard output or error and that is
// a terminal. A string stream or a redirected file is not.
bool IsTerminal(const std::ostream& stream);

} // namespace Corvane::Tallyrun::Tools
