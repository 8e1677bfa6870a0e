/*
 * Makes engine textures from PVR images along two paths. The direct path maps the pixel format to
 * its engine counterpart and hands the stored bytes over unchanged, throwing when there is no
 * counterpart. The drawable path reads the channel layout from the header, checks size and data
 * length, and unpacks each pixel into 32 bits, giving its refusals back as error results. The
 * sprite loader sits on the drawable path and turns such an error into a log entry and a
 * placeholder.
 */
#include "engine/core/PVRGamehostExtensions.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "engine/TextureImage.h"

#include <algorithm>
#include <string>

namespace Rivezus {

using Corvane::Engine::TextureFormat;

TextureFormat PVRGamehostExtensions::GetTextureFormat(const PVRImage& image) {
    switch (RequireSupportedPixelFormat(image)) {
    case PixelFormat::PVRTC_2bpp_RGB:
        return TextureFormat::PVRTC_RGB2;
    case PixelFormat::PVRTC_2bpp_RGBA:
        return TextureFormat::PVRTC_RGBA2;
    case PixelFormat::PVRTC_4bpp_RGB:
        return TextureFormat::PVRTC_RGB4;
    case PixelFormat::PVRTC_4bpp_RGBA:
        return TextureFormat::PVRTC_RGBA4;
    case PixelFormat::ETC1:
        return TextureFormat::ETC_RGB4;
    case PixelFormat::DXT1:
        return TextureFormat::DXT1;
    case PixelFormat::DXT5:
        return TextureFormat::DXT5;
    case PixelFormat::BC4:
        return TextureFormat::BC4;
    case PixelFormat::BC5:
        return TextureFormat::BC5;
    case PixelFormat::BC7:
        return TextureFormat::BC7;
    case PixelFormat::YUY2:
        return TextureFormat::YUY2;
    case PixelFormat::ETC2_RGB:
        return TextureFormat::ETC2_RGB;
    case PixelFormat::ETC2_RGBA:
        return TextureFormat::ETC2_RGBA8;
    case PixelFormat::ETC2_RGB_A1:
        return TextureFormat::ETC2_RGBA1;
    case PixelFormat::ASTC_4x4:
        return TextureFormat::ASTC_4x4;
    case PixelFormat::ASTC_5x5:
        return TextureFormat::ASTC_5x5;
    case PixelFormat::ASTC_6x6:
        return TextureFormat::ASTC_6x6;
    case PixelFormat::ASTC_8x8:
        return TextureFormat::ASTC_8x8;
    case PixelFormat::ASTC_10x10:
        return TextureFormat::ASTC_10x10;
    case PixelFormat::ASTC_12x12:
        return TextureFormat::ASTC_12x12;
    default:
        break;
    }
    throw Corvane::Base::NotSupportedException("Unsupported PixelFormat! " +
                                               PixelFormatName(image.pixelFormat()));
}

// Answers with a bool, so a caller can test an image before a load that would throw.
bool PVRGamehostExtensions::IsValidTextureFormat(const PVRImage& image) {
    return IsSupportedPixelFormat(image.pixelFormat());
}

namespace {
std::shared_ptr<Corvane::Engine::Texture2D> Make(const PVRImage& image) {
    // The format is resolved before Create, so an exception here leaves no half-made texture
    // behind.
    const TextureFormat format = PVRGamehostExtensions::GetTextureFormat(image);
    // A count of 0 is read as one level, as the image reader does.
    return Corvane::Engine::Texture2D::Create(image.Width(), image.Height(), format,
                                              std::max(1, image.MipMapCount()), image.isLinear());
}
// The closing step of both loaders that make their own texture. It runs after the bytes are in,
// because Apply has to see the loaded data.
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

// Only loads the bytes. Setting the filter mode and calling Apply are left to the caller, as the
// overload above does through Finish.
void PVRGamehostExtensions::LoadIntoTexture(const PVRImage& image, Corvane::Engine::Texture2D& texture) {
    const auto data = image.GetTextureData();
    texture.LoadRawTextureData(data);
}

// TextureData gives a view of the image's own bytes, so the image must stay alive and unchanged
// during the call. Like the copying overload, it leaves filter mode and Apply to the caller.
void PVRGamehostExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image,
                                                       Corvane::Engine::Texture2D& texture) {
    texture.LoadRawTextureData(image.TextureData());
}

std::shared_ptr<Corvane::Engine::Texture2D>
PVRGamehostExtensions::LoadIntoTextureUsingIntPtr(const PVRImage& image) {
    auto texture = Make(image);
    LoadIntoTextureUsingIntPtr(image, *texture);
    Finish(*texture);
    return texture;
}

namespace {

// One entry of the header's channel layout: its letter and its width in bits.
struct Channel {
    char name;
    int bits;
};

// 0 to 255 from a channel of `bits` bits.
std::uint32_t Widen(std::uint32_t v, int bits) {
    // The width must be 1 to 8. A width of 0 would make max zero and the division below fail; the
    // layout loop stops at zero widths before they get here.
    const std::uint32_t max = (1u << bits) - 1;
    // Adding half of max rounds to the nearest value. For 5 bits, 16 gives (4080 + 15) / 31 = 132,
    // and the full 31 gives 255.
    return (v * 255 + max / 2) / max;
}

} // namespace

Corvane::Base::Result<std::shared_ptr<Corvane::Engine::Texture2D>, PVRDrawError>
PVRGamehostExtensions::LoadDrawableTexture(const PVRImage& image) {
    using Corvane::Base::Fail;
    const std::uint64_t format = image.RawHeaderData().PixelFormat;
    // A zero upper half means the value is a plain format number. Otherwise the low four bytes are
    // channel letters and the high four their widths, so RGB565 is 'r', 'g', 'b', 0 with 5, 6, 5,
    // 0.
    if ((format >> 32) == 0) {
        return Fail(PVRDrawError::Compressed, "The PVR image is in the compressed format " +
                                                  PixelFormatName(image.pixelFormat()) +
                                                  ", which cannot be drawn here.");
    }
    std::vector<Channel> channels;
    int totalBits = 0;
    bool allBytes = true;
    for (int i = 0; i < 4; ++i) {
        const char name = static_cast<char>((format >> (8 * i)) & 0xFF);
        const int bits = static_cast<int>((format >> (32 + 8 * i)) & 0xFF);
        // The first empty slot ends the list; later slots are not looked at.
        if (name == 0 || bits == 0) {
            break;
        }
        // The result has 8 bits a channel, so wider ones are refused instead of being cut down.
        if ((name != 'r' && name != 'g' && name != 'b' && name != 'a' && name != 'l') || bits > 8) {
            return Fail(PVRDrawError::Unsupported, "The PVR image's channel layout cannot be drawn here.");
        }
        channels.push_back({name, bits});
        totalBits += bits;
        allBytes = allBytes && bits == 8;
    }
    // Byte-wide channels are read one byte each, whatever their number. Narrower ones are read
    // from a single 16-bit word, so their widths must add up to exactly 16.
    if (channels.empty() || (!allBytes && totalBits != 16)) {
        return Fail(PVRDrawError::Unsupported, "The PVR image's channel layout cannot be drawn here.");
    }
    const int w = image.Width();
    const int h = image.Height();
    // The limits also keep the arithmetic below in range: at most 16384 x 16384 pixels of 4 bytes,
    // which is 2^30 bytes.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        return Fail(PVRDrawError::Unsupported, "The PVR image is " + std::to_string(w) + " x " +
                                                   std::to_string(h) +
                                                   " pixels; 1 to 16384 on a side are taken.");
    }
    // Exact, since the layouts let through total 8, 16, 24 or 32 bits.
    const std::size_t bytesPerPixel = static_cast<std::size_t>(totalBits / 8);
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const std::span<const std::uint8_t> data = image.TextureData();
    // Every read in the pixel loop relies on this check. A 4 x 4 RGB888 image needs 48 bytes;
    // anything after the first surface is ignored.
    if (data.size() < count * bytesPerPixel) {
        return Fail(PVRDrawError::Truncated, "The PVR image holds " + std::to_string(data.size()) +
                                                 " bytes of pixels; " +
                                                 std::to_string(count * bytesPerPixel) + " are needed.");
    }
    auto texture = Corvane::Engine::Texture2D::Create(w, h, TextureFormat::RGBA32, 1, image.isLinear());
    auto pixels = texture->image()->pixels();
    bool hasColour = false;
    bool hasAlpha = false;
    for (const Channel& c : channels) {
        hasColour = hasColour || c.name != 'a';
        hasAlpha = hasAlpha || c.name == 'a';
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data.data() + i * bytesPerPixel;
        // Channels the layout lacks keep these defaults. An alpha-only image starts white and an
        // image without alpha starts opaque, while a layout of just r and g keeps b at 0.
        std::uint32_t r = hasColour ? 0 : 255, g = r, b = r, a = hasAlpha ? 0 : 255;
        // The 16-bit word is stored low byte first. It is used only for packed layouts; LA88 also
        // has two bytes a pixel but is read by byte.
        std::uint32_t word = bytesPerPixel == 2 ? static_cast<std::uint32_t>(p[0] | (p[1] << 8)) : 0;
        int shift = totalBits;
        for (std::size_t k = 0; k < channels.size(); ++k) {
            const Channel& c = channels[k];
            std::uint32_t v;
            if (allBytes) {
                v = p[k];
            } else {
                // Walks down from the top bit, so the first channel is the highest. In RGB565 the
                // bytes 00 F8 make 0xF800; red is shifted by 16 - 5 = 11, giving 31, which widens
                // to 255.
                shift -= c.bits;
                v = Widen((word >> shift) & ((1u << c.bits) - 1), c.bits);
            }
            switch (c.name) {
            case 'r':
                r = v;
                break;
            case 'g':
                g = v;
                break;
            case 'b':
                b = v;
                break;
            case 'a':
                a = v;
                break;
            // Only 'l' can get here, as the layout loop refused every other letter.
            default:
                r = g = b = v;
                break;
            }
        }
        // Alpha goes in the top byte, then red, green and blue, so opaque red is 0xFFFF0000.
        pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    texture->SetFilterMode(Corvane::Engine::FilterMode::Bilinear);
    texture->Apply();
    return texture;
}

std::shared_ptr<Corvane::Engine::Sprite>
PVRGamehostExtensions::LoadSpriteOrPlaceholder(const PVRImage& image) {
    auto loaded = LoadDrawableTexture(image);
    // A refused image still yields a sprite, so the caller has no error to handle and learns the
    // reason only from the log.
    if (!loaded) {
        Corvane::Log::EngineConsole::LogError("The PVR image cannot be shown: " + loaded.Error().message);
        return Corvane::Engine::Sprite::Placeholder();
    }
    const auto& t = loaded.Value();
    return Corvane::Engine::Sprite::Create(
        t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
}

} // namespace Rivezus
