/*
 * Turns image bytes into textures and sprites, with null as the answer to a failed load. ToSprite
 * picks the PNG or the PVR loader by its flag and wraps the resulting texture. PVR failures,
 * whether returned or thrown, all go through Refused, which logs the cause.
 */
#include "events/postcard/services/PostcardEventExt.h"

#include "core/log/Logging.h"
#include "core/pvr/PVRImage.h"
#include "engine/core/PVRGamehostExtensions.h"
#include "engine/image/TextureLoader.h"

#include <exception>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::PostcardEventExt {

namespace {

// Logs and gives the null result in one step, so a failing path can simply return it.
std::shared_ptr<Engine::Texture2D> Refused(const std::string& cause) {
    Log::Write(Log::LogType::Exception, "[LiveOpsUtils] ToTexturePvr: " + cause);
    return nullptr;
}

std::string_view DrawErrorName(Rivezus::PVRDrawError error) {
    switch (error) {
    case Rivezus::PVRDrawError::Compressed:
        return "a compressed pixel format";
    case Rivezus::PVRDrawError::Unsupported:
        return "an unsupported pixel format";
    case Rivezus::PVRDrawError::Truncated:
        return "less pixel data than the header needs";
    }
    // Reached by a reason that matches none of the cases above.
    return "unreadable";
}

} // namespace

std::shared_ptr<Engine::Texture2D> ToTexture(std::span<const std::uint8_t> bytes) {
    auto loaded = Engine::TextureLoader::FromPngBytes(bytes);
    // A PNG that fails to load gives null without a log entry from here, unlike the PVR path.
    return loaded ? *loaded : nullptr;
}

std::shared_ptr<Engine::Texture2D> ToTexturePvr(std::span<const std::uint8_t> bytes,
                                                Engine::FilterMode filterMode) {
    try {
        // The span is only a view, so the bytes are copied into a vector that the image is built
        // from.
        const Rivezus::PVRImage image(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        auto loaded = Rivezus::PVRGamehostExtensions::LoadDrawableTexture(image);
        if (!loaded) {
            return Refused(std::string(DrawErrorName(loaded.Error().reason)));
        }
        (*loaded)->SetFilterMode(filterMode);
        (*loaded)->Apply();
        return *loaded;
    } catch (const std::exception& e) {
        // Catching here keeps a standard exception from leaving the function; the caller sees
        // null, as for a refused format.
        return Refused(e.what());
    }
}

std::shared_ptr<Engine::Sprite> ToSprite(std::span<const std::uint8_t> bytes, bool isPvr,
                                         float pixelsPerUnit) {
    const auto texture = isPvr ? ToTexturePvr(bytes, Engine::FilterMode::Bilinear) : ToTexture(bytes);
    if (!texture) {
        return nullptr;
    }
    // The rectangle covers the whole texture, (0, 0, 256, 128) for one of 256 x 128, and the pivot
    // is its middle.
    return Engine::Sprite::Create(
        texture,
        Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, pixelsPerUnit);
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardEventExt
