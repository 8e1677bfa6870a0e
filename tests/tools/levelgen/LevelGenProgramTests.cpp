/*
 * Runs the whole level generator program in process, with a temporary folder as its --dir, and
 * checks the exit code, both output streams and the files left behind. Each call is a new run, so
 * what a later call knows of an earlier one has passed through the folder: stored levels,
 * metadata, results and the working level file. The environment supplies the bot that plays the
 * games, the step that moves pending work along and the choice to draw progress. Paint and set
 * stand before generate in an argument list because generate works on the shape and settings they
 * leave.
 */
#include "tools/ToolsFixture.h"
#include "tools/levelgen/LevelGenCommands.h"
#include "tools/levelgen/WorkingLevel.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/TextLines.h"

#include <sstream>

namespace {

using namespace Corvane::Tallyrun;
namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;
using namespace Corvane::Tallyrun::Tools::LevelGen;
using ToolsTests::ReadFileText;
using ToolsTests::TempDirectory;
using ToolsTests::WriteFileText;

// The bot's real games, played at once on the calling thread from a fixed
// seed, and a main loop that never waits.
LevelGenEnvironment Immediate() {
    LevelGenEnvironment environment;
    environment.Bot = [](const Gameplay::BoardModel& board, int tries, int adds,
                         PlayTest::PlayTestRunner::GamesProgress progress,
                         Corvane::Core::Tasks::CancellationToken token) {
        // The games are played before the task is made, so the caller receives a task that is
        // already complete.
        return Corvane::Core::Tasks::Task<GeneratorTestsRunner::RunResults>::FromResult(
            PlayTest::PlayTestRunner::RunGames(board.GetData(), tries, adds, progress, token, 1));
    };
    environment.Step = ToolsTests::Pump;
    return environment;
}

struct Outcome {
    int Code;
    std::string Out;
    std::string Err;
};

// Puts the program name and --dir in front of args, so a test lists only its own options and
// commands. Without an environment the real bot plays.
Outcome Levelgen(const TempDirectory& dir, std::vector<std::string> args,
                 const LevelGenEnvironment& environment = Immediate()) {
    args.insert(args.begin(), {"tallyrun-levelgen", "--dir", dir.Path().string()});
    // These pointers reach into the strings of args, so args must not change after this point;
    // that is why the insert comes first.
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunLevelGenProgram(static_cast<int>(argv.size()), argv.data(), out, err, environment);
    return {code, out.str(), err.str()};
}

// Compares everything after the time exactly. The bracketed time takes indices 0 to 9 and a space
// follows, so the compared text starts at 11 with the type, as in "[Log] Board generated". The
// size check comes first because shorter or empty lines cannot be indexed at 9.
bool HasLine(const std::string& out, const std::string& message) {
    for (const auto& line : PlayTest::SplitLines(out)) {
        // "[HH:mm:ss] [Type] message"
        if (line.size() > 11 && line[0] == '[' && line[9] == ']' && line.substr(11) == message) {
            return true;
        }
    }
    return false;
}

TEST(LevelGenProgram, SelectStampsAnEmptyFolder) {
    const TempDirectory dir;
    const auto result = Levelgen(dir, {"select"});
    EXPECT_EQ(result.Code, LevelGenExitOk) << result.Err;
    EXPECT_EQ(ReadFileText(dir / ".version"), "0.4");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Levels"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Meta"));
    EXPECT_TRUE(HasLine(result.Out, "[Log] Directory selected: " + dir.Path().string())) << result.Out;
}

