/*
 * Checks how PVR pixel formats map to texture formats and how the texture data is uploaded.
 * PvrFile builds each input with a known metadata block and a counting byte pattern, so a wrong
 * offset shows up in the uploaded bytes. The tests go from the format lookup through refused
 * formats to the loading calls, which must keep size, mip levels and colour space.
 */
#include "base/Exceptions.h"
#include "engine/core/PVRGamehostExtensions.h"

#include <cstring>
#include <gtest/gtest.h>

namespace Rivezus {
namespace {

using Corvane::Engine::FilterMode;
using Corvane::Engine::TextureFormat;

// A PVR file of the given format, size and colour space with `dataBytes` of
// texture data after 15 bytes of metadata.
std::vector<std::uint8_t> PvrFile(std::uint64_t format, std::uint32_t w, std::uint32_t h,
                                  std::uint32_t colorSpace, std::uint32_t mips, std::size_t dataBytes) {
    std::vector<std::uint8_t> bytes(52 + 15 + dataBytes);
    auto put32 = [&bytes](std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    put32(0, 0x03525650);
    std::memcpy(bytes.data() + 8, &format, 8);
    put32(16, colorSpace);
    put32(24, h);
    put32(28, w);
    put32(32, 1);
    put32(36, 1);
    put32(40, 1);
    put32(44, mips);
    put32(48, 15);
    // Each data byte holds its own index, wrapping after 255, while the 15 metadata bytes before
    // them stay zero.
    for (std::size_t i = 0; i < dataBytes; ++i) {
        bytes[52 + 15 + i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

struct FormatCase {
    std::uint64_t pixelFormat;
    TextureFormat expected;
};

TEST(PvrTextureTest, EachSupportedFormatMapsToItsTextureFormat) {
    const FormatCase cases[] = {
        {0, TextureFormat::PVRTC_RGB2},
        {3, TextureFormat::PVRTC_RGBA4},
        {6, TextureFormat::ETC_RGB4},
        {7, TextureFormat::DXT1},
        {11, TextureFormat::DXT5},
        {15, TextureFormat::BC7},
        {17, TextureFormat::YUY2},
        {23, TextureFormat::ETC2_RGBA8},
        {24, TextureFormat::ETC2_RGBA1},
        {27, TextureFormat::ASTC_4x4},
        {40, TextureFormat::ASTC_12x12},
        // The high word is ignored.
        {(std::uint64_t{1} << 32) | 6, TextureFormat::ETC_RGB4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelFormat);
        // 4096 bytes are more than any listed format needs for 16 × 16; the largest, YUY2, takes
        // 512.
        PVRImage image(PvrFile(c.pixelFormat, 16, 16, 0, 1, 4096));
        EXPECT_TRUE(PVRGamehostExtensions::IsValidTextureFormat(image));
        EXPECT_EQ(PVRGamehostExtensions::GetTextureFormat(image), c.expected);
    }
}

TEST(PvrTextureTest, UnsupportedFormatsAreRefusedByName) {
    // Format 28 has a name to put in the message although it is unsupported; 60 has none, so its
    // number is printed.
    const struct {
        std::uint64_t format;
        const char* message;
    } cases[] = {{28, "Unsupported PixelFormat! ASTC_5x4"}, {60, "Unsupported PixelFormat! 60"}};
    for (const auto& c : cases) {
        PVRImage image(PvrFile(c.format, 4, 4, 0, 1, 64));
        EXPECT_FALSE(PVRGamehostExtensions::IsValidTextureFormat(image));
        // Caught by hand because the message is compared, not just the type; ADD_FAILURE covers
        // the case where nothing is thrown.
        try {
            PVRGamehostExtensions::LoadIntoTexture(image);
            ADD_FAILURE() << "no error for " << c.format;
        } catch (const Corvane::Base::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(PvrTextureTest, UploadKeepsSizeMipsColourSpaceAndTheBytesAfterTheMetadata) {
    // ETC1, 8 x 8 with two levels: 4 blocks of 8 bytes, then 1 block.
    PVRImage srgb(PvrFile(6, 8, 8, 1, 2, 40));
    auto texture = PVRGamehostExtensions::LoadIntoTexture(srgb);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->mipmapCount(), 2);
    // Colour space 1 in the file means sRGB, hence not linear; the second image has 0 and must
    // come out linear.
    EXPECT_FALSE(texture->isLinear());
    EXPECT_EQ(texture->filterMode(), FilterMode::Bilinear);
    EXPECT_EQ(texture->applyCount(), 1);
    ASSERT_EQ(texture->rawData().size(), 40u);
    EXPECT_EQ(texture->rawData()[0], 0);
    // Had the metadata not been skipped, this byte would be 39 - 15 = 24.
    EXPECT_EQ(texture->rawData()[39], 39);

    PVRImage linear(PvrFile(6, 8, 8, 0, 1, 32));
    auto direct = PVRGamehostExtensions::LoadIntoTextureUsingIntPtr(linear);
    EXPECT_TRUE(direct->isLinear());
    EXPECT_EQ(direct->rawData(), linear.GetTextureData());

    // A texture asking for more than the data holds refuses it.
    auto tooBig = Corvane::Engine::Texture2D::Create(64, 64, TextureFormat::ETC_RGB4, 1, true);
    // 64 × 64 in ETC is 16 × 16 blocks of 8 bytes, 2048 in all, against the 32 bytes linear holds.
    EXPECT_THROW(PVRGamehostExtensions::LoadIntoTexture(linear, *tooBig), Corvane::Base::ArgumentException);
}

} // namespace
} // namespace Rivezus
