#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Tallyrun {

// Names and places of the game balance packages.
namespace GameBalanceConstants {

// The content folder of balance packages on the content server.
inline constexpr const char* ContentUrl = "game_balance";
// The remote configuration key of the balance version.
inline constexpr const char* GameBalanceVersionContentKey = "balance_version";
// The shipped package.
inline constexpr const char* DefaultGameBalanceCvr = "1.cvr";
// The resource inside a package.
inline constexpr const char* DefaultGameSettingsResName = "GameSettingsRes";
// The saved key (text stack) of the installed package's name.
inline constexpr const char* GameBalanceVersionKey = "save/balance_version";

} // namespace GameBalanceConstants

// The folders the balance lives in; start-up fills them from the
// application's folders, tests from temporary ones.
struct GameBalanceFolders {
    // Downloaded game resources (the balance folder is "game_balance" in it).
    std::filesystem::path GameResources;
    // The files shipped with the game (the built-in package is
    // "game_balance/1.cvr" in it).
    std::filesystem::path ShippedFiles;
    // The persistent data folder, where older versions kept their balance.
    std::filesystem::path Persistent;

    std::filesystem::path FolderSavePath() const { return GameResources / GameBalanceConstants::ContentUrl; }
    std::filesystem::path DefaultLocalGameBalanceFilePath() const {
        return ShippedFiles / "game_balance" / GameBalanceConstants::DefaultGameBalanceCvr;
    }
    std::vector<std::filesystem::path> OldFileSavePaths() const {
        return {Persistent / "1.0.0" / "game_settings.cvr", Persistent / "game_settings.cvr"};
    }
};

} // namespace Corvane::Tallyrun
