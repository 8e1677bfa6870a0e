// tallyrun-enginedemo as a user runs it: exit codes, messages, the script.

#include "engine/HeadlessHarness.h"
#include "engine/demo/DemoTree.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Stdout comes first and stderr after it, so a case can look for its message without knowing which
// stream the program chose.
Outcome RunDemo(const std::vector<std::string>& args) {
    const Tests::ProgramOutcome run = Tests::RunProgram(TALLYRUN_ENGINEDEMO_TOOL, args);
    return Outcome{run.ExitCode, run.Out + run.Err};
}

class EngineDemoProgramTest : public ::testing::Test {
protected:
    // A path in the test's folder, written with `text` when there is one.
    std::string File(const std::string& name, const std::string& text = {}) {
        // Without text nothing is written and only the path comes back. File("none.txt") therefore
        // names a file that does not exist, and File("out.png") a place for the program to write
        // to.
        return text.empty() ? (_dir / name).string() : _dir.Write(name, text).string();
    }
    Tests::TempDirectory _dir;
};

TEST_F(EngineDemoProgramTest, ExitCodesAndMessages) {
    const std::string bad = File("bad.txt", "step 2\nwave 1 2\n");
    const std::string badKey = File("key.txt", "key f13\n");
    const std::string taps = File("taps.txt", "tap 10 10\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Each entry starts the program afresh. Two of them leave out.png and gallery.png in the
    // test's folder, and the checks after the loop read these, so those entries must stay.
    const Case cases[] = {
        {"help shows the script syntax", {"--help"}, 0, "drag X1 Y1 X2 Y2 STEPS"},
        {"help names the keys", {"--help"}, 0, "escape (or back)"},
        {"a script needs headless", {"--script", taps}, 2, "--script needs --headless"},
        {"an unknown option is named", {"--headless", "--fast"}, 2, "--fast"},
        {"a missing script", {"--headless", "--script", File("none.txt")}, 2, "cannot read the script"},
        {"an unknown command and its line",
         {"--headless", "--script", bad},
         2,
         "line 2: unknown command 'wave'"},
        {"an unknown key", {"--headless", "--script", badKey}, 2, "unknown key"},
        {"a screenshot that cannot be written",
         {"--headless", "--frames", "1", "--screenshot", (_dir / "no" / "x.png").string()},
         1,
         "cannot write"},
        {"a headless run",
         {"--headless", "--frames", "2", "--script", taps, "--screenshot", File("out.png")},
         0,
         ""},
        {"the widgets screen", {"--headless", "--widgets", "--frames", "2", "--script", taps}, 0, ""},
        {"help names the widgets", {"--help"}, 0, "--widgets"},
        {"help shows the gallery", {"--help"}, 0, "--gallery"},
        {"the gallery headless",
         {"--gallery", "--headless", "--frames", "3", "--screenshot", File("gallery.png")},
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunDemo(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
        // An empty `says` is found at position 0 of any output, so for those cases only the exit
        // code decides.
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    }
    EXPECT_TRUE(fs::exists(_dir / "out.png"));
    // The demo and the gallery must give different pictures. If --gallery were ignored, both runs
    // would draw the same tree.
    EXPECT_NE(Tests::ReadFileBytes(_dir / "out.png"), Tests::ReadFileBytes(_dir / "gallery.png"));
}

TEST_F(EngineDemoProgramTest, ATapLightsACellUpAndASecondPutsItBack) {
    const std::string before = File("before.png");
    const std::string lit = File("lit.png");
    const std::string back = File("back.png");
    // The three pictures are taken in one run, around two taps on the same point, so the state of
    // the cell carries over from one to the next.
    const std::string script = File("taps.txt", "screenshot " + before + "\ntap 187 373\nscreenshot " + lit +
                                                    "\ntap 187 373\nscreenshot " + back + "\n");
    // The files are read only after a run that succeeded, hence the assert.
    ASSERT_EQ(RunDemo({"--headless", "--frames", "1", "--script", script}).exitCode, 0);
    EXPECT_NE(Tests::ReadFileBytes(before), Tests::ReadFileBytes(lit));
    EXPECT_EQ(Tests::ReadFileBytes(before), Tests::ReadFileBytes(back));
}

TEST(EngineDemoTreeTest, TheTappedCellTurnsWhite) {
    HeadlessHarness h(DeviceProfile::ForWindow(375, 667, 160));
    Demo::BuildDemoTree();
    h.Step();
    // Taps count y up from the bottom edge and GetPixel counts it down from the top, so a tap at
    // 373 shows at row 667 - 373 = 294.
    const Pixel before = h.target().GetPixel(187, 667 - 373);
    h.Tap({187, 373});
    // No Step stands between the tap and this read: Tap itself has to run the frames that draw the
    // change.
    EXPECT_EQ(h.target().GetPixel(187, 667 - 373), (Pixel{255, 255, 255, 255}));
    EXPECT_NE(before, (Pixel{255, 255, 255, 255}));
}

} // namespace
} // namespace Corvane::Engine::Testing
