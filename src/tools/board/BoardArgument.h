#pragma once

#include "board/model/BoardData.h"
#include "tools/common/ToolCli.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::BoardTools {

// A board as a person or a script gives it on the command line.
struct BoardArgument {
    std::shared_ptr<Gameplay::BoardData> Data;
    // The adds count stored with a Base64 board; none for digits.
    std::optional<std::uint8_t> AddsCount;
};

// The most cells a board given to a tool may have.
inline constexpr std::size_t MaxBoardCells = 100'000;
// The widest board the board format stores (its width is one byte).
inline constexpr int MaxBoardWidth = 255;
// How the board tools name themselves in their messages.
inline constexpr const char* ProgramName = "tallyrun-board";

// Reads a board from its arguments in one of two forms:
// - digits in reading order, in one or several arguments: 1 to 9 an open
//   cell, "*" a closed cell ("*7" a closed 7, "*" alone a closed 1), ".",
//   "0" or "·" a placeholder; blanks, "/" and "," only separate. Such a
//   board is `width` wide (9 when not given), ids count from 0 and it has
//   no pattern;
// - one Base64 text of the board format (every such text starts with "A"
//   or "B", so it is never mistaken for digits); `width` must then be
//   absent, as the text holds its own.
// Throws Base::Exception with a message for the person: a mixed or empty
// argument, more than MaxBoardCells cells, a width with a Base64 text, and
// every error of the board format reader, said as "The Base64 text is no
// board...".
BoardArgument ParseBoardArgument(const std::vector<std::string>& args, std::optional<int> width);

// Adds "-w,--width" for a board given as digits, 1 to MaxBoardWidth, to a
// command that takes a board.
void AddWidthOption(Tools::CommandLine& command, std::optional<int>& width);

// The notation above, for a person, with an example: the footer of every
// command that takes a board.
extern const char* const BoardNotationHelp;

} // namespace Corvane::Tallyrun::BoardTools
