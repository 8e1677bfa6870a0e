/*
 * Runs a chain of level commands against one folder: the command line is parsed into a set of
 * options per command, a session opens the folder and takes up the working level, and the given
 * commands then act on the model in turn. Long commands start with a click on the controls model,
 * after which the main loop is stepped until the controls are no longer in progress, because the
 * run resumes and its log entries arrive through the main-thread dispatcher. The first command
 * that fails ends the chain, and the working level is still written back.
 */
#include "tools/levelgen/LevelGenCommands.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "tools/common/ProgressBar.h"
#include "tools/common/ToolCli.h"
#include "tools/levelgen/GeneratorModel.h"
#include "tools/levelgen/WorkingLevel.h"
#include "tools/playtest/TextLines.h"

#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

// The sleep after a drain that found nothing, which keeps the waiting loop from using a whole core
// while the bot plays.
constexpr auto IdleWait = std::chrono::milliseconds(2);

// The options that hold for the whole call, with the values used when they are not given: 9
// columns by 30 rows make a grid of 270 cells.
struct Options {
    std::string Dir;
    int Width = 9;
    int Rows = 30;
    // None takes the working level's.
    std::optional<int> Level;
};

// The options of all commands in one type. Each subcommand gets an instance of its own and binds
// only the fields it knows, so the others keep their defaults.
struct CommandOptions {
    // paint
    std::string Cells;
    bool Off = false;
    bool Reset = false;
    // set
    std::optional<int> Pairs;
    // An empty optional means that the option was not given, and set then leaves that value of the
    // controls alone.
    std::optional<int> Adds;
    std::optional<int> Tries;
    std::optional<int> TargetWins;
    // batch
    bool Yes = false;
};

// The time of the last turn lives behind a shared pointer because copying a std::function copies
// its callable, and copies with a time of their own would count the same span twice.
std::function<void()> RealTimeStep() {
    auto last = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    return [last] {
        if (Core::GamehostMainThreadDispatcher::Drain() == 0) {
            std::this_thread::sleep_for(IdleWait);
        }
        // The clock is read after the drain and the sleep, so both are part of the span. Game time
        // has to move on for the pause between the levels of a batch to end.
        const auto now = std::chrono::steady_clock::now();
        Core::Tasks::TaskClock::Game().Advance(std::chrono::duration<double>(now - *last).count());
        *last = now;
    };
}

// Mutes the engine's console for the run: the tool's log mirrors its errors.
class QuietConsole {
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor to put back.
    QuietConsole() : _previous(Log::EngineConsole::SetSink([](Log::ConsoleLevel, const std::string&) {})) {}
    ~QuietConsole() { Log::EngineConsole::SetSink(std::move(_previous)); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    Log::EngineConsole::Sink _previous;
};

// "0-34,40,42-44" as cell indices; anything else throws ArgumentException.
std::vector<int> ParseCells(const std::string& cellsText, int cellCount) {
    std::vector<int> cells;
    std::size_t start = 0;
    // The test includes the size itself, so an empty text or one that ends with a comma still
    // yields an empty last part, which std::stoi refuses.
    while (start <= cellsText.size()) {
        const std::size_t comma = std::min(cellsText.find(',', start), cellsText.size());
        const std::string part = cellsText.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        try {
            std::size_t used = 0;
            const int from = std::stoi(part.substr(0, dash), &used);
            // std::stoi stops at the first character it cannot use, so the count of characters
            // read must reach the dash or the end: "3x-5" reads one of the two characters before
            // its dash and is refused.
            if (used != (dash == std::string::npos ? part.size() : dash)) {
                throw std::invalid_argument(part);
            }
            int to = from;
            if (dash != std::string::npos) {
                const std::string tail = part.substr(dash + 1);
                to = std::stoi(tail, &used);
                if (used != tail.size()) {
                    throw std::invalid_argument(part);
                }
            }
            // Since the range may not run backwards, checking its upper end bounds both ends:
            // 268-270 is refused on a grid of 270 cells, whose last index is 269.
            if (from < 0 || to < from || to >= cellCount) {
                throw std::out_of_range(part);
            }
            for (int i = from; i <= to; ++i) {
                cells.push_back(i);
            }
        } catch (const std::logic_error&) {
            // The errors of std::stoi and the ones thrown above are all std::logic_error, so each
            // bad part ends in this one message, which names the part and the allowed range.
            throw Base::ArgumentException(
                Base::Format("'{0}' is not a cell or a range of cells from 0 to {1}", part, cellCount - 1),
                "cells");
        }
        start = comma + 1;
    }
    return cells;
}

// One character per cell: the digit, '*' for a digit outside the shape, 'o'
// for a painted cell without a digit, '.' for neither.
void PrintGrid(GeneratorBoardModel& grid, std::ostream& out) {
    // Rows after the last one with a painted cell or a digit are left out: with width 9 and a last
    // used index of 20, 20 / 9 + 1 = 3 rows are printed. An empty grid still prints one row.
    int last = 0;
    for (int i = 0; i < static_cast<int>(grid.Cells().size()); ++i) {
        if (grid.Cell(i).IsActive() || grid.Cell(i).Number()) {
            last = i;
        }
    }
    const int rows = last / grid.Width() + 1;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            const auto& cell = grid.Cell(row * grid.Width() + col);
            char c = '.';
            if (cell.Number()) {
                c = cell.IsActive() ? static_cast<char>('0' + *cell.Number()) : '*';
            } else if (cell.IsActive()) {
                c = 'o';
            }
            out << (col == 0 ? "" : " ") << c;
        }
        out << '\n';
    }
}

