/*
 * Drives the level generator without its command line, through GeneratorModel and the models it
 * hands out: controls, board, dialog, tests runner, storage and logger. A click starts work that
 * goes on when Pump runs what is pending, so a test clicks, pumps and then checks the models, the
 * log and the folder. Tool joins a temporary folder, a scripted bot and the model, and the wins
 * queued in the bot decide whether a board stays within the target. A cleared level leaves the
 * folder only on save, while a batch writes its results by itself.
 */
#include "base/Format.h"
#include "board/format/BoardDataSerializer.h"
#include "core/tasks/TaskCompletionSource.h"
#include "tools/ToolsFixture.h"
#include "tools/levelgen/GeneratorModel.h"
#include "tools/playtest/TextLines.h"

#include <deque>

namespace {

using namespace Corvane::Tallyrun;
namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;
using namespace Corvane::Tallyrun::Tools::LevelGen;
using Corvane::Core::Tasks::Task;
using Corvane::Core::Tasks::TaskCompletionSource;
using ToolsTests::Game;
using ToolsTests::Pump;
using ToolsTests::ReadFileText;
using ToolsTests::TempDirectory;
using ToolsTests::WriteFileText;
using RunResults = GeneratorTestsRunner::RunResults;

// Plays no real games: each call wins the first N of its tries, N taken
// from a queue (0 once it is empty), and reports every game as played.
struct FakeBot {
    struct Call {
        std::size_t Cells;
        int Tries;
        int Adds;
    };
    // One entry for each call in order, added before the call can throw, so a failing call is
    // counted too.
    std::vector<Call> Calls;
    std::deque<int> Wins;
    // When set, the call throws at once instead of handing back a task.
    std::optional<std::string> Error;
    // While this is not empty, a call hands out the front source's task in place of finished
    // games, so the test decides when that run ends and with what result.
    std::deque<TaskCompletionSource<RunResults>> Pending;

    // The returned function holds a pointer to this bot, so the bot must stay in place and outlive
    // any model that uses it.
    GeneratorTestsRunner::BotRunner Runner() {
        return [this](const Gameplay::BoardModel& board, int tries, int adds,
                      PlayTest::PlayTestRunner::GamesProgress progress,
                      Corvane::Core::Tasks::CancellationToken) {
            Calls.push_back({board.Cells().size(), tries, adds});
            if (Error) {
                throw Corvane::Base::InvalidOperationException(*Error);
            }
            const int wins = Wins.empty() ? 0 : Wins.front();
            if (!Wins.empty()) {
                Wins.pop_front();
            }
            RunResults results;
            // Games are numbered from 1 and the wins come first: with 3 wins of 10 tries, games 1
            // to 3 are won. Progress is reported before the task is returned, even for a pending
            // one.
            for (int i = 1; i <= tries; ++i) {
                results.push_back(Game(i <= wins, adds));
                if (progress) {
                    progress(i);
                }
            }
            if (!Pending.empty()) {
                // Copied before the pop destroys the queue's element. Copies share one task, so
                // the test completes it through the source it kept.
                auto source = Pending.front();
                Pending.pop_front();
                return source.GetTask();
            }
            return Task<RunResults>::FromResult(std::move(results));
        };
    }
};

// A test passes the entry count it noted earlier as from, to see only what was logged after that
// moment.
std::vector<std::string> Messages(const GeneratorLogger& logger, std::size_t from = 0) {
    std::vector<std::string> messages;
    for (std::size_t i = from; i < logger.Entries().size(); ++i) {
        messages.push_back(logger.Entries()[i].Message);
    }
    return messages;
}

bool Contains(const std::vector<std::string>& messages, const std::string& message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// The tool over a fresh level folder, with a fake bot.
struct Tool {
    // The order of these members matters: the model is built from the bot's runner and works in
    // the folder, so both come first and are destroyed after it.
    TempDirectory Dir;
    FakeBot Bot;
    GeneratorModel Model{9, 6, Bot.Runner()};

    Tool() { Model.SelectDirectory(Dir.Path().string()); }
    // Runs before any member is destroyed, so leftover work still finds the model, the bot and the
    // folder.
    ~Tool() { Pump(); }

    // Paints the first count cells, row by row. The grid has 9 * 6 = 54 cells, so count must not
    // go above 54.
    void Paint(int count) {
        for (int i = 0; i < count; ++i) {
            Model.Board().Cell(i).SetIsActive(true);
        }
    }
    // Counts the cells that hold a digit, as opposed to those that are only painted. The cast
    // reaches the model's board from a const method; the cells are only read.
    int Numbered() const {
        int count = 0;
        for (const auto& cell : const_cast<Tool*>(this)->Model.Board().Cells()) {
            count += cell->Number() ? 1 : 0;
        }
        return count;
    }
    // Stores a level's board of `cells` open cells through the storage.
    void StoreLevel(int level, int cells, std::uint8_t adds, int pairs = 5) {
        std::string picture;
        for (int i = 0; i < cells; ++i) {
            // Repeats the digits 1 to 4, so six cells give "123412".
            picture += static_cast<char>('1' + i % 4);
        }
        auto board = BoardTests::MakeBoard(picture);
        // The adds are stored with the board and the pairs count with the metadata, in separate
        // files under Levels and Meta.
        Model.Storage().StoreBoardData(level, board->DataPtr(), adds);
        Model.Storage().StoreMetaData(level, LevelMetaData{pairs});
        Model.Storage().Commit();
    }
};

TEST(LevelGenerator, SelectingTheSameFolderTwiceReloadsLevelOne) {
    Tool tool;
    tool.StoreLevel(1, 12, 3);
    int loads = 0;
    // Counts the announcements of the level number; the level is 1 throughout, so a comparison of
    // values would not show a reload.
    const auto counting = tool.Model.Controls().PropertyChanged.Subscribe(
        [&](const GeneratorModelBase&, const std::string& name) { loads += name == "LevelNumber" ? 1 : 0; });
    for (int pass = 0; pass < 2; ++pass) {
        // Empties the grid first, so the 12 cells checked below can only come from a fresh load.
        tool.Model.Board().Clear(true);
        tool.Model.SelectDirectory(tool.Dir.Path().string());
        EXPECT_EQ(loads, pass + 1);
        EXPECT_EQ(tool.Model.Board().ActiveCellsCount(), 12);
        EXPECT_EQ(tool.Model.Controls().AddsCount(), 3);
    }
    // Only the last part of the path is shown, between slashes.
    EXPECT_EQ(tool.Model.Controls().SelectedDirectory(), "/" + tool.Dir.Path().filename().string() + "/");
    EXPECT_TRUE(tool.Model.Controls().GenerateButtonEnabled());
}

TEST(LevelGenerator, PairsCountChangesArePendingUntilSaved) {
    Tool tool;
    tool.StoreLevel(2, 9, 5, 3);
    auto& controls = tool.Model.Controls();
    controls.SetLevelNumber(2);
    EXPECT_EQ(controls.PairsCount(), 3);
    EXPECT_FALSE(controls.HasUnsavedChanges());
    controls.SetPairsCount(4);
    EXPECT_TRUE(controls.HasUnsavedChanges());
    // With a change pending, moving to another level and starting a batch are both locked.
    EXPECT_FALSE(controls.LevelNumberEnabled());
    EXPECT_FALSE(controls.BatchGenerateButtonEnabled());
    EXPECT_EQ(ReadFileText(tool.Dir / "Meta" / "2.meta"), R"({"PairsCount":3})");
    // A reload shows the stored level again but keeps what is pending.
    controls.OnReloadClicked();
    EXPECT_EQ(controls.PairsCount(), 3);
    EXPECT_FALSE(controls.HasUnsavedChanges());
    controls.OnSaveClicked();
    // The 4 set before the reload is what gets written, although the controls show 3 by now.
    EXPECT_EQ(ReadFileText(tool.Dir / "Meta" / "2.meta"), R"({"PairsCount":4})");
}

TEST(LevelGenerator, ClearRemovesTheLevelOnSave) {
    Tool tool;
    tool.StoreLevel(1, 9, 5);
    tool.Model.Controls().SetLevelNumber(1);
    tool.Model.Controls().OnClearClicked();
    EXPECT_EQ(tool.Model.Board().ActiveCellsCount(), 0);
    EXPECT_EQ(tool.Numbered(), 0);
    EXPECT_TRUE(tool.Model.Controls().HasUnsavedChanges());
    // The clear has emptied the grid, but the file stays until the save.
    EXPECT_TRUE(std::filesystem::exists(tool.Dir / "Levels" / "1"));
    tool.Model.Controls().OnSaveClicked();
    EXPECT_FALSE(std::filesystem::exists(tool.Dir / "Levels" / "1"));
    // The cleared level still takes up its line in the collected file, now an empty one.
    EXPECT_EQ(ReadFileText(tool.Dir / "Levels" / "all.txt"), "\n");
}

TEST(LevelGenerator, GenerateKeepsABoardWithinTheTargetAndRemovesOneAbove) {
    // With 20 tries, 10 wins are exactly 50 % and stay within a target of 50, while 11 wins are 55
    // % and go above it. There is no lower limit: a board that is never won is kept.
    const struct {
        const char* Name;
        int TargetWins;
        int Wins;
        bool Kept;
    } cases[] = {{"ExactlyTheTarget", 50, 10, true},
                 {"AboveTheTarget", 50, 11, false},
                 {"NoWinAtAll", 95, 0, true},
                 {"Always", 100, 20, true}};
    for (const auto& c : cases) {
        Tool tool;
        auto& controls = tool.Model.Controls();
        controls.SetTriesCount(20);
        controls.SetTargetWins(c.TargetWins);
        controls.SetAddsCount(4);
        tool.Bot.Wins = {c.Wins};
        tool.Paint(35);
        controls.OnGenerateClicked();
        Pump();
        EXPECT_FALSE(controls.IsInProgress()) << c.Name;
        // A removal is a change to save as well, so this holds for both outcomes.
        EXPECT_TRUE(controls.HasUnsavedChanges()) << c.Name;
        EXPECT_EQ(tool.Model.TestsRunner().LastTestPassed(), c.Kept) << c.Name;
        // One click is one round of games; a board above the target is not replaced by another
        // attempt.
        ASSERT_EQ(tool.Bot.Calls.size(), 1u) << c.Name;
        EXPECT_EQ(tool.Bot.Calls[0].Cells, 35u) << c.Name;
        EXPECT_EQ(tool.Bot.Calls[0].Adds, 4) << c.Name;
        // The shape stays either way; the digits only with a kept board.
        EXPECT_EQ(tool.Model.Board().ActiveCellsCount(), 35) << c.Name;
        EXPECT_EQ(tool.Numbered(), c.Kept ? 35 : 0) << c.Name;
        // The rate is a fraction here, 10 / 20 = 0.5, and falls back to 0 with a removed board.
        EXPECT_EQ(controls.WinRate(), c.Kept ? static_cast<float>(c.Wins) / 20 : 0.0f) << c.Name;
        const auto messages = Messages(tool.Model.Logger());
        EXPECT_TRUE(Contains(messages, "Board generated")) << c.Name;
        // Only the start of the message is compared, and it has to appear exactly once for each
        // run.
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const std::string& m) {
                                    return m.rfind(c.Kept ? "Play Test Complete." : "Play Test Failed.", 0) ==
                                           0;
                                }),
                  1)
            << c.Name;
        controls.OnSaveClicked();
        // The shape of a removed board is still painted, but without digits there is no level to
        // store.
        EXPECT_EQ(std::filesystem::exists(tool.Dir / "Levels" / "1"), c.Kept) << c.Name;
        if (c.Kept) {
            const auto stored = tool.Model.Storage().ReadBoardData(1);
            ASSERT_TRUE(stored.Data) << c.Name;
            EXPECT_EQ(stored.AddsCount, 4) << c.Name;
            EXPECT_EQ(stored.Data->Cells().size(), 35u) << c.Name;
        }
    }
}

TEST(LevelGenerator, ProgressIsLoggedEveryThousandGames) {
    // The bot reports each game, and only multiples of 1000 reach the log: 2500 tries log 1000 and
    // 2000, the last 500 add nothing, and 999 tries log nothing.
    const struct {
        int Tries;
        std::vector<std::string> Entries;
    } cases[] = {{999, {}}, {1000, {"Play Test #1000"}}, {2500, {"Play Test #1000", "Play Test #2000"}}};
    for (const auto& c : cases) {
        Tool tool;
        tool.Model.Controls().SetTriesCount(c.Tries);
        tool.Paint(20);
        tool.Model.Controls().OnGenerateClicked();
        Pump();
        std::vector<std::string> progress;
        for (const auto& message : Messages(tool.Model.Logger())) {
            if (message.rfind("Play Test #", 0) == 0) {
                progress.push_back(message);
            }
        }
        EXPECT_EQ(progress, c.Entries) << c.Tries;
    }
}

TEST(LevelGenerator, AnEmptyShapeIsOneRowOfHoles) {
    Tool tool;
    // With nothing painted the mask is still one full row of nine, all false, and not an empty
    // array.
    EXPECT_EQ(tool.Model.Board().ShapeMask(), Gameplay::BitArray(9, false));
    tool.Model.Board().Cell(10).SetIsActive(true);
    // Cell 10 lies in the second row, indices 9 to 17. The mask runs to the end of the last row in
    // use, so it has 18 bits.
    EXPECT_EQ(tool.Model.Board().ShapeMask().size(), 18u);
    tool.Model.Board().Cell(10).SetIsActive(false);
    tool.Model.Controls().OnGenerateClicked();
    Pump();
    // A shape without cells yields no board, yet the command must end and release the controls.
    EXPECT_FALSE(tool.Model.Controls().IsInProgress());
    EXPECT_EQ(tool.Numbered(), 0);
}

TEST(LevelGenerator, BatchRegeneratesStoredLevelsAndSkipsMissingOnes) {
    Tool tool;
    for (const int level : {1, 2, 4, 5}) {
        // Cells, adds and pairs are derived from the level, giving 19, 20, 22 and 23 cells, so the
        // checks on the bot's calls can tell whose data each run used.
        tool.StoreLevel(level, 18 + level, static_cast<std::uint8_t>(level), level % 3);
    }
    auto& controls = tool.Model.Controls();
    // The selected level is the last one the batch handles.
    controls.SetLevelNumber(5);
    controls.SetTriesCount(10);
    // Levels 2 and 5 win every game, above the 95% target: they go.
    tool.Bot.Wins = {3, 10, 0, 10};
    std::vector<std::string> dialogs;
    // Stands in for the user: notes the question and confirms at once. The batch supplies no deny
    // action, so that one must not be called.
    const auto shown = tool.Model.Dialog().Shown.Subscribe([&](const std::string& message,
                                                               const GeneratorDialogModel::Action& confirm,
                                                               const GeneratorDialogModel::Action& deny) {
        dialogs.push_back(message);
        EXPECT_FALSE(deny);
        confirm();
    });
    const auto before = tool.Model.Logger().Entries().size();
    controls.OnBatchGenerateClicked();
    // The batch starts inside the click through the confirm above, but still has work pending
    // until the pump.
    EXPECT_TRUE(controls.IsInProgress());
    Pump();
    EXPECT_FALSE(controls.IsInProgress());
    // One question for the whole batch, not one for each level.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Batch generation overwrites all level data. Continue?"});
    // One call for each stored level in rising order. Level 3 takes nothing from the queue, so the
    // wins 3, 10, 0, 10 belong to levels 1, 2, 4 and 5.
    ASSERT_EQ(tool.Bot.Calls.size(), 4u);
    const int adds[] = {1, 2, 4, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tool.Bot.Calls[i].Adds, adds[i]);
        EXPECT_EQ(tool.Bot.Calls[i].Cells, static_cast<std::size_t>(18 + adds[i]));
        EXPECT_EQ(tool.Bot.Calls[i].Tries, 10);
    }
    const auto messages = Messages(tool.Model.Logger(), before);
    EXPECT_TRUE(Contains(messages, "Skipping level 3: No Data"));
    EXPECT_TRUE(Contains(messages, "Processing level #4"));
    EXPECT_FALSE(Contains(messages, "Processing level #3"));
    EXPECT_EQ(tool.Model.Logger().Entries()[before + 4].Type, GeneratorLogger::Type::Log);
    for (const auto& entry : tool.Model.Logger().Entries()) {
        if (entry.Message == "Skipping level 3: No Data") {
            EXPECT_EQ(entry.Type, GeneratorLogger::Type::Warn);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(tool.Dir / "Levels" / "1"));
    EXPECT_FALSE(std::filesystem::exists(tool.Dir / "Levels" / "2"));
    EXPECT_TRUE(std::filesystem::exists(tool.Dir / "Levels" / "4"));
    EXPECT_FALSE(std::filesystem::exists(tool.Dir / "Levels" / "5"));
    const auto results = ToolsTests::ReadFileText(tool.Dir / "results.csv");
    // The row holds level, runs, win rate and adds: 3 wins of 10 give 0.3. The leading line break
    // ties the match to the start of a row.
    EXPECT_NE(results.find("\n1,10,0.3,1,"), std::string::npos) << results;
    EXPECT_NE(results.find("\n4,10,0,4,"), std::string::npos) << results;
    const auto lines = PlayTest::SplitLines(ReadFileText(tool.Dir / "Levels" / "all.txt"));
    // Line i belongs to level i + 1. Missing level 3 and removed levels 2 and 5 keep an empty
    // line, so the levels after them do not move up.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], ReadFileText(tool.Dir / "Levels" / "1"));
    EXPECT_TRUE(lines[1].empty());
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3], ReadFileText(tool.Dir / "Levels" / "4"));
    EXPECT_TRUE(lines[4].empty());
    // The reload at the end shows level 5, which is gone now.
    EXPECT_FALSE(controls.HasUnsavedChanges());
    EXPECT_EQ(tool.Model.Board().ActiveCellsCount(), 0);
}

