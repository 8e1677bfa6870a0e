// tallyrun-playtest run as a user runs it.
#include "support/Program.h"
#include "support/TempFiles.h"
#include "tools/playtest/PlaytestCommands.h"

#include <gtest/gtest.h>
#include <sstream>

using Corvane::Tests::RunProgram;
using Corvane::Tests::TempDirectory;
using namespace Corvane::Tallyrun::Tools::PlayTest;

// One bad line does not fail the run as long as another line can be played; the exit code is 2
// only when none is left.
TEST(PlaytestTool, NamesSkippedLinesAndFailsWithNoTestLeft) {
    const TempDirectory dir;
    const auto some = dir.Write("some.csv", "seed,pluses,tries\n00000000323,5,0\n00000000323,5,2\n");
    const auto none = dir.Write("none.csv", "seed,pluses,tries\n00000000323,5,0\nXYZ,5,3\n");

    const auto ran = RunProgram(TALLYRUN_PLAYTEST_TOOL, {"run", some.string()});
    EXPECT_EQ(ran.ExitCode, 0);
    // The result file is named after the tests file and lies beside it: some.csv gives
    // some_result.csv.
    EXPECT_EQ(ran.Out, "Wrote " + (dir / "some_result.csv").string() + "\n");
    // Standard error is a file here: the skipped line and no progress bar.
    EXPECT_EQ(ran.Err,
              "tallyrun-playtest: " + some.string() + ": Line 2 skipped: tries is 0, not from 1 to 100000\n");

    // A file with no playable line is bad input: nothing is played.
    const auto failed = RunProgram(TALLYRUN_PLAYTEST_TOOL, {"run", none.string()});
    EXPECT_EQ(failed.ExitCode, 2);
    EXPECT_EQ(failed.Out, "");
    const std::string prefix = "tallyrun-playtest: " + none.string() + ": ";
    // Each message repeats the tool and the file, and the reasons for the skipped lines come
    // before the final error.
    EXPECT_EQ(failed.Err, prefix + "Line 2 skipped: tries is 0, not from 1 to 100000\n" + prefix +
                              "Line 3 skipped: 'XYZ' is not a seed text (8 hex digits of the seed, a pairs "
                              "digit and optionally 2 hex digits of the cell count, in upper case)\n" +
                              prefix + "no test left to run\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "none_result.csv"));
}

// Usage errors exit with 2, the same code as bad input, and point to --help. The 300 sevens fit no
// integer type, so a number too long to parse has to be reported as out of range like any other
// too large value.
TEST(PlaytestTool, UsageErrorsNameWhatWasWrong) {
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"frob"},
         "tallyrun-playtest: Unknown subcommand or option: 'frob'. Run 'tallyrun-playtest --help' for "
         "usage.\n"},
        {{"run", "t.csv", "--fast"},
         "tallyrun-playtest: Unknown option or argument: '--fast'. Run "
         "'tallyrun-playtest --help' for usage.\n"},
        {{"board", "1 9", "--adds", std::string(300, '7')},
         "tallyrun-playtest: --adds: must be between 0 and 255. Run 'tallyrun-playtest --help' for usage.\n"},
        // Each game's result is kept: the count is capped before anything is reserved.
        {{"board", "1 9", "--tries", "2147483647"},
         "tallyrun-playtest: --tries: must be between 0 and 100000. Run 'tallyrun-playtest --help' for "
         "usage.\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = RunProgram(TALLYRUN_PLAYTEST_TOOL, c.Args);
        EXPECT_EQ(outcome.ExitCode, 2) << c.Args.front();
        EXPECT_EQ(outcome.Err, c.Err);
    }
    // Asked-for help is a success and goes to standard output, also after a subcommand.
    const auto help = RunProgram(TALLYRUN_PLAYTEST_TOOL, {"run", "--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("Example: tallyrun-playtest run tests.csv"), std::string::npos) << help.Out;
}

// The command is called directly with string streams, so that DrawProgress alone decides whether
// the bar appears. Both runs must still succeed.
TEST(PlaytestTool, ProgressBarOnlyWhereItIsAskedToDraw) {
    const TempDirectory dir;
    const auto tests = dir.Write("t.csv", "seed,pluses,tries\n00000000323,5,3\n");
    for (const bool draw : {false, true}) {
        std::ostringstream out;
        std::ostringstream err;
        RunCommandOptions options;
        options.TestsPath = tests.string();
        options.DrawProgress = draw;
        ASSERT_EQ(RunTestsCommand(options, out, err), ExitOk);
        if (draw) {
            // rfind with position 0 tests for a prefix, so the empty bar must be the very first
            // output. It counts tests and not games: 0/1, though the line asks for 3 tries. The
            // text after the comma is left open.
            EXPECT_EQ(err.str().rfind("\r[------------------------------] 0/1 tests, ", 0), 0u) << err.str();
            EXPECT_NE(err.str().find("\r[##############################] 1/1 tests, "), std::string::npos);
        } else {
            EXPECT_EQ(err.str(), "");
        }
    }
}

// The results of a seeded run are the very bytes the bot gave before the
// board engine was made fast (seeded/, written by the bot as it was).
TEST(PlaytestTool, SeededRunGivesTheRecordedResults) {
    const std::filesystem::path seeded = TALLYRUN_PLAYTEST_SEEDED;
    const TempDirectory dir;
    // The tool writes its result beside its input, so it works on a copy and the recorded files
    // stay as they are.
    std::filesystem::copy_file(seeded / "tests.csv", dir / "tests.csv");
    for (const char* format : {"default", "average", "branching"}) {
        // Serial and parallel runs are compared with the same recorded file, so the order in which
        // games finish must not show in the output.
        for (const bool parallel : {false, true}) {
            std::vector<std::string> args{
                "run", (dir / "tests.csv").string(), "--format", format, "--rng-seed", "1"};
            if (parallel) {
                args.push_back("--parallel");
            }
            const auto outcome = RunProgram(TALLYRUN_PLAYTEST_TOOL, args, dir.Path());
            // All six runs write the same result file. Going on after a failed run would compare
            // the file left by the run before it.
            ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
            EXPECT_EQ(Corvane::Tests::ReadFileText(dir / "tests_result.csv"),
                      Corvane::Tests::ReadFileText(seeded / (std::string("tests_result_") + format + ".csv")))
                << format << (parallel ? " parallel" : "");
        }
    }
}
