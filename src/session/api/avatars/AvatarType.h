#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Avatars {

enum class AvatarType : std::int32_t { None = 0, Basic = 1, Special = 2, General = 3 };

// An avatar's loaded picture, as the content service made it (the engine's
// sprite lives in a derived type of the presentation). Held by the views
// that show it and given back through ReleaseAvatar.
struct AvatarSprite {
    virtual ~AvatarSprite() = default;
};
using AvatarSpritePtr = std::shared_ptr<AvatarSprite>;

// (success, picture): the picture is null whenever success is false.
using AvatarsSpriteRequestCallback = std::function<void(bool, AvatarSpritePtr)>;

} // namespace Corvane::Avatars
