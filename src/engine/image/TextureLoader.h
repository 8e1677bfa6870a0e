#pragma once

#include "base/Result.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Corvane::Engine {

enum class TextureLoadError {
    Missing,    // no such file
    NotPng,     // the bytes are no PNG picture
    Unreadable, // a PNG that cannot be decoded (truncated, corrupt)
    TooLarge,   // wider or higher than MaxSide
};

namespace TextureLoader {

// The largest side a loaded picture may have.
inline constexpr int MaxSide = 16384;

// An RGBA32 texture of a PNG picture, applied, bilinear.
Base::Result<std::shared_ptr<Texture2D>, TextureLoadError> FromPngBytes(std::span<const std::uint8_t> bytes);
Base::Result<std::shared_ptr<Texture2D>, TextureLoadError> FromPngFile(const std::string& path);
// A sprite over the whole picture (pivot in the centre), or null when the
// bytes are no readable PNG, for callers that keep their own picture then.
std::shared_ptr<Sprite> SpriteFromPngBytes(std::span<const std::uint8_t> bytes);
// A sprite over the whole texture (pivot in the centre), or the placeholder
// sprite with the reason logged once as an error naming `what`.
std::shared_ptr<Sprite>
SpriteOrPlaceholder(const Base::Result<std::shared_ptr<Texture2D>, TextureLoadError>& loaded,
                    const std::string& what, float pixelsPerUnit = 100, Vector4 border = {});

} // namespace TextureLoader
} // namespace Corvane::Engine
