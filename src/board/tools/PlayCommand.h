#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Corvane::Tallyrun::BoardTools {

struct PlayOptions {
    // Digits 1 to 9, one or more per argument; none plays the built-in board.
    std::vector<std::string> Digits;
    int Width = 9;
    // Add steps allowed once no pair is left.
    int MaxAdds = 3;
};

// The classic start board that `play` uses when given no digits.
std::vector<std::int32_t> ExampleBoard();

// Throws Base::ArgumentException naming the first argument that holds
// anything but the digits 1 to 9.
std::vector<std::int32_t> ParseDigits(const std::vector<std::string>& args);

// Plays the board by the match rule, always taking the first pair in
// reading order and adding when none is left, and prints the board after
// every step. Ends when the field is cleared or no pair is left after the
// allowed adds. Returns the exit code: 0 played, 2 bad digits.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

// Registers the `play` subcommand; after parsing, exitCode holds its result.
void AddPlayCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& exitCode);

} // namespace Corvane::Tallyrun::BoardTools
