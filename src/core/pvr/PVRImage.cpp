/*
 * Parses a PVR container held in memory and checks its sizes against its header before handing out
 * metadata or pixel bytes. The constructor reads the header, bounds the metadata, then looks up
 * the format's block layout to work out how much texture data the header calls for. The accessors
 * rely on those checks and do not repeat them. Formats without a known layout still parse; whether
 * a texture can be made of a format is a separate question, answered by the functions at the end.
 */
#include "core/pvr/PVRImage.h"

#include "base/ByteReader.h"
#include "base/Exceptions.h"
#include "core/data/InvalidDataException.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace Rivezus {

namespace {

using Corvane::DataManagement::InvalidDataException;

constexpr std::size_t HeaderSize = static_cast<std::size_t>(PVRImage::_HeaderSize);

// How one format lays out its pixels: either bits per pixel with the
// smallest padded block of the container (PVRTC 2bpp pads to 16 x 8), or an
// ASTC block of 16 bytes covering BlockX x BlockY x BlockZ pixels.
struct Layout {
    // This field also selects the formula in LevelSize: 0 means count 16-byte blocks, anything
    // else means count padded pixels.
    std::uint32_t BitsPerPixel; // 0 for ASTC
    std::uint32_t BlockX;
    std::uint32_t BlockY;
    std::uint32_t BlockZ;
};

// Gives the layout for a format id, or nullopt for ids above 50. BC1, BC2 and BC3 have no case
// because they share the values of DXT1, DXT3 and DXT5, and a duplicate case label does not
// compile. A new PixelFormat value needs a case here, or its files skip the size checks of the
// constructor.
std::optional<Layout> LayoutOf(std::uint32_t id) {
    using enum PixelFormat;
    switch (static_cast<PixelFormat>(id)) {
    case PVRTC_2bpp_RGB:
    case PVRTC_2bpp_RGBA:
        return Layout{2, 16, 8, 1};
    case PVRTC_4bpp_RGB:
    case PVRTC_4bpp_RGBA:
        return Layout{4, 8, 8, 1};
    case PVRTCII_2bpp:
        return Layout{2, 8, 4, 1};
    case PVRTCII_4bpp:
        return Layout{4, 4, 4, 1};
    case ETC1:
    case DXT1:
    case BC4:
    case ETC2_RGB:
    case ETC2_RGB_A1:
    case EAC_R11:
        return Layout{4, 4, 4, 1};
    case DXT2:
    case DXT3:
    case DXT4:
    case DXT5:
    case BC5:
    case BC6:
    case BC7:
    case ETC2_RGBA:
    case EAC_RG11:
        return Layout{8, 4, 4, 1};
    case UYVY:
    case YUY2:
    case RGBG8888:
    case GRGB8888:
        return Layout{16, 2, 1, 1};
    case BW1bpp:
        return Layout{1, 8, 1, 1};
    case R9G9B9E5_Shared_Exponent:
        return Layout{32, 1, 1, 1};
    case ASTC_4x4:
        return Layout{0, 4, 4, 1};
    case ASTC_5x4:
        return Layout{0, 5, 4, 1};
    case ASTC_5x5:
        return Layout{0, 5, 5, 1};
    case ASTC_6x5:
        return Layout{0, 6, 5, 1};
    case ASTC_6x6:
        return Layout{0, 6, 6, 1};
    case ASTC_8x5:
        return Layout{0, 8, 5, 1};
    case ASTC_8x6:
        return Layout{0, 8, 6, 1};
    case ASTC_8x8:
        return Layout{0, 8, 8, 1};
    case ASTC_10x5:
        return Layout{0, 10, 5, 1};
    case ASTC_10x6:
        return Layout{0, 10, 6, 1};
    case ASTC_10x8:
        return Layout{0, 10, 8, 1};
    case ASTC_10x10:
        return Layout{0, 10, 10, 1};
    case ASTC_12x10:
        return Layout{0, 12, 10, 1};
    case ASTC_12x12:
        return Layout{0, 12, 12, 1};
    case ASTC_3x3x3:
        return Layout{0, 3, 3, 3};
    case ASTC_4x3x3:
        return Layout{0, 4, 3, 3};
    case ASTC_4x4x3:
        return Layout{0, 4, 4, 3};
    case ASTC_4x4x4:
        return Layout{0, 4, 4, 4};
    case ASTC_5x4x4:
        return Layout{0, 5, 4, 4};
    case ASTC_5x5x4:
        return Layout{0, 5, 5, 4};
    case ASTC_5x5x5:
        return Layout{0, 5, 5, 5};
    case ASTC_6x5x5:
        return Layout{0, 6, 5, 5};
    case ASTC_6x6x5:
        return Layout{0, 6, 6, 5};
    case ASTC_6x6x6:
        return Layout{0, 6, 6, 6};
    }
    return std::nullopt;
}

constexpr std::uint64_t Saturated = std::numeric_limits<std::uint64_t>::max();

// Products and sums that stop at the largest value instead of wrapping; any
// such size is larger than every file.
std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) {
    // Dividing the limit by a detects the overflow without causing it; a is tested first because
    // it is the divisor.
    if (a != 0 && b > Saturated / a) {
        return Saturated;
    }
    return a * b;
}

