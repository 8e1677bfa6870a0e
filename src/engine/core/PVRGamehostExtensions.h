#pragma once

#include "base/Result.h"
#include "core/pvr/PVRImage.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <memory>

namespace Rivezus {

enum class PVRDrawError {
    Compressed,  // a block format: kept as data, but this renderer cannot draw it
    Unsupported, // a channel layout or size no texture takes
    Truncated,   // less pixel data than the header needs
};

// Turns a PVR image into an engine texture. Pixel formats outside the twenty
// supported ones are refused with "Unsupported PixelFormat! " and the
// format's name, before any texture is made.
class PVRGamehostExtensions {
public:
    static Corvane::Engine::TextureFormat GetTextureFormat(const PVRImage& image);
    static bool IsValidTextureFormat(const PVRImage& image);
    // A texture of the image's size, format and mipmap count, linear or sRGB
    // by its colour space, filtered bilinearly and applied.
    static std::shared_ptr<Corvane::Engine::Texture2D> LoadIntoTexture(const PVRImage& image);
    // Loads a copy of the texture data into the texture.
    static void LoadIntoTexture(const PVRImage& image, Corvane::Engine::Texture2D& texture);
    // Loads the texture data straight from the image's bytes.
    static void LoadIntoTextureUsingIntPtr(const PVRImage& image, Corvane::Engine::Texture2D& texture);
    static std::shared_ptr<Corvane::Engine::Texture2D> LoadIntoTextureUsingIntPtr(const PVRImage& image);

    // An RGBA32 texture, ready to draw, of the first surface of an
    // uncompressed image: 8-bit channels in any order of r, g, b, a, l (RGBA8888,
    // RGB888, LA88, L8, A8 and the like) or the packed 16-bit RGB565,
    // RGBA4444 and RGBA5551 (first channel in the high bits). Luminance
    // fills red, green and blue; an image without colour is white; one
    // without alpha is opaque. Rows are kept top to bottom as stored.
    static Corvane::Base::Result<std::shared_ptr<Corvane::Engine::Texture2D>, PVRDrawError>
    LoadDrawableTexture(const PVRImage& image);
    // The drawable texture as a whole-image sprite, or the placeholder
    // sprite with the reason logged once as an error.
    static std::shared_ptr<Corvane::Engine::Sprite> LoadSpriteOrPlaceholder(const PVRImage& image);
};

} // namespace Rivezus
