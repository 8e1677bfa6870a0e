#pragma once

#include "engine/Color.h"

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Image;
class Sprite;
} // namespace Corvane::Engine

// The calendar's drawn pictures: white shapes the images tint with theme
// colours.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes {

// A filled disc `size` pixels across, with a soft one-pixel edge.
std::shared_ptr<Engine::Sprite> Disc(int size);
// A ring `size` pixels across whose band is `thickness` pixels wide.
std::shared_ptr<Engine::Sprite> Ring(int size, float thickness);
// A glow `size` pixels across: full in the middle, fading to nothing at its
// edge, so that it scales without a hard rim.
std::shared_ptr<Engine::Sprite> Glow(int size);
// `count` soft rays `size` pixels across from the middle, fading towards
// their ends: a flare drawn as one picture.
std::shared_ptr<Engine::Sprite> Rays(int size, int count);

// The current theme's colour of `key`; `fallback` when the theme has none.
Engine::Color Themed(const char* key, Engine::Color fallback);
// `sprite` drawn on `object` in `color`; it takes touches only with `raycast`.
Engine::Image* Picture(Engine::GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite,
                       Engine::Color color, bool raycast = false);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes
