#pragma once

#include "board/generators/CellsGeneratorEnum.h"
#include "tools/common/ToolCli.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::BoardTools {

// The commands of tallyrun-board besides `play`. Each prints to `out`,
// reports bad input to `err` in one line and returns the exit code: 0 done,
// 1 the work failed (two cells that do not match), 2 bad input. Boards are taken as ParseBoardArgument reads
// them (digits or a Base64 text) and printed one row a line; a command that changes or makes a board ends
// with its Base64 text on the last line.

struct GenOptions {
    std::string SeedText;
    int Width = 9;
};
// The seeded start board of a seed text (3 pairs unless the text says, 35
// cells unless it says, 200 tries, every cell playable).
int RunGen(const GenOptions& options, std::ostream& out, std::ostream& err);

struct BoardOptions {
    std::vector<std::string> Board;
    // Only for a board given as digits.
    std::optional<int> Width;
};

struct EncodeOptions : BoardOptions {
    // 0 to 254; none stores "no adds count".
    std::optional<int> AddsCount;
};
int RunEncode(const EncodeOptions& options, std::ostream& out, std::ostream& err);
// A line of the board's stored parts, then the board.
int RunDecode(const BoardOptions& options, std::ostream& out, std::ostream& err);

struct AddOptions : BoardOptions {
    Gameplay::CellsGeneratorEnum Type = Gameplay::CellsGeneratorEnum::Classic;
    std::optional<int> Count;
};
// One add step; prints the board before and after.
int RunAdd(const AddOptions& options, std::ostream& out, std::ostream& err);

struct MatchOptions : BoardOptions {
    // Row and column of the two cells.
    std::array<int, 4> Positions{};
};
// When the cells match, "match: " and the pair in the board notation
// ("1 (0, 0) + 9 (0, 1): Horizontal, Sum, distance 0, ..."), then the board
// after the match; else one line "no match: " with the reason, exit code 1.
int RunMatch(const MatchOptions& options, std::ostream& out, std::ostream& err);

// Lines for scripts: "first (r1, c1)-(r2, c2)" or "first none", one
// "pair (r1, c1)-(r2, c2)" per pair of the largest set of disjoint pairs,
// then "hammer (r, c)" or "hammer none".
int RunPairs(const BoardOptions& options, std::ostream& out, std::ostream& err);

// Registers gen, encode, decode, add, match and pairs; after parsing,
// exitCode holds the result of the one that ran.
void AddBoardCommands(Tools::CommandLine& line, std::ostream& out, std::ostream& err, int& exitCode);

} // namespace Corvane::Tallyrun::BoardTools
