/*
 * Turns the board arguments of a command line into a board, trying the digits form first and the
 * Base64 form second. ParseBoardArgument joins the arguments and hands them to ParseDigits, whose
 * empty optional means the text has some other form, while an empty list means that no cell was
 * given. Errors leave as exceptions with a message for the person, and those of the decoder and
 * the board reader are reworded on the way.
 */
#include "tools/board/BoardArgument.h"

#include "base/Base64.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/format/BoardDataSerializer.h"

#include <string_view>

namespace Corvane::Tallyrun::BoardTools {
namespace {

using Gameplay::BoardCellData;
using Gameplay::BoardData;

// Takes more than one byte in UTF-8, so it is compared as text and skipped by its full length, not
// matched as a single char.
constexpr std::string_view MiddleDot = "\u00B7";

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '/' || c == ',';
}

// Cells of one argument, or nothing when it holds anything that is not
// part of the digits form.
std::optional<std::vector<BoardCellData>> ParseDigits(std::string_view text) {
    std::vector<BoardCellData> cells;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Taken from the number of cells so far, so separators use up no id: "1 / 2" gives ids 0
        // and 1.
        const auto id = static_cast<std::uint32_t>(cells.size());
        // Looks at the cells already read, so cell 100,001 is refused on the character after it.
        // The blank that ParseBoardArgument puts after the last argument ensures there is one.
        if (cells.size() > MaxBoardCells) {
            throw Base::ArgumentException(Base::Format("A board has at most {0:N0} cells", MaxBoardCells),
                                          "board");
        }
        if (IsSeparator(c)) {
            ++i;
        } else if (c >= '1' && c <= '9') {
            cells.emplace_back(id, static_cast<std::uint8_t>(c - '0'), false, 0);
            ++i;
        } else if (c == '*') {
            // A star takes a digit only if it follows directly: "*7" is one closed 7, but "* 7" is
            // a closed 1 and then an open 7.
            std::uint8_t digit = 1;
            if (i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
                digit = static_cast<std::uint8_t>(text[i + 1] - '0');
                ++i;
            }
            cells.emplace_back(id, digit, true, 0);
            ++i;
        } else if (c == '.' || c == '0') {
            cells.emplace_back(id, 0, true, 0);
            ++i;
        } else if (text.substr(i).starts_with(MiddleDot)) {
            cells.emplace_back(id, 0, true, 0);
            i += MiddleDot.size();
        } else {
            return std::nullopt;
        }
    }
    return cells;
}

} // namespace

const char* const BoardNotationHelp =
    "BOARDS are written in one notation everywhere:\n"
    "  digits 1 to 9 in reading order, '*' before a digit for a closed cell ('*7' a closed 7),\n"
    "  '.' for a placeholder; blanks, '/' and ',' only separate. Such a board is 9 wide unless\n"
    "  --width says otherwise. Example: \"1 2 *3 4 / 5 6 7 8 9\" is a 9-wide row with a closed 3.\n"
    "  Or one Base64 text of the board format, as the commands print it on their last line\n"
    "  (it holds its own width). Rows and columns count from 0. A board has at most 100,000 cells.";

void AddWidthOption(Tools::CommandLine& command, std::optional<int>& width) {
    command.Add("-w,--width", width, "Cells per row of a board given as digits (default 9)")
        .With(Tools::Between(1, MaxBoardWidth));
}

BoardArgument ParseBoardArgument(const std::vector<std::string>& args, std::optional<int> width) {
    std::string joined;
    for (const auto& arg : args) {
        joined += arg;
        // The blank also keeps a star from reaching into the next argument: "*" and "7" given
        // apart stay two cells.
        joined += ' ';
    }
    if (const auto cells = ParseDigits(joined)) {
        if (cells->empty()) {
            throw Base::ArgumentException("No board given: digits 1 to 9 or a Base64 text", "board");
        }
        BoardData::CellList list;
        list.reserve(cells->size());
        for (const auto& cell : *cells) {
            list.push_back(std::make_shared<BoardCellData>(cell));
        }
        return {std::make_shared<BoardData>(width.value_or(9), std::move(list), Gameplay::BoardRules{},
                                            std::nullopt, std::nullopt, std::nullopt, 0,
                                            Gameplay::MatchSettings::Everything),
                std::nullopt};
    }
    // Several arguments can only be digits, so one unknown character among them ends here. A
    // single argument goes on to the decoder.
    if (args.size() != 1) {
        throw Base::ArgumentException("A board is one Base64 text or digits 1 to 9 with '*' for a closed "
                                      "cell and '.' for a placeholder",
                                      "board");
    }
    if (width) {
        throw Base::ArgumentException(
            "--width applies to a board given as digits; a Base64 text holds its own", "width");
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Base::Base64::Decode(args.front());
    } catch (const Base::FormatException& e) {
        throw Base::FormatException(Base::Format(
            "Neither digits 1 to 9 nor a Base64 text of a board: '{0}'. {1}", args.front(), e.Message()));
    }
    using Gameplay::BoardDataSerializer;
    BoardDataSerializer::Result read;
    try {
        // Handlers are tried in order, so the one for the version must stand before the general
        // one.
        read = BoardDataSerializer::DeserializeWithAddsCount(bytes);
    } catch (const Base::InvalidOperationException&) {
        // The reader's "Unknown version [N]", said for a person; the version is
        // the first two bytes, little-endian.
        throw Base::FormatException(Base::Format(
            "The Base64 text is no board: its format version is {0}, and boards have versions 1 to {1}",
            bytes[0] | (bytes[1] << 8), BoardDataSerializer::Version));
    } catch (const Base::Exception& e) {
        // The reader's message continues a sentence after a colon, so a leading ASCII capital is
        // lowered: 'T' becomes 't'.
        std::string why = e.Message();
        if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') {
            why[0] = static_cast<char>(why[0] - 'A' + 'a');
        }
        throw Base::FormatException("The Base64 text is no board of the board format: " + why);
    }
    // The digits form was held to this limit while being read; a Base64 board can be counted only
    // once it is decoded.
    if (read.Data && read.Data->Cells().size() > MaxBoardCells) {
        throw Base::ArgumentException(Base::Format("A board has at most {0:N0} cells", MaxBoardCells),
                                      "board");
    }
    return {std::move(read.Data), read.AddsCount};
}

} // namespace Corvane::Tallyrun::BoardTools
