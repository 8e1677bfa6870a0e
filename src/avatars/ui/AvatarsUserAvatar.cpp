/*
 * Keeps one picture container in step with the player's selected avatar id. SetRoot and OnEnable
 * both lead to Listen, which subscribes once the root and the container are there and then catches
 * up with the current selection. From there each change requests a picture, and the load result
 * decides whether the background shows.
 */
#include "avatars/ui/AvatarsUserAvatar.h"

#include "avatars/core/AvatarsController.h"
#include "avatars/core/AvatarsDataController.h"

#include <utility>

namespace Corvane::Avatars {

void AvatarsUserAvatar::DescribeCopy(Engine::CopyDescription<AvatarsUserAvatar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsUserAvatar::_spriteContainer)
        .Field(&AvatarsUserAvatar::_root);
}

bool AvatarsUserAvatar::IsEnabled(const AvatarsController* root) {
    return root != nullptr && root->CheckIsEnabled() && root->DataController() != nullptr;
}

void AvatarsUserAvatar::SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar) {
    _root = root;
    if (!IsEnabled(_root)) {
        return;
    }
    if (AvatarsSpriteContainer* container = _spriteContainer.Get()) {
        container->Init(*_root, std::move(defaultAvatar));
    }
    if (isActiveAndEnabled()) {
        Listen();
    }
}

void AvatarsUserAvatar::OnEnable() {
    Listen();
}

void AvatarsUserAvatar::OnDisable() {
    // An empty subscription also lets Listen past its Active check on the next enable.
    _userAvatarChanged = {};
    _avatarLoaded = {};
}

void AvatarsUserAvatar::Listen() {
    AvatarsSpriteContainer* container = _spriteContainer.Get();
    if (!IsEnabled(_root) || container == nullptr || _userAvatarChanged.Active()) {
        return;
    }
    _userAvatarChanged =
        _root->DataController()->UserAvatarChanged().Subscribe([this] { OnUserAvatarChanged(); });
    // Subscribed before the first request below, so a result that arrives during that call is not
    // missed.
    _avatarLoaded = container->AvatarLoaded().Subscribe([container](AvatarRequestResult result) {
        container->SetBackground(result == AvatarRequestResult::Sprite);
    });
    OnUserAvatarChanged();
}

void AvatarsUserAvatar::OnUserAvatarChanged() {
    AvatarsSpriteContainer* container = _spriteContainer.Get();
    if (!IsEnabled(_root) || container == nullptr) {
        return;
    }
    AvatarsDataController& data = *_root->DataController();
    const std::uint32_t id = data.Data().UserAvatarId;
    const AvatarModel* model = nullptr;
    // Id 0 means no selection. An id found in neither list leaves the model null as well, and both
    // end in the same request.
    if (id != 0) {
        if (const AvatarBasicModel* basic = data.GetBasicModel(id)) {
            model = basic;
        } else if (const AvatarSpecialModel* special = data.GetSpecialModel(id)) {
            model = special;
        }
    }
    // Off until the new result is in, so the previous avatar's background does not linger.
    container->SetBackground(false);
    container->RequestAvatar(model);
}

} // namespace Corvane::Avatars
