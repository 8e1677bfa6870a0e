#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

// The demo's play mode, offscreen: a scripted game on the real controller.
TEST(BoardDemoProgram, PlaysAScriptedGameOffscreenAndSavesItsFrames) {
    Tests::TempDirectory dir;
    {
        std::ofstream script(dir / "moves.txt");
        script << "# a tap on two cells, the add, a drag up the board\n"
                  "tap 186 581\ntap 186 540\nstep 60\n"
                  "screenshot " << (dir / "matched.png").string() << "\n"
                  "key a\nstep 120\ndrag 186 300 186 500 10\n";
    }
    for (const char* select : {"--play", "--drag-select"}) {
        SCOPED_TRACE(select);
        std::vector<std::string> args = {"--play", "--seed", "00000000323", "--headless", "--assets",
                                         TALLYRUN_ASSETS, "--script", (dir / "moves.txt").string(),
                                         "--screenshot", (dir / "end.png").string()};
        if (std::string(select) == "--drag-select") {
            args.emplace_back(select);
        }
        std::filesystem::remove(dir / "end.png");
        const Tests::ProgramOutcome run = Tests::RunProgram(TALLYRUN_BOARDDEMO_TOOL, args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(std::filesystem::exists(dir / "matched.png"));
        EXPECT_TRUE(std::filesystem::exists(dir / "end.png"));
    }
}

TEST(BoardDemoProgram, RefusesWhatItCannotPlay) {
    Tests::TempDirectory dir;
    {
        std::ofstream bad(dir / "bad.txt");
        bad << "jump 3\n";
    }
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--play"}, "--play requires --seed"},
        {{"--drag-select"}, "--drag-select requires --play"},
        {{"--play", "--seed", "xyz", "--headless"}, "\"xyz\" is not a seed text"},
        {{"--play", "--seed", "00000000323", "--script", "x.txt"}, "--script needs --headless"},
        {{"--play", "--seed", "00000000323", "--headless", "--script", (dir / "none.txt").string()},
         "cannot read the script"},
        {{"--play", "--seed", "00000000323", "--headless", "--assets", TALLYRUN_ASSETS, "--script",
          (dir / "bad.txt").string()},
         "line 1: unknown command 'jump'"},
        {{"--headless", "--assets", TALLYRUN_ASSETS, "--script", (dir / "bad.txt").string()},
         "bad.txt, line 1: unknown command 'jump'"},
        {{"--gallery", "--headless", "--assets", TALLYRUN_ASSETS, "--script", (dir / "bad.txt").string()},
         "bad.txt, line 1: unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const Tests::ProgramOutcome run = Tests::RunProgram(TALLYRUN_BOARDDEMO_TOOL, c.args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(run.Err.find(c.says), std::string::npos) << run.Err;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
