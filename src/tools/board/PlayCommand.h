#pragma once

#include "tools/common/ToolCli.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::BoardTools {

struct PlayOptions {
    // The board as ParseBoardArgument reads it (digits or a Base64 text);
    // none plays the built-in board.
    std::vector<std::string> Digits;
    // Only for a board given as digits (9 when not given).
    std::optional<int> Width;
    // Add steps allowed once no pair is left.
    int MaxAdds = 3;
    // The board after each step as well as at the start and end: output that
    // grows with steps times cells, so off by default.
    bool EveryStep = false;
};

// The classic start board that `play` uses when given no digits.
std::vector<std::int32_t> ExampleBoard();

// Plays the board by the match rule, always taking the first pair in
// reading order and adding when none is left, and prints one line a step
// and the board at the start and end (after every step with EveryStep). Ends when the field is cleared or no
// pair is left after the allowed adds. Returns the exit code: 0 played, 1 the pair search and the match rule
// disagreed, 2 a bad board.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

// Registers the `play` subcommand; after parsing, exitCode holds its result.
void AddPlayCommand(Tools::CommandLine& line, std::ostream& out, std::ostream& err, int& exitCode);

} // namespace Corvane::Tallyrun::BoardTools