std::uint64_t Add(std::uint64_t a, std::uint64_t b) {
    // Compares b with the room left above a, since a + b itself could already have wrapped.
    return (b > Saturated - a) ? Saturated : a + b;
}

// Division rounded up, so a partly covered block counts as a whole one: 9 pixels in blocks of 4
// give 3. The divisor must not be 0.
std::uint64_t CeilDiv(std::uint64_t value, std::uint64_t divisor) {
    return (value + divisor - 1) / divisor;
}

std::uint64_t RoundUp(std::uint64_t value, std::uint64_t multiple) {
    return CeilDiv(value, multiple) * multiple;
}

// Bytes of one mipmap level of one face of one surface. The sides must be at least 1, which the
// caller ensures.
std::uint64_t LevelSize(const Layout& layout, std::uint64_t w, std::uint64_t h, std::uint64_t d) {
    if (layout.BitsPerPixel == 0) {
        // ASTC: a 12 x 8 level in 5 x 4 blocks takes 3 x 2 = 6 blocks, so 96 bytes.
        const std::uint64_t blocks = Multiply(Multiply(CeilDiv(w, layout.BlockX), CeilDiv(h, layout.BlockY)),
                                              CeilDiv(d, layout.BlockZ));
        return Multiply(blocks, 16);
    }
    // Sides are padded to whole blocks before the bits are counted, so small levels keep a minimum
    // size. A 1 x 1 DXT1 level counts as 4 x 4 pixels at 4 bits, 8 bytes; an 8 x 8 PVRTC 2bpp
    // level counts as 16 x 8, 32 bytes.
    const std::uint64_t pixels =
        Multiply(Multiply(RoundUp(w, layout.BlockX), RoundUp(h, layout.BlockY)), RoundUp(d, layout.BlockZ));
    return CeilDiv(Multiply(pixels, layout.BitsPerPixel), 8);
}

// Number of levels a full chain down to 1 x 1 x 1 has.
std::uint32_t MaxMipLevels(std::uint32_t w, std::uint32_t h, std::uint32_t d) {
    // The largest side decides, as the others stay at 1 once they get there: 256 x 64 x 1 halves
    // eight times and has 9 levels. The result never exceeds 32.
    std::uint32_t largest = std::max({w, h, d});
    std::uint32_t levels = 1;
    while (largest > 1) {
        largest >>= 1;
        ++levels;
    }
    return levels;
}

// Lets a count or depth of 0 in the header stand for 1, so such a field does not bring the
// computed size down to nothing.
std::uint32_t AtLeastOne(std::uint32_t value) {
    return value == 0 ? 1 : value;
}

