#pragma once

#include "engine/Color.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Engine {

// Pixel layouts a texture can hold, among them the compressed block formats
// that phones decode in hardware.
enum class TextureFormat {
    RGBA32,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    DXT1,
    DXT5,
    BC4,
    BC5,
    BC7,
    YUY2,
    ETC2_RGB,
    ETC2_RGBA8,
    ETC2_RGBA1,
    ASTC_4x4,
    ASTC_5x5,
    ASTC_6x6,
    ASTC_8x8,
    ASTC_10x10,
    ASTC_12x12,
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class TextureImage;

// A texture's pixels as the engine keeps them. An RGBA32 texture holds
// pixels that every render target draws from once applied; compressed data
// is kept as given and cannot be drawn here (images show the placeholder).
class Texture2D final : public Object {
public:
    // Throws ArgumentOutOfRangeException for a size or mipmap count below 1.
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format, int mipCount,
                                             bool linear);

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    int mipmapCount() const { return _mipCount; }
    bool isLinear() const { return _linear; }
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode v) { _filterMode = v; }
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode v) { _wrapMode = v; }
    bool isDrawable() const { return _format == TextureFormat::RGBA32; }

    // Pixels of an RGBA32 texture, x from the left, y from the bottom (the
    // engine's texture space). Changes are drawn after Apply. Reading or
    // writing outside the texture, or a compressed texture, throws.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Every pixel, rows bottom to top; the count must be width × height.
    void SetPixels(std::span<const Color> colors);

    // Bytes every mipmap level of this texture needs together.
    std::uint64_t RequiredDataSize() const;
    // Takes the raw data, mipmap level 0 first. Data shorter than
    // RequiredDataSize is refused with ArgumentException (it would be read
    // past its end); longer data is kept whole.
    void LoadRawTextureData(std::span<const std::uint8_t> data);
    // Hands the pixels to the drawing side: every target uploads them again
    // before its next draw. Counts the calls.
    void Apply();
    int applyCount() const { return _applyCount; }
    // What targets draw, or null for a compressed texture.
    const std::shared_ptr<TextureImage>& image() const { return _image; }
    const std::vector<std::uint8_t>& rawData() const { return _data; }

    struct Token {};
    Texture2D(Token, int width, int height, TextureFormat format, int mipCount, bool linear);

protected:
    void DestroyNow() override;

private:
    int _width;
    int _height;
    TextureFormat _format;
    int _mipCount;
    bool _linear;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    std::shared_ptr<TextureImage> _image;
    std::vector<std::uint8_t> _data;
    int _applyCount = 0;
};

} // namespace Corvane::Engine
