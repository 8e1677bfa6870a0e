/*
 * Writes and reads the game's save files in a folder the caller names, and builds small boards
 * from strings of digits. Each function that touches the disk makes its own provider, a binary
 * serializer over file operations wrapped in the safe decorator, so the folder is the one thing
 * shared between calls. The profiles, the coin bet and the game in progress go through a plain
 * provider. The best scores and one of the profile writers go through the backup provider instead.
 * Plain readers look for the key first, so an absent file gives nullopt rather than a default
 * record.
 */
#include "app_run/SavedProfiles.h"

#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/records/BoardDataConverter.h"
#include "core/data/WritesTogether.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "records/game/GameModelManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/scores/HighScoresRepository.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/UserProfileData.h"

#include <limits>
#include <memory>

namespace Corvane::Tallyrun::Testing {

namespace {

// The plain and the backup providers below are both built over this same pair of disk classes. The
// returned pointer is the one handle to them, so they live as long as the provider that takes it.
std::shared_ptr<DataSave::IDiskOperations<DataSave::Bytes>>
DiskOver(const std::filesystem::path& persistentFolder) {
    return std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistentFolder, nullptr));
}

// A new provider for each call and no backup: a read after a run goes through an object that took
// no part in the writing.
DataSave::DataProvider<DataSave::Bytes> ProviderOver(const std::filesystem::path& persistentFolder) {
    return DataSave::DataProvider<DataSave::Bytes>(std::make_shared<DataSave::BinarySerializerTallyrun>(),
                                                   DiskOver(persistentFolder));
}

// Fields not named here keep the values a default-built profile has. The writers below change the
// result or store it as it is.
UserData::UserProfileData ProfileAfterGames(int finishedGames) {
    UserData::UserProfileData profile;
    profile.TotalFinishedLevels = finishedGames;
    profile.IsSound = true;
    // The largest int32, where SaveProfilePastTheAddOnboarding stores 0.
    profile.AddOnboardingSessionNumber = std::numeric_limits<std::int32_t>::max();
    profile.Hints = 3;
    profile.IsTutorialComplete = true;
    return profile;
}

// SaveGameInProgress and ReadGameProfile share this constant so that one finds what the other
// stored. The board's key is asked of GameModelManager instead.
const std::string GameProfileKey = "save/game/default/default_profile.bin";

} // namespace

std::optional<UserData::UserProfileData> ReadUserProfile(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    // Without this check an absent profile would come back as the default one passed to GetValue,
    // and a test could not tell it from a saved default.
    if (!provider.HasKey("save/profile.bin")) {
        return std::nullopt;
    }
    return provider.GetValue<UserData::UserProfileData>("save/profile.bin", UserData::UserProfileData{});
}

void SaveBestScores(const std::filesystem::path& persistentFolder, std::int32_t best) {
    DataSave::BackupDataProvider<DataSave::Bytes> provider(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), DiskOver(persistentFolder));
    // Read once, before the loop, so that all the records of both saves carry the same date.
    const auto now = Core::CTime::Now().ToBinary();
    // Makes a new record on each call, so the four places of HighScoresData don't share one
    // object.
    const auto record = [&] {
        return std::make_shared<HighScores::HighScoresRecord>(HighScores::HighScoresRecord{now, best});
    };
    for (int save = 0; save < 2; ++save) {
        provider.SetValue(Data::HighScoresRepository::DataSaveKey,
                          HighScores::HighScoresData{record(), record(), record(), record()});
    }
}

std::optional<std::int32_t> ReadAllTimeBest(const std::filesystem::path& persistentFolder) {
    const DataSave::BackupDataProvider<DataSave::Bytes> provider(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), DiskOver(persistentFolder));
    const auto bests =
        provider.GetValue<HighScores::HighScoresData>(Data::HighScoresRepository::DataSaveKey, {});
    // The record is a pointer. It is null when the default data came back and also when the stored
    // data has no all-time record; both give nullopt, and the test must stand before the
    // dereference below.
    if (!bests.AllTimeHighScore) {
        return std::nullopt;
    }
    return bests.AllTimeHighScore->Value;
}

Gameplay::BoardData OpenBoard(const std::string& digits) {
    using namespace Gameplay;
    BoardData::CellList cells;
    // The position in the string is the cell's index, and subtracting '0' turns the character into
    // its value: "1923" gives 1, 9, 2, 3 in cells 0 to 3. Characters must be '0' to '9'; a space
    // would wrap round to 240. With twelve digits, cells 9 to 11 fall in the second row.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        cells.push_back(std::make_shared<BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    return BoardData(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                     MatchSettings::Everything);
}

