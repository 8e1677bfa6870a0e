/*
 * Handles the loan of avatar pictures between the bridge and a view. A successful Request hands a
 * picture to the view, which stores it with Keep and must later pass it to Release with the same
 * bridge.
 */
#include "events/framework/ui/popups/CommonAvatarLoading.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/Component.h"
#include "engine/image/Image.h"
#include "events/framework/bridges/SubControllerAvatars.h"

namespace Corvane::Tallyrun::Events::Core::CommonAvatarLoading {

void Request(const SubControllerAvatars* avatars, std::uint32_t id, Engine::Handle<Engine::Component> view,
             std::function<void(bool, const Corvane::Avatars::AvatarSpritePtr&)> onAnswer) {
    if (!avatars)
        return;
    avatars->TryGetSpecialAvatar(id, [avatars, view, onAnswer = std::move(onAnswer)](
                                         bool success, Corvane::Avatars::AvatarSpritePtr picture) {
        // The view is checked when the answer arrives, not when it was asked for, because it may
        // have been destroyed in between.
        if (view) {
            // A success without a picture counts as a failure, so views need no null check of
            // their own.
            onAnswer(success && picture, picture);
            return;
        }
        if (picture)
            avatars->ReleaseAvatar(picture);
    });
}

void Show(Engine::Image* image, const Corvane::Avatars::AvatarSpritePtr& picture) {
    if (image)
        image->SetSprite(Corvane::Avatars::EngineSprite(picture));
}

void Release(const SubControllerAvatars* avatars, Engine::Image* image,
             Corvane::Avatars::AvatarSpritePtr& picture) {
    if (!picture)
        return;
    // The image lets go of the sprite before the bridge gets the picture back.
    if (image)
        image->SetSprite(nullptr);
    if (avatars)
        avatars->ReleaseAvatar(picture);
    picture.reset();
}

void Keep(const SubControllerAvatars* avatars, Engine::Image* image, Corvane::Avatars::AvatarSpritePtr& kept,
          const Corvane::Avatars::AvatarSpritePtr& picture) {
    // No image is passed, since Show replaces its sprite right after.
    Release(avatars, nullptr, kept);
    kept = picture;
    Show(image, picture);
}

} // namespace Corvane::Tallyrun::Events::Core::CommonAvatarLoading
