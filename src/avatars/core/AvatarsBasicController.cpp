/*
 * Keeps the saved basic avatar models in step with the catalog and turns the game's progress
 * amounts into unlocks. The catalog controller supplies the entries: once a new catalog is merged,
 * its signal leads to UpdateBasicModels, which rebuilds the saved list. AddProgress then fills
 * those models, TryUnlock stamps and reports each one that is completed, and the unlocked copies
 * go to the user profile controller. The models live in the shared AvatarsDataController, so
 * pointers to them hold only until the list is rebuilt. Most methods that change the models end
 * with a save; ClaimAvatarInternal does not.
 */
#include "avatars/core/AvatarsBasicController.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "core/runtime/CTime.h"

#include <algorithm>
#include <unordered_map>

namespace Corvane::Avatars {

namespace {

using Entry = AvatarsCatalogResponseBasicAvatarModel;

// Sets or clears just the given bit, so the two flags of a model can be written one after the
// other without disturbing each other.
void SetFlag(AvatarModel& model, std::uint64_t flag, bool on) {
    model.Flags = on ? (model.Flags | flag) : (model.Flags & ~flag);
}

// Builds one progress record per rule of the entry. With a rule of 100, a locked avatar starts as
// {0, 100, 0} and a complete one as {100, 100, 100}.
Serialization::Dictionary<std::uint32_t, AvatarBasicModelProgress> FreshProgress(const Entry& entry,
                                                                                 bool complete) {
    Serialization::Dictionary<std::uint32_t, AvatarBasicModelProgress> progress;
    for (const auto& [key, amount] : entry.rules) {
        progress.TryAdd(key, complete ? AvatarBasicModelProgress{amount, amount, amount}
                                      : AvatarBasicModelProgress{0, amount, 0});
    }
    return progress;
}

} // namespace

std::uint32_t LocalSecondsNow() {
    const std::int64_t ticks = Core::CTime::Now().Ticks() - Core::DateTime::UnixEpochTicks;
    return static_cast<std::uint32_t>(ticks / Core::TimeSpan::TicksPerSecond);
}

bool TryUnlock(AvatarBasicModel& model, bool needSyncToUserProfile, bool needShowReward) {
    if (!model.IsUnlocked()) {
        return false;
    }
    // Time and flags are written before the event and before the return, so callers that copy the
    // model after a true result get them too.
    model.ReceivedTimestamp = LocalSecondsNow();
    SetFlag(model, AvatarFlags::NeedSyncToUserProfile, needSyncToUserProfile);
    SetFlag(model, AvatarFlags::NeedShowReward, needShowReward);
    // The score is the requirement of the first progress record: a model whose first record needs
    // 500 reports 500, and one without records reports 0.
    const std::uint32_t score = model.Progress.Empty() ? 0 : model.Progress.EntryAt(0).second.Required;
    AvatarsAnalytics::AvatarGet(model.Id, score, model.Type, {});
    return true;
}

AvatarsBasicController::AvatarsBasicController(
    AvatarsDataController& data, IAvatarsCatalogBackend& backend, AvatarsUserProfileController& userProfile,
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk,
    std::optional<std::span<const std::uint8_t>> defaultCatalog)
    : AvatarsControllerBase(data, userProfile), _catalog(data, backend, disk) {
    // The query and the subscription are both set before Init, because Init starts a request and
    // its reply may need them. The query names the avatar being earned, so that a merge can keep
    // that avatar's rule amount.
    _catalog.SetCurrentInProgressQuery([this]() -> std::optional<std::uint32_t> {
        const AvatarBasicModel* current = _data.GetCurrentBasicAvatarModel(false);
        return current != nullptr && current->IsInProgress() ? std::optional(current->Id) : std::nullopt;
    });
    _merged = _catalog.CatalogMerged().Subscribe([this] {
        if (const auto& held = _catalog.HeldCatalog()) {
            UpdateBasicModels(held->models);
        }
    });
    _catalog.Init(defaultCatalog);
    // Init itself does not raise the merge signal for the catalog it loads, so a first run with no
    // saved models has to build them here.
    if (_data.Data().BasicModels.empty()) {
        if (const auto& held = _catalog.HeldCatalog()) {
            UpdateBasicModels(held->models);
        }
    }
}

std::vector<AvatarBasicModel>& AvatarsBasicController::GetDataModels() {
    return _data.Data().BasicModels;
}
AvatarBasicModel* AvatarsBasicController::GetDataModel(std::uint32_t id) {
    return _data.GetBasicModel(id);
}

// Existing models are found by id and moved into the new order, while new entries get a fresh
// model. A saved model whose id the catalog lacks is not carried over, even when it is unlocked.
void AvatarsBasicController::UpdateBasicModels(const std::vector<Entry>& catalog) {
    // A catalog without avatars would drop every earned one.
    if (catalog.empty()) {
        return;
    }
    AvatarsDataModel& saved = _data.Data();
    const AvatarBasicModel* previousCurrent = _data.GetCurrentBasicAvatarModel(false);
    // A copy, since replacing the saved list below destroys the model the pointer refers to.
    const std::optional<AvatarBasicModel> previous =
        previousCurrent != nullptr ? std::optional(*previousCurrent) : std::nullopt;
    // Has to be read before the rebuild: afterwards, a selected avatar of another type and a basic
    // one that was dropped would look the same.
    const bool hadSelectedBasic = _data.GetBasicModel(saved.UserAvatarId) != nullptr;

    std::vector<const Entry*> sorted;
    sorted.reserve(catalog.size());
    for (const Entry& entry : catalog) {
        sorted.push_back(&entry);
    }
    // The sort is stable, so entries with equal order values keep their sequence from the catalog.
    std::ranges::stable_sort(sorted, {}, &Entry::order);

    // Looked up once per entry: first of each id, as the data's look-ups.
    std::unordered_map<std::uint32_t, const AvatarBasicModel*> oldModels;
    for (const AvatarBasicModel& model : saved.BasicModels) {
        oldModels.try_emplace(model.Id, &model);
    }
    std::unordered_map<std::uint32_t, const AvatarsBasicSyncModel*> syncModels;
    for (const AvatarsBasicSyncModel& sync : saved.BasicSyncModels) {
        syncModels.try_emplace(sync.Id, &sync);
    }
    // Built as a separate list because oldModels holds pointers into the saved one, which must
    // stay untouched until the loop ends.
    Serialization::List<AvatarBasicModel> models;
    models.reserve(sorted.size());
    for (const Entry* entry : sorted) {
        if (const auto old = oldModels.find(entry->avatar_id); old != oldModels.end()) {
            AvatarBasicModel model = *old->second;
            // A model nobody has started takes the catalog's current amounts. A started or
            // unlocked one keeps its own, so a changed rule does not move the goal halfway
            // through.
            if (!model.IsUnlocked() && !model.IsInProgress()) {
                model.Progress = FreshProgress(*entry, false);
            }
            models.push_back(std::move(model));
            continue;
        }
        AvatarBasicModel model;
        model.Id = entry->avatar_id;
        model.Type = AvatarType::Basic;
        const auto sync = syncModels.find(entry->avatar_id);
        // An avatar that the synced data lists as unlocked starts complete with its synced time,
        // so it need not be earned again.
        const bool synced = sync != syncModels.end() && sync->second->IsUnlocked;
        model.ReceivedTimestamp = synced ? sync->second->ReceivedTimestamp : 0;
        model.Progress = FreshProgress(*entry, synced);
        models.push_back(std::move(model));
    }
    saved.BasicModels = std::move(models);

    AvatarBasicModel* current = _data.GetCurrentBasicAvatarModel(false);
    // The progress moves only when the rebuild made another avatar the current one. For each key
    // the larger of the old and the synced amount counts, capped at the new requirement: old 30,
    // synced 45 and required 40 give 40, which is enough for that key.
    if (previous && current != nullptr && current->Id != previous->Id) {
        const AvatarsBasicSyncModel* sync = _data.GetBasicSyncModel(current->Id);
        for (const auto& [key, old] : previous->Progress) {
            std::uint32_t value = old.Current;
            if (sync != nullptr) {
                if (const std::uint32_t* synced = sync->Progress.Find(key);
                    synced != nullptr && *synced > value) {
                    value = *synced;
                }
            }
            if (AvatarBasicModelProgress* progress = current->Progress.Find(key)) {
                progress->Current = std::min(progress->Required, value);
                // Takes the old widget amount rather than the new Current, so the widget's figure
                // can stay behind the real progress.
                progress->CurrentOnWidget = std::min(progress->Required, old.CurrentOnWidget);
                TryUnlock(*current, true, true);
            }
        }
    }
    // Clears the selection only if it was a basic avatar that has now disappeared; a selected
    // avatar of another type is left alone.
    if (hadSelectedBasic && _data.GetBasicModel(saved.UserAvatarId) == nullptr) {
        saved.UserAvatarId = 0;
    }
    _data.Save();
}

// Amounts are matched by key. With 80 of 100 reached, an amount of 50 fills the missing 20 and
// returns 30; an amount of exactly 20 fills it and returns nothing. Keys the model does not count
// come back whole, and zero amounts are dropped, so an empty result means that everything was
// used.
AvatarsProgress AvatarsBasicController::AddAvatarProgress(const AvatarsProgress& progress,
                                                          AvatarBasicModel& model) {
    AvatarsProgress left;
    for (const auto& [key, amount] : progress) {
        if (amount == 0) {
            continue;
        }
        AvatarBasicModelProgress* entry = model.Progress.Find(key);
        if (entry == nullptr) {
            left.emplace(key, amount);
            continue;
        }
        // Relies on Current not exceeding Required, as the subtraction is unsigned.
        const std::uint32_t room = entry->Required - entry->Current;
        if (amount > room) {
            left.emplace(key, amount - room);
            entry->Current = entry->Required;
        } else {
            entry->Current += amount;
        }
    }
    return left;
}

// The current avatar is served first, then the other locked ones from the start of the list until
// nothing is left. If the current one lacks 20 and 50 arrive, the next locked avatar gets 30. What
// remains after the last model is discarded.
void AvatarsBasicController::AddProgress(const AvatarsProgress& progress) {
    AvatarBasicModel* current = _data.GetCurrentBasicAvatarModel(false);
    if (current == nullptr || current->IsUnlocked()) {
        return;
    }
    std::vector<AvatarModel> unlocked;
    AvatarsProgress left = AddAvatarProgress(progress, *current);
    if (TryUnlock(*current, true, true)) {
        unlocked.push_back(*current);
    }
    const std::uint32_t currentId = current->Id;
    for (AvatarBasicModel& model : _data.Data().BasicModels) {
        if (left.empty()) {
            break;
        }
        if (model.Id == currentId || model.IsUnlocked()) {
            continue;
        }
        left = AddAvatarProgress(left, model);
        if (TryUnlock(model, true, true)) {
            unlocked.push_back(model);
        }
    }
    // Saved before the post, so the unlocks are handed to the save step before the profile
    // controller starts its work.
    _data.Save();
    _userProfile.PostUserAvatars(unlocked);
}

// Lists models in their saved order and skips those the held catalog has no entry for, so the
// result can be shorter than the model list.
std::vector<BasicAvatarInfo> AvatarsBasicController::GetInfo() const {
    std::vector<BasicAvatarInfo> info;
    for (const AvatarBasicModel& model : _data.Data().BasicModels) {
        if (const Entry* entry = _catalog.GetAvatarMeta(model.Id)) {
            BasicAvatarInfo item{entry->avatar_id, entry->order, {}};
            for (const auto& [key, amount] : entry->rules) {
                item.Rules.emplace(key, amount);
            }
            info.push_back(std::move(item));
        }
    }
    return info;
}

void AvatarsBasicController::CacheAvatars(const std::vector<std::uint32_t>& ids) {
    // The basic kind never asks the service for single ids: only the
    // pictures of known entries are warmed.
    if (_resources == nullptr) {
        return;
    }
    for (const std::uint32_t id : ids) {
        if (const auto* entry = GetAvatarEntry(id)) {
            _resources->CacheSprite(*entry);
        }
    }
}

const AvatarsCatalogResponseAvatarModel* AvatarsBasicController::GetAvatarEntry(std::uint32_t id) const {
    return _catalog.GetAvatarMeta(id);
}

void AvatarsBasicController::GetAvatar(std::uint32_t id, AvatarsSpriteRequestCallback callback) {
    RequestPicture(GetAvatarEntry(id), std::move(callback));
}

// Completes the model with the claim's own time and flags instead of going through TryUnlock, so
// no "avatar_get" is sent here. An unknown or already unlocked id gives nullopt and changes
// nothing.
std::optional<AvatarModel> AvatarsBasicController::ClaimAvatarInternal(const ClaimAvatarModel& claim) {
    AvatarBasicModel* model = _data.GetBasicModel(claim.Id);
    if (model == nullptr || model->IsUnlocked()) {
        return std::nullopt;
    }
    model->ReceivedTimestamp = claim.ReceivedTimestamp;
    SetFlag(*model, AvatarFlags::NeedSyncToUserProfile, claim.NeedSyncToUserProfile);
    SetFlag(*model, AvatarFlags::NeedShowReward, claim.NeedShowReward);
    model->ForEachProgress([&claim](AvatarBasicModelProgress& progress) {
        progress.Current = progress.Required;
        // With a reward still to be shown, the widget amount stays at its old value; otherwise it
        // jumps to full together with Current.
        if (!claim.NeedShowReward) {
            progress.CurrentOnWidget = progress.Required;
        }
    });
    return *model;
}

std::vector<std::uint32_t> AvatarsBasicController::PreloadAvatars(std::uint32_t count) {
    std::vector<std::uint32_t> ids;
    std::uint32_t lockedTaken = 0;
    const AvatarBasicModel* current = _data.GetCurrentBasicAvatarModel(false);
    if (current != nullptr) {
        ids.push_back(current->Id);
        // The current avatar uses up one of the locked places: a count of 3 leaves room for two
        // more. It is added even when the count is 0.
        lockedTaken = 1;
    }
    for (const AvatarBasicModel& model : _data.Data().BasicModels) {
        if (model.IsUnlocked()) {
            // Unlocked avatars do not count towards the limit.
            ids.push_back(model.Id);
        } else if (&model != current && lockedTaken < count) {
            ids.push_back(model.Id);
            ++lockedTaken;
        }
    }
    CacheAvatars(ids);
    return ids;
}

// Ids without a model are skipped. The result holds every model that was matched, including those
// still locked, and one save covers them all.
std::vector<AvatarModel>
AvatarsBasicController::MigrateAvatars(const std::vector<AvatarBasicMigrationModel>& data) {
    std::vector<AvatarModel> result;
    for (const AvatarBasicMigrationModel& entry : data) {
        AvatarBasicModel* model = _data.GetBasicModel(entry.Id);
        if (model == nullptr) {
            continue;
        }
        if (entry.IsUnlocked) {
            model->ForEachProgress([](AvatarBasicModelProgress& progress) {
                progress.Current = progress.CurrentOnWidget = progress.Required;
            });
            TryUnlock(*model, true, false);
            // Must follow TryUnlock, which has just stamped the model with the present time; the
            // migrated time replaces that stamp.
            model->ReceivedTimestamp = entry.ReceivedTimestamp;
        } else {
            for (const auto& [key, amount] : entry.Progress) {
                if (AvatarBasicModelProgress* progress = model->Progress.Find(key)) {
                    // Capped at the requirement: a migrated 70 against a required 50 becomes 50.
                    // The widget amount is set alike, so old progress does not show up as newly
                    // gained.
                    progress->Current = progress->CurrentOnWidget = std::min(amount, progress->Required);
                }
            }
            // Migrated amounts may already meet the requirement. Such an avatar is unlocked with
            // the present time, flagged for the profile service but not for the reward screen.
            TryUnlock(*model, true, false);
        }
        result.push_back(*model);
    }
    _data.Save();
    return result;
}

} // namespace Corvane::Avatars