TEST(LevelGenerator, AnErrorEndsTheCommandAndReleasesTheControls) {
    // The same failure is tried from both commands, since each has to end and release the
    // controls.
    for (const bool batch : {false, true}) {
        Tool tool;
        tool.StoreLevel(1, 27, 5);
        tool.Bot.Error = "bot broke";
        auto& controls = tool.Model.Controls();
        // StoreLevel goes straight to the storage, so the grid shows the 27 cells only after this
        // reload.
        controls.OnReloadClicked();
        // Only the batch asks; for a single generate this subscription stays idle.
        const auto confirm = tool.Model.Dialog().Shown.Subscribe(
            [](const std::string&, const GeneratorDialogModel::Action& yes,
               const GeneratorDialogModel::Action&) { yes(); });
        if (batch) {
            controls.OnBatchGenerateClicked();
        } else {
            controls.OnGenerateClicked();
        }
        Pump();
        EXPECT_FALSE(controls.IsInProgress()) << batch;
        const auto& entries = tool.Model.Logger().Entries();
        ASSERT_FALSE(entries.empty());
        // The error has to be the last entry: nothing may be logged as if the command had gone on.
        EXPECT_EQ(entries.back().Type, GeneratorLogger::Type::Error) << batch;
        EXPECT_EQ(entries.back().Message, "bot broke") << batch;
    }
}

TEST(LevelGenerator, ANewRunCancelsThePreviousOne) {
    Tool tool;
    tool.Paint(27);
    // The runner is called directly below, without the generate command, so the board needs its
    // digits first.
    ASSERT_TRUE(tool.Model.Board().TryGenerateBoard(2));
    tool.Model.Controls().SetTriesCount(4);
    TaskCompletionSource<RunResults> first;
    tool.Bot.Pending.push_back(first);
    // Takes the pending source and therefore stays open across the first pump.
    auto older = tool.Model.TestsRunner().RunTestsCurrentBoard(0, 1);
    // Queued once the older run has started, so the newer one uses it: 4 wins of 4 tries are above
    // its target of 0.5, and its result is false.
    tool.Bot.Wins = {4};
    auto newer = tool.Model.TestsRunner().RunTestsCurrentBoard(0, 0.5f);
    Pump();
    ASSERT_TRUE(newer.IsCompleted());
    EXPECT_FALSE(newer.Result());
    // The older run's games arrive late. They must neither complete that run nor bring back the
    // board the newer run removed.
    first.SetResult(RunResults{Game(true)});
    Pump();
    EXPECT_TRUE(older.IsCanceled());
    tool.Model.Controls().OnSaveClicked();
    // Only the newer run's removal reached the folder.
    EXPECT_FALSE(std::filesystem::exists(tool.Dir / "Levels" / "1"));
    EXPECT_EQ(ReadFileText(tool.Dir / "Levels" / "all.txt"), "\n");
}

TEST(LevelGenerator, ARunOutlivingTheToolTouchesNothing) {
    // The bot and the source stand outside the inner block because they are used after the model
    // is gone. Tool would not do here, as it owns its bot and pumps when destroyed.
    FakeBot bot;
    TaskCompletionSource<RunResults> pending;
    bot.Pending.push_back(pending);
    {
        const TempDirectory dir;
        GeneratorModel model(9, 4, bot.Runner());
        model.SelectDirectory(dir.Path().string());
        for (int i = 0; i < 27; ++i) {
            model.Board().Cell(i).SetIsActive(true);
        }
        model.Controls().OnGenerateClicked();
        // The bot's task is still open, so the model is destroyed in the middle of a run.
        EXPECT_TRUE(model.Controls().IsInProgress());
    }
    // Completes the run after the model and its folder are gone. Whatever continues from here must
    // notice that and not reach into destroyed objects.
    pending.SetResult(RunResults{Game(true)});
    Pump();
    EXPECT_EQ(bot.Calls.size(), 1u);
}

