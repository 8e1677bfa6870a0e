#pragma once

#include "avatars/protocol/AvatarsDataModel.h"
#include "base/Event.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DataSave {
template <class T> class IDiskOperations;
}

namespace Corvane::Avatars {

// The module's saved state: "ModuleData" in OpsSaveDirectory()/
// com.corvane.avatars, read once at construction and written whole after
// every change.
//
// The record is encoded on the calling thread and handed to `disk` (the
// records' queued crash-safe disk in the game), so a save never stalls the
// frame and a kill leaves the old or the new file. A file that cannot be
// read is reported once, set aside as "ModuleData.corrupt" and the module
// starts fresh, so the next save does not erase what it may still hold.
// `disk` must outlive the controller. Main thread only.
class AvatarsDataController {
public:
    static constexpr const char* FolderName = "com.corvane.avatars";
    static constexpr const char* FileName = "ModuleData";
    // Each cached id list keeps its newest ids; a list past 65,535 could not
    // be saved at all.
    static constexpr std::size_t MaxCachedIds = 10000;

    explicit AvatarsDataController(Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk);

    AvatarsDataModel& Data() { return _data; }
    const AvatarsDataModel& Data() const { return _data; }
    std::filesystem::path CachePath() const;

    // The record in "ModuleData", or none (missing, empty, unreadable).
    std::optional<AvatarsDataModel> GetModuleSaveFile();
    void Save();
    void SetModuleVersion(const std::string& version);

    // False when the avatar cannot be selected (locked, not held, a kind
    // other than basic or special); the id already selected is true at once.
    bool SetUserAvatar(std::uint32_t id, AvatarType type);

    // The first model of the id, or null; valid until the lists change.
    AvatarBasicModel* GetBasicModel(std::uint32_t id);
    AvatarSpecialModel* GetSpecialModel(std::uint32_t id);
    AvatarsBasicSyncModel* GetBasicSyncModel(std::uint32_t id);

    // The basic avatar being earned: with `onWidget`, first one unlocked
    // that the widget has not shown complete; then the first in progress,
    // then the first locked. Null when every one is unlocked.
    AvatarBasicModel* GetCurrentBasicAvatarModel(bool onWidget);
    // The first basic avatar waiting for its reward screen and shown
    // complete on the widget (any, with `forceIsShownOnWidget`), or null.
    AvatarBasicModel* GetRewardScreenModel(bool forceIsShownOnWidget);

    // Appends and saves an id not yet in the list.
    void AddCachedSpecialId(std::uint32_t id);
    void AddCachedGeneralIds(std::uint32_t id);

    // Deletes the module folder; errors are ignored.
    void Clear();
    // Whether the saved data may be logged: the module's log switch. It
    // writes nothing, to the log or to the file.
    bool LogSavedData() const;

    Base::Event<>& UserAvatarChanged() { return _userAvatarChanged; }

private:
    void AddCachedId(Serialization::List<std::uint32_t>& ids, std::uint32_t id);

    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& _disk;
    AvatarsDataModel _data;
    Base::Event<> _userAvatarChanged;
};

} // namespace Corvane::Avatars