// The reads advance through the bytes, so their order is the file layout and must not change;
// Height comes before Width. The widths add up to the header size: 8 bytes in ten 4-byte fields
// less one pair would not fit, while 4 + 4 + 8 + 9 x 4 = 52 does.
PVRHeader ReadHeader(std::span<const std::uint8_t> bytes) {
    Corvane::Base::ByteReader reader(bytes, "PVR header");
    PVRHeader h;
    h.Version = reader.ReadUInt32();
    h.Flags = reader.ReadUInt32();
    h.PixelFormat = reader.ReadUInt64();
    h.ColorSpace = reader.ReadUInt32();
    h.ChannelType = reader.ReadUInt32();
    h.Height = reader.ReadUInt32();
    h.Width = reader.ReadUInt32();
    h.Depth = reader.ReadUInt32();
    h.NumSurfaces = reader.ReadUInt32();
    h.NumFaces = reader.ReadUInt32();
    h.MipMapCount = reader.ReadUInt32();
    h.MetaDataSize = reader.ReadUInt32();
    return h;
}

} // namespace

std::string PixelFormatName(PixelFormat format) {
    const auto id = static_cast<std::uint32_t>(format);
    const std::string_view name = Corvane::Base::NameOf(format);
    // An empty name means the value has no enumerator, so the number is shown instead, for example
    // "51".
    return name.empty() ? std::to_string(id) : std::string(name);
}

// The checks run in an order where each relies on the one before: header present, metadata inside
// the data, then dimensions, level count and texture size.
PVRImage::PVRImage(Bytes allBytes) : _rawData(std::move(allBytes)) {
    if (_rawData.size() < HeaderSize) {
        throw InvalidDataException("PVR data of " + std::to_string(_rawData.size()) +
                                   " bytes is shorter than its 52-byte header");
    }
    _header = ReadHeader(_rawData);
    // Cannot wrap, because the size was just found to be at least HeaderSize.
    const std::uint64_t available = _rawData.size() - HeaderSize;
    // Offsets are handed out as 32-bit signed values, so the metadata must fit one.
    if (_header.MetaDataSize > available ||
        _header.MetaDataSize >
            static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) - HeaderSize) {
        throw InvalidDataException("PVR metadata of " + std::to_string(_header.MetaDataSize) +
                                   " bytes runs past the end of the data");
    }
    const auto layout = LayoutOf(static_cast<std::uint32_t>(_header.PixelFormat));
    // Size and mipmap fields stay unchecked on this path, but the metadata bound already holds, so
    // TextureData still starts inside the data.
    if (!layout) {
        return; // an unknown format is refused when a texture is made of it
    }
    // Needed because RequiredTextureDataSize raises each side to at least 1 and would count a zero
    // side as one pixel.
    if (_header.Width == 0 || _header.Height == 0) {
        throw InvalidDataException("PVR texture has no pixels");
    }
    const std::uint32_t levels = AtLeastOne(_header.MipMapCount);
    if (levels > MaxMipLevels(_header.Width, _header.Height, AtLeastOne(_header.Depth))) {
        throw InvalidDataException("PVR texture of " + std::to_string(_header.Width) + " x " +
                                   std::to_string(_header.Height) + " cannot have " + std::to_string(levels) +
                                   " mipmap levels");
    }
    const std::uint64_t required = RequiredTextureDataSize();
    // Cannot wrap, since the metadata was found to fit in the available bytes.
    const std::uint64_t present = available - _header.MetaDataSize;
    if (present < required) {
        throw InvalidDataException("PVR texture data of " + std::to_string(present) +
                                   " bytes is shorter than the " + std::to_string(required) +
                                   " bytes its header needs");
    }
}

