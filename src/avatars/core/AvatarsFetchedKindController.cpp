/*
 * Answers sprite and caching requests for avatars known by id, with one template for two catalog
 * types. Each id is first remembered in the saved data, then looked up in the held catalog; an
 * unknown one goes out as a metadata request. Pictures come last, since the sprite cache works
 * from the catalog entry.
 */
#include "avatars/core/AvatarsFetchedKindController.h"

#include "avatars/core/AvatarsDataController.h"

#include <type_traits>

namespace Corvane::Avatars {

template <class Catalog>
AvatarsFetchedKindController<Catalog>::AvatarsFetchedKindController(
    AvatarsDataController& data, IAvatarsCatalogBackend& backend, AvatarsUserProfileController& userProfile,
    Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>>& disk)
    : AvatarsControllerBase(data, userProfile), _catalog(data, backend, disk) {
    _catalog.Init();
}

template <class Catalog> void AvatarsFetchedKindController<Catalog>::RememberId(std::uint32_t id) {
    if constexpr (std::is_same_v<Catalog, AvatarsCatalogResponseSpecialModel>) {
        _data.AddCachedSpecialId(id);
    } else {
        _data.AddCachedGeneralIds(id);
    }
}

// A known entry has no picture until the sprite caches exist, so every
// answer is (false, null); the metadata request still goes out.
template <class Catalog>
void AvatarsFetchedKindController<Catalog>::GetAvatar(std::uint32_t id,
                                                      AvatarsSpriteRequestCallback callback) {
    RememberId(id);
    if (const auto* entry = _catalog.GetAvatarMeta(id)) {
        RequestPicture(entry, std::move(callback));
        return;
    }
    // The request's own result is ignored: the second lookup decides, and an entry still absent
    // gives (false, null). The lambda holds this, so it must not run after the controller is gone.
    _catalog.GetAvatars({id}, true, [this, id, callback = std::move(callback)](bool) mutable {
        RequestPicture(_catalog.GetAvatarMeta(id), std::move(callback));
    });
}

template <class Catalog>
void AvatarsFetchedKindController<Catalog>::CacheAvatars(const std::vector<std::uint32_t>& ids) {
    std::vector<std::uint32_t> missing;
    for (const std::uint32_t id : ids) {
        RememberId(id);
        if (_catalog.GetAvatarMeta(id) == nullptr) {
            missing.push_back(id);
        }
    }
    if (!missing.empty()) {
        _catalog.GetAvatars(missing, false, [](bool) {});
    }
    // Looks the ids up again, so those in the catalog by now get a sprite; one whose metadata
    // arrives later is not cached by this call.
    if (_resources != nullptr) {
        for (const std::uint32_t id : ids) {
            if (const auto* entry = _catalog.GetAvatarMeta(id)) {
                _resources->CacheSprite(*entry);
            }
        }
    }
}

// The member definitions live in this source, so a further catalog type needs its own line here,
// and RememberId would put its ids in the general list.
template class AvatarsFetchedKindController<AvatarsCatalogResponseSpecialModel>;
template class AvatarsFetchedKindController<AvatarsCatalogResponseGeneralModel>;

} // namespace Corvane::Avatars
