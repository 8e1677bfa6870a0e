#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <string>

// The header of a PVR version 3 texture container, and the enumerations its
// fields hold. Every field is little-endian in the file.
namespace Rivezus {

enum class TextureFlags : std::uint32_t {
    No_Flag = 0,
    // Colour is pre-multiplied by alpha.
    Pre_Multiplied = 2,
};

// The pixel-format ids of the container. BC1, BC2 and BC3 are other names of
// DXT1, DXT3 and DXT5.
enum class PixelFormat : std::uint32_t {
    PVRTC_2bpp_RGB = 0,
    PVRTC_2bpp_RGBA = 1,
    PVRTC_4bpp_RGB = 2,
    PVRTC_4bpp_RGBA = 3,
    PVRTCII_2bpp = 4,
    PVRTCII_4bpp = 5,
    ETC1 = 6,
    DXT1 = 7,
    BC1 = 7,
    DXT2 = 8,
    DXT3 = 9,
    BC2 = 9,
    DXT4 = 10,
    DXT5 = 11,
    BC3 = 11,
    BC4 = 12,
    BC5 = 13,
    BC6 = 14,
    BC7 = 15,
    UYVY = 16,
    YUY2 = 17,
    BW1bpp = 18,
    R9G9B9E5_Shared_Exponent = 19,
    RGBG8888 = 20,
    GRGB8888 = 21,
    ETC2_RGB = 22,
    ETC2_RGBA = 23,
    ETC2_RGB_A1 = 24,
    EAC_R11 = 25,
    EAC_RG11 = 26,
    ASTC_4x4 = 27,
    ASTC_5x4 = 28,
    ASTC_5x5 = 29,
    ASTC_6x5 = 30,
    ASTC_6x6 = 31,
    ASTC_8x5 = 32,
    ASTC_8x6 = 33,
    ASTC_8x8 = 34,
    ASTC_10x5 = 35,
    ASTC_10x6 = 36,
    ASTC_10x8 = 37,
    ASTC_10x10 = 38,
    ASTC_12x10 = 39,
    ASTC_12x12 = 40,
    ASTC_3x3x3 = 41,
    ASTC_4x3x3 = 42,
    ASTC_4x4x3 = 43,
    ASTC_4x4x4 = 44,
    ASTC_5x4x4 = 45,
    ASTC_5x5x4 = 46,
    ASTC_5x5x5 = 47,
    ASTC_6x5x5 = 48,
    ASTC_6x6x5 = 49,
    ASTC_6x6x6 = 50,
};

// The names of the formats, aliases left out (DXT1, not BC1).
constexpr auto EnumNames(PixelFormat) {
    using enum PixelFormat;
    return std::to_array<Corvane::Base::EnumName<PixelFormat>>(
        {{PVRTC_2bpp_RGB, "PVRTC_2bpp_RGB"},
         {PVRTC_2bpp_RGBA, "PVRTC_2bpp_RGBA"},
         {PVRTC_4bpp_RGB, "PVRTC_4bpp_RGB"},
         {PVRTC_4bpp_RGBA, "PVRTC_4bpp_RGBA"},
         {PVRTCII_2bpp, "PVRTCII_2bpp"},
         {PVRTCII_4bpp, "PVRTCII_4bpp"},
         {ETC1, "ETC1"},
         {DXT1, "DXT1"},
         {DXT2, "DXT2"},
         {DXT3, "DXT3"},
         {DXT4, "DXT4"},
         {DXT5, "DXT5"},
         {BC4, "BC4"},
         {BC5, "BC5"},
         {BC6, "BC6"},
         {BC7, "BC7"},
         {UYVY, "UYVY"},
         {YUY2, "YUY2"},
         {BW1bpp, "BW1bpp"},
         {R9G9B9E5_Shared_Exponent, "R9G9B9E5_Shared_Exponent"},
         {RGBG8888, "RGBG8888"},
         {GRGB8888, "GRGB8888"},
         {ETC2_RGB, "ETC2_RGB"},
         {ETC2_RGBA, "ETC2_RGBA"},
         {ETC2_RGB_A1, "ETC2_RGB_A1"},
         {EAC_R11, "EAC_R11"},
         {EAC_RG11, "EAC_RG11"},
         {ASTC_4x4, "ASTC_4x4"},
         {ASTC_5x4, "ASTC_5x4"},
         {ASTC_5x5, "ASTC_5x5"},
         {ASTC_6x5, "ASTC_6x5"},
         {ASTC_6x6, "ASTC_6x6"},
         {ASTC_8x5, "ASTC_8x5"},
         {ASTC_8x6, "ASTC_8x6"},
         {ASTC_8x8, "ASTC_8x8"},
         {ASTC_10x5, "ASTC_10x5"},
         {ASTC_10x6, "ASTC_10x6"},
         {ASTC_10x8, "ASTC_10x8"},
         {ASTC_10x10, "ASTC_10x10"},
         {ASTC_12x10, "ASTC_12x10"},
         {ASTC_12x12, "ASTC_12x12"},
         {ASTC_3x3x3, "ASTC_3x3x3"},
         {ASTC_4x3x3, "ASTC_4x3x3"},
         {ASTC_4x4x3, "ASTC_4x4x3"},
         {ASTC_4x4x4, "ASTC_4x4x4"},
         {ASTC_5x4x4, "ASTC_5x4x4"},
         {ASTC_5x5x4, "ASTC_5x5x4"},
         {ASTC_5x5x5, "ASTC_5x5x5"},
         {ASTC_6x5x5, "ASTC_6x5x5"},
         {ASTC_6x6x5, "ASTC_6x6x5"},
         {ASTC_6x6x6, "ASTC_6x6x6"}});
}

enum class ChannelType : std::uint32_t {
    UByte_Norm = 0,
    SByte_Norm = 1,
    UByte = 2,
    SByte = 3,
    UShort_Norm = 4,
    Short_Norm = 5,
    UShort = 6,
    Short = 7,
    UInt_Norm = 8,
    Int_Norm = 9,
    UInt = 10,
    Int = 11,
    Float = 12,
};

// The enumeration name of a pixel format ("ASTC_5x4"; the DXT names for the
// values that have two), or its decimal number when it has none.
std::string PixelFormatName(PixelFormat format);

// The 52 header bytes, field by field in file order.
struct PVRHeader {
    std::uint32_t Version = 0;
    std::uint32_t Flags = 0;
    // Its low 32 bits are a PixelFormat value.
    std::uint64_t PixelFormat = 0;
    // 0 linear, anything else sRGB.
    std::uint32_t ColorSpace = 0;
    std::uint32_t ChannelType = 0;
    std::uint32_t Height = 0;
    std::uint32_t Width = 0;
    std::uint32_t Depth = 0;
    std::uint32_t NumSurfaces = 0;
    std::uint32_t NumFaces = 0;
    std::uint32_t MipMapCount = 0;
    // Bytes of metadata between the header and the texture data.
    std::uint32_t MetaDataSize = 0;

    bool operator==(const PVRHeader&) const = default;
};

} // namespace Rivezus
