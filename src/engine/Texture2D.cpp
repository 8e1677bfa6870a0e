/*
 * Holds a texture's raw bytes and, for RGBA32 only, an image of 32-bit pixels that can be read and
 * written. Callers count rows from the bottom, while the image stores them from the top, so each
 * access flips y. Pixel writes go straight into the image, and Apply then marks it as changed, so
 * it belongs after a batch of writes. Block-compressed and YUY2 textures keep just their bytes,
 * and the pixel methods refuse them.
 */
#include "engine/Texture2D.h"

#include "base/Exceptions.h"
#include "engine/TextureImage.h"

#include <algorithm>

namespace Corvane::Engine {

Texture2D::Texture2D(Token, int width, int height, TextureFormat format, int mipCount, bool linear)
    : _width(width), _height(height), _format(format), _mipCount(mipCount), _linear(linear) {
    _name = "Texture2D";
    // Other formats leave _image null, which is what the later methods test; it is null again
    // after destruction.
    if (format == TextureFormat::RGBA32) {
        _image = std::make_shared<TextureImage>(width, height);
    }
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, int mipCount,
                                             bool linear) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "A texture is at least one pixel wide.");
    }
    if (height < 1) {
        throw Base::ArgumentOutOfRangeException("height", "A texture is at least one pixel high.");
    }
    if (mipCount < 1) {
        throw Base::ArgumentOutOfRangeException("mipCount", "A texture has at least one mipmap level.");
    }
    return std::make_shared<Texture2D>(Token{}, width, height, format, mipCount, linear);
}

namespace {
// Bytes of one level: block width, block height, bytes per block, and the
// smallest block count per axis (PVRTC needs two blocks each way).
std::uint64_t LevelSize(TextureFormat f, std::uint64_t w, std::uint64_t h) {
    // The defaults describe a 4 × 4 block of 16 bytes; each case below changes only what differs.
    // A 10 × 10 DXT1 level has 3 × 3 blocks of 8 bytes, 72 in all.
    std::uint64_t bw = 4, bh = 4, bytes = 16, minBlocks = 1;
    switch (f) {
    case TextureFormat::RGBA32:
        return w * h * 4;
    case TextureFormat::YUY2:
        // Two neighbouring pixels share 4 bytes, so an odd width is rounded up: 5 pixels take 3
        // pairs, 12 bytes a row.
        return ((w + 1) / 2) * 4 * h;
    case TextureFormat::PVRTC_RGB2:
    case TextureFormat::PVRTC_RGBA2:
        // Blocks are 8 × 4 here. A 4 × 4 level would fit in one, but the minimum of two each way
        // makes it 4 blocks, 32 bytes.
        bw = 8, bytes = 8, minBlocks = 2;
        break;
    case TextureFormat::PVRTC_RGB4:
    case TextureFormat::PVRTC_RGBA4:
        bytes = 8, minBlocks = 2;
        break;
    case TextureFormat::ETC_RGB4:
    case TextureFormat::DXT1:
    case TextureFormat::BC4:
    case TextureFormat::ETC2_RGB:
    case TextureFormat::ETC2_RGBA1:
        bytes = 8;
        break;
    case TextureFormat::DXT5:
    case TextureFormat::BC5:
    case TextureFormat::BC7:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ASTC_4x4:
        break;
    case TextureFormat::ASTC_5x5:
        bw = bh = 5;
        break;
    case TextureFormat::ASTC_6x6:
        bw = bh = 6;
        break;
    case TextureFormat::ASTC_8x8:
        bw = bh = 8;
        break;
    case TextureFormat::ASTC_10x10:
        bw = bh = 10;
        break;
    case TextureFormat::ASTC_12x12:
        bw = bh = 12;
        break;
    }
    // Partly covered blocks count whole: 16 pixels in blocks of 6 need 3.
    const std::uint64_t bx = std::max(minBlocks, (w + bw - 1) / bw);
    const std::uint64_t by = std::max(minBlocks, (h + bh - 1) / bh);
    return bx * by * bytes;
}
} // namespace