void SaveGameInProgress(const std::filesystem::path& persistentFolder, const std::string& digits,
                        std::int32_t score) {
    using namespace Gameplay;
    const BoardData board = OpenBoard(digits);
    Tallyrun::Data::GameProfileData profile;
    // The same score goes to the whole game and to the current stage, as if all the points came
    // from the stage being played.
    profile.UserScore = score;
    profile.UserScoreCurrentStage = score;
    profile.TotalCountPairs = 1;
    profile.StageCountPairs = 1;
    profile.MaxAddsAllowed = 5;
    auto provider = std::make_shared<DataSave::DataProvider<DataSave::Bytes>>(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), DiskOver(persistentFolder));
    // Named, so that it lives to the end of the function and spans both writes; a temporary would
    // be gone before the first. It is also destroyed before the provider it works on.
    const DataManagement::WritesTogether together(provider);
    provider->SetValue(Tallyrun::Data::GameModelManager::GetDataKey(GameType::Default, "default"),
                       Gameplay::Data::BoardDataConverter::Convert(board));
    provider->SetValue(GameProfileKey, profile);
}

std::optional<Data::GameProfileData> ReadGameProfile(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    if (!provider.HasKey(GameProfileKey)) {
        return std::nullopt;
    }
    return provider.GetValue<Data::GameProfileData>(GameProfileKey, Data::GameProfileData{});
}

void SaveProfileAfterTheTutorial(const std::filesystem::path& persistentFolder) {
    SaveProfileAfterGames(persistentFolder, 0);
}

void SaveProfileAfterTheTutorialWithHints(const std::filesystem::path& persistentFolder, std::int32_t hints) {
    UserData::UserProfileData profile = ProfileAfterGames(0);
    // Replaces the 3 hints that ProfileAfterGames gives.
    profile.Hints = hints;
    ProviderOver(persistentFolder).SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

void SaveProfileAfterGames(const std::filesystem::path& persistentFolder, int finishedGames) {
    auto provider = ProviderOver(persistentFolder);
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", ProfileAfterGames(finishedGames));
}

void SaveProfileAfterTheTutorialWithBackup(const std::filesystem::path& persistentFolder) {
    DataSave::BackupDataProvider<DataSave::Bytes> provider(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), DiskOver(persistentFolder));
    for (int save = 0; save < 2; ++save) {
        provider.SetValue<UserData::UserProfileData>("save/profile.bin", ProfileAfterGames(0));
    }
}

void SaveProfilePastTheAddOnboarding(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    // Built from a default profile and not by ProfileAfterGames, because the onboarding session
    // number must be 0 here and one started game is recorded.
    UserData::UserProfileData profile;
    profile.IsSound = true;
    profile.Hints = 3;
    profile.IsTutorialComplete = true;
    profile.AddButtonOnboarding = 4; // finished
    profile.AddOnboardingSessionNumber = 0;
    profile.TotalStartedLevels = 1;
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

void SaveProfileWithTutorialDone(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    UserData::UserProfileData profile;
    // The one field set: sound and hints stay as a default-built profile has them.
    profile.IsTutorialComplete = true;
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

void SaveExtraChallenge(const std::filesystem::path& persistentFolder,
                        const ExtraChallenge::ExtraChallengeData& data) {
    auto provider = ProviderOver(persistentFolder);
    provider.SetValue<ExtraChallenge::ExtraChallengeData>("save/extra_challenge.bin", data);
}

std::optional<ExtraChallenge::ExtraChallengeData>
ReadExtraChallenge(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    if (!provider.HasKey("save/extra_challenge.bin")) {
        return std::nullopt;
    }
    return provider.GetValue<ExtraChallenge::ExtraChallengeData>("save/extra_challenge.bin",
                                                                 ExtraChallenge::ExtraChallengeData{});
}

std::string OneMatchBoard() {
    using namespace Gameplay;
    BoardData::CellList cells;
    const std::string digits = "1923";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        cells.push_back(std::make_shared<BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    // Nothing is written to disk. The board, one row of four cells, is returned as base64 text for
    // the caller to pass on.
    return BoardDataSerializer::SerializeToBase64(data, 0);
}

} // namespace Corvane::Tallyrun::Testing
