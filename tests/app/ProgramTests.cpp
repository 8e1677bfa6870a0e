// tallyrun run headless as a script or a maintainer runs it: exit codes,
// messages, the data folder and the scene lines.
#include "SavedProfiles.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(Program, AFirstRunLaysOutTheDataFolderAndOpensTheConsentScene) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "fresh" / "data";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "3", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto scenes = LinesStartingWith(outcome.Out, "scene ");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "scene Gdpr");
    for (const char* part : {"persistent", "CorvaneData", "native"}) {
        EXPECT_TRUE(fs::is_directory(data / part)) << part;
    }
    // The device's files go to native/, nothing beside the three parts.
    EXPECT_TRUE(fs::exists(data / "native" / "ids.json"));
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(data)) {
        top.push_back(entry.path().filename().string());
    }
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"CorvaneData", "native", "persistent"}));
    EXPECT_FALSE(fs::exists(data / "persistent" / "native"));
}

TEST(Program, ExitCodesAndMessages) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path file = dir.Path() / "a_file";
    { std::ofstream(file) << "x"; }
    const fs::path script = dir.Path() / "bad.txt";
    { std::ofstream(script) << "step 1\nwobble 3\n"; }
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int ExitCode;
        std::string ErrStart;
    };
    const Case cases[] = {
        {"a data folder that cannot be made", {"--headless", "--data-dir", (file / "d").string()}, 1,
         "tallyrun: cannot create the data folder "},
        {"an unknown option", {"--headless", "--wobble"}, 2, "tallyrun: "},
        {"a script without --headless", {"--script", script.string(), "--data-dir", dir.Path().string()}, 2,
         "tallyrun: --script needs --headless"},
        {"a missing assets folder", {"--headless", "--assets", (dir.Path() / "none").string()}, 2,
         "tallyrun: the assets folder "},
        {"a script line that cannot run",
         {"--headless", "--frames", "1", "--script", script.string(), "--data-dir", (dir.Path() / "s").string()}, 2,
         "tallyrun: " + script.string() + ", line 2: "},
    };
    for (const Case& c : cases) {
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, c.Args);
        EXPECT_EQ(outcome.ExitCode, c.ExitCode) << c.Name << ": " << outcome.Err;
        EXPECT_EQ(outcome.Err.rfind(c.ErrStart, 0), 0u) << c.Name << ": " << outcome.Err;
    }
}

TEST(Program, HelpShowsAnExample) {
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--help"});
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_NE(outcome.Out.find("tallyrun --headless --frames 120"), std::string::npos);
}

TEST(Program, AScriptRunsDeviceMessagesAndSavesAFrame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path script = dir.Path() / "run.txt";
    const fs::path shot = dir.Path() / "frame.png";
    { std::ofstream(script) << "# a comment\nnative OnAppForeground {}\nstep 2\nscreenshot " << shot.string() << "\n"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--script", script.string(),
                                                       "--data-dir", (dir.Path() / "d").string()});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_TRUE(fs::exists(shot));
}

// The lines of the run that tell where the game is: the scenes and the
// start-up steps.
std::vector<std::string> FlowLines(const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : LinesStartingWith(out, "s")) {
        if (line.rfind("scene ", 0) == 0 || line.rfind("startup ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

const std::vector<std::string> StartupLines{"startup 0", "startup 1", "startup 2",
                                            "startup 3", "startup 4", "startup done"};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Program, AFirstRunStartsUpThenOpensTheTutorialBoard) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path shot = dir.Path() / "first_run.png";
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string(),
                                                       "--screenshot", shot.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Game"}));
    const auto lines = FlowLines(outcome.Out);
    ASSERT_GE(lines.size(), 2u);
    // Step 0 runs inside the consent handler, before Bootstrap loads.
    EXPECT_EQ(lines[1], "startup 0");
    std::vector<std::string> steps;
    for (const std::string& line : lines) {
        if (line == "scene Game") {
            break;
        }
        if (line.rfind("startup ", 0) == 0) {
            steps.push_back(line);
        }
    }
    EXPECT_EQ(steps, StartupLines) << "every step, in order, before the game scene";
    EXPECT_EQ(ReadText(data / "persistent" / "save" / "version_info"), "110");
    Corvane::Testing::ExpectPngMatchesGolden(shot.string(), "tallyrun_tutorial_board.png", 8, 40);
}

TEST(Program, AReturningPlayerGoesToTheMenuPlaysAndComesBack) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    Corvane::Tallyrun::Testing::SaveProfileWithTutorialDone(data / "persistent");
    const fs::path script = dir.Path() / "play.txt";
    // The play rectangle lies in the middle of the 375x667 screen.
    { std::ofstream(script) << "tap 187 333\nstep 3\nkey escape\nstep 3\nkey return\nstep 3\n"; }
    // A launch link with no module to take it is kept, offered and dropped.
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string(),
                                                       "--script", script.string(), "--deeplink",
                                                       "game://event?eventid=7"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "),
              (std::vector<std::string>{"scene Gdpr", "scene Bootstrap", "scene Menu", "scene Game", "scene Menu",
                                        "scene Game"}));
}

TEST(Program, ACorruptProfileIsReportedAndSetAsideAndTheGameStillOpens) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    fs::create_directories(data / "persistent" / "save");
    { std::ofstream(data / "persistent" / "save" / "profile.bin") << "not a record"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
    EXPECT_TRUE(fs::exists(data / "persistent" / "save" / "profile.bin.corrupt"));
    const std::string analytics = ReadText(data / "native" / "analytics.log");
    EXPECT_NE(analytics.find(R"("event":"game_handled_exception")"), std::string::npos);
    EXPECT_NE(analytics.find(R"("object":"save/profile.bin")"), std::string::npos);
}

TEST(Program, BrokenServerSettingsAreReportedAndTheGameRunsWithoutServers) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets / "settings");
    { std::ofstream(assets / "settings" / "server_settings.json") << "{ not json"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "120", "--data-dir",
                                                       (dir.Path() / "d").string(), "--assets", assets.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("server_settings.json"), std::string::npos) << outcome.Err;
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene ").back(), "scene Game");
}

} // namespace
