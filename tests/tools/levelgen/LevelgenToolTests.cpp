// tallyrun-levelgen run as a user runs it.
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

using Corvane::Tests::RunProgram;
using Corvane::Tests::TempDirectory;

TEST(LevelgenTool, HelpSaysWhatTheFolderKeeps) {
    const auto help = RunProgram(TALLYRUN_LEVELGEN_TOOL, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    // Looks for fragments, so the rest of the help text can change freely.
    EXPECT_NE(help.Out.find("The level folder keeps the working level between calls"), std::string::npos)
        << help.Out;
    EXPECT_NE(help.Out.find("working-level.json"), std::string::npos);
    EXPECT_NE(help.Out.find("Example: tallyrun-levelgen --dir levels --level 3 paint --cells 0-34"),
              std::string::npos);
}

TEST(LevelgenTool, UsageErrorsNameWhatWasWrong) {
    const TempDirectory dir;
    const std::string folder = dir.Path().string();
    // Err is the complete error output, compared exactly. The level has to stand before the
    // subcommand: after "show" it is reported as unknown. The 300 nines do not fit any built-in
    // integer and still get the same range message as 20000000, so overflow is not a separate
    // error.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"--dir", folder, "frob"},
         "tallyrun-levelgen: Unknown subcommand or option: 'frob'. Run 'tallyrun-levelgen --help' for "
         "usage.\n"},
        {{"--dir", folder, "show", "--level", "2"},
         "tallyrun-levelgen: Unknown option or argument: '--level', '2'. Run 'tallyrun-levelgen --help' for "
         "usage.\n"},
        {{"--dir", folder, "--level", std::string(300, '9'), "show"},
         "tallyrun-levelgen: --level: must be between 1 and 9999. Run 'tallyrun-levelgen --help' for "
         "usage.\n"},
        {{"--dir", folder, "--level", "20000000", "clear"},
         "tallyrun-levelgen: --level: must be between 1 and 9999. Run 'tallyrun-levelgen --help' for "
         "usage.\n"},
        {{"--dir", folder, "set", "--pairs", "17"},
         "tallyrun-levelgen: --pairs: must be between 0 and 16. Run 'tallyrun-levelgen --help' for usage.\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = RunProgram(TALLYRUN_LEVELGEN_TOOL, c.Args);
        // Usage errors exit with 2, and the last argument labels the failing case.
        EXPECT_EQ(outcome.ExitCode, 2) << c.Args.back();
        EXPECT_EQ(outcome.Err, c.Err);
    }
}

TEST(LevelgenTool, PaintedCellsReachTheNextCall) {
    const TempDirectory dir;
    const std::string folder = dir.Path().string();
    // Asserted, because the second run has nothing to show unless this one has saved its work.
    ASSERT_EQ(
        RunProgram(TALLYRUN_LEVELGEN_TOOL, {"--dir", folder, "--level", "2", "paint", "--cells", "0-3,9"})
            .ExitCode,
        0);
    // No level is given here, so the 2 in the output must come from the folder.
    const auto shown = RunProgram(TALLYRUN_LEVELGEN_TOOL, {"--dir", folder, "show"});
    EXPECT_EQ(shown.ExitCode, 0);
    // The folder by its whole path, never a short "/name/".
    EXPECT_NE(shown.Out.find("Level 2 in " + folder + ": "), std::string::npos) << shown.Out;
    // The range 0-3 includes both ends, and with cell 9 that makes five. Rows are nine cells wide,
    // so cell 9 opens the second row.
    EXPECT_NE(shown.Out.find("5 painted cells\no o o o . . . . .\no . . . . . . . .\n"), std::string::npos)
        << shown.Out;
}
