// Every screen the menu leads to, shown by the running game at a phone's, a
// tablet's upright and a tablet's landscape size and in Arabic, passes the
// layout check (scripts/check-screens.py): no cut text, no overlapping
// controls, nothing off the screen. With TALLYRUN_SCREEN_TREES set the trees,
// and a picture of each screen, are written there and kept, for a look or
// for `check-screens.py --write`.
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

const std::string MeTab = "WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[1]";
const std::string MeEntries = "WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/";
const std::string Start = "WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton";
const std::string OpenMe = "step 10\npress " + MeTab + "\nstep 60\n";

struct Look {
    int Width;
    int Height;
    const char* Language; // as LANG gives it
    std::string Folder() const {
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        const std::string language(Language, 2);
        return language == "en" ? size : size + "-" + language;
    }
};

// One player past the tutorial in a data folder of its own, at one look.
class LookRun {
public:
    LookRun(const Look& look, fs::path trees, fs::path work, bool pictures)
        : _look(look), _trees(std::move(trees)), _work(std::move(work)), _pictures(pictures) {
        fs::remove_all(_trees);
        fs::create_directories(_trees);
        fs::create_directories(_work);
        Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(_work / "d" / "persistent");
        // Every screen of the menu on: the avatars, the coins and the theme store.
        fs::create_directories(_work / "d" / "native");
        std::ofstream(_work / "d" / "native" / "remote_config.json")
            << R"({"avatars_enabled": 1, "coins_enabled": 1, "coins_start_count": 500, "store_enabled": 1})";
    }

    // Runs `steps` then writes the tree of `screen`; answers the run's error
    // output when it failed, else nothing.
    std::string Visit(const std::string& steps, const std::string& screen) {
        const fs::path script = _work / (screen + ".txt");
        std::ofstream(script) << steps << "tree " << (_trees / (screen + ".json")).string() << "\n"
                              << (_pictures ? "screenshot " + (_trees / (screen + ".png")).string() + "\n" : "");
        // The language goes in through the environment, as on a device, for
        // this run alone: the runs of the other looks go on beside it.
        const std::vector<std::string> args{"LANG=" + std::string(_look.Language), TALLYRUN_PROGRAM, "--headless", "--frames", "1", "--width", std::to_string(_look.Width),
                                      "--height", std::to_string(_look.Height), "--data-dir", (_work / "d").string(),
                                      "--script", script.string(), "--seed", "1"};
        const auto outcome = RunProgram("/usr/bin/env", args);
        return outcome.ExitCode == 0 ? "" : screen + ": " + outcome.Err;
    }

    // The menu, the Me list, each of its entries, the game window.
    std::string VisitAll() {
        std::string errors = Visit("step 30\n", "menu") + Visit(OpenMe, "me");
        const nlohmann::json me = ReadJson(_trees / "me.json");
        int index = 0;
        for (const auto& entry : me) {
            const std::string path = entry.value("path", "");
            if (path.starts_with(MeEntries) && path.ends_with("/Title")) {
                errors += Visit(OpenMe + "press " + path.substr(0, path.size() - 6) + "\nstep 120\n",
                                "me-entry-" + std::to_string(index++));
            }
        }
        return errors + Visit("step 10\npress " + Start + "\nstep 90\n", "game");
    }

private:
    Look _look;
    fs::path _trees;
    fs::path _work;
    bool _pictures;
};

TEST(ScreenLayout, EveryScreenOfTheMenuPassesTheLayoutCheckAtEachSizeAndInArabic) {
    const Look looks[] = {{375, 667, "en_US.UTF-8"}, {768, 1024, "en_US.UTF-8"}, {1024, 768, "en_US.UTF-8"},
                          {375, 667, "ar_EG.UTF-8"}};
    const Corvane::Tests::TempDirectory dir;
    const char* kept = std::getenv("TALLYRUN_SCREEN_TREES");
    const fs::path trees = kept && *kept ? fs::path(kept) : dir.Path() / "trees";
    std::vector<std::future<std::string>> runs;
    for (const Look& look : looks) {
        runs.push_back(std::async(std::launch::async, [&, look] {
            LookRun run(look, trees / look.Folder(), dir.Path() / "work" / look.Folder(), kept && *kept);
            return run.VisitAll();
        }));
    }
    for (auto& run : runs) {
        EXPECT_EQ(run.get(), "");
    }
    const char* source = std::getenv("TALLYRUN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest, or set TALLYRUN_SOURCE_DIR to the source tree";
    const fs::path scripts = fs::path(source) / "scripts";
    const auto check = RunProgram("/usr/bin/env", {"python3", (scripts / "check-screens.py").string(), trees.string(),
                                                   (scripts / "check-screens-allowed.txt").string()});
    EXPECT_EQ(check.ExitCode, 0) << check.Out << check.Err;
}

} // namespace
