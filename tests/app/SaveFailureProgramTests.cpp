// Saves that cannot be written after the start, one way a row: the real
// program tells the player once (the toast over the screen, one log line
// naming the file), exits 1, and never deletes the saved game for it; and a
// module's damaged file, told as the game's are.

#include "app_run/SavedProfiles.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

struct Row {
    const char* Name;
    // Makes the data folder's persistent folder before the run.
    std::function<void(const fs::path& persistent)> Prepare;
    // What the failure's line names after "cannot write ", and then why.
    const char* Named;
    const char* Because;
    // Saved files that must still be there after the run.
    std::vector<const char*> Kept;
};

int LinesWith(const std::string& text, const std::string& part) {
    int lines = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++lines;
    }
    return lines;
}

const Row Rows[] = {
    // A fresh game saves its tutorial at the start, into a folder a file holds.
    {"FileWhereTheTutorialFolderGoes",
     [](const fs::path& persistent) {
         fs::create_directories(persistent / "save" / "game");
         std::ofstream(persistent / "save" / "game" / "tutorial") << "not a folder";
     },
     "save/game/tutorial/",
     "Not a directory",
     {}},
    // A returning player's best scores, whose backup the start writes into
    // a folder that holds its place.
    {"FolderWhereTheBestScoresBackupGoes",
     [](const fs::path& persistent) {
         Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorialWithBackup(persistent);
         Corvane::Tallyrun::Testing::SaveBestScores(persistent, 777);
         Corvane::Tallyrun::Testing::SaveGameInProgress(persistent, "153461923", 55);
         fs::remove(persistent / "save/high_scores_data.backup.bin");
         fs::create_directories(persistent / "save/high_scores_data.backup.bin/inside");
     },
     // The main file's save or the backup's own, whichever reaches the disk first.
     "save/high_scores_data",
     "high_scores_data.backup.bin': it is a folder",
     {"save/high_scores_data.bin", "save/profile.bin", "save/game/default/default_profile.bin",
      "save/game/default/default_data.bin"}},
    // The daily challenge's month records, whose folder a file holds: a
    // module's save is told as the game's are.
    {"FileWhereTheDailyChallengeFolderGoes",
     [](const fs::path& persistent) {
         fs::create_directories(persistent / "save" / "ops");
         std::ofstream(persistent / "save" / "ops" / "com.corvane.dailychallenge") << "not a folder";
     },
     "save/ops/com.corvane.dailychallenge",
     "Can't create module directory",
     {}},
};

class SaveFailure : public testing::TestWithParam<Row> {};

TEST_P(SaveFailure, IsToldOnceAndEndsTheRunWithExitOne) {
    const Row& row = GetParam();
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path persistent = data / "persistent";
    row.Prepare(persistent);
    const fs::path tree = dir.Path() / "tree.json";
    const fs::path script = dir.Path() / "script.txt";
    // Two seconds: the first saves, and the toast's slide after them.
    { std::ofstream(script) << "step 120\ntree " << tree.string() << "\n"; }

    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});

    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Err;
    const std::size_t told = outcome.Err.find(std::string("tallyrun: cannot write ") + row.Named);
    ASSERT_NE(told, std::string::npos) << outcome.Err;
    EXPECT_NE(outcome.Err.find(row.Because, told), std::string::npos) << outcome.Err;
    EXPECT_EQ(LinesWith(outcome.Err, "[error] save: cannot write "), 1) << outcome.Err;
    std::ifstream treeFile(tree);
    const nlohmann::json shown = nlohmann::json::parse(treeFile, nullptr, false);
    ASSERT_TRUE(shown.is_array()) << outcome.Out << outcome.Err;
    int toasts = 0;
    bool titled = false;
    for (const auto& entry : shown) {
        const std::string path = entry.value("path", "");
        toasts += path == "SaveFailureToast" ? 1 : 0;
        titled = titled ||
                 (path.starts_with("SaveFailureToast/") && entry.value("text", "") == "Progress not saved");
    }
    EXPECT_EQ(toasts, 1);
    EXPECT_TRUE(titled) << "no toast title on the screen";
    for (const char* kept : row.Kept) {
        EXPECT_TRUE(fs::is_regular_file(persistent / kept)) << kept << " went";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveFailure, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& way) { return std::string(way.param.Name); });

// The daily challenge's month records damaged between two runs: the real
// program reads their backup and says so once, in words of their own.
TEST(ModuleSaveDamage, IsToldOnceAndTheBackupAnswers) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path moduleData = data / "persistent/save/ops/com.corvane.dailychallenge/ModuleData";
    const fs::path tree = dir.Path() / "tree.json";
    const fs::path script = dir.Path() / "script.txt";
    { std::ofstream(script) << "step 120\ntree " << tree.string() << "\n"; }
    const std::vector<std::string> run = {"--headless", "--frames",     "1", "--data-dir", data.string(),
                                          "--script",   script.string()};
    // Two runs: the second keeps the first's records as their backup.
    for (int start = 0; start < 2; ++start) {
        const auto outcome = RunProgram(TALLYRUN_PROGRAM, run);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }
    ASSERT_TRUE(fs::is_regular_file(fs::path(moduleData).concat(".backup"))) << "no backup kept";
    { std::ofstream(moduleData, std::ios::binary | std::ios::trunc) << "\x9c\x03 damaged"; }

    const auto outcome = RunProgram(TALLYRUN_PROGRAM, run);

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(LinesWith(outcome.Err, "save/ops/com.corvane.dailychallenge/ModuleData did not read"), 1)
        << outcome.Err;
    EXPECT_TRUE(fs::exists(fs::path(moduleData).concat(".corrupt")));
    std::ifstream treeFile(tree);
    const nlohmann::json shown = nlohmann::json::parse(treeFile, nullptr, false);
    ASSERT_TRUE(shown.is_array()) << outcome.Out << outcome.Err;
    bool titled = false;
    for (const auto& entry : shown) {
        titled = titled || (entry.value("path", "").starts_with("SaveFailureToast/") &&
                            entry.value("text", "") == "Event progress was damaged");
    }
    EXPECT_TRUE(titled) << "the damage was not told on screen";
}

} // namespace
