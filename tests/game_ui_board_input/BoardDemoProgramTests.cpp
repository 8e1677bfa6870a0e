/*
 * Runs the board demo tool as a separate program and judges it from outside. Each test writes a
 * script file into a temporary directory, passes arguments to RunProgram, and checks the exit code
 * along with the error text or the files left behind. The first two tests expect exit code 0 and
 * look at screenshots or at a dumped scene tree; the last expects code 2 and a message that names
 * the problem.
 */
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

// The demo's play mode, offscreen: a scripted game on the real controller.
TEST(BoardDemoProgram, PlaysAScriptedGameOffscreenAndSavesItsFrames) {
    Tests::TempDirectory dir;
    {
        // The inner block closes the stream, so the whole script is on disk before the tool opens
        // it.
        std::ofstream script(dir / "moves.txt");
        script << "# a tap on two cells, the add, a drag up the board\n"
                  "tap 186 581\ntap 186 540\nstep 60\n"
                  "screenshot "
               << (dir / "matched.png").string()
               << "\n"
                  "key a\nstep 120\ndrag 186 300 186 500 10\n";
    }
    for (const char* select : {"--play", "--drag-select"}) {
        SCOPED_TRACE(select);
        // Both rounds start from --play; the first round's label adds nothing, and only the second
        // appends --drag-select, so one script exercises both ways of selecting.
        std::vector<std::string> args = {"--play",       "--seed",
                                         "00000000323",  "--headless",
                                         "--assets",     TALLYRUN_ASSETS,
                                         "--script",     (dir / "moves.txt").string(),
                                         "--screenshot", (dir / "end.png").string()};
        if (std::string(select) == "--drag-select") {
            args.emplace_back(select);
        }
        // Without this, the second round would find the first round's end.png and pass even if it
        // had saved nothing.
        std::filesystem::remove(dir / "end.png");
        const Tests::ProgramOutcome run = Tests::RunProgram(TALLYRUN_BOARDDEMO_TOOL, args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(std::filesystem::exists(dir / "matched.png"));
        EXPECT_TRUE(std::filesystem::exists(dir / "end.png"));
    }
}

// The developer's views: the disjoint pairs as red lines over the cells,
// and behind the board's last cell a faint copy of every open digit.
TEST(BoardDemoProgram, ShowsThePairsAndTheBoardPreview) {
    Tests::TempDirectory dir;
    {
        std::ofstream script(dir / "show.txt");
        script << "step 60\ntree " << (dir / "tree.json").string() << "\n";
    }
    const Tests::ProgramOutcome run =
        Tests::RunProgram(TALLYRUN_BOARDDEMO_TOOL,
                          {"--play", "--seed", "00000000323", "--show-pairs", "--board-preview", "--headless",
                           "--assets", TALLYRUN_ASSETS, "--script", (dir / "show.txt").string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::ifstream in(dir / "tree.json");
    // With exceptions off, a missing or malformed file yields a discarded value, which fails the
    // array check below instead of throwing out of the test.
    const auto tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(tree.is_array());
    int lines = 0;
    int cells = 0;
    for (const auto& entry : tree) {
        const std::string path = entry.value("path", "");
        const std::string parent = "ScrollCellsContent/";
        const auto at = path.find(parent);
        if (at == std::string::npos) {
            continue;
        }
        const std::string below = path.substr(at + parent.size());
        // rfind from position 0 is a prefix test. A remainder such as "CellView/X" starts like a
        // cell but holds a slash, so children of a cell are not counted as further cells. Lines
        // have no such filter, as only their presence is asserted.
        lines += below.rfind("PairsView/Line", 0) == 0 ? 1 : 0;
        cells += below.rfind("CellView", 0) == 0 && below.find('/') == std::string::npos ? 1 : 0;
    }
    EXPECT_GT(lines, 0);
    // The seed's 35 cells, all open, and as many previews.
    EXPECT_EQ(cells, 70);
}

TEST(BoardDemoProgram, RefusesWhatItCannotPlay) {
    Tests::TempDirectory dir;
    {
        std::ofstream bad(dir / "bad.txt");
        bad << "jump 3\n";
    }
    // Rows pair arguments with a fragment of the expected message. none.txt is deliberately never
    // written, while bad.txt exists and fails on its first command. It is run in play mode,
    // without a mode and with --gallery, and the last two rows also expect the file's name.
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
