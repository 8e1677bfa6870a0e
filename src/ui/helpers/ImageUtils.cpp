/*
 * Converts between a corner radius and an image's pixels-per-unit multiplier, and builds the
 * getter, setter and tween for the radius on that pair of formulas.
 */
#include "ui/helpers/ImageUtils.h"

#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Corvane::Tallyrun::UI::ImageUtils {

float RadiusToPixelsPerUnitMultiplier(float radius, float spriteBorderPixels, float spritePpu) {
    // The multiplier is inversely proportional to the radius: a 50 pixel border at 100 pixels per
    // unit and radius 25 gives 2. The floor on the radius keeps the division away from zero.
    return 100.0f / spritePpu * spriteBorderPixels / std::max(radius, 0.5f);
}

float PixelsPerUnitMultiplierToRadius(float multiplier, float spriteBorderPixels, float spritePpu) {
    // Inverse of the formula above while neither floor applies: multiplier 2 with the same sprite
    // gives 25 again.
    return 100.0f / spritePpu / std::max(multiplier, 0.01f) * spriteBorderPixels;
}

void SetRadius(Engine::Image& image, float radius) {
    const Engine::Sprite* sprite = image.sprite();
    if (!sprite) {
        return;
    }
    image.SetPixelsPerUnitMultiplier(
        RadiusToPixelsPerUnitMultiplier(radius, sprite->border().x, sprite->pixelsPerUnit()));
}

float GetRadius(const Engine::Image& image) {
    const Engine::Sprite* sprite = image.sprite();
    if (!sprite) {
        return 0;
    }
    return PixelsPerUnitMultiplierToRadius(image.pixelsPerUnitMultiplier(), sprite->border().x,
                                           sprite->pixelsPerUnit());
}

Engine::Tween DORadius(Engine::Image& image, float endValue, float duration) {
    Engine::Image* target = &image;
    return Engine::Tweens::Value([target] { return GetRadius(*target); },
                                 [target](float radius) { SetRadius(*target, radius); }, endValue, duration)
        .SetId(Engine::TweenId(static_cast<const void*>(target)))
        .SetLink(target);
}

} // namespace Corvane::Tallyrun::UI::ImageUtils
