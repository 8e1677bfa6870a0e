/*
 * Carries out the board subcommands and registers them with the command line parser. A command
 * typically parses its board argument, builds a BoardModel from it, lets the model or a generator
 * do the work and prints the result, ending with the Base64 text when the board is meant to be
 * passed on. The Guarded functions turn input errors into one line on the error stream and an exit
 * code. AddBoardCommands ties the parser to the Run functions: the parser fills an options object,
 * then a callback runs the command and stores its exit code in the caller's variable.
 */
#include "tools/board/BoardCommands.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/format/BoardDataSerializer.h"
#include "board/generators/CellsGenerator.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardExtensions.h"
#include "board/model/BoardModel.h"
#include "board/model/Utils.h"
#include "tools/board/BoardArgument.h"
#include "tools/board/MatchText.h"
#include "tools/common/ToolCli.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>

namespace Corvane::Tallyrun::BoardTools {
namespace {

using Gameplay::BoardDataSerializer;
using Gameplay::BoardExtensions;
using Gameplay::BoardModel;

// Runs a command; an error of the input is reported in one line that
// names the program. The command returns its exit code.
int Guarded(std::ostream& err, const std::function<int()>& command) {
    // Output written before the error stays on the output stream, so a failed command can leave a
    // partial result there. Exceptions outside the Base::Exception family pass through to the
    // caller.
    try {
        return command();
    } catch (const Base::Exception& e) {
        err << ProgramName << ": " << e.Message() << '\n';
        return Tools::ExitUsage;
    }
}

// For commands that have no result besides success or an error. The inner lambda is wrapped in
// std::function<int()> by name because a callable that returns int also converts to
// std::function<void()>, which would make the choice of overload ambiguous. Capturing the command
// by reference is enough, as it runs before this call returns.
int Guarded(std::ostream& err, const std::function<void()>& command) {
    return Guarded(err, std::function<int()>([&command] {
                       command();
                       return Tools::ExitOk;
                   }));
}

// Why two cells that the match test refused do not match, in one line.
std::string NoMatchText(const BoardModel& board, Gameplay::CellPos a, Gameplay::CellPos b) {
    const auto cellA = board.FindCell(a);
    const auto cellB = board.FindCell(b);
    const std::string textA = CellText(*cellA, a);
    const std::string textB = CellText(*cellB, b);
    std::string reason;
    // The order of the tests decides which reason is given when several hold. A closed cell comes
    // first, and if both are closed the first one is named. Placeholders are stored as closed
    // cells, so they end here too.
    if (cellA->IsClosed() || cellB->IsClosed()) {
        reason = (cellA->IsClosed() ? textA : textB) + " is closed";
    } else if (!Gameplay::Utils::NumbersMatch(cellA->Number(), cellB->Number())) {
        reason = textA + " and " + textB + " are neither equal nor sum to ten";
    } else {
        // Reached by elimination: both cells are open and their numbers fit, as with 3 and 7, so
        // the refusal must come from where they lie. The positions are not examined again here.
        reason = textA + " and " + textB +
                 " are not on one row, column or diagonal, nor next in reading order, with only closed cells "
                 "between";
    }
    return "no match: " + reason;
}

// Takes its own share of the data, so the caller's pointer stays valid after the move.
std::unique_ptr<BoardModel> ModelOf(std::shared_ptr<Gameplay::BoardData> data) {
    return std::make_unique<BoardModel>(std::move(data), BoardModel::Settings::Default());
}

void PrintBoard(std::ostream& out, const BoardModel& board) {
    const std::string text = BoardExtensions::Print(board);
    out << text;
    // Ends the board with a line break if it lacks one, so that whatever follows, above all the
    // Base64 text, starts on its own line. An empty print gives one empty line.
    if (text.empty() || text.back() != '\n') {
        out << '\n';
    }
}

// The format stores "no count" as a reserved value, while the tools hold it as an empty optional.
// A count of 0 is a real count and is passed on as 0.
std::uint8_t StoredAdds(std::optional<std::uint8_t> addsCount) {
    return addsCount.value_or(BoardDataSerializer::NoAddsCount);
}

// The text is made from the model's current data, so after an add or a match it holds the changed
// board. It must stay the last line, because the help promises it there and a script can feed that
// line to the next command.
void PrintBoardAndText(std::ostream& out, const BoardModel& board, std::optional<std::uint8_t> addsCount) {
    PrintBoard(out, board);
    out << BoardDataSerializer::SerializeToBase64(board.GetData(), StoredAdds(addsCount)) << '\n';
}

std::string PairText(const Gameplay::CellPair& pair) {
    return pair.PosA.ToString() + "-" + pair.PosB.ToString();
}

// Writes the pattern as one character per flag, in stored order: true, false, true gives "101".
// The next index is shown only together with a pattern.
std::string PatternText(const Gameplay::BoardData& data) {
    if (!data.Pattern()) {
        return "no pattern";
    }
    std::string bits;
    for (const bool bit : *data.Pattern()) {
        bits += bit ? '1' : '0';
    }
    return Base::Format("pattern {0}, next pattern index {1}", bits, data.NextPatternIdx());
}

// The board options every board command shares.
void AddBoardOption(Tools::CommandLine& command, BoardOptions& options, const std::string& what) {
    // Meant for commands whose positional arguments are nothing but the board. The match command
    // has numbers after its board and sets up its arguments itself.
    command.Add("board", options.Board, what).Required();
    AddWidthOption(command, options.Width);
    command.SetFooter(BoardNotationHelp);
}

const char* const BoardHelp = "The board, in the notation below";

} // namespace

int RunGen(const GenOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        // The text is tested before FromSeed takes it apart, so a bad one is answered with the
        // expected form. In the example 00000000323 the seed is 00000000, the pairs digit is 3 and
        // the count is hex 23, 2 * 16 + 3 = 35 cells.
        if (!Generators::GeneratorParameters::IsSeedValid(options.SeedText)) {
            throw Base::ArgumentException(
                Base::Format(
                    "Not a seed text: '{0}'. A seed text is 8 hex digits of the seed, a pairs digit (0-9, "
                    "A-F) and optionally 2 hex digits of the cell count, in upper case",
                    options.SeedText),
                "seed");
        }
        const auto parameters = Generators::GeneratorParameters::FromSeed(options.SeedText, options.Width);
        Generators::Generator generator;
        const auto numbers = generator.GeneratePreset(parameters);
        BoardModel board(options.Width, BoardModel::Settings::Default(), {});
        board.AddCells(numbers, 0);
        PrintBoardAndText(out, board, std::nullopt);
        // Must follow GeneratePreset on the same generator, as it asks about that last run. The
        // note goes to the error stream and the exit code stays that of success, so the output
        // still holds just the board and its text.
        if (generator.LastGenerationHadErrors()) {
            err << Base::Format("No board was found in {0} tries; this is the built-in preset\n",
                                parameters.MaxAttempts);
        }
    });
}

