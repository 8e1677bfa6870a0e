/*
 * Runs the session tool as a separate program and judges it by its exit code, its output and what
 * it leaves in the data folder. One test plays twice to see coins carried over; the others expect
 * code 1, a message on the error stream and no game output.
 */
#include "core/data/DataFolderLock.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Skips the newlines at the end, then cuts after the newline before that. For "a\nbc\n" the last
// other character is at 3 and the newline at 1, so two characters from 2 on are taken: "bc". Empty
// text gives an empty string.
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

TEST(SessionToolCoins, AFinishedGameFillsTheCoinBoxAndTheCoinsStayForTheNextRun) {
    Corvane::Tests::TempDirectory data;
    // A box that fills after one game and holds between 5 and 5 coins takes chance out of the
    // count: each finished game adds exactly 5.
    data.Write(
        "native/remote_config.json",
        R"({"coins_enabled": 1, "coins_box_games_count": 1, "coins_box_count_min": 5, "coins_box_count_max": 5})");
    const std::vector<std::string> args{"play", "00000000323", "--data-dir", data.Path().string()};
    const auto first = Corvane::Tests::RunProgram(TALLYRUN_SESSION_TOOL, args);
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    // Coins on with boosters for coins: a new profile holds no hints.
    EXPECT_NE(first.Out.find(" coins 0 hints 0 hammers 0\n"), std::string::npos);
    EXPECT_TRUE(LastLine(first.Out).ends_with(" coins 5 hints 0 hammers 0")) << LastLine(first.Out);
    // The same arguments and the same folder: only coins saved by the first run can bring the
    // total to 10.
    const auto second = Corvane::Tests::RunProgram(TALLYRUN_SESSION_TOOL, args);
    ASSERT_EQ(second.ExitCode, 0) << second.Err;
    EXPECT_TRUE(LastLine(second.Out).ends_with(" coins 10 hints 0 hammers 0")) << LastLine(second.Out);
}

TEST(SessionToolCoins, ARemoteConfigurationThatIsNoObjectIsRefused) {
    Corvane::Tests::TempDirectory data;
    // Cut short and also an array, so it fails both as JSON and as an object.
    data.Write("native/remote_config.json", "[1, 2");
    const auto run = Corvane::Tests::RunProgram(TALLYRUN_SESSION_TOOL,
                                                {"play", "00000000323", "--data-dir", data.Path().string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("remote_config.json is not a JSON object"), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
}

// On Linux no folder can be made under /proc, not even by root, so this works whoever runs the
// tests.
TEST(SessionToolCoins, AFolderThatCannotBeMadeIsRefusedBeforeAnyPlay) {
    const auto run =
        Corvane::Tests::RunProgram(TALLYRUN_SESSION_TOOL, {"play", "00000000323", "--data-dir", "/proc/x"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("cannot create the data folder /proc/x"), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << "nothing is played that cannot be saved";
}

// The tool writes a data folder as the game does, so it takes the same lock.
TEST(SessionToolCoins, AFolderInUseByAnotherRunIsRefusedBeforeAnyPlay) {
    Corvane::Tests::TempDirectory data;
    // Kept in a variable until the test ends, since the folder has to stay taken while the tool
    // runs.
    const auto game = Corvane::DataManagement::OpenDataFolder(data.Path(), {});
    ASSERT_TRUE(game);
    const auto run = Corvane::Tests::RunProgram(TALLYRUN_SESSION_TOOL,
                                                {"play", "00000000323", "--data-dir", data.Path().string()});
    EXPECT_EQ(run.ExitCode, 1);
    // The message names the resolved path, which differs from the given one where the temporary
    // folder lies behind a symbolic link.
    EXPECT_EQ(run.Err, "tallyrun-session: another Tallyrun is using " +
                           std::filesystem::canonical(data.Path()).string() + "\n");
    EXPECT_TRUE(run.Out.empty());
    // The lock file is all there is, so the refused run has written no save.
    EXPECT_EQ(Corvane::Tests::ListFolder(data.Path()), std::vector<std::string>{".lock"});
}

} // namespace
