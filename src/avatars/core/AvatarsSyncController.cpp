/*
 * Turns the saved avatar state into a record and merges such a record back. GetSyncData folds the
 * saved models into BasicSyncModels, saves, and serializes those entries together with the special
 * avatars. SetSyncData takes the record's entries over as BasicSyncModels, then grants avatars and
 * raises progress, collecting what is new for one post to the user profile. Both work on the live
 * data behind DataController and need it to exist.
 */
#include "avatars/core/AvatarsSyncController.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "storage/serialization/GeneratedContainer.h"

#include <algorithm>

namespace Corvane::Avatars {

AvatarsSyncController::AvatarsSyncController(AvatarsController& avatarsController)
    : _avatarsController(avatarsController) {}

std::optional<std::vector<std::uint8_t>> AvatarsSyncController::GetSyncData() {
    AvatarsDataController* data = _avatarsController.DataController();
    if (data == nullptr) {
        return std::nullopt;
    }
    AvatarsDataModel& saved = data->Data();
    for (const AvatarBasicModel& model : saved.BasicModels) {
        if (AvatarsBasicSyncModel* entry = data->GetBasicSyncModel(model.Id)) {
            // The merge keeps the earliest time and, below, the highest progress: times 100 and 80
            // give 80, amounts 7 and 5 give 7.
            entry->ReceivedTimestamp = std::min(entry->ReceivedTimestamp, model.ReceivedTimestamp);
            for (const auto& [key, progress] : model.Progress) {
                std::uint32_t& amount = entry->Progress[key];
                amount = std::max(amount, progress.Current);
            }
            continue;
        }
        AvatarsBasicSyncModel entry{model.Id, model.ReceivedTimestamp, model.IsUnlocked(), {}};
        for (const auto& [key, progress] : model.Progress) {
            entry.Progress.TryAdd(key, progress.Current);
        }
        saved.BasicSyncModels.push_back(std::move(entry));
    }
    // The merged entries are stored before serializing, so they stay even if that fails.
    data->Save();
    AvatarsSyncModels sync;
    // This includes entries without a saved basic model, such as those taken over from an imported
    // record.
    sync.BasicAvatars = saved.BasicSyncModels;
    for (const AvatarSpecialModel& special : saved.SpecialModels) {
        sync.SpecialAvatars.push_back({special.Id, special.ReceivedTimestamp});
    }
    auto bytes = Serialization::GeneratedContainer<AvatarsSyncModels>::SerializeContainerSafe(sync);
    if (!bytes) {
        AvatarsAnalytics::SendGameHandledException("GetSyncData", "parse_error", "AvatarsDataModel");
        return std::nullopt;
    }
    return std::move(*bytes);
}

bool AvatarsSyncController::SetSyncData(std::span<const std::uint8_t> syncData) {
    AvatarsDataController* data = _avatarsController.DataController();
    if (data == nullptr || syncData.empty()) {
        return false;
    }
    // Decoded before any saved data is touched, so a bad record leaves the state as it was.
    auto read = Serialization::GeneratedContainer<AvatarsSyncModels>::DeserializeContainerSafe(syncData);
    if (!read) {
        AvatarsAnalytics::SendGameHandledException("SetSyncData", "parse_error",
                                                   "AvatarsCatalogResponseBasicModel");
        return false;
    }
    AvatarsDataModel& saved = data->Data();
    // Progress of a locked avatar that is not the current one is applied nowhere below; it lives
    // on in these entries.
    saved.BasicSyncModels = read->BasicAvatars;
    std::vector<AvatarModel> collected;
    for (const AvatarsBasicSyncModel& entry : read->BasicAvatars) {
        if (entry.IsUnlocked) {
            if (auto model = _avatarsController.ClaimAvatarInternal(
                    AvatarType::Basic, {entry.Id, entry.ReceivedTimestamp, true, false})) {
                collected.push_back(*model);
            }
            continue;
        }
        // Looked up anew for each entry, because a claim or an unlock in an earlier pass may have
        // changed the current avatar.
        AvatarBasicModel* current = data->GetCurrentBasicAvatarModel(false);
        if (current == nullptr || current->Id != entry.Id || current->IsUnlocked()) {
            continue;
        }
        // Progress only rises, and keys the model lacks are skipped: 9 replaces a current 5, while
        // 4 leaves it. The widget's amount is set along with it, so the two agree.
        for (const auto& [key, amount] : entry.Progress) {
            if (AvatarBasicModelProgress* progress = current->Progress.Find(key);
                progress && amount > progress->Current) {
                progress->Current = progress->CurrentOnWidget = amount;
            }
        }
        if (TryUnlock(*current, true, false)) {
            // Copied after the unlock, so the post carries the unlocked state.
            collected.push_back(*current);
        }
    }
    // Avatars already held keep their own time and flags; new ones take the time from the record.
    for (const AvatarsSpecialSyncModel& entry : read->SpecialAvatars) {
        if (data->GetSpecialModel(entry.Id) != nullptr) {
            continue;
        }
        AvatarSpecialModel model;
        model.Id = entry.Id;
        model.Type = AvatarType::Special;
        model.ReceivedTimestamp = entry.ReceivedTimestamp;
        model.Flags = AvatarFlags::NeedSyncToUserProfile;
        saved.SpecialModels.push_back(model);
        collected.push_back(model);
    }
    // Without a profile controller the grants still stand, and new special avatars are saved with
    // their NeedSyncToUserProfile flag.
    if (!collected.empty() && _avatarsController.UserProfileController() != nullptr) {
        _avatarsController.UserProfileController()->PostUserAvatars(collected);
    }
    // Saves even when nothing was collected, since the sync entries were replaced and progress may
    // have risen.
    data->Save();
    return true;
}

} // namespace Corvane::Avatars
