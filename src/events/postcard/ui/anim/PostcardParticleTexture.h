#pragma once

#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {

// The render texture of the particles' camera for an area of `width` ×
// `height` layout units at `textureFactor` layout units a pixel (0.5
// renders at twice the layout resolution). None refuses the render: a
// factor of 0 or less, or a side of 3 pixels or less.
struct PostcardParticleTexture {
    int Width = 0;
    int Height = 0;

    bool operator==(const PostcardParticleTexture&) const = default;

    static std::optional<PostcardParticleTexture> For(float width, float height, float textureFactor);
};

} // namespace Corvane::Tallyrun::Events::Postcard
