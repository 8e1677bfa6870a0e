#pragma once

#include "engine/Object.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class Component;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class SubControllerAvatars;

// What the avatar views (the badge and the two avatar popups) share in
// asking the framework's avatars bridge for a special avatar.
namespace CommonAvatarLoading {

// Asks `avatars` (may be null: nothing is asked) for avatar `id`. The answer
// reaches `onAnswer` only while `view` lives; a picture that arrives after
// the view is gone is given back to the bridge unseen. The bridge outlives
// the request. A bridge without avatars never answers.
void Request(const SubControllerAvatars* avatars, std::uint32_t id, Engine::Handle<Engine::Component> view,
             std::function<void(bool, const Corvane::Avatars::AvatarSpritePtr&)> onAnswer);

// Puts the picture into `image` (skipped when null).
void Show(Engine::Image* image, const Corvane::Avatars::AvatarSpritePtr& picture);

// Gives back the picture `kept` held before, keeps `picture` instead and
// shows it in `image`.
void Keep(const SubControllerAvatars* avatars, Engine::Image* image, Corvane::Avatars::AvatarSpritePtr& kept,
          const Corvane::Avatars::AvatarSpritePtr& picture);

// Takes a kept picture out of `image` and gives it back; clears `picture`.
void Release(const SubControllerAvatars* avatars, Engine::Image* image,
             Corvane::Avatars::AvatarSpritePtr& picture);

} // namespace CommonAvatarLoading

} // namespace Corvane::Tallyrun::Events::Core