int RunEncode(const EncodeOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        auto input = ParseBoardArgument(options.Board, options.Width);
        // Tests whether the option was given, not its value, so --adds 0 stores a count of 0.
        // Without the option, a count that came with a Base64 board is kept, and a digits board
        // stays without one.
        if (options.AddsCount) {
            input.AddsCount = static_cast<std::uint8_t>(*options.AddsCount);
        }
        const auto board = ModelOf(input.Data);
        PrintBoardAndText(out, *board, input.AddsCount);
    });
}

int RunDecode(const BoardOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        const auto input = ParseBoardArgument(options.Board, options.Width);
        const auto& data = *input.Data;
        out << Base::Format("width {0}, {1} cells, next cell id {2}, {3}, {4}\n", data.Width(),
                            data.Cells().size(), data.NextCellId().Value,
                            input.AddsCount ? Base::Format("adds count {0}", *input.AddsCount)
                                            : std::string("no adds count"),
                            PatternText(data));
        // The summary above already describes the board, so the drawing comes without the Base64
        // text that the other board printing commands add.
        PrintBoard(out, *ModelOf(input.Data));
    });
}

int RunAdd(const AddOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        // The classic add copies the open digits: it has no count to honour.
        if (options.Count && options.Type == Gameplay::CellsGeneratorEnum::Classic) {
            throw Base::ArgumentException("--count applies to --type random or savepairs; the classic add "
                                          "copies every open digit",
                                          "count");
        }
        const auto input = ParseBoardArgument(options.Board, options.Width);
        const auto board = ModelOf(input.Data);
        // The first state has to be printed before Generate runs, since Generate adds to this same
        // model and the old state is gone afterwards.
        out << "before\n";
        PrintBoard(out, *board);
        Gameplay::BoardActionEvents events;
        // The re-deal need not repeat: a source seeded from the entropy source.
        Base::Random random;
        const auto added =
            Gameplay::CellsGenerator::Generate(options.Type, *board, options.Count, false, events, random);
        // The number comes from what Generate returned, not from a comparison of the two boards.
        // Just 1 takes the singular; 0 gives "0 new cells".
        out << Base::Format("after, {0} new {1}\n", added.size(), added.size() == 1 ? "cell" : "cells");
        PrintBoardAndText(out, *board, input.AddsCount);
    });
}

