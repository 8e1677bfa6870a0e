#pragma once

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/AvatarsControllerBase.h"

#include <cstdint>
#include <vector>

namespace Corvane::Avatars {

// The special and general kinds: avatars met by id, whose metadata the
// catalog service gives for the ids the device asks about. Every id asked
// for is remembered in the saved data and sent with the kind's next catalog
// request.
template <class Catalog> class AvatarsFetchedKindController : public AvatarsControllerBase {
public:
    // Loads the saved catalog and asks for a newer one.
    AvatarsFetchedKindController(AvatarsDataController& data, IAvatarsCatalogBackend& backend,
                                 AvatarsUserProfileController& userProfile,
                                 Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk);

    AvatarsCatalogController<Catalog>& HeldCatalogController() { return _catalog; }
    AvatarsCatalogControllerBase& CatalogController() override { return _catalog; }

    void CacheAvatars(const std::vector<std::uint32_t>& ids) override;
    void GetAvatar(std::uint32_t id, AvatarsSpriteRequestCallback callback) override;
    const AvatarsCatalogResponseAvatarModel* GetAvatarEntry(std::uint32_t id) const override {
        return _catalog.GetAvatarMeta(id);
    }

protected:
    void RememberId(std::uint32_t id);

    AvatarsCatalogController<Catalog> _catalog;
};

extern template class AvatarsFetchedKindController<AvatarsCatalogResponseSpecialModel>;
extern template class AvatarsFetchedKindController<AvatarsCatalogResponseGeneralModel>;

} // namespace Corvane::Avatars