std::uint64_t Texture2D::RequiredDataSize() const {
    std::uint64_t total = 0;
    for (int level = 0; level < _mipCount; ++level) {
        // Each level halves both sides, rounding down but not below 1. An 8 × 8 RGBA32 texture
        // with 4 levels needs 256 + 64 + 16 + 4 = 340 bytes. The arithmetic is 64-bit so that
        // large sizes do not overflow an int.
        const std::uint64_t w = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(_width) >> level);
        const std::uint64_t h = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(_height) >> level);
        total += LevelSize(_format, w, h);
    }
    return total;
}

void Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    if (IsDestroyed()) {
        throw Base::InvalidOperationException("The texture was destroyed.");
    }
    // More data than needed is accepted; less is refused before anything is stored, which also
    // keeps the row reads below within bounds.
    if (data.size() < RequiredDataSize()) {
        throw Base::ArgumentException(
            "LoadRawTextureData: not enough data provided (will result in overread).", "data");
    }
    // Keeps the whole input, lower mipmap levels included, though only level 0 is unpacked into
    // the image.
    _data.assign(data.begin(), data.end());
    if (_image) {
        // Level 0 in R, G, B, A byte order, rows bottom to top.
        auto pixels = _image->pixels();
        for (int y = 0; y < _height; ++y) {
            const std::uint8_t* row =
                _data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) * 4;
            // Source row 0 is the bottom one and lands in the last image row: with a height of 4,
            // row 0 goes to 3 and row 3 to 0.
            std::uint32_t* out =
                pixels.data() + static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width);
            for (int x = 0; x < _width; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
                // Packs to 0xAARRGGBB: bytes 10, 20, 30, FF (hex) become 0xFF102030. Widening to
                // unsigned first keeps an alpha of 0x80 or more out of the sign bit of an int.
                out[x] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                         (std::uint32_t{p[1]} << 8) | p[2];
            }
        }
    }
}

namespace {
std::uint8_t ToByte(float v) {
    // Clamped before the cast, since converting a float beyond the byte's range is undefined.
    // Adding 0.5 rounds to nearest: 0.5 gives 128.
    return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f));
}
} // namespace

void Texture2D::Apply() {
    // Counted for every format, even where there is no image to mark.
    ++_applyCount;
    if (_image) {
        _image->MarkChanged();
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!_image) {
        throw Base::InvalidOperationException("Only an RGBA32 texture has readable pixels.");
    }
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        // When both coordinates are outside, the error names x.
        throw Base::ArgumentOutOfRangeException(x < 0 || x >= _width ? "x" : "y",
                                                "The pixel lies outside the texture.");
    }
    const std::uint32_t v =
        _image->pixels()[static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width) +
                         static_cast<std::size_t>(x)];
    // v is unsigned, so the shift alone isolates alpha and needs no mask.
    return Color::FromBytes((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, v >> 24);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (!_image) {
        throw Base::InvalidOperationException("Only an RGBA32 texture has writable pixels.");
    }
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Base::ArgumentOutOfRangeException(x < 0 || x >= _width ? "x" : "y",
                                                "The pixel lies outside the texture.");
    }
    // Changes the image only; bytes loaded earlier stay in _data as they were.
    _image->pixels()[static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width) +
                     static_cast<std::size_t>(x)] = (std::uint32_t{ToByte(c.a)} << 24) |
                                                    (std::uint32_t{ToByte(c.r)} << 16) |
                                                    (std::uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (!_image) {
        throw Base::InvalidOperationException("Only an RGBA32 texture has writable pixels.");
    }
    if (colors.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {
        throw Base::ArgumentException("The colour count must be the texture's width times its height.",
                                      "colors");
    }
    // Colours run row by row from the bottom left: in a texture 4 wide, index 5 is pixel (1, 1).
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            SetPixel(x, y,
                     colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                            static_cast<std::size_t>(x)]);
        }
    }
}

void Texture2D::DestroyNow() {
    _image.reset();
    _data.clear();
    // clear() alone keeps the capacity, so the memory is asked back separately. Width, height and
    // format are left in place.
    _data.shrink_to_fit();
    MarkDestroyed();
}

} // namespace Corvane::Engine