int RunMatch(const MatchOptions& options, std::ostream& out, std::ostream& err) {
    // The lambda returns an exit code, and such a lambda fits both overloads of Guarded. Naming
    // std::function<int()> picks the one that keeps the code; the other would replace it with
    // ExitOk.
    return Guarded(err, std::function<int()>([&] {
                       const auto input = ParseBoardArgument(options.Board, options.Width);
                       const auto board = ModelOf(input.Data);
                       const auto& p = options.Positions;
                       // The four numbers are row and column of the first cell, then of the
                       // second, counted from 0. For the board "1 *2 9" the positions 0 0 0 2 name
                       // the 1 and the 9, which sum to ten with a closed cell between them.
                       const Gameplay::CellPos a{p[0], p[1]};
                       const Gameplay::CellPos b{p[2], p[3]};
                       const auto match = board->GetMatchInfo(a, b);
                       // A refused match is an answer, not an input error: it goes to the output
                       // stream with ExitFailed, while bad input ends in Guarded with ExitUsage.
                       // The board is left as it was and is not printed.
                       if (match.GetMatchType() == Gameplay::MatchType::None) {
                           out << NoMatchText(*board, a, b) << '\n';
                           return Tools::ExitFailed;
                       }
                       // Described before PerformMatch, while the board is still in the state the
                       // match was found in.
                       out << "match: " << MatchText(match) << '\n';
                       board->PerformMatch(match);
                       PrintBoardAndText(out, *board, input.AddsCount);
                       return Tools::ExitOk;
                   }));
}

int RunPairs(const BoardOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        const auto input = ParseBoardArgument(options.Board, options.Width);
        const auto board = ModelOf(input.Data);
        const auto matches = board->Matches();
        const auto first = matches.TryFindFirstPair(false);
        out << "first " << (first ? PairText(*first) : "none") << '\n';
        // The largest disjoint set cannot be found by taking pairs as they come. If A-B, B-C and
        // C-D all match, taking B-C first leaves one pair, while A-B and C-D make two. The pair
        // printed as "first" therefore need not appear in this list.
        for (const auto& pair : matches.EnumeratePairsNonIntersectingEdmondBlossom(false)) {
            out << "pair " << PairText(pair) << '\n';
        }
        const auto hammer = matches.FindCellThatCreatesPairIfDestroyed();
        out << "hammer " << (hammer ? board->FindPos(hammer).ToString() : "none") << '\n';
    });
}

