#pragma once

#include "core/pvr/PVRHeader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Rivezus {

// A texture file in the PVR version 3 container, parsed from its whole bytes.
//
// The constructor checks the file before anything is handed out: it must hold
// the 52-byte header and the metadata the header announces, and, for every
// pixel format whose block layout is known, the texture data that the width,
// height, depth, surfaces, faces and mipmap count need. A file that fails is
// refused with InvalidDataException, so every accessor below reads inside
// the file. Neither IsValid nor EndianMatch is part of that check: a file with
// the other byte order's magic is read as if its fields were little-endian.
class PVRImage {
public:
    using Bytes = std::vector<std::uint8_t>;

    // "PVR" and the byte 3, read little-endian.
    static constexpr std::uint32_t headerVersion = 0x03525650;
    // The same four bytes in the other byte order.
    static constexpr std::uint32_t _badEndianess = 0x50565203;
    static constexpr std::int32_t _HeaderSize = 52;

    // An empty image: no data, a zero header.
    PVRImage() = default;
    // Keeps `allBytes` (move it in to avoid a copy) and reads the header.
    explicit PVRImage(Bytes allBytes);

    const PVRHeader& RawHeaderData() const { return _header; }
    bool IsValid() const { return _header.Version == headerVersion || _header.Version == _badEndianess; }
    bool EndianMatch() const { return _header.Version == headerVersion; }

    TextureFlags Flags() const { return static_cast<TextureFlags>(_header.Flags); }
    Rivezus::ChannelType channelType() const {
        return static_cast<Rivezus::ChannelType>(_header.ChannelType);
    }
    // The low 32 bits of the header's pixel format.
    Rivezus::PixelFormat pixelFormat() const {
        return static_cast<Rivezus::PixelFormat>(static_cast<std::uint32_t>(_header.PixelFormat));
    }
    bool isLinear() const { return _header.ColorSpace == 0; }

    std::int32_t Height() const { return static_cast<std::int32_t>(_header.Height); }
    std::int32_t Width() const { return static_cast<std::int32_t>(_header.Width); }
    std::int32_t NumSurfaces() const { return static_cast<std::int32_t>(_header.NumSurfaces); }
    std::int32_t NumFaces() const { return static_cast<std::int32_t>(_header.NumFaces); }
    std::int32_t MipMapCount() const { return static_cast<std::int32_t>(_header.MipMapCount); }
    std::int32_t MetaDataSize() const { return static_cast<std::int32_t>(_header.MetaDataSize); }

    std::int32_t MetaDataOffset() const { return _HeaderSize; }
    std::int32_t TextureDataOffset() const { return _HeaderSize + MetaDataSize(); }

    // A copy of the metadata.
    Bytes GetMetaData() const;
    // Copies the metadata to the start of `metaData`; a buffer shorter than
    // MetaDataSize is refused with ArgumentException and nothing is copied.
    void GetMetaData(std::span<std::uint8_t> metaData) const;

    // A copy of the texture data: everything after the metadata, mipmap level
    // 0 first.
    Bytes GetTextureData() const;
    // Fills `rgbData` from the start of the texture data; a buffer longer than
    // the texture data is refused with ArgumentException and nothing is copied.
    void GetRGBData(std::span<std::uint8_t> rgbData) const;
    // The texture data inside the kept bytes, without a copy; valid while
    // this image lives and is not moved from.
    std::span<const std::uint8_t> TextureData() const;

    // The bytes the texture data must hold for this header's pixel format,
    // sizes and mipmap count (data beyond it is allowed); 0 for a format
    // whose layout is unknown.
    std::uint64_t RequiredTextureDataSize() const;

private:
    Bytes _rawData;
    PVRHeader _header;
};

// True exactly for the twenty pixel formats a texture can be made of (PVRTC
// 1, ETC1, BC1, BC3 to BC5, BC7, YUY2, ETC2 and the square 2D ASTC blocks).
bool IsSupportedPixelFormat(PixelFormat format);
// The image's pixel format when it is one of those twenty; otherwise throws
// NotSupportedException "Unsupported PixelFormat! " and the format's name.
PixelFormat RequireSupportedPixelFormat(const PVRImage& image);

} // namespace Rivezus
