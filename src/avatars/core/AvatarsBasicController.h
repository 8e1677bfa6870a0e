#pragma once

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsControllerBase.h"
#include "base/Subscription.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Avatars {

// Progress amounts by key, as the game feeds them (key 0: a game's score).
using AvatarsProgress = std::map<std::uint8_t, std::uint32_t>;

struct BasicAvatarInfo {
    std::uint32_t Id = 0;
    std::uint32_t Order = 0;
    std::map<std::uint32_t, std::uint32_t> Rules;
    bool operator==(const BasicAvatarInfo&) const = default;
};

struct AvatarBasicMigrationModel {
    std::uint32_t Id = 0;
    bool IsUnlocked = false;
    std::map<std::uint32_t, std::uint32_t> Progress;
    std::uint32_t ReceivedTimestamp = 0;
};

// Whole seconds from 1970 to the local clock reading, taken as such (the
// service gets them back as dates), cut to 32 bits.
std::uint32_t LocalSecondsNow();

// Stamps an unlocked model now (local clock seconds) with the two flags and
// sends "avatar_get" with its requirement as score; false for a locked one.
// An unlocked model is stamped again: callers never reach one.
bool TryUnlock(AvatarBasicModel& model, bool needSyncToUserProfile, bool needShowReward);

// The basic avatars, earned one after another in catalog order: amounts
// fill the current avatar, the rest flows on to the next locked ones; each
// unlock is flagged for the reward screen and the user-profile service.
class AvatarsBasicController final : public AvatarsControllerBase {
public:
    // Loads the saved (else the default) catalog, asks for a newer one and
    // builds the models from it when none are saved.
    AvatarsBasicController(AvatarsDataController& data, IAvatarsCatalogBackend& backend,
                           AvatarsUserProfileController& userProfile,
                           Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk,
                           std::optional<std::span<const std::uint8_t>> defaultCatalog);

    AvatarsBasicCatalogController& Catalog() { return _catalog; }
    AvatarsCatalogControllerBase& CatalogController() override { return _catalog; }

    // Rebuilds the saved models in the catalog's order, keeping started and
    // unlocked ones as they are and carrying the current one's progress to
    // its successor when the catalog drops it. Saves. An empty catalog
    // changes nothing.
    void UpdateBasicModels(const std::vector<AvatarsCatalogResponseBasicAvatarModel>& catalog);
    void AddProgress(const AvatarsProgress& progress);
    // Applies `progress` to the model and returns what is left over.
    static AvatarsProgress AddAvatarProgress(const AvatarsProgress& progress, AvatarBasicModel& model);

    std::vector<AvatarBasicModel>& GetDataModels();
    AvatarBasicModel* GetDataModel(std::uint32_t id);
    std::vector<BasicAvatarInfo> GetInfo() const;

    void CacheAvatars(const std::vector<std::uint32_t>& ids) override;
    void GetAvatar(std::uint32_t id, AvatarsSpriteRequestCallback callback) override;
    const AvatarsCatalogResponseAvatarModel* GetAvatarEntry(std::uint32_t id) const override;
    std::optional<AvatarModel> ClaimAvatarInternal(const ClaimAvatarModel& claim) override;

    // Warms the unlocked avatars, the current one and locked ones up to
    // `count` locked in all; returns the ids warmed.
    std::vector<std::uint32_t> PreloadAvatars(std::uint32_t count);
    std::vector<AvatarModel> MigrateAvatars(const std::vector<AvatarBasicMigrationModel>& data);

private:
    AvatarsBasicCatalogController _catalog;
    Base::Subscription _merged;
};

} // namespace Corvane::Avatars
