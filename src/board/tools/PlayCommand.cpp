/*
 * Plays a digit board automatically and prints each step, as the `play` subcommand. AddPlayCommand
 * binds the command line to a PlayOptions and, once parsing succeeds, its callback hands that to
 * RunPlay. RunPlay turns the arguments into digits, fills a board and loops: take the first pair,
 * else add the open digits again, else stop. Results go to one stream and errors to the other, and
 * the exit code is the return value.
 */
#include "board/tools/PlayCommand.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/model/BoardExtensions.h"
#include "board/model/BoardModel.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace Corvane::Tallyrun::BoardTools {
namespace {

using Gameplay::BoardExtensions;
using Gameplay::BoardModel;

// Both cells must be present, so this is not for the MatchInfo::None result; RunPlay rejects a
// match of type None before calling it.
std::string Describe(const Gameplay::MatchInfo& match) {
    std::string text =
        Base::Format("{0} {1} + {2} {3}: {4}, {5}, distance {6}", match.CellA()->Number(), match.CellPosA(),
                     match.CellB()->Number(), match.CellPosB(), Gameplay::ToString(match.GetMatchType()),
                     Gameplay::ToString(match.GetMatchKind()), match.Distance());
    if (const auto& rows = match.LinesRemoved()) {
        // Rows 2 and 3 give ", rows 2, 3 removed", while row 2 alone gives ", row 2 removed".
        text += rows->size() == 1 ? ", row" : ", rows";
        for (std::size_t i = 0; i < rows->size(); ++i) {
            text += (i == 0 ? " " : ", ") + std::to_string((*rows)[i]);
        }
        text += " removed";
    }
    if (match.FieldCleared()) {
        text += ", field cleared";
    }
    return text;
}

} // namespace

std::vector<std::int32_t> ExampleBoard() {
    // The numbers 1 to 19 written out digit by digit, leaving out 10 because 0 is not playable.
    // That makes 9 + 18 = 27 digits, three full rows at the default width.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 8, 1, 9};
}

std::vector<std::int32_t> ParseDigits(const std::vector<std::string>& args) {
    // Argument boundaries do not matter: "12" "3" and "1" "2" "3" both give 1, 2, 3.
    std::vector<std::int32_t> digits;
    for (const auto& arg : args) {
        if (arg.empty()) {
            throw Base::ArgumentException("An empty argument is not a digit", "digits");
        }
        for (const char c : arg) {
            // Also turns away 0, signs and separators, so "1,2" fails as a whole argument.
            if (c < '1' || c > '9') {
                throw Base::ArgumentException(Base::Format("Not a digit 1 to 9: '{0}'", arg), "digits");
            }
            digits.push_back(c - '0');
        }
    }
    return digits;
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::int32_t> digits;
    try {
        // Parsed before the board exists, so bad input ends the run with nothing written to out.
        digits = options.Digits.empty() ? ExampleBoard() : ParseDigits(options.Digits);
    } catch (const Base::ArgumentException& e) {
        err << e.Message() << '\n';
        return 2;
    }
    BoardModel board(options.Width, BoardModel::Settings::Default(), {});
    board.AddCells(digits, 0);
    out << "Start, " << digits.size() << " cells:\n" << BoardExtensions::Print(board) << '\n';

    int step = 0;
    int adds = 0;
    // Tested before each step, so the final add or match is followed by a check for a cleared
    // board.
    while (!board.IsCompleted()) {
        // Counts matches and adds alike, so a game of 10 matches and 2 adds takes 12 steps.
        ++step;
        if (const auto pair = board.Matches().TryFindFirstPair(false)) {
            const auto match = board.GetMatchInfo(pair->CellA, pair->CellB);
            // Cross-checks the pair search against the match rule. A disagreement is an internal
            // error and ends with exit code 1, apart from the 2 for bad digits.
            if (match.GetMatchType() == Gameplay::MatchType::None) {
                err << "The pair search found " << pair->PosA.ToString() << " and " << pair->PosB.ToString()
                    << ", which the match rule rejects\n";
                return 1;
            }
            out << "Step " << step << ": " << Describe(match) << '\n';
            board.PerformMatch(match);
        } else if (adds < options.MaxAdds) {
            ++adds;
            // Taken before the cells are duplicated, as the number appended is reported as the
            // difference in size.
            const int before = static_cast<int>(board.Cells().size());
            board.DuplicateNonClosedCells();
            out << "Step " << step << ": no pair left, add " << adds << " of " << options.MaxAdds
                << " appends " << board.Cells().size() - static_cast<std::size_t>(before) << " digits\n";
        } else {
            // With MaxAdds at 0 this is reached the first time no pair is found.
            out << "No pair left after " << adds << (adds == 1 ? " add" : " adds") << "; "
                << board.OpenCellsCount() << " cells still open.\n";
            // Running out of pairs is a normal end of play, hence 0 even with cells left open.
            return 0;
        }
        out << BoardExtensions::Print(board) << '\n';
    }
    out << "Board cleared in " << step << (step == 1 ? " step.\n" : " steps.\n");
    return 0;
}

void AddPlayCommand(CLI::App& app, std::ostream& out, std::ostream& err, int& exitCode) {
    // Shared because parsing happens after this function returns: the options write into this
    // object then, and the callback's copy of the pointer keeps it alive.
    auto options = std::make_shared<PlayOptions>();
    auto* play = app.add_subcommand(
        "play", "Play a board of DIGITS (or a built-in one) by the match rule, printing it after each step");
    play->footer(
        "Takes the first pair in reading order each step and adds the open digits again when no pair\n"
        "is left, up to --adds times. Ends when the board is cleared or no pair is left.");
    play->add_option("digits", options->Digits, "Digits 1 to 9 in reading order, one or more per argument");
    // The range is enforced during parsing, so a width of 0 from the command line never reaches
    // RunPlay. Code that calls RunPlay directly gets no such check.
    play->add_option("-w,--width", options->Width, "Cells per row")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    play->add_option("-a,--adds", options->MaxAdds, "Add steps allowed when no pair is left")
        ->check(CLI::Range(0, 10))
        ->capture_default_str();
    // The streams and exitCode are captured by reference and must outlive the parse.
    play->callback([options, &out, &err, &exitCode] { exitCode = RunPlay(*options, out, err); });
}

} // namespace Corvane::Tallyrun::BoardTools