TEST(LevelGenProgram, GenerateWritesTheWholeLevel) {
    const TempDirectory dir;
    // A target of 100 keeps any win rate, so the outcome does not hang on how the real games end.
    // The range 0-34 includes both ends, which makes 35 cells.
    const auto result = Levelgen(dir, {"--level", "1", "paint", "--cells", "0-34", "set", "--pairs", "4",
                                       "--tries", "20", "--target-wins", "100", "generate"});
    ASSERT_EQ(result.Code, LevelGenExitOk) << result.Out << result.Err;
    EXPECT_TRUE(HasLine(result.Out, "[Log] Board generated")) << result.Out;
    const auto board = ReadFileText(dir / "Levels" / "1");
    EXPECT_FALSE(board.empty());
    // Level 1 is the only level, so the collected file is its board and one line break.
    EXPECT_EQ(ReadFileText(dir / "Levels" / "all.txt"), board + "\n");
    const auto results = PlayTest::SplitLines(ReadFileText(dir / "results.csv"));
    // The header and one row for the single level.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], PlayTest::PlayTestRunnerUtils::ResultsCsvHeader);
    const auto average = PlayTest::PlayTestRunnerUtils::RunResultFromCsvLine(results[1]);
    EXPECT_EQ(average.Id, "1");
    EXPECT_EQ(average.Runs, 20);
    // No --adds was given, so this is the default, while the 20 runs above come from --tries.
    EXPECT_EQ(average.AddsOnStart, 5);
    EXPECT_EQ(ReadFileText(dir / "Meta" / "1.meta"), R"({"PairsCount":4})");

    // The stored level shows its board again.
    const auto shown = Levelgen(dir, {"--level", "1", "show"});
    EXPECT_EQ(shown.Code, LevelGenExitOk);
    EXPECT_NE(shown.Out.find("Level 1 in " + dir.Path().string() + ": pairs 4, adds 5"), std::string::npos)
        << shown.Out;
    EXPECT_NE(shown.Out.find("35 painted cells"), std::string::npos) << shown.Out;
}

// The target is the highest win rate a level is kept with, and the tool
// says so: a level the bot wins more often is removed.
TEST(LevelGenProgram, KeepsALevelOnlyAtOrBelowTheTargetItPrints) {
    // The two targets sit on either side of the bot's fixed 40 %: a rate equal to the target is
    // still kept, and one percent less removes the level.
    const struct {
        const char* Target;
        bool Kept;
        const char* Said;
    } cases[] = {
        {"40", true, "Level 1 kept: win rate 40.0 % is at most 40 %\n"},
        {"39", false, "Level 1 removed: win rate 40.0 % is above 39 %\n"},
    };
    for (const auto& c : cases) {
        const TempDirectory dir;
        auto environment = Immediate();
        // Two games won of five.
        environment.Bot = [](const Gameplay::BoardModel&, int, int, PlayTest::PlayTestRunner::GamesProgress,
                             Corvane::Core::Tasks::CancellationToken) {
            // This bot ignores the number of tries and returns five games. The rate is taken from
            // the games returned, 2 / 5 = 40 %, not from the tries asked for.
            return Corvane::Core::Tasks::Task<GeneratorTestsRunner::RunResults>::FromResult(
                GeneratorTestsRunner::RunResults{ToolsTests::Game(true), ToolsTests::Game(true),
                                                 ToolsTests::Game(false), ToolsTests::Game(false),
                                                 ToolsTests::Game(false)});
        };
        const auto result = Levelgen(dir,
                                     {"--level", "1", "paint", "--cells", "0-26", "set", "--target-wins",
                                      c.Target, "generate", "show"},
                                     environment);
        // Removing a level is a normal result, so both cases exit with Ok.
        ASSERT_EQ(result.Code, LevelGenExitOk) << result.Err;
        EXPECT_NE(result.Out.find(c.Said), std::string::npos) << result.Out;
        // show runs after generate in the same call. Once the board is removed its win rate is
        // back at 0.0 %, although the bot did win two games.
        EXPECT_NE(result.Out.find(std::string("kept at a win rate up to ") + c.Target + " %, win rate " +
                                  (c.Kept ? "40.0 %" : "0.0 %")),
                  std::string::npos)
            << result.Out;
        EXPECT_EQ(std::filesystem::exists(dir / "Levels" / "1"), c.Kept) << c.Target;
    }
}

TEST(LevelGenProgram, BatchSkipsAMissingLevel) {
    const TempDirectory dir;
    // Level 3 is left out to make a gap. The target of 100 keeps each of the four boards, so their
    // files are certain to be there for the batch.
    for (const char* level : {"1", "2", "4", "5"}) {
        ASSERT_EQ(Levelgen(dir, {"--level", level, "paint", "--cells", "0-26", "set", "--tries", "5",
                                 "--target-wins", "100", "generate"})
                      .Code,
                  LevelGenExitOk);
    }
    // The batch works from level 1 up to the level given here, so --level 5 is what makes it reach
    // the gap at 3 and the levels past it.
    const auto result =
        Levelgen(dir, {"--level", "5", "set", "--tries", "5", "--target-wins", "100", "batch", "--yes"});
    EXPECT_EQ(result.Code, LevelGenExitOk) << result.Err;
    EXPECT_TRUE(HasLine(result.Out, "[Warn] Skipping level 3: No Data")) << result.Out;
    for (const char* level : {"1", "2", "4", "5"}) {
        EXPECT_TRUE(HasLine(result.Out, std::string("[Log] Processing level #") + level)) << level;
        EXPECT_TRUE(std::filesystem::exists(dir / "Levels" / level)) << level;
    }
    // Skipping leaves the gap as it was; the batch makes no file for it.
    EXPECT_FALSE(std::filesystem::exists(dir / "Levels" / "3"));

    // Without --yes the question counts as not confirmed, and the program ends with Failed instead
    // of waiting for an answer.
    const auto unconfirmed = Levelgen(dir, {"--level", "5", "batch"});
    EXPECT_EQ(unconfirmed.Code, LevelGenExitFailed);
    EXPECT_NE(unconfirmed.Out.find("Batch generation overwrites all level data. Continue? (not confirmed"),
              std::string::npos)
        << unconfirmed.Out;
}

