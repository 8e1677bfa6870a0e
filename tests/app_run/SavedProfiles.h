#pragma once

#include "board/model/BoardData.h"
#include "records/api/GameProfileData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/UserProfileData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Testing {

// Writes the player's profile of an earlier run into a persistent folder:
// the tutorial finished.
void SaveProfileWithTutorialDone(const std::filesystem::path& persistentFolder);
// The profile a new player has once the tutorial is played: the install's
// settings and hints (the game's defaults) and the tutorial finished.
void SaveProfileAfterTheTutorial(const std::filesystem::path& persistentFolder);
// The same with `hints` hints held.
void SaveProfileAfterTheTutorialWithHints(const std::filesystem::path& persistentFolder, std::int32_t hints);
// The same, saved twice through the backup stack, so that the backup holds
// it too, as after any later save of the same profile.
void SaveProfileAfterTheTutorialWithBackup(const std::filesystem::path& persistentFolder);
// The same after `finishedGames` finished games.
void SaveProfileAfterGames(const std::filesystem::path& persistentFolder, int finishedGames);
// As after the tutorial, with the add button's onboarding finished in an
// earlier game: the boosters that wait for it (the hammer) may show.
void SaveProfilePastTheAddOnboarding(const std::filesystem::path& persistentFolder);
// A first game of 1 9 2 3 with no adds, for the remote "first_session_field":
// its one match (cells 0 and 1 of the first row) ends it.
std::string OneMatchBoard();
// The player's profile a run left in a persistent folder; none when unreadable.
std::optional<UserData::UserProfileData> ReadUserProfile(const std::filesystem::path& persistentFolder);

// The coin bet's record of an earlier run, and the one a run left.
void SaveExtraChallenge(const std::filesystem::path& persistentFolder,
                        const ExtraChallenge::ExtraChallengeData& data);
std::optional<ExtraChallenge::ExtraChallengeData>
ReadExtraChallenge(const std::filesystem::path& persistentFolder);

// The best scores of earlier runs: each period's and the all-time best at
// `best`, dated now. Saved twice through the backup stack, so that the backup
// holds them too, as after any later save of the same bests.
void SaveBestScores(const std::filesystem::path& persistentFolder, std::int32_t best);
// The all-time best as the next start reads it (the main file, else its
// backup); none when neither gives one.
std::optional<std::int32_t> ReadAllTimeBest(const std::filesystem::path& persistentFolder);
// A board nine wide over `digits` in reading order, every cell open.
Gameplay::BoardData OpenBoard(const std::string& digits);
// A default game in progress, saved as the game saves one: its board (the
// digits in reading order, nine wide, all open) and its game profile with
// `score`, written together.
void SaveGameInProgress(const std::filesystem::path& persistentFolder, const std::string& digits,
                        std::int32_t score);
// The saved game profile of the default game; none when there is none.
std::optional<Data::GameProfileData> ReadGameProfile(const std::filesystem::path& persistentFolder);

} // namespace Corvane::Tallyrun::Testing