// Adds up the levels of one face, then multiplies by surfaces and faces. An 8 x 8 DXT1 image with
// 4 levels needs 32 + 8 + 8 + 8 = 56 bytes, and with 6 faces 336.
std::uint64_t PVRImage::RequiredTextureDataSize() const {
    const auto layout = LayoutOf(static_cast<std::uint32_t>(_header.PixelFormat));
    if (!layout) {
        return 0;
    }
    const std::uint32_t levels = AtLeastOne(_header.MipMapCount);
    std::uint64_t total = 0;
    // The bound of 32 keeps the shifts below defined, as a 32-bit value must not be shifted by 32
    // or more.
    for (std::uint32_t level = 0; level < levels && level < 32; ++level) {
        const std::uint64_t w = std::max<std::uint64_t>(1, _header.Width >> level);
        const std::uint64_t h = std::max<std::uint64_t>(1, _header.Height >> level);
        const std::uint64_t d = std::max<std::uint64_t>(1, AtLeastOne(_header.Depth) >> level);
        total = Add(total, LevelSize(*layout, w, h, d));
    }
    return Multiply(Multiply(total, AtLeastOne(_header.NumSurfaces)), AtLeastOne(_header.NumFaces));
}

PVRImage::Bytes PVRImage::GetMetaData() const {
    // A moved-from image has no bytes but keeps its header numbers, so the size is taken from the
    // header only while there is data.
    Bytes metaData(_rawData.empty() ? 0 : _header.MetaDataSize);
    GetMetaData(metaData);
    return metaData;
}

void PVRImage::GetMetaData(std::span<std::uint8_t> metaData) const {
    const std::size_t size = _rawData.empty() ? 0 : _header.MetaDataSize;
    if (metaData.size() < size) {
        throw Corvane::Base::ArgumentException("The buffer is shorter than the metadata.", "metaData");
    }
    if (size != 0) {
        std::copy_n(_rawData.data() + HeaderSize, size, metaData.data());
    }
}

std::span<const std::uint8_t> PVRImage::TextureData() const {
    if (_rawData.empty()) {
        return {};
    }
    // The constructor ensured this offset is not past the end; when nothing follows the metadata
    // the view is empty.
    return std::span<const std::uint8_t>(_rawData).subspan(HeaderSize + _header.MetaDataSize);
}

PVRImage::Bytes PVRImage::GetTextureData() const {
    const auto data = TextureData();
    return Bytes(data.begin(), data.end());
}

void PVRImage::GetRGBData(std::span<std::uint8_t> rgbData) const {
    const auto data = TextureData();
    if (rgbData.size() > data.size()) {
        throw Corvane::Base::ArgumentException("The buffer is longer than the texture data.", "rgbData");
    }
    // The buffer's length sets how much is copied, so a shorter buffer receives just the first
    // bytes.
    std::copy_n(data.data(), rgbData.size(), rgbData.data());
}

// Narrower than LayoutOf: DXT3 and ASTC_5x4, for example, have a layout and pass the constructor's
// lookup, yet are refused here.
bool IsSupportedPixelFormat(PixelFormat format) {
    using enum PixelFormat;
    switch (format) {
    case PVRTC_2bpp_RGB:
    case PVRTC_2bpp_RGBA:
    case PVRTC_4bpp_RGB:
    case PVRTC_4bpp_RGBA:
    case ETC1:
    case DXT1:
    case DXT5:
    case BC4:
    case BC5:
    case BC7:
    case YUY2:
    case ETC2_RGB:
    case ETC2_RGBA:
    case ETC2_RGB_A1:
    case ASTC_4x4:
    case ASTC_5x5:
    case ASTC_6x6:
    case ASTC_8x8:
    case ASTC_10x10:
    case ASTC_12x12:
        return true;
    default:
        return false;
    }
}

// This is where an image whose format the constructor let through unchecked gets refused, so call
// it before making a texture.
PixelFormat RequireSupportedPixelFormat(const PVRImage& image) {
    const PixelFormat format = image.pixelFormat();
    if (!IsSupportedPixelFormat(format)) {
        throw Corvane::Base::NotSupportedException("Unsupported PixelFormat! " + PixelFormatName(format));
    }
    return format;
}

} // namespace Rivezus
