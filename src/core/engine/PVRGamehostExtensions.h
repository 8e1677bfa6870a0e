#pragma once

#include <memory>

#include "core/pvr/PVRImage.h"
#include "engine/Texture2D.h"

namespace Rivezus {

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
};

} // namespace Rivezus
