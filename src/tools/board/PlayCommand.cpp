/*
 * Plays a board from start to end by a fixed rule and narrates each step. RunPlay takes its start
 * data from the built-in digits or from ParseBoardArgument, wraps it in a BoardModel and loops:
 * match the first pair, else add digits while adds remain, else stop. AddPlayCommand binds the
 * command line to a PlayOptions and has RunPlay called with it once the parse succeeds, passing
 * the exit code back through a reference.
 */
#include "tools/board/PlayCommand.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/model/BoardExtensions.h"
#include "board/model/BoardModel.h"
#include "tools/board/BoardArgument.h"
#include "tools/board/MatchText.h"
#include "tools/common/ToolCli.h"

#include <ostream>

namespace Corvane::Tallyrun::BoardTools {
using Gameplay::BoardExtensions;
using Gameplay::BoardModel;

std::vector<std::int32_t> ExampleBoard() {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 8, 1, 9};
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::shared_ptr<Gameplay::BoardData> data;
    try {
        if (options.Digits.empty()) {
            BoardModel example(options.Width.value_or(BoardModel::DefaultWidth),
                               BoardModel::Settings::Default(), {});
            // The example model starts empty, is filled here and lives only in this block; the
            // clone of its data is what the played board takes over.
            example.AddCells(ExampleBoard(), 0);
            data = example.GetData().Clone();
        } else {
            data = ParseBoardArgument(options.Digits, options.Width).Data;
        }
    } catch (const Base::Exception& e) {
        err << ProgramName << ": " << e.Message() << '\n';
        return Tools::ExitUsage;
    }
    BoardModel board(std::move(data), BoardModel::Settings::Default());
    out << "Start, " << board.Cells().size() << " cells:\n" << BoardExtensions::Print(board) << '\n';

    int step = 0;
    int adds = 0;
    // Each pass performs one match or one add, or returns. A board that is complete from the start
    // skips the loop and reports 0 steps.
    while (!board.IsCompleted()) {
        ++step;
        if (const auto pair = board.Matches().TryFindFirstPair(false)) {
            const auto match = board.GetMatchInfo(pair->CellA, pair->CellB);
            // The pair search and the match rule are asked separately, so they are checked against
            // each other here. Going on would hand a match of type None to MatchText, which must
            // not get one.
            if (match.GetMatchType() == Gameplay::MatchType::None) {
                err << "The pair search found " << pair->PosA.ToString() << " and " << pair->PosB.ToString()
                    << ", which the match rule rejects\n";
                return Tools::ExitFailed;
            }
            // Written before PerformMatch, so the line shows the pair as it stood before the board
            // changed.
            out << "Step " << step << ": " << MatchText(match) << '\n';
            board.PerformMatch(match);
        } else if (adds < options.MaxAdds) {
            ++adds;
            // The size must be read before the add, which grows the same board: 27 cells growing
            // to 40 print as 13 digits.
            const int before = static_cast<int>(board.Cells().size());
            board.DuplicateNonClosedCells();
            out << "Step " << step << ": no pair left, add " << adds << " of " << options.MaxAdds
                << " appends " << board.Cells().size() - static_cast<std::size_t>(before) << " digits\n";
        } else {
            // Skips the end board when it would repeat the last one printed. With EveryStep the
            // previous pass printed it, and at step 1 nothing has changed since the start board,
            // because step already counts this pass, which neither matched nor added.
            if (!options.EveryStep && step > 1) {
                out << "End, " << board.Cells().size() << " cells:\n"
                    << BoardExtensions::Print(board) << '\n';
            }
            out << "No pair left after " << adds << (adds == 1 ? " add" : " adds") << "; "
                << board.OpenCellsCount() << " cells still open.\n";
            // Running out of pairs is a normal end, so it returns the same code as a cleared
            // board.
            return 0;
        }
        if (options.EveryStep) {
            out << BoardExtensions::Print(board) << '\n';
        }
    }
    out << "Board cleared in " << step << (step == 1 ? " step.\n" : " steps.\n");
    return 0;
}

void AddPlayCommand(Tools::CommandLine& line, std::ostream& out, std::ostream& err, int& exitCode) {
    // Shared because the parser writes into these fields after this function has returned; the
    // copy held by the callback below keeps them alive until then. The streams and exitCode are
    // captured by reference, so the caller must keep them alive through the parse.
    auto options = std::make_shared<PlayOptions>();
    auto& play =
        line.Subcommand("play", "Play a BOARD (or a built-in one) by the match rule, printing each step");
    play.SetFooter(
        std::string(
            "Takes the first pair in reading order each step and adds the open digits again when no pair\n"
            "is left, up to --adds times. Ends when the board is cleared or no pair is left. Prints the "
            "board\n"
            "at the start and, when pairs are left, at the end; --every-step prints it after each step "
            "too.\n") +
        BoardNotationHelp);
    play.Add("board", options->Digits, "The board (see BOARDS below); none plays a built-in one");
    AddWidthOption(play, options->Width);
    play.Add("-a,--adds", options->MaxAdds, "Add steps allowed when no pair is left")
        .With(Tools::Between(0, 10))
        .ShowDefault();
    play.Flag("--every-step", options->EveryStep, "Print the board after each step");
    play.OnGiven([options, &out, &err, &exitCode] { exitCode = RunPlay(*options, out, err); });
}

} // namespace Corvane::Tallyrun::BoardTools
