/*
 * Turns a command line into play-test games and their CSV results. RunPlaytestProgram fills an
 * options struct for the chosen subcommand and passes it to RunTestsCommand or RunBoardCommand,
 * whose exit code becomes the program's. Both commands read and check their input first, where a
 * failure gives ExitUsage, then play the games, where an exception gives ExitFailed. The engine's
 * console sink is shared state, so each redirection is held by a scoped object that puts the
 * former sink back.
 */
#include "tools/playtest/PlaytestCommands.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "tools/board/BoardArgument.h"
#include "tools/common/ProgressBar.h"
#include "tools/common/ToolCli.h"
#include "tools/playtest/AverageCsvResultFormatter.h"
#include "tools/playtest/BranchingCsvResultFormatter.h"
#include "tools/playtest/DefaultCsvResultFormatter.h"
#include "tools/playtest/PlayTestBranchingAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestRunnerParameters.h"
#include "tools/playtest/PlayTestRunnerUtils.h"

#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

// Applies when neither --adds nor the board text gives a count. The help text of --adds states the
// 5 in words, so the two have to change together.
constexpr std::uint8_t DefaultAdds = 5;
constexpr const char* ProgramName = "tallyrun-playtest";
constexpr const char* BoardResultId = "board";

// Sends the engine's console to `err` while a command runs, so that the
// reader's error lines reach the user beside the command's own.
class ConsoleToStream {
public:
    // The sink keeps a reference to `err`, so the stream must outlive this object. SetSink hands
    // back the sink it replaces, which the destructor reinstates; nested redirections therefore
    // have to end in reverse order.
    explicit ConsoleToStream(std::ostream& err)
        : _previous(Log::EngineConsole::SetSink(
              [&err](Log::ConsoleLevel, const std::string& text) { err << text << '\n'; })) {}
    ~ConsoleToStream() { Log::EngineConsole::SetSink(std::move(_previous)); }
    ConsoleToStream(const ConsoleToStream&) = delete;
    ConsoleToStream& operator=(const ConsoleToStream&) = delete;

private:
    Log::EngineConsole::Sink _previous;
};

// Keeps what is written to the engine's console while it lives.
class ConsoleLines {
public:
    // The sink captures `this`, which is why copying is deleted: a copy would restore the former
    // sink a second time, while the installed sink still wrote to the first object.
    ConsoleLines()
        : _previous(Log::EngineConsole::SetSink(
              [this](Log::ConsoleLevel, const std::string& text) { _lines.push_back(text); })) {}
    ~ConsoleLines() { Log::EngineConsole::SetSink(std::move(_previous)); }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    Log::EngineConsole::Sink _previous;
    std::vector<std::string> _lines;
};

std::unique_ptr<IPlayTestResultFormatter> FormatterOf(ResultFormat format) {
    switch (format) {
    case ResultFormat::Average:
        return std::make_unique<AverageCsvResultFormatter>();
    case ResultFormat::Branching:
        return std::make_unique<BranchingCsvResultFormatter>();
    case ResultFormat::Default:
        break;
    }
    return std::make_unique<DefaultCsvResultFormatter>();
}

} // namespace