// The callbacks keep references to both streams and to the exit code, so these must outlive the
// parsing of the command line. The options objects are shared pointers copied into the callbacks,
// which keeps them alive after their block here has ended. The exit code is written only when a
// subcommand's callback runs, so the caller must give it a starting value.
void AddBoardCommands(Tools::CommandLine& line, std::ostream& out, std::ostream& err, int& exitCode) {
    {
        auto options = std::make_shared<GenOptions>();
        auto& gen = line.Subcommand("gen", "Print the seeded start board of a seed text");
        gen.SetFooter("Example: tallyrun-board gen 00000000323 (seed 0, 3 pairs, 35 cells).");
        gen.Add("seed", options->SeedText,
                "Seed text: 8 hex digits of the seed, a pairs digit, optionally 2 hex digits of the count")
            .Required();
        gen.Add("-w,--width", options->Width, "Cells per row")
            .With(Tools::Between(1, MaxBoardWidth))
            .ShowDefault();
        gen.OnGiven([options, &out, &err, &exitCode] { exitCode = RunGen(*options, out, err); });
    }
    {
        auto options = std::make_shared<EncodeOptions>();
        auto& encode = line.Subcommand("encode", "Print a board and its Base64 text of the board format");
        AddBoardOption(encode, *options, BoardHelp);
        // The range fits in one byte, so the cast in RunEncode loses nothing.
        encode.Add("-a,--adds", options->AddsCount, "Adds count stored with the board (default: none)")
            .With(Tools::Between(0, 254));
        encode.OnGiven([options, &out, &err, &exitCode] { exitCode = RunEncode(*options, out, err); });
    }
    {
        auto options = std::make_shared<BoardOptions>();
        auto& decode = line.Subcommand("decode", "Print what a board text holds");
        AddBoardOption(decode, *options, BoardHelp);
        decode.OnGiven([options, &out, &err, &exitCode] { exitCode = RunDecode(*options, out, err); });
    }
    {
        auto options = std::make_shared<AddOptions>();
        auto& add = line.Subcommand("add", "Make one add step and print the board before and after");
        AddBoardOption(add, *options, BoardHelp);
        add.AddChoice("-t,--type", options->Type,
                      {{"classic", Gameplay::CellsGeneratorEnum::Classic},
                       {"random", Gameplay::CellsGeneratorEnum::Random},
                       {"savepairs", Gameplay::CellsGeneratorEnum::SavePairs}},
                      "classic: copy the open digits; random: re-deal them; savepairs: keep pairs")
            .ShowDefault("classic");
        // Whether the option fits the chosen type is tested in RunAdd, since the parser sees just
        // the range here.
        add.Add("-c,--count", options->Count,
                "Append this many digits (at most one per open cell) by frequency instead of a copy (--type "
                "random or savepairs only)")
            .With(Tools::Between(0, std::numeric_limits<int>::max()));
        add.OnGiven([options, &out, &err, &exitCode] { exitCode = RunAdd(*options, out, err); });
    }
    {
        auto options = std::make_shared<MatchOptions>();
        // A digits board may spread over several arguments, so the parser cannot tell where the
        // board ends and the numbers begin. All of them are collected in one list and split from
        // the end in the callback.
        auto args = std::make_shared<std::vector<std::string>>();
        auto& match = line.Subcommand("match", "Test two cells by the match rule and apply the match");
        match
            .Add("board r1 c1 r2 c2", *args,
                 std::string(BoardHelp) + ", then the row and column of each cell")
            .Required();
        AddWidthOption(match, options->Width);
        match.SetFooter(std::string("Prints \"match: \" and the pair, then the board after it, or one line "
                                    "\"no match: \" and why\n(exit code 1).\n") +
                        BoardNotationHelp);
        match.OnGiven([options, args, &out, &err, &exitCode] {
            exitCode = Guarded(err, [&] {
                // Four numbers and at least one argument for the board. The test also keeps the
                // unsigned subtraction below from wrapping around.
                if (args->size() < 5) {
                    throw Base::ArgumentException("match takes a board and four numbers: R1 C1 R2 C2",
                                                  "positions");
                }
                // Index of the first number, which equals the count of board arguments: for "1"
                // "9" "0" "0" "0" "1" it is 2, so the board is "1" "9" and the cells are 0 0 and 0
                // 1.
                const std::size_t first = args->size() - 4;
                for (std::size_t i = 0; i < 4; ++i) {
                    const std::string& text = (*args)[first + i];
                    int value = 0;
                    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
                    // The number must use up the whole argument. For "3x" the conversion succeeds
                    // but stops at the x, and an empty argument gives an error code; both are
                    // refused.
                    if (ec != std::errc() || end != text.data() + text.size()) {
                        throw Base::ArgumentException(Base::Format("Not a row or column: '{0}'", text),
                                                      "positions");
                    }
                    options->Positions[i] = value;
                }
                options->Board.assign(args->begin(), args->begin() + static_cast<std::ptrdiff_t>(first));
            });
            // ExitOk here means that the arguments were split; otherwise the error is already
            // reported and its code stays. RunMatch has a guard of its own and is called outside
            // the first one, and its result replaces the code.
            if (exitCode == Tools::ExitOk) {
                exitCode = RunMatch(*options, out, err);
            }
        });
    }
    {
        auto options = std::make_shared<BoardOptions>();
        auto& pairs =
            line.Subcommand("pairs", "List the first pair, the largest set of disjoint pairs and the "
                                     "hammer's cell");
        AddBoardOption(pairs, *options, BoardHelp);
        pairs.OnGiven([options, &out, &err, &exitCode] { exitCode = RunPairs(*options, out, err); });
    }
}

} // namespace Corvane::Tallyrun::BoardTools
