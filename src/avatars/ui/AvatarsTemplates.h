#pragma once

#include "engine/Color.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Avatars {

class AvatarsProgressBar;
class AvatarsSpriteContainer;
class AvatarsWidget;

// The module's view builders. Colours come from the theme's avatars keys
// when the theme has them.
namespace AvatarsTemplates {

// The skeleton's drawn looks; a null one leaves that look plain.
struct PictureSprites {
    std::shared_ptr<Engine::Sprite> Loading;    // a figure under the shimmer while a picture loads
    std::shared_ptr<Engine::Sprite> NoInternet; // the sign after a load failed
    std::shared_ptr<Engine::Sprite> Lock;       // the sign over an avatar not yet won
};

// The skeleton's looks from the shipped files, each else the placeholder.
PictureSprites LoadPictureSprites(const std::filesystem::path& assets);

// A picture of `size` square: background, default picture, the picture and
// the skeleton with its shimmer and no-internet sign.
AvatarsSpriteContainer* BuildPicture(Engine::Transform* parent, float size,
                                     const PictureSprites& sprites = {});

// The theme's colour of `key`, else `fallback`.
Engine::Color Themed(std::string_view key, Engine::Color fallback);

// The module's default picture from the shipped files, or the placeholder.
std::shared_ptr<Engine::Sprite> LoadDefaultAvatar(const std::filesystem::path& assets,
                                                  const std::string& path);

// A progress bar filling `track` (its track colour, then the fill line).
AvatarsProgressBar* BuildProgressBar(Engine::GameObject* track);

// The result screens' avatar card, inactive until shown.
AvatarsWidget* BuildWidget(Engine::Transform* parent, const PictureSprites& sprites = {});

} // namespace AvatarsTemplates

} // namespace Corvane::Avatars
