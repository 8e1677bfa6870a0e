#pragma once

#include "avatars/ui/AvatarsPictureViews.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <memory>

namespace Corvane::Avatars {

// The picture of the avatar the player has selected, for the game's own
// screens: it follows every change of the selection while enabled, and
// shows the default picture for no selection. It does nothing while the
// module is off. The root must outlive it.
class AvatarsUserAvatar final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsUserAvatar>& d);
    static bool IsEnabled(const AvatarsController* root);

    // Call once, before the object is enabled (or it catches up when it is).
    void SetRoot(AvatarsController* root, std::shared_ptr<Engine::Sprite> defaultAvatar);
    void OnUserAvatarChanged();

    Engine::Handle<AvatarsSpriteContainer> _spriteContainer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();

    AvatarsController* _root = nullptr;
    Base::Subscription _userAvatarChanged;
    Base::Subscription _avatarLoaded;
};

} // namespace Corvane::Avatars