TEST(LevelGenerator, EngineErrorsAreMirroredIntoTheLog) {
    // Declared before the tool, so it captures from the start and is released last.
    const ToolsTests::ConsoleCapture console;
    Tool tool;
    Corvane::Log::EngineConsole::LogError("engine trouble");
    Corvane::Log::EngineConsole::Log("just news");
    Pump();
    const auto& entries = tool.Model.Logger().Entries();
    ASSERT_GE(entries.size(), 2u);
    // Selecting the folder in Tool's constructor logs the version first.
    EXPECT_EQ(entries.front().Message, "Version: 0.4");
    EXPECT_EQ(entries.back().Message, "engine trouble");
    EXPECT_EQ(entries.back().Type, GeneratorLogger::Type::Error);
    EXPECT_FALSE(Contains(Messages(tool.Model.Logger()), "just news"));
    // The console itself still gets both lines.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"engine trouble", "just news"}));
}

TEST(GeneratorLogger, FormatsEntries) {
    const Corvane::Core::DateTime time(2026, 3, 4, 7, 8, 9);
    // The plain form names the type, while the rich form drops the name and shows warnings and
    // errors by colour; an ordinary entry has no colour tag.
    const struct {
        GeneratorLogger::Type Type;
        const char* Plain;
        const char* Rich;
    } cases[] = {
        {GeneratorLogger::Type::Log, "[07:08:09] [Log] hello", "[07:08:09] hello"},
        {GeneratorLogger::Type::Warn, "[07:08:09] [Warn] hello", "<color=#da7600>[07:08:09] hello</color>"},
        {GeneratorLogger::Type::Error, "[07:08:09] [Error] hello",
         "<color=#b70000>[07:08:09] hello</color>"}};
    for (const auto& c : cases) {
        const GeneratorLogger::LogEntry entry{c.Type, time, "hello"};
        EXPECT_EQ(entry.PlainText(), c.Plain);
        EXPECT_EQ(entry.RichText(), c.Rich);
    }
    // 7 is none of the three types above. The rich form has no colour to choose for it and throws.
    const GeneratorLogger::LogEntry odd{static_cast<GeneratorLogger::Type>(7), time, "x"};
    EXPECT_THROW(odd.RichText(), Corvane::Base::ArgumentOutOfRangeException);

    GeneratorLogger logger;
    int cleared = 0;
    const auto onClear = logger.OnClear.Subscribe([&] { ++cleared; });
    logger.Log("one");
    logger.LogWarn("two");
    const auto all = logger.PlainTextOfAll();
    // The line break stands between entries and not after the last, so two entries give one.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1);
    EXPECT_EQ(all, logger.Entries()[0].PlainText() + "\n" + logger.Entries()[1].PlainText());
    logger.Clear();
    EXPECT_TRUE(logger.Entries().empty());
    EXPECT_EQ(cleared, 1);
}

TEST(LevelGenerator, RunnerNeedsItsModels) {
    // The logger and the storage are real, so the one null argument is the only reason to throw,
    // and the exception has to name that parameter.
    auto logger = std::make_shared<GeneratorLogger>();
    auto storage = std::make_shared<DataStorage>(logger);
    GeneratorDialogModel dialog;
    GeneratorBoardModel grid(3, 3, logger);
    GeneratorControlsModel controls(*storage, dialog);
    BoardTests::ExpectThrows<Corvane::Base::ArgumentNullException>(
        [&] { GeneratorTestsRunner(nullptr, &controls, logger, *storage); }, "Value cannot be null.",
        "boardModel");
    BoardTests::ExpectThrows<Corvane::Base::ArgumentNullException>(
        [&] { GeneratorTestsRunner(&grid, nullptr, logger, *storage); }, "Value cannot be null.",
        "controlsModel");
    // No folder has been selected on these controls, so they show a placeholder text and
    // generating stays off.
    EXPECT_EQ(controls.SelectedDirectory(), "Not selected");
    EXPECT_FALSE(controls.GenerateButtonEnabled());
}

TEST(LevelGenerator, ABoardLargerThanTheGridIsCut) {
    Tool tool;
    tool.StoreLevel(1, 60, 5);
    tool.Model.SelectDirectory(tool.Dir.Path().string());
    // The grid holds 9 * 6 = 54 cells, so the last 6 of the 60 stored ones are left out; the log
    // has to say so, or the loss would go unnoticed.
    EXPECT_EQ(tool.Model.Board().ActiveCellsCount(), 54);
    EXPECT_EQ(tool.Model.Logger().Entries().back().Message,
              "The level has 60 cells, the grid shows the first 54");
}

} // namespace