// A win rate of 0 to 1 as the tool prints it: "39.8 %".
std::string PercentText(float rate) {
    return Base::Format("{0:P1}", static_cast<double>(rate));
}

// The highest win rate a level is kept with: "95 %".
std::string TargetText(const GeneratorControlsModel& controls) {
    return Base::Format("{0} %", controls.TargetWins());
}

void PrintLevel(GeneratorModel& model, std::ostream& out) {
    auto& controls = model.Controls();
    // The folder by its whole path: the panel's short "/name/" reads as a
    // folder at the root.
    out << Base::Format("Level {0} in {1}: pairs {2}, adds {3}, tries {4}, kept at a win rate up to {5}, "
                        "win rate {6}, {7} painted cells\n",
                        controls.LevelNumber(), model.Storage().BaseDirectory(), controls.PairsCount(),
                        controls.AddsCount(), controls.TriesCount(), TargetText(controls),
                        PercentText(controls.WinRate()), model.Board().ActiveCellsCount());
    PrintGrid(model.Board(), out);
}

// Keeps the model of one call and the streams it reports to. The folder must be selected on the
// model before RestoreWorkingLevel and SaveWorkingLevel, since both build the file's path from it.
class Session {
public:
    Session(const Options& options, std::ostream& out, std::ostream& err,
            const LevelGenEnvironment& environment)
        : _model(options.Width, options.Rows, environment.Bot), _out(out), _err(err),
          _drawProgress(environment.DrawProgress),
          _step(environment.Step ? environment.Step : RealTimeStep()),
          _logLines(_model.Logger().OnNewEntry.Subscribe(
              [&out](const GeneratorLogger::LogEntry& entry) { out << entry.PlainText() << '\n'; })) {}

    GeneratorModel& Model() { return _model; }

    // Takes up the working level the last call left in the folder: its
    // number (unless `level` names one), its tries and target wins and, for
    // that level, its adds count and painted cells.
    void RestoreWorkingLevel(std::optional<int> level) {
        auto& controls = _model.Controls();
        const auto working = ReadWorkingLevel(WorkingLevelPath());
        // Tries and target wins belong to no single level, so they are taken up even when the call
        // names another level.
        if (working) {
            controls.SetTriesCount(working->Tries);
            controls.SetTargetWins(working->TargetWins);
        }
        // A level named by the call wins over the working level's, and a folder without a working
        // level starts at 1. The number is set before the adds and the shape below, or the stored
        // level's own would replace them.
        controls.SetLevelNumber(level.value_or(working ? working->Level : 1));
        // The adds count and the shape belong to the level: a stored level
        // brings its own, the working level's win for that level.
        if (working && working->Level == controls.LevelNumber()) {
            controls.SetAddsCount(working->Adds);
            auto& grid = _model.Board();
            // The shape is emptied first, or cells that were taken out of it since the level was
            // stored would come back.
            for (int i = 0; i < static_cast<int>(grid.Cells().size()); ++i) {
                grid.Cell(i).SetIsActive(false);
            }
            for (const int index : working->PaintedCells) {
                // The grid may be smaller in this call than in the one that wrote the file, so
                // indices past its end are dropped.
                if (index >= 0 && index < static_cast<int>(grid.Cells().size())) {
                    grid.Cell(index).SetIsActive(true);
                }
            }
        }
        Flush();
    }

