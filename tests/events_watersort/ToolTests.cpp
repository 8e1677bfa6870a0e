/*
 * Runs the level tool as a separate program and judges it by exit code, printed text and the files
 * it leaves. Packing feeds the check: the first test writes a package and then checks that same
 * file, while the others bring their own small folders or the shipped data. Exit code 1 stands for
 * content that was read and refused, and 2 for a command or input the tool could not work with.
 */
#include "WaterSortFixtures.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using Tests::RunProgram;

// Both paths are macros supplied from outside the sources, so the build must define them.
const std::filesystem::path Tool = TALLYRUN_WATERSORT_TOOL;
const std::filesystem::path Data = TALLYRUN_WATERSORT_DATA;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // Resuming one character further on also counts overlapping matches: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(WaterSortToolTest, PacksTheShippedLevelsAndSolvesEach) {
    const Tests::TempDirectory out;
    const auto package = out / "ws.cvr";
    const auto packed = RunProgram(Tool, {"pack", Data.string(), package.string()});
    // ASSERT, because the checks below need the package that this run writes.
    ASSERT_EQ(packed.ExitCode, 0) << packed.Err;
    // The counts and the size are exact, so changing the shipped levels or the package format
    // means updating this line.
    EXPECT_EQ(packed.Out, "Packed 6 levels and 1 sequences into " + package.string() + " (1032 bytes).\n");

    const auto checked = RunProgram(Tool, {"check", package.string(), "--solve"});
    EXPECT_EQ(checked.ExitCode, 0) << checked.Out << checked.Err;
    EXPECT_EQ(Count(checked.Out, ": solvable in "), 6) << checked.Out;
    // Level 1 is [1, 1, 2, 2], [2, 2, 1, 1] and an empty flask. Pour the 2s of the first into the
    // third, the 1s of the second onto the first, then the 2s of the third onto the second: three
    // pours.
    EXPECT_NE(checked.Out.find("Levels/Level1: solvable in 3 pours\n"), std::string::npos) << checked.Out;
    EXPECT_NE(checked.Out.find("6 levels and 1 sequences checked: no problems."), std::string::npos);

    // A palette too small for level 6's colours is what the game refuses.
    const auto palette = RunProgram(Tool, {"check", package.string(), "--palette", "5"});
    EXPECT_EQ(palette.ExitCode, 1);
    EXPECT_NE(palette.Out.find("Level Levels/Level6 is refused by the game: ColorsError."), std::string::npos)
        << palette.Out;
}

TEST(WaterSortToolTest, BadColoursStopThePackBeforeAnythingIsWritten) {
    const Tests::TempDirectory in;
    const Tests::TempDirectory out;
    in.Write("Level1.json",
             R"({"Id": 1, "FlaskCapacity": 4, "Flasks": [{"Colors": "1,1"}, {"Colors": "1,x"}]})");
    const auto packed = RunProgram(Tool, {"pack", in.Path().string(), (out / "ws.cvr").string()});
    EXPECT_EQ(packed.ExitCode, 2);
    EXPECT_NE(packed.Err.find((in / "Level1.json").string()), std::string::npos) << packed.Err;
    EXPECT_NE(packed.Err.find("flask 2: Colors \"1,x\" holds \"x\""), std::string::npos) << packed.Err;
    // The second flask is the bad one and the first is fine, yet no partial package may be left
    // behind. The message counts flasks from 1.
    EXPECT_TRUE(out.List().empty());
}

TEST(WaterSortToolTest, ChecksAFolderOfLevelFiles) {
    const Tests::TempDirectory folder;
    const auto level = *WaterSortSerializer::Serialize(Testing::ExampleLevel());
    folder.Write("Level1.bytes", Tests::ToText(level));
    // Cut to 30 bytes, so decoding fails at position 30 while Level1 beside it stays whole.
    folder.Write("Level7.bytes", Tests::ToText(std::span(level).first(30)));
    const auto checked = RunProgram(Tool, {"check", folder.Path().string(), "--solve"});
    EXPECT_EQ(checked.ExitCode, 1);
    // A level that cannot be read does not end the run: it still counts among the 2 levels, adds 1
    // problem and turns the exit code to 1.
    EXPECT_EQ(checked.Out,
              "Level1.bytes: solvable in 3 pours\n"
              "Error on deserialize level file Level7.bytes, error Reading 1 bytes at position 30 passes "
              "the end of the buffer (30 bytes).\n"
              "2 levels and 0 sequences checked: 1 problems.\n");
}

TEST(WaterSortToolTest, RefusesWhatIsNoPackage) {
    const Tests::TempDirectory folder;
    const auto text = folder.Write("notes.txt", "not a package at all");
    const auto checked = RunProgram(Tool, {"check", text.string()});
    EXPECT_EQ(checked.ExitCode, 1);
    EXPECT_EQ(checked.Err, "tallyrun-watersort: " + text.string() + " is not a levels package\n");
    // A path that does not exist gives 2, unlike the readable text file above, which gives 1.
    EXPECT_EQ(RunProgram(Tool, {"check", (folder / "missing.cvr").string()}).ExitCode, 2);
    EXPECT_EQ(RunProgram(Tool, {"check", Data.string()}).ExitCode, 2); // authoring JSON only
    EXPECT_EQ(RunProgram(Tool, {"unpack"}).ExitCode, 2);
}

TEST(WaterSortToolTest, PlaysALevelUntilTheInputEnds) {
    // No pours are supplied, and input that ends at once is a normal stop with exit code 0. The
    // board numbers its flasks from 1 and draws free places as dots.
    const auto played = RunProgram(Tool, {"play", (Data / "Level1.json").string()});
    EXPECT_EQ(played.ExitCode, 0) << played.Err;
    EXPECT_NE(played.Out.find(" 1 | 1 1 2 2 |\n 2 | 2 2 1 1 |\n 3 | . . . . |\n"), std::string::npos)
        << played.Out;
    EXPECT_NE(played.Out.find("Stopped after 0 pours."), std::string::npos);
}

TEST(WaterSortToolTest, HelpShowsAnExample) {
    const auto help = RunProgram(Tool, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("tallyrun-watersort pack tests/data/watersort/ out/ws.cvr"), std::string::npos);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
