/*
 * Stores one profile on disk through a provider put together for this single call, from a file
 * store, its decorator and a binary serializer.
 */
#include "SavedProfiles.h"

#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/UserProfileData.h"

namespace Corvane::Tallyrun::Testing {

void SaveProfileWithTutorialDone(const std::filesystem::path& persistentFolder) {
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistentFolder, nullptr));
    DataSave::DataProvider<DataSave::Bytes> provider(std::make_shared<DataSave::BinarySerializerTallyrun>(), disk);
    // Starts from a default profile, so the tutorial flag is the one value set by hand.
    UserData::UserProfileData profile;
    profile.IsTutorialComplete = true;
    provider.SetValue<UserData::UserProfileData>("save/profile.bin", profile);
}

} // namespace Corvane::Tallyrun::Testing
