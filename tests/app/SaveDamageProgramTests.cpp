// A returning player's saved files damaged between two runs, one file and
// one kind of damage a row: the real program starts to the main menu, and the
// best score either survives or its loss is reported, never silent; the game
// in progress is kept unless its own board or game profile was damaged.

#include "app_run/SavedProfiles.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tests::RunProgram;

constexpr std::int32_t Best = 777;
constexpr std::int32_t GameScore = 55;

struct SavedFile {
    const char* Name;
    const char* Path; // under persistent/
    // The game in progress may go with it (and must be reported then).
    bool OfTheGame;
};

const SavedFile Files[] = {
    {"Profile", "save/profile.bin", false},
    {"ProfileBackup", "save/profile.backup.bin", false},
    {"HighScores", "save/high_scores_data.bin", false},
    {"HighScoresBackup", "save/high_scores_data.backup.bin", false},
    {"Board", "save/game/default/default_data.bin", true},
    {"GameProfile", "save/game/default/default_profile.bin", true},
};

enum class Damage { Bit1, Bit2, Bit3, Half, Empty, Zeros, Noise };
const char* const DamageNames[] = {"Bit1", "Bit2", "Bit3", "Half", "Empty", "Zeros", "Noise"};
constexpr Damage Damages[] = {Damage::Bit1,  Damage::Bit2,  Damage::Bit3, Damage::Half,
                              Damage::Empty, Damage::Zeros, Damage::Noise};

struct Row {
    SavedFile File;
    Damage Kind;
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const SavedFile& file : Files) {
        for (const Damage kind : Damages) {
            rows.push_back({file, kind});
        }
    }
    return rows;
}

std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flipped bits are distinct bits, so that two flips never cancel out.
void DamageFile(const fs::path& path, Damage kind, std::uint32_t seed) {
    std::vector<char> bytes = ReadBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    std::mt19937 random(seed);
    switch (kind) {
    case Damage::Bit1:
    case Damage::Bit2:
    case Damage::Bit3: {
        const int flips = kind == Damage::Bit1 ? 1 : kind == Damage::Bit2 ? 2 : 3;
        std::vector<std::size_t> flipped;
        while (static_cast<int>(flipped.size()) < flips) {
            const std::size_t bit =
                std::uniform_int_distribution<std::size_t>(0, bytes.size() * 8 - 1)(random);
            if (std::find(flipped.begin(), flipped.end(), bit) == flipped.end()) {
                flipped.push_back(bit);
                bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
            }
        }
        break;
    }
    case Damage::Half:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::Zeros:
        bytes.assign(bytes.size(), 0);
        break;
    case Damage::Noise:
        for (char& byte : bytes) {
            byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        break;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const fs::path& path) {
    const std::vector<char> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The handled-exception reports of the run that name `key`.
int ReportsNaming(const std::string& analytics, const std::string& key) {
    int reports = 0;
    std::size_t start = 0;
    while (start < analytics.size()) {
        const std::size_t end = analytics.find('\n', start);
        const auto event = nlohmann::json::parse(analytics.substr(start, end - start), nullptr, false);
        start = end == std::string::npos ? analytics.size() : end + 1;
        if (event.is_object() && event.value("event", "") == "game_handled_exception" &&
            event.dump().find(key) != std::string::npos) {
            ++reports;
        }
    }
    return reports;
}

bool TreeHasText(const nlohmann::json& tree, const std::string& pathPart, const std::string& text) {
    for (const auto& entry : tree) {
        if (entry.value("path", "").find(pathPart) != std::string::npos && entry.value("text", "") == text) {
            return true;
        }
    }
    return false;
}

class SaveDamage : public testing::TestWithParam<std::size_t> {};

TEST_P(SaveDamage, NeverSilentlyCostsTheBestScoreOrAnotherFilesGame) {
    const Row row = Rows().at(GetParam());
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = dir.Path() / "d";
    const fs::path persistent = data / "persistent";
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorialWithBackup(persistent);
    Corvane::Tallyrun::Testing::SaveBestScores(persistent, Best);
    Corvane::Tallyrun::Testing::SaveGameInProgress(persistent, "153461923", GameScore);
    DamageFile(persistent / row.File.Path, row.Kind, static_cast<std::uint32_t>(GetParam()) + 1);

    const fs::path tree = dir.Path() / "menu.json";
    const fs::path script = dir.Path() / "menu.txt";
    { std::ofstream(script) << "step 10\ntree " << tree.string() << "\n"; }
    const auto outcome = RunProgram(TALLYRUN_PROGRAM, {"--headless", "--frames", "1", "--data-dir",
                                                       data.string(), "--script", script.string()});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string analytics = ReadText(data / "native" / "analytics.log");
    const int reported = ReportsNaming(analytics, row.File.Path);
    std::ifstream treeFile(tree);
    const nlohmann::json shown = nlohmann::json::parse(treeFile, nullptr, false);
    ASSERT_TRUE(shown.is_array()) << outcome.Out << outcome.Err;
    const std::string menu = "MainMenuView(Clone)/";

    // The player's profile: the tutorial stays done, so the menu opens.
    const auto profile = Corvane::Tallyrun::Testing::ReadUserProfile(persistent);
    const bool profileKept =
        outcome.Out.find("scene Menu") != std::string::npos && profile && profile->IsTutorialComplete;
    EXPECT_TRUE(profileKept || reported > 0) << "the profile was lost silently\n" << outcome.Out;

    // The best score, on the menu and in the records the next start reads.
    const bool bestShown = TreeHasText(shown, menu, std::to_string(Best));
    const auto best = Corvane::Tallyrun::Testing::ReadAllTimeBest(persistent);
    const bool bestKept = bestShown && best == Best;
    EXPECT_TRUE(bestKept || (reported > 0 && row.File.Path == std::string("save/high_scores_data.bin")))
        << "best shown " << bestShown << ", saved " << best.value_or(-1) << ", reports " << reported;

    // The start saved the bests again: the backup now holds them too, so a
    // later loss of the main file still costs nothing.
    fs::remove(persistent / "save/high_scores_data.bin");
    EXPECT_EQ(Corvane::Tallyrun::Testing::ReadAllTimeBest(persistent), std::optional<std::int32_t>(Best))
        << "the backup after the start";

    // The game in progress: continued from the menu with its score, or
    // dropped (and reported) only with its own files.
    const auto game = Corvane::Tallyrun::Testing::ReadGameProfile(persistent);
    const bool continueShown =
        TreeHasText(shown, menu + "Content/Buttons/ContinueRestart/ContinueButton", "Continue");
    const bool gameKept = continueShown && game && game->UserScore == GameScore;
    if (row.File.OfTheGame) {
        EXPECT_TRUE(gameKept || (!continueShown && !game && reported > 0 &&
                                 analytics.find("GameManager.PrepareGame") != std::string::npos))
            << "continue shown " << continueShown << ", reports " << reported;
    } else {
        EXPECT_TRUE(gameKept) << "continue shown " << continueShown << ", saved score "
                              << (game ? game->UserScore : -1);
    }
    // A file set aside is said on screen, once.
    if (fs::exists(persistent / (std::string(row.File.Path) + ".corrupt"))) {
        EXPECT_TRUE(TreeHasText(shown, "SaveFailureToast/", "Some progress was lost")) << "damage never told";
    }
    std::cout << "outcome " << row.File.Name << ' ' << DamageNames[static_cast<int>(row.Kind)] << ": profile "
              << (profileKept ? "kept" : "lost") << ", best " << (bestKept ? "kept" : "lost") << ", game "
              << (gameKept ? "kept" : "dropped") << ", reports " << reported << '\n';
}

INSTANTIATE_TEST_SUITE_P(FileAndKind, SaveDamage, testing::Range<std::size_t>(0, Rows().size()),
                         [](const testing::TestParamInfo<std::size_t>& param) {
                             const Row row = Rows().at(param.param);
                             return std::string(row.File.Name) + "_" +
                                    DamageNames[static_cast<int>(row.Kind)];
                         });

} // namespace