int RunTestsCommand(const RunCommandOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path = options.TestsPath;
    // Bad input is named with the program and the file, and nothing is played.
    const auto badInput = [&](const std::string& what) {
        err << ProgramName << ": " << options.TestsPath << ": " << what << '\n';
        return ExitUsage;
    };
    // The error_code overload reports a failed status query as false instead of throwing, so such
    // a path ends as bad input, just as a directory does.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return badInput("no such tests file");
    }
    PlayTestRunner::RunSettings runSettings;
    runSettings.Width = options.Width;
    runSettings.UseParallel = options.Parallel;
    runSettings.RngSeed = options.RngSeed;
    PlayTestRunner::TestSettings settings;
    {
        // The reader names a bad header on the engine's console: it is said
        // here as this program's line about the file.
        const ConsoleLines logged;
        try {
            settings = PlayTestRunnerUtils::CreateSettingsFromCsv(path, runSettings);
        } catch (const Base::Exception& e) {
            return badInput(e.Message());
        }
        // Absent tests mean that the header was rejected; a present but empty list is a different
        // case, handled further down. The first captured line becomes the message. The capturing
        // sink is removed at the end of this block, before ConsoleToStream installs its own.
        if (!settings.Tests) {
            return badInput(logged.Lines().empty() ? std::string("not a tests file")
                                                   : logged.Lines().front());
        }
    }
    // Skipped lines are reported before the emptiness check, so a file whose lines were all
    // skipped still shows the reason for each one.
    for (const auto& skipped : settings.Skipped) {
        err << ProgramName << ": " << options.TestsPath << ": " << skipped << '\n';
    }
    if (settings.Tests->empty()) {
        return badInput("no test left to run");
    }
    const ConsoleToStream console(err);
    try {
        // Games finished before each test, for the games-per-second figure.
        std::vector<std::int64_t> gamesBefore(settings.Tests->size() + 1, 0);
        // A running sum with one extra entry: tries of 10, 20 and 5 give 0, 10, 30, 35. Entry i
        // counts the games of the tests before test i, and the last entry is the total that
        // bar.Finish shows. The extra entry also makes an index equal to the test count valid in
        // the progress callback.
        for (std::size_t i = 0; i < settings.Tests->size(); ++i) {
            gamesBefore[i + 1] = gamesBefore[i] + (*settings.Tests)[i].Tries;
        }
        Tools::ProgressBar bar(err, "tests", "games", options.DrawProgress);
        const auto progress = [&](int index, int total) {
            if (options.ShowProgress) {
                bar.Update(index, total, gamesBefore[static_cast<std::size_t>(index)]);
            }
        };
        const auto formatter = FormatterOf(options.Format);
        // The branching formatter throws unless the first game of each test carries this storage
        // type, so format and factory must be chosen together. The other formats get a
        // default-constructed factory.
        const auto storage = options.Format == ResultFormat::Branching
                                 ? StorageOf<PlayTestBranchingAdditionalInfoStorage>()
                                 : AdditionalInfoStorageFactory{};
        const auto output =
            PlayTestRunnerUtils::RunFromSettings(settings, path, *formatter, progress, storage);
        if (options.ShowProgress) {
            const auto total = static_cast<std::int64_t>(settings.Tests->size());
            bar.Finish(total, total, gamesBefore.back());
        }
        out << "Wrote " << output.string() << '\n';
        return ExitOk;
    } catch (const std::exception& e) {
        err << ProgramName << ": play test of " << options.TestsPath << " failed: " << e.what() << '\n';
        return ExitFailed;
    }
}

int RunBoardCommand(const BoardCommandOptions& options, std::ostream& out, std::ostream& err) {
    const ConsoleToStream console(err);
    BoardTools::BoardArgument decoded;
    try {
        decoded = BoardTools::ParseBoardArgument({options.Base64}, std::nullopt);
    } catch (const Base::Exception& e) {
        err << ProgramName << ": " << e.Message() << '\n';
        return ExitUsage;
    }
    try {
        // The option wins over the board's own count, and that over DefaultAdds. value_or tests
        // for presence, not for non-zero, so --adds 0 passes 0 on even when the board carries 12.
        const int adds = options.Adds.value_or(decoded.AddsCount.value_or(DefaultAdds));
        const Gameplay::BoardModel board(decoded.Data, Gameplay::BoardModelSettings::Default());
        Tools::ProgressBar bar(err, "games", "games", options.DrawProgress);
        const int tries = options.Tries;
        PlayTestRunner::GamesProgress progress;
        if (options.ShowProgress) {
            // `bar` is captured by reference, so it must outlive the games; task.Wait() below
            // holds the function here until they are done. One step of this bar is one game, hence
            // `games` is passed both as position and as games played.
            progress = [&bar, tries](int games) { bar.Update(games, tries, games); };
        }
        auto task = PlayTestRunner::RunTestsAsync(board, tries, adds, progress, {}, options.RngSeed);
        task.Wait();
        const auto& results = task.Result();
        if (options.ShowProgress) {
            bar.Finish(tries, tries, tries);
        }
        // `out` receives just the header and one line, so it can be redirected to a file as CSV;
        // the bar and the errors use `err`.
        out << PlayTestRunnerUtils::ResultsCsvHeader << '\n'
            << PlayTestRunnerUtils::ResultsToCsvValues(
                   PlayTestRunnerUtils::AverageResult(results, BoardResultId))
            << '\n';
        return ExitOk;
    } catch (const std::exception& e) {
        err << ProgramName << ": play test failed: " << e.what() << '\n';
        return ExitFailed;
    }
}

int RunPlaytestProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Tools::CommandLine line("Plays boards with the play-test bot and reports how winnable they are.",
                            "tallyrun-playtest");
    line.RequireSubcommands(1, 1);
    line.SetFooter(
        "Exit codes: 0 done, 1 the work failed (a result that could not be written), 2 usage or bad "
        "input (a tests file with no test to play).");

    // The option calls below bind to the fields of `run` and `board`, which ParseCommandLine then
    // fills. Both must stay alive in this scope, and their initial values are the defaults of
    // omitted options.
    RunCommandOptions run;
    auto& runCommand =
        line.Subcommand("run", "Play every test of a tests file (columns seed, pluses, tries and "
                               "optionally pattern) and write NAME_result.csv beside it.");
    runCommand.SetFooter(
        "A seed text is 8 hex digits of the seed, a pairs digit (0-9, A-F) and optionally 2 hex "
        "digits of\nthe cell count, in upper case, read as written (00000000323: seed 0, 3 pairs, "
        "35 cells).\nLines that give no test (tries below 1, a seed that is not a seed text) are "
        "named with their line\nnumber and skipped; with no test left nothing is played (exit code "
        "2).\n"
        "Example: tallyrun-playtest run tests.csv --format average --rng-seed 1");
    runCommand.Add("tests", run.TestsPath, "The tests file (CSV)").Required();
    runCommand.AddChoice("--format", run.Format,
                         {{"default", ResultFormat::Default},
                          {"average", ResultFormat::Average},
                          {"branching", ResultFormat::Branching}},
                         "One line per game (default), per test (average), or the "
                         "branching per step of each test (branching)");
    runCommand.Flag("--parallel", run.Parallel, "Play the games of each test on all hardware threads");
    runCommand.Add("--width", run.Width, "Board width").With(Tools::Between(1, 255));
    runCommand.Add("--rng-seed", run.RngSeed,
                   "Seed every game from this number and its test and game, so runs repeat exactly");
    runCommand.Flag("!--no-progress", run.ShowProgress, "Draw no progress bar");

    BoardCommandOptions board;
    auto& boardCommand =
        line.Subcommand("board", "Play one board given as Base64 board text and print the averaged result.");
    boardCommand.Add("board", board.Base64, "The board, in one argument").Required();
    boardCommand.Add("--tries", board.Tries, "Games to play")
        .With(Tools::Between(0, PlayTestRunnerParameters::MaxTries));
    // Adds stays empty when the option is absent, which lets RunBoardCommand tell an omitted count
    // from an explicit 0.
    boardCommand.Add("--adds", board.Adds, "Adds per game (default: the board's own, else 5)")
        .With(Tools::Between(0, 255));
    boardCommand.SetFooter(BoardTools::BoardNotationHelp);
    boardCommand.Add("--rng-seed", board.RngSeed, "Seed every game from this number, so runs repeat");
    boardCommand.Flag("!--no-progress", board.ShowProgress, "Draw no progress bar");

    // A value means that parsing has already ended the program, and it is the exit code to return.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, out, err)) {
        return *ended;
    }
    if (runCommand.Given()) {
        return RunTestsCommand(run, out, err);
    }
    return RunBoardCommand(board, out, err);
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