    void SaveWorkingLevel() {
        const auto& controls = _model.Controls();
        // The empty braces stand for the painted cells, which the loop below gathers from the grid
        // in rising order.
        WorkingLevel working{
            controls.LevelNumber(), {}, controls.AddsCount(), controls.TriesCount(), controls.TargetWins()};
        auto& grid = _model.Board();
        for (int i = 0; i < static_cast<int>(grid.Cells().size()); ++i) {
            if (grid.Cell(i).IsActive()) {
                working.PaintedCells.push_back(i);
            }
        }
        PlayTest::WriteAllText(WorkingLevelPath(), working.ToJson());
    }

    void RunUntilIdle(const std::function<bool()>& done) {
        // The condition is tested before the first step, so a run that ended within the click
        // itself takes no step.
        while (!done()) {
            _step();
        }
        // Entries queued by the last step are written before the caller prints its own result.
        Flush();
    }
    // Writes the log entries other threads have queued.
    void Flush() {
        // Drained work can queue more work, so this goes on until a drain finds nothing.
        while (Core::GamehostMainThreadDispatcher::Drain() != 0) {
        }
    }

    int Run(const std::string& command, const CommandOptions& o) {
        auto& controls = _model.Controls();
        // The folder was opened before the first command runs, so select has only to report it.
        if (command == "select") {
            _out << "Folder " << _model.Storage().BaseDirectory() << " holds storage version "
                 << GeneratorModel::Version.ToString() << '\n';
            return LevelGenExitOk;
        }
        if (command == "show") {
            PrintLevel(_model, _out);
        } else if (command == "paint") {
            auto& grid = _model.Board();
            if (o.Reset) {
                for (const auto& cell : grid.Cells()) {
                    cell->SetIsActive(false);
                }
            }
            // The whole list is parsed before the first cell is changed, so a bad part at its end
            // does not leave half of the list painted.
            for (const int index : ParseCells(o.Cells, static_cast<int>(grid.Cells().size()))) {
                grid.Cell(index).SetIsActive(!o.Off);
            }
            PrintGrid(grid, _out);
        } else if (command == "set") {
            if (o.Adds) {
                controls.SetAddsCount(*o.Adds);
            }
            if (o.Tries) {
                controls.SetTriesCount(*o.Tries);
            }
            if (o.TargetWins) {
                controls.SetTargetWins(*o.TargetWins);
            }
            if (o.Pairs) {
                controls.SetPairsCount(*o.Pairs);
            }
            controls.OnSaveClicked();
        } else if (command == "generate") {
            return Generate();
        } else if (command == "clear") {
            controls.OnClearClicked();
            controls.OnSaveClicked();
        } else if (command == "batch") {
            return Batch(o.Yes);
        }
        Flush();
        return LevelGenExitOk;
    }

private:
    std::filesystem::path WorkingLevelPath() {
        return std::filesystem::path(_model.Storage().BaseDirectory()) / WorkingLevelFile;
    }

