/*
 * Turns a layout area and a factor into whole pixel sizes, or into nothing when no usable texture
 * would result.
 */
#include "events/postcard/ui/anim/PostcardParticleTexture.h"

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<PostcardParticleTexture> PostcardParticleTexture::For(float width, float height,
                                                                    float textureFactor) {
    // Written as a negation so that a NaN factor is refused too; `<= 0` would let it through.
    if (!(textureFactor > 0)) {
        return std::nullopt;
    }
    // Truncated, as a pixel count is.
    const int pixelsWide = static_cast<int>(width / textureFactor);
    const int pixelsHigh = static_cast<int>(height / textureFactor);
    if (pixelsWide <= 3 || pixelsHigh <= 3) {
        return std::nullopt;
    }
    return PostcardParticleTexture{pixelsWide, pixelsHigh};
}

} // namespace Corvane::Tallyrun::Events::Postcard
