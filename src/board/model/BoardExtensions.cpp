/*
 * Builds text pictures of a board's cells or of plain numbers, walking them in reading order and
 * finding row edges from the index modulo the width. Print ends a row after its last cell, while
 * PrintBoard puts the break before the next row's first number.
 */
#include "board/model/BoardExtensions.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Gameplay {
namespace {

constexpr const char* EmptyBoard = "---------";
constexpr const char* PlaceholderMark = "\u00B7";

} // namespace

std::string BoardExtensions::Print(const IBoardInfo& board) {
    const auto& cells = board.Cells();
    if (cells.empty()) {
        return EmptyBoard;
    }
    const auto width = static_cast<std::size_t>(board.Width());
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const BoardCellData& cell = *cells[i];
        if (i % width != 0) {
            text += ' ';
        }
        // A placeholder is closed too, so it must be tested before the closed case, which would
        // print it as "*".
        if (cell.IsPattern()) {
            text += PlaceholderMark;
        } else if (cell.IsClosed()) {
            text += '*';
        } else {
            text += std::to_string(cell.Number());
        }
        // Also ends a short last row: 7 cells at width 3 break after indices 2, 5 and 6.
        if (i % width == width - 1 || i + 1 == cells.size()) {
            text += '\n';
        }
    }
    return text;
}

std::string BoardExtensions::PrintBoard(std::span<const std::int32_t> numbers, int width) {
    if (numbers.empty()) {
        return EmptyBoard;
    }
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "Width must be at least 1");
    }
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i != 0) {
            text += i % static_cast<std::size_t>(width) == 0 ? '\n' : ' ';
        }
        text += std::to_string(numbers[i]);
    }
    return text;
}

} // namespace Corvane::Tallyrun::Gameplay
