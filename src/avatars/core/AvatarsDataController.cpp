/*
 * Keeps the module's record in memory and writes it back whole when a method here changes it.
 * Construction reads the file, or stores a fresh record when nothing usable comes back; later
 * lookups work on the lists in memory. They hand out pointers into those lists, so a caller that
 * edits a model through one, or through Data(), must call Save itself. Selecting an avatar checks
 * it, reports the change, saves, and only then tells the listeners.
 */
#include "avatars/core/AvatarsDataController.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsFileUtil.h"
#include "avatars/core/AvatarsLogs.h"
#include "core/utils/ApplicationUtils.h"
#include "records/save/IDiskOperations.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>

namespace Corvane::Avatars {

namespace fs = std::filesystem;
using Container = Serialization::GeneratedContainer<AvatarsDataModel>;

namespace {

// The pointer goes straight into the vector, so adding or erasing models can leave it dangling.
// With duplicate ids the earliest entry wins.
template <class Model> Model* FirstOf(std::vector<Model>& models, std::uint32_t id) {
    const auto found = std::ranges::find(models, id, &Model::Id);
    return found == models.end() ? nullptr : &*found;
}

// New ids are pushed at the back, so the front holds the oldest: a list of 10,003 loses its first
// 3.
void KeepNewest(Serialization::List<std::uint32_t>& ids) {
    if (ids.size() > AvatarsDataController::MaxCachedIds) {
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(AvatarsDataController::MaxCachedIds));
    }
}

} // namespace

AvatarsDataController::AvatarsDataController(
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk)
    : _disk(disk) {
    if (std::optional<AvatarsDataModel> saved = GetModuleSaveFile()) {
        _data = std::move(*saved);
        KeepNewest(_data.CachedSpecialIds);
        KeepNewest(_data.CachedGeneralIds);
        return;
    }
    // A first start, or one after an unreadable file, writes a fresh record.
    _data = {};
    Save();
}

fs::path AvatarsDataController::CachePath() const {
    return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / FolderName;
}

std::optional<AvatarsDataModel> AvatarsDataController::GetModuleSaveFile() {
    const std::optional<std::vector<std::uint8_t>> bytes =
        AvatarsFileUtil::ReadAllBytes(_disk, CachePath(), FileName);
    if (!bytes) {
        return std::nullopt;
    }
    auto read = Container::DeserializeContainerSafe(*bytes);
    if (read) {
        return std::move(*read);
    }
    // The bytes passed the disk's check but do not decode. The file must be moved away here,
    // because the constructor's fresh save goes to the same name.
    AvatarsAnalytics::SendGameHandledException(FileName, "parse_error");
    AvatarsFileUtil::SetAside(_disk, CachePath(), FileName);
    return std::nullopt;
}

void AvatarsDataController::Save() {
    auto bytes = Container::SerializeContainerSafe(_data);
    // A failed encoding leaves before the write, so the previous file stays as it is.
    if (!bytes) {
        AvatarsAnalytics::SendGameHandledException(FileName, "parse_error");
        return;
    }
    AvatarsFileUtil::WriteFile(_disk, CachePath(), FileName, std::move(*bytes));
}

void AvatarsDataController::SetModuleVersion(const std::string& version) {
    if (_data.Version != version || _data.Version.empty()) {
        _data.Version = version;
        Save();
    }
}

bool AvatarsDataController::SetUserAvatar(std::uint32_t id, AvatarType type) {
    // Comes before the kind check, so picking the current avatar again succeeds with any type and
    // causes no report, save or event.
    if (id == _data.UserAvatarId) {
        return true;
    }
    switch (type) {
    case AvatarType::Special:
        if (GetSpecialModel(id) == nullptr) {
            return false;
        }
        break;
    case AvatarType::Basic:
        // Id 0 is accepted for the basic kind without a model; every other id needs one that is
        // unlocked.
        if (id != 0) {
            const AvatarBasicModel* basic = GetBasicModel(id);
            if (basic == nullptr || !basic->IsUnlocked()) {
                return false;
            }
        }
        break;
    default:
        return false;
    }
    // Reported before the assignment, since the report takes the old id as well as the new one.
    AvatarsAnalytics::AvatarChange(id, _data.UserAvatarId, type);
    _data.UserAvatarId = id;
    Save();
    _userAvatarChanged();
    return true;
}

AvatarBasicModel* AvatarsDataController::GetBasicModel(std::uint32_t id) {
    return FirstOf(_data.BasicModels, id);
}
AvatarSpecialModel* AvatarsDataController::GetSpecialModel(std::uint32_t id) {
    return FirstOf(_data.SpecialModels, id);
}
AvatarsBasicSyncModel* AvatarsDataController::GetBasicSyncModel(std::uint32_t id) {
    return FirstOf(_data.BasicSyncModels, id);
}

AvatarBasicModel* AvatarsDataController::GetCurrentBasicAvatarModel(bool onWidget) {
    auto& models = _data.BasicModels;
    const auto first = [&models](auto&& rule) -> AvatarBasicModel* {
        const auto found = std::ranges::find_if(models, rule);
        return found == models.end() ? nullptr : &*found;
    };
    AvatarBasicModel* model = nullptr;
    // The first pass wants a model already unlocked but still in progress on the widget; the
    // second drops the unlocked condition. When neither matches, the rules below apply as they do
    // without the widget.
    if (onWidget) {
        model = first([](const AvatarBasicModel& m) { return m.IsUnlocked() && m.IsInProgressOnWidget(); });
        if (model == nullptr) {
            model = first([](const AvatarBasicModel& m) { return m.IsInProgressOnWidget(); });
        }
    }
    if (model == nullptr) {
        model = first([](const AvatarBasicModel& m) { return m.IsInProgress(); });
    }
    if (model == nullptr) {
        model = first([](const AvatarBasicModel& m) { return !m.IsUnlocked(); });
    }
    return model;
}

AvatarBasicModel* AvatarsDataController::GetRewardScreenModel(bool forceIsShownOnWidget) {
    const auto found =
        std::ranges::find_if(_data.BasicModels, [forceIsShownOnWidget](const AvatarBasicModel& m) {
            return (m.Flags & AvatarFlags::NeedShowReward) != 0 &&
                   (forceIsShownOnWidget || m.IsShownOnWidget());
        });
    return found == _data.BasicModels.end() ? nullptr : &*found;
}

void AvatarsDataController::AddCachedId(Serialization::List<std::uint32_t>& ids, std::uint32_t id) {
    // A known id keeps its place and costs no write, so the newest ids are those added last, not
    // those asked for last.
    if (std::ranges::find(ids, id) != ids.end()) {
        return;
    }
    ids.push_back(id);
    KeepNewest(ids);
    Save();
}

void AvatarsDataController::AddCachedSpecialId(std::uint32_t id) {
    AddCachedId(_data.CachedSpecialIds, id);
}
void AvatarsDataController::AddCachedGeneralIds(std::uint32_t id) {
    AddCachedId(_data.CachedGeneralIds, id);
}

// The record in memory stays, and the next Save makes the folder again.
void AvatarsDataController::Clear() {
    std::error_code ignored;
    fs::remove_all(CachePath(), ignored);
}

bool AvatarsDataController::LogSavedData() const {
    return AvatarsLogs::IsLog();
}

} // namespace Corvane::Avatars