TEST(LevelGenProgram, GarbageLevelFilesAreLoggedAndReadAsDefaults) {
    const TempDirectory dir;
    WriteFileText(dir / "Levels" / "2", "this is no board");
    // The closing brace is missing. The 3 can be read by eye, but the file counts as damaged as a
    // whole, so show must report 5 pairs and not 3.
    WriteFileText(dir / "Meta" / "2.meta", "{\"PairsCount\": 3");
    const auto result = Levelgen(dir, {"--level", "2", "show"});
    // Unreadable level files are logged and do not fail the command.
    EXPECT_EQ(result.Code, LevelGenExitOk);
    const auto levelPath = (dir.Path() / "Levels" / "2").string();
    bool boardError = false;
    for (const auto& line : PlayTest::SplitLines(result.Out)) {
        // The text after the colon is the reader's own reason and is left open; only the path and
        // the prefix are fixed.
        boardError |= line.find("[Error] Error reading " + levelPath + ": ") != std::string::npos;
    }
    EXPECT_TRUE(boardError) << result.Out;
    EXPECT_NE(result.Out.find("[Error] Error reading " + (dir.Path() / "Meta" / "2.meta").string() + ": "),
              std::string::npos)
        << result.Out;
    EXPECT_NE(
        result.Out.find(
            "Level 2 in " + dir.Path().string() +
            ": pairs 5, adds 5, tries 1000, kept at a win rate up to 95 %, win rate 0.0 %, 0 painted cells"),
        std::string::npos)
        << result.Out;
}

// Two kinds of refusal: a bad argument exits with Usage, while good arguments that lead to no
// board exit with Failed and log the reason.
TEST(LevelGenProgram, RefusesBadArguments) {
    const TempDirectory dir;
    EXPECT_EQ(Levelgen(dir, {"paint", "--cells", "0-99999"}).Code, LevelGenExitUsage);
    // Both ends are valid cells, but the range runs backwards.
    EXPECT_EQ(Levelgen(dir, {"paint", "--cells", "3-1"}).Code, LevelGenExitUsage);
    const auto notCells = Levelgen(dir, {"paint", "--cells", "x"});
    EXPECT_EQ(notCells.Code, LevelGenExitUsage);
    EXPECT_EQ(notCells.Err, "'x' is not a cell or a range of cells from 0 to 269\n");
    EXPECT_EQ(Levelgen(dir, {"set", "--adds", "255"}).Code, LevelGenExitUsage);
    // Level numbers start at 1.
    EXPECT_EQ(Levelgen(dir, {"--level", "0", "show"}).Code, LevelGenExitUsage);
    // Options alone are not enough; a command has to be given.
    EXPECT_EQ(Levelgen(dir, {}).Code, LevelGenExitUsage);
    // An empty shape makes no board.
    const auto empty = Levelgen(dir, {"generate"});
    // The refused paint calls above used the same folder. That no cell is painted here shows they
    // left no shape behind, and the refused level 0 did not stick either.
    EXPECT_EQ(empty.Code, LevelGenExitFailed);
    EXPECT_NE(empty.Out.find("Level 1: no board was generated"), std::string::npos) << empty.Out;
    EXPECT_TRUE(
        HasLine(empty.Out, "[Error] Generation failed: no cell is painted; paint the level's shape first"))
        << empty.Out;
    // Ten cells cannot hold sixteen disjoint pairs.
    const auto tooFew = Levelgen(dir, {"paint", "--cells", "0-9", "set", "--pairs", "16", "generate"});
    // Sixteen pairs need 32 cells. The search for a board stops after 200 attempts, so an
    // impossible request ends with an error; these are not the games counted by --tries.
    EXPECT_EQ(tooFew.Code, LevelGenExitFailed);
    EXPECT_TRUE(HasLine(tooFew.Out,
                        "[Error] Generation failed: no board of 10 cells with 16 pairs was found in "
                        "200 tries; paint more cells or ask for fewer pairs"))
        << tooFew.Out;
}

