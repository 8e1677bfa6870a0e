#pragma once

#include "app_run/ProgramTrees.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {

// Script lines that press the object at `path`, then run frames until `next`
// shows and takes a tap (the script's "wait"): as long as the game's own
// animations take, not a guessed count of frames.
inline std::string PressThenWait(const std::string& path, const std::string& next) {
    return "press " + path + "\nwait " + next + "\n";
}

// The device's language is Arabic (the program takes it from LANG) while it lives.
class ArabicDevice {
public:
    ArabicDevice() : _had(std::getenv("LANG") != nullptr), _previous(_had ? std::getenv("LANG") : "") {
        ::setenv("LANG", "ar_EG.UTF-8", 1);
    }
    ~ArabicDevice() {
        if (_had) {
            ::setenv("LANG", _previous.c_str(), 1);
        } else {
            ::unsetenv("LANG");
        }
    }
    ArabicDevice(const ArabicDevice&) = delete;
    ArabicDevice& operator=(const ArabicDevice&) = delete;

private:
    bool _had;
    std::string _previous;
};

// One player's headless runs of the game in a folder of the test's own: the
// runs share the data folder `data`, so each goes on from the last; the trees
// and pictures a script asks for go beside it.
class PlayerProgram : public testing::Test {
protected:
    // Runs `script` (lines) on a window of that size; fails the test on a
    // non-zero exit.
    void Run(const std::string& script, int width = 375, int height = 667) {
        const auto outcome = Play(script, width, height);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    // The same, answering what the run printed.
    Corvane::Tests::ProgramOutcome Play(const std::string& script, int width = 375, int height = 667) {
        const std::filesystem::path file = dir.Path() / ("script" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        std::vector<std::string> line{"--headless",
                                      "--frames",
                                      "1",
                                      "--width",
                                      std::to_string(width),
                                      "--height",
                                      std::to_string(height),
                                      "--data-dir",
                                      data.string(),
                                      "--script",
                                      file.string()};
        line.insert(line.end(), arguments.begin(), arguments.end());
        return Corvane::Tests::RunProgram(program, line);
    }
    std::string Tree(const char* name) const { return "tree " + (dir.Path() / name).string() + "\n"; }
    std::string Shot(const char* name) const { return "screenshot " + (dir.Path() / name).string() + "\n"; }
    nlohmann::json Read(const char* name) const { return ReadJson(dir.Path() / name); }
    std::string Picture(const char* name) const { return (dir.Path() / name).string(); }
    std::filesystem::path Log() const { return data / "native" / "analytics.log"; }
    // Where a tree's node (its "rect", y up from the bottom) lies in a
    // picture of a window `height` high (y down from the top).
    static Corvane::Testing::PngRegion RegionOf(const nlohmann::json& node, int height = 667) {
        const auto& at = node["rect"];
        return {static_cast<int>(at.value("x", 0.0f)),
                height - static_cast<int>(at.value("y", 0.0f) + at.value("height", 0.0f)),
                static_cast<int>(at.value("width", 0.0f)), static_cast<int>(at.value("height", 0.0f))};
    }

    // The game, or a build of it with other event modules.
    const char* program = TALLYRUN_PROGRAM;
    // Added to every run's command line (a --seed, say).
    std::vector<std::string> arguments;
    const Corvane::Tests::TempDirectory dir;
    const std::filesystem::path data = dir.Path() / "d";
    int runs = 0;
};

} // namespace Corvane::Tallyrun::Testing