    // Clicks Generate, steps the loop until the run ends, saves and reports the outcome. With a
    // target of 95 and a win rate of 0.398, the level is kept and the line ends in "win rate 39.8
    // % is at most 95 %".
    int Generate() {
        auto& controls = _model.Controls();
        const int level = controls.LevelNumber();
        controls.OnGenerateClicked();
        RunUntilIdle([&controls] { return !controls.IsInProgress(); });
        const auto passed = _model.TestsRunner().LastTestPassed();
        // True only for a kept board: false and an empty optional, which means that no board was
        // made, both fail this comparison.
        if (passed == true) {
            // A kept level records the pairs count it was made with.
            _model.Storage().StoreMetaData(level, LevelMetaData{controls.PairsCount()});
        }
        // The save follows the storing of the meta data, and it also runs for a level that failed
        // its test, whose removal is only pending until then.
        controls.OnSaveClicked();
        Flush();
        // Only a run without a board is a failure. A level that was tested and removed still
        // returns the ok code, so the commands after it go on.
        if (!passed) {
            _out << Base::Format("Level {0}: no board was generated\n", level);
            return LevelGenExitFailed;
        }
        // A level is kept when the bot wins it at most as often as the
        // target: the target is the highest win rate, not one to reach.
        _out << Base::Format("Level {0} {1}: win rate {2} is {3} {4}\n", level, *passed ? "kept" : "removed",
                             PercentText(_model.TestsRunner().LastWinRate()), *passed ? "at most" : "above",
                             TargetText(controls));
        return LevelGenExitOk;
    }

    // Batch generation asks before it starts. The subscription answers in the user's place: it
    // prints the question and, with --yes, calls the confirm action.
    int Batch(bool confirmed) {
        auto& controls = _model.Controls();
        // Set from within the click below, so that it tells afterwards whether the batch was
        // confirmed or has to return the failed code.
        bool started = false;
        const auto shown = _model.Dialog().Shown.Subscribe([&](const std::string& message,
                                                               const GeneratorDialogModel::Action& confirm,
                                                               const GeneratorDialogModel::Action&) {
            _out << message << (confirmed ? " yes" : " (not confirmed: pass --yes)") << '\n';
            if (confirmed && confirm) {
                started = true;
                confirm();
            }
        });
        Tools::ProgressBar bar(_err, "levels", {}, _drawProgress);
        // The callback refers to the local bar, so both returns below are preceded by replacing it
        // with an empty one.
        _model.TestsRunner().SetBatchProgress(
            [&bar](int level, int lastLevel) { bar.Update(level, lastLevel); });
        controls.OnBatchGenerateClicked();
        if (!started) {
            _model.TestsRunner().SetBatchProgress({});
            return LevelGenExitFailed;
        }
        RunUntilIdle([&controls] { return !controls.IsInProgress(); });
        _model.TestsRunner().SetBatchProgress({});
        // The current level is the last one of a batch, so it serves as both the value and the
        // total of the full bar.
        bar.Finish(controls.LevelNumber(), controls.LevelNumber());
        return LevelGenExitOk;
    }

    // Declared first, so that it exists when the constructor subscribes to its logger and is
    // destroyed after that subscription.
    GeneratorModel _model;
    std::ostream& _out;
    std::ostream& _err;
    std::optional<bool> _drawProgress;
    std::function<void()> _step;
    Base::Subscription _logLines;
};

} // namespace

int RunLevelGenProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                       const LevelGenEnvironment& environment) {
    Tools::CommandLine line(
        "The level generator tool: paint a level's shape, fill it with the start-board "
        "generator, play-test it with the bot and keep it when its win rate is acceptable.",
        "tallyrun-levelgen");
    line.SetFooter(
        "The level folder keeps the working level between calls: its number, its painted cells and the\n"
        "test settings (adds, tries, target wins) are written to " +
        std::string(WorkingLevelFile) +
        " in the folder after every call and taken up by the next,\n"
        "so a shape painted in one call is generated in the next. Boards, results and pairs counts\n"
        "are saved by set, generate and clear. generate keeps a level when the bot's win rate is at most\n"
        "--target-wins (a level won more often is too easy and removed).\n"
        "Example: tallyrun-levelgen --dir levels --level 3 paint --cells 0-34 set --pairs 4 generate\n"
        "Exit codes: 0 done, 1 the work failed (no board generated, batch not confirmed), 2 usage or bad "
        "input.");
    Options options;
    line.Add("--dir", options.Dir, "The level folder (created when missing)").Required();
    line.Add("--level", options.Level,
             "The level of this call, for every command (default: the working level, else 1); for batch "
             "the last level")
        .With(Tools::Between(1, MaxLevelNumber));
    line.Add("--width", options.Width, "Grid width").With(Tools::Between(1, 255));
    line.Add("--rows", options.Rows, "Grid rows").With(Tools::Between(1, 1000));
    line.RequireSubcommands(1, 0);

    // A deque keeps the options in place as commands are added.
    std::deque<std::pair<Tools::CommandLine*, CommandOptions>> commands;
    // Registers a subcommand with options of its own and returns pointers to both, through which
    // its fields are bound below.
    const auto add = [&](const char* name, const char* description) {
        commands.emplace_back(&line.Subcommand(name, description), CommandOptions{});
        auto& [command, o] = commands.back();
        return std::pair<Tools::CommandLine*, CommandOptions*>(command, &o);
    };
    add("select", "Open the folder only (migrating it and stamping its version)");
    add("show", "Print the level's settings, win rate and grid");
    auto [paint, paintOptions] = add("paint", "Paint cells into (or out of) the level's shape on the grid");
    paint->Add("--cells", paintOptions->Cells, "Cells by index: 0-34,40").Required();
    paint->Flag("--off", paintOptions->Off, "Take the cells out of the shape");
    paint->Flag("--reset", paintOptions->Reset, "Empty the shape first");
    auto [set, setOptions] =
        add("set", "Set the level's pairs count (saved) and the test settings (kept in the working level)");
    set->Add("--pairs", setOptions->Pairs, "Pairs the generator guarantees").With(Tools::Between(0, 16));
    set->Add("--adds", setOptions->Adds, "Adds per test game").With(Tools::Between(0, 254));
    set->Add("--tries", setOptions->Tries, "Games per test")
        .With(Tools::Between(1, std::numeric_limits<int>::max()));
    set->Add("--target-wins", setOptions->TargetWins, "Highest win rate kept, in percent")
        .With(Tools::Between(0, 100));
    add("generate", "Fill the shape, play-test it and keep or remove the level (saved)");
    add("clear", "Remove the level's board and result (saved)");
    auto [batch, batchOptions] = add("batch", "Regenerate and re-test every stored level from 1 to --level");
    batch->Flag("--yes", batchOptions->Yes, "Confirm that batch generation overwrites all level data");

    // A value is the exit code of a call that ends at the command line, before the folder is
    // created or opened.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, out, err)) {
        return *ended;
    }

    // Declared outside the try block, so the console stays muted while the session is destroyed
    // and while the handlers write their message.
    const QuietConsole quiet;
    try {
        const auto dir = std::filesystem::absolute(options.Dir);
        std::filesystem::create_directories(dir);
        Session session(options, out, err, environment);
        // The folder has to be selected before the working level can be read from it. The flush
        // between the two writes the log entries of the opening first.
        session.Model().SelectDirectory(dir.string());
        session.Flush();
        session.RestoreWorkingLevel(options.Level);
        // The working level stays in the folder for the next call, also
        // when a command fails.
        struct SaveAtEnd {
            Session& S;
            // Runs on a normal end, on an early return and on an exception, while the session,
            // declared earlier, still exists. The guard is made only after the restore, so a
            // failed opening does not overwrite the file. An exception leaving a destructor would
            // end the program, hence the catch.
            ~SaveAtEnd() {
                try {
                    S.SaveWorkingLevel();
                } catch (const std::exception&) {
                    // A folder that cannot be written has been reported by
                    // the commands already.
                }
            }
        } saveAtEnd{session};
        // The outer loop follows the command line's order, and the inner one finds each command's
        // options by its address. In "paint --cells 0-34 generate" the cells are painted before
        // the board is made.
        for (const Tools::CommandLine* parsed : line.GivenSubcommands()) {
            for (const auto& [command, o] : commands) {
                if (command == parsed) {
                    if (const int code = session.Run(command->Name(), o); code != LevelGenExitOk) {
                        return code;
                    }
                }
            }
        }
        return LevelGenExitOk;
    } catch (const Base::ArgumentException& e) {
        // Argument errors, such as a bad --cells text, are the caller's input and get the usage
        // code instead of the failed one.
        err << e.Message() << '\n';
        return LevelGenExitUsage;
    } catch (const std::exception& e) {
        err << "Level generator failed: " << e.what() << '\n';
        return LevelGenExitFailed;
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