TEST(LevelGenProgram, KeepsTheWorkingLevelInTheFolderBetweenCalls) {
    const TempDirectory dir;
    // One call paints and sets the tests; the next generates on that shape.
    ASSERT_EQ(Levelgen(dir, {"--level", "3", "paint", "--cells", "0-26", "set", "--adds", "2", "--tries", "7",
                             "--target-wins", "100"})
                  .Code,
              LevelGenExitOk);
    EXPECT_TRUE(std::filesystem::exists(dir / WorkingLevelFile));
    // Neither a level nor settings are given, so all that show prints below has to come from the
    // working level file.
    const auto shown = Levelgen(dir, {"show"});
    EXPECT_NE(
        shown.Out.find(
            "Level 3 in " + dir.Path().string() +
            ": pairs 5, adds 2, tries 7, kept at a win rate up to 100 %, win rate 0.0 %, 27 painted cells"),
        std::string::npos)
        << shown.Out;
    const auto generated = Levelgen(dir, {"generate"});
    ASSERT_EQ(generated.Code, LevelGenExitOk) << generated.Out << generated.Err;
    EXPECT_NE(generated.Out.find("Level 3 kept"), std::string::npos) << generated.Out;
    const auto results = PlayTest::SplitLines(ReadFileText(dir / "results.csv"));
    // The row looked at is the last one, so the check holds however many rows stand before it.
    ASSERT_GE(results.size(), 2u);
    const auto average = PlayTest::PlayTestRunnerUtils::RunResultFromCsvLine(results.back());
    EXPECT_EQ(average.Runs, 7);
    EXPECT_EQ(average.AddsOnStart, 2);

    // Another level starts from its own shape and adds; the test settings stay.
    const auto other = Levelgen(dir, {"--level", "4", "show"});
    // Moving from level 3 to 4 takes adds from 2 back to 5 and the painted cells from 27 to 0,
    // while tries 7 and target 100 belong to the session and stay.
    EXPECT_NE(
        other.Out.find(
            "Level 4 in " + dir.Path().string() +
            ": pairs 5, adds 5, tries 7, kept at a win rate up to 100 %, win rate 0.0 %, 0 painted cells"),
        std::string::npos)
        << other.Out;
    // A damaged working level file is read as none and replaced.
    WriteFileText(dir / WorkingLevelFile, "{\"Level\": -3");
    EXPECT_EQ(Levelgen(dir, {"show"}).Code, LevelGenExitOk);
    // Level 1, no shape and the defaults. Neither the -3 of the damaged file nor the earlier tries
    // 7 and target 100 come through, and show alone was enough to write the file anew.
    EXPECT_EQ(ReadWorkingLevel(dir / WorkingLevelFile), (WorkingLevel{1, {}, 5, 1000, 95}));
}

TEST(LevelGenProgram, BatchDrawsAProgressBarWhereAsked) {
    const TempDirectory dir;
    // Level 2 is missing on purpose: the bar below still counts to 3, so a skipped level moves it
    // on too.
    for (const char* level : {"1", "3"}) {
        ASSERT_EQ(Levelgen(dir, {"--level", level, "paint", "--cells", "0-17", "set", "--tries", "3",
                                 "--target-wins", "100", "generate"})
                      .Code,
                  LevelGenExitOk);
    }
    for (const bool draw : {false, true}) {
        auto environment = Immediate();
        environment.DrawProgress = draw;
        // No set command here: tries and target were given by the calls above and are kept in the
        // folder.
        const auto result = Levelgen(dir, {"--level", "3", "batch", "--yes"}, environment);
        ASSERT_EQ(result.Code, LevelGenExitOk) << result.Err;
        if (draw) {
            // rfind from position 0 asks whether the text starts with this. The bar is 30
            // characters wide, so one level of three fills 10 and leaves 20.
            EXPECT_EQ(result.Err.rfind("\r[##########--------------------] 1/3 levels", 0), 0u) << result.Err;
            // Each drawing starts with a carriage return to overwrite the one before; the full bar
            // ends with a line break, so later text starts on its own line.
            EXPECT_NE(result.Err.find("\r[##############################] 3/3 levels\n"), std::string::npos)
                << result.Err;
        } else {
            EXPECT_EQ(result.Err, "");
        }
    }
}

} // namespace
