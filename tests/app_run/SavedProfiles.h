#pragma once

#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/UserProfileData.h"

#include <filesystem>
#include <optional>

namespace Corvane::Tallyrun::Testing {

// Writes the player's profile of an earlier run into a persistent folder:
// the tutorial finished.
void SaveProfileWithTutorialDone(const std::filesystem::path& persistentFolder);
// The profile a new player has once the tutorial is played: the install's
// settings and hints (the game's defaults) and the tutorial finished.
void SaveProfileAfterTheTutorial(const std::filesystem::path& persistentFolder);
// The same after `finishedGames` finished games.
void SaveProfileAfterGames(const std::filesystem::path& persistentFolder, int finishedGames);
// As after the tutorial, with the add button's onboarding finished in an
// earlier game: the boosters that wait for it (the hammer) may show.
void SaveProfilePastTheAddOnboarding(const std::filesystem::path& persistentFolder);
// The player's profile a run left in a persistent folder; none when unreadable.
std::optional<UserData::UserProfileData> ReadUserProfile(const std::filesystem::path& persistentFolder);

// The coin bet's record of an earlier run, and the one a run left.
void SaveExtraChallenge(const std::filesystem::path& persistentFolder, const ExtraChallenge::ExtraChallengeData& data);
std::optional<ExtraChallenge::ExtraChallengeData> ReadExtraChallenge(const std::filesystem::path& persistentFolder);

} // namespace Corvane::Tallyrun::Testing
