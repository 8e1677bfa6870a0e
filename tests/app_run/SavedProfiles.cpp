#include "app_run/SavedProfiles.h"

#include "core/json/JsonForm.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/UserProfileData.h"

#include <limits>

namespace Corvane::Tallyrun::Testing {

namespace {

DataSave::DataProvider<DataSave::Bytes> ProviderOver(const std::filesystem::path& persistentFolder) {
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistentFolder, nullptr));
    return DataSave::DataProvider<DataSave::Bytes>(std::make_shared<DataSave::BinarySerializerTallyrun>(), disk);
}

} // namespace

std::optional<UserData::UserProfileData> ReadUserProfile(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    if (!provider.HasKey("save/profile.bin")) {
        return std::nullopt;
    }
    return provider.GetValue<UserData::UserProfileData>("save/profile.bin", UserData::UserProfileData{});
}

void SaveProfileAfterTheTutorial(const std::filesystem::path& persistentFolder) {
    SaveProfileAfterGames(persistentFolder, 0);
}

void SaveProfileAfterGames(const std::filesystem::path& persistentFolder, int finishedGames) {
    auto provider = ProviderOver(persistentFolder);
    UserData::UserProfileData profile;
    profile.TotalFinishedLevels = finishedGames;
    profile.IsSound = true;
    profile.AddOnboardingSessionNumber = std::numeric_limits<std::int32_t>::max();
    profile.Hints = 3;
    profile.IsTutorialComplete = true;
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

void SaveProfilePastTheAddOnboarding(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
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
    profile.IsTutorialComplete = true;
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

void SaveExtraChallenge(const std::filesystem::path& persistentFolder, const ExtraChallenge::ExtraChallengeData& data) {
    auto provider = ProviderOver(persistentFolder);
    provider.SetValue<ExtraChallenge::ExtraChallengeData>("save/extra_challenge.bin", data);
}

std::optional<ExtraChallenge::ExtraChallengeData> ReadExtraChallenge(const std::filesystem::path& persistentFolder) {
    auto provider = ProviderOver(persistentFolder);
    if (!provider.HasKey("save/extra_challenge.bin")) {
        return std::nullopt;
    }
    return provider.GetValue<ExtraChallenge::ExtraChallengeData>("save/extra_challenge.bin",
                                                                 ExtraChallenge::ExtraChallengeData{});
}

} // namespace Corvane::Tallyrun::Testing
