#pragma once

#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class Image;
}

// The corner radius of a sliced image, as the pixels-per-unit multiplier
// that scales its sprite's borders. `spriteBorderPixels` is the sprite's
// left border, `spritePpu` its pixels per unit.
namespace Corvane::Tallyrun::UI::ImageUtils {

// Radii below 0.5 count as 0.5.
float RadiusToPixelsPerUnitMultiplier(float radius, float spriteBorderPixels, float spritePpu);
// Multipliers below 0.01 count as 0.01.
float PixelsPerUnitMultiplierToRadius(float multiplier, float spriteBorderPixels, float spritePpu);
// Without a sprite the image keeps its multiplier (and answers radius 0).
void SetRadius(Engine::Image& image, float radius);
float GetRadius(const Engine::Image& image);
// Tweens the radius from where it is to `endValue`. The tween has the image
// as its id (Tweens::KillId(&image) stops it) and ends with the image.
Engine::Tween DORadius(Engine::Image& image, float endValue, float duration);

} // namespace Corvane::Tallyrun::UI::ImageUtils
