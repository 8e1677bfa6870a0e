/*
 * Turns encoded picture bytes into textures and sprites, and holds the small tween and date text
 * helpers beside them. The byte form of ToSprite picks a decoder and passes its texture to the
 * texture form, so a failed decode travels on as a null texture and comes out as a null sprite.
 */
#include "daily_challenge/ui/DailyChallengeUtils.h"

#include "core/pvr/PVRImage.h"
#include "engine/core/PVRGamehostExtensions.h"
#include "engine/image/TextureLoader.h"
#include "ui/elements/UiTweenUtils.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUtils {

void SafeKill(const std::optional<Engine::Tween>& tween, bool complete) {
    UiElements::UiTweenUtils::SafeKill(tween, complete);
}

void SafeKill(const std::optional<Engine::Sequence>& sequence, bool complete) {
    UiElements::UiTweenUtils::SafeKill(sequence, complete);
}

std::shared_ptr<Engine::Texture2D> ToTexture(std::span<const std::uint8_t> bytes) {
    auto loaded = Engine::TextureLoader::FromPngBytes(bytes);
    return loaded ? *loaded : nullptr;
}

std::shared_ptr<Engine::Texture2D> ToTexturePvr(std::span<const std::uint8_t> bytes,
                                                Engine::FilterMode filterMode) {
    // Bad bytes can surface as an exception and an undrawable format as an empty result. Both end
    // as null, so callers have one failure to test.
    try {
        const Rivezus::PVRImage image(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        auto loaded = Rivezus::PVRGamehostExtensions::LoadDrawableTexture(image);
        if (!loaded) {
            return nullptr;
        }
        (*loaded)->SetFilterMode(filterMode);
        return *loaded;
    } catch (const std::exception&) {
        // A header that does not describe its bytes.
        return nullptr;
    }
}

std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, bool isPvr,
                                         float pixelsPerUnit) {
    return ToSprite(isPvr ? ToTexturePvr(bytes, Engine::FilterMode::Bilinear) : ToTexture(bytes),
                    pixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture2D>& texture,
                                         float pixelsPerUnit) {
    if (!texture) {
        return nullptr;
    }
    // The rectangle is in the texture's own pixels: a 200 by 100 texture gives (0, 0, 200, 100).
    return Engine::Sprite::Create(
        texture,
        Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, pixelsPerUnit);
}

std::string ToDateTimeStringNormalized(std::string_view text) {
    std::string normalized(text);
    // "12:30:05" becomes "12_30_05"; every other character, spaces and slashes included, stays as
    // it is.
    std::ranges::replace(normalized, ':', '_');
    return normalized;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUtils
