// tallyrun run headless as a script or a maintainer runs it: exit codes,
// messages, the data folder and the scene lines.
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
    EXPECT_EQ(LinesStartingWith(outcome.Out, "scene "), std::vector<std::string>{"scene Gdpr"});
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

} // namespace
