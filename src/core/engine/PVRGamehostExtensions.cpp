/*
 * Maps a PVR image's pixel format to the engine's texture format and fills engine textures with
 * the image's data. The overloads that return a texture run three steps in order: Make chooses the
 * format and creates the texture, the matching two-argument overload loads the data, and Finish
 * sets the filter and applies. The two-argument overloads do only the loading step. No state is
 * kept between calls.
 */
#include "core/engine/PVRGamehostExtensions.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace Rivezus {

using Corvane::Engine::TextureFormat;

TextureFormat PVRGamehostExtensions::GetTextureFormat(const PVRImage& image) {
    switch (RequireSupportedPixelFormat(image)) {
    case PixelFormat::PVRTC_2bpp_RGB: return TextureFormat::PVRTC_RGB2;
    case PixelFormat::PVRTC_2bpp_RGBA: return TextureFormat::PVRTC_RGBA2;
    case PixelFormat::PVRTC_4bpp_RGB: return TextureFormat::PVRTC_RGB4;
    case PixelFormat::PVRTC_4bpp_RGBA: return TextureFormat::PVRTC_RGBA4;
    case PixelFormat::ETC1: return TextureFormat::ETC_RGB4;
    case PixelFormat::DXT1: return TextureFormat::DXT1;
    case PixelFormat::DXT5: return TextureFormat::DXT5;
    case PixelFormat::BC4: return TextureFormat::BC4;
    case PixelFormat::BC5: return TextureFormat::BC5;
    case PixelFormat::BC7: return TextureFormat::BC7;
    case PixelFormat::YUY2: return TextureFormat::YUY2;
    case PixelFormat::ETC2_RGB: return TextureFormat::ETC2_RGB;
    case PixelFormat::ETC2_RGBA: return TextureFormat::ETC2_RGBA8;
    case PixelFormat::ETC2_RGB_A1: return TextureFormat::ETC2_RGBA1;
    case PixelFormat::ASTC_4x4: return TextureFormat::ASTC_4x4;
    case PixelFormat::ASTC_5x5: return TextureFormat::ASTC_5x5;
    case PixelFormat::ASTC_6x6: return TextureFormat::ASTC_6x6;
    case PixelFormat::ASTC_8x8: return TextureFormat::ASTC_8x8;
    case PixelFormat::ASTC_10x10: return TextureFormat::ASTC_10x10;
    case PixelFormat::ASTC_12x12: return TextureFormat::ASTC_12x12;
    default: break;
    }
    // Reached only by a format that passes the check in the switch but has no case above, so a
    // newly supported format needs a case here too.
    throw Corvane::Base::NotSupportedException("Unsupported PixelFormat! " + PixelFormatName(image.pixelFormat()));
}

// Asks about the format without entering the throwing switch, so callers can test an image before
// loading it.
bool PVRGamehostExtensions::IsValidTextureFormat(const PVRImage& image) { return IsSupportedPixelFormat(image.pixelFormat()); }

namespace {
std::shared_ptr<Corvane::Engine::Texture2D> Make(const PVRImage& image) {
    // The format is settled first: an unsupported image throws here, before Create runs.
    const TextureFormat format = PVRGamehostExtensions::GetTextureFormat(image);
    // A count of 0 is read as one level, as the image reader does.
    return Corvane::Engine::Texture2D::Create(image.Width(), image.Height(), format, std::max(1, image.MipMapCount()), image.isLinear());
}
void Finish(Corvane::Engine::Texture2D& texture) {
    texture.SetFilterMode(Corvane::Engine::FilterMode::Bilinear);
    texture.Apply();
}
} // namespace

std::shared_ptr<Corvane::Engine::Texture2D> PVRGamehostExtensions::LoadIntoTexture(const PVRImage& image) {
    auto texture = Make(image);
    LoadIntoTexture(image, *texture);
    Finish(*texture);
    return texture;
}

// Sets no filter and does not call Apply; a caller that passes its own texture does both itself.
// The texture's size and format are not compared with the image here.
void PVRGamehostExtensions::LoadIntoTexture(const PVRImage& image, Corvane::Engine::Texture2D& texture) {
    const auto data = image.GetTextureData();
    texture.LoadRawTextureData(data);
}

void PVRGamehostExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image, Corvane::Engine::Texture2D& texture) {
    texture.LoadRawTextureData(image.TextureData());
}

std::shared_ptr<Corvane::Engine::Texture2D> PVRGamehostExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image) {
    auto texture = Make(image);
    // Picks the two-argument overload, so this does not recurse.
    LoadIntoTextureUsingIntPtr(image, *texture);
    Finish(*texture);
    return texture;
}

} // namespace Rivezus
