/*
 * Builds PVR texture files in memory and hands them to PVRImage, which checks sizes while it is
 * constructed and throws InvalidDataException for a file that cannot hold what its header
 * declares. One fixture struct describes a small valid file, and the tests change the fields they
 * are about before building the bytes. Table-driven suites cover offsets, refused files, required
 * data sizes and unsupported formats. Support for a pixel format is a separate, later check, so an
 * image can be read correctly and still be turned down there.
 */
#include "base/Exceptions.h"
#include "core/data/InvalidDataException.h"
#include "core/data/TestFiles.h"
#include "core/pvr/PVRImage.h"

#include <gtest/gtest.h>
#include <string>

using Corvane::DataManagement::InvalidDataException;
using namespace Corvane::Tests;
using namespace Rivezus;

namespace {

// The defaults describe a valid file: one 4 x 4 ETC1 image without metadata. A test that changes
// one field can therefore put the outcome down to that field.
struct PvrFile {
    std::uint32_t Version = PVRImage::headerVersion;
    std::uint64_t Format = static_cast<std::uint64_t>(PixelFormat::ETC1);
    std::uint32_t ColorSpace = 0;
    std::uint32_t Width = 4;
    std::uint32_t Height = 4;
    std::uint32_t Depth = 1;
    std::uint32_t MipMaps = 1;
    std::uint32_t MetaDataSize = 0;
    // Metadata bytes actually written (MetaDataSize unless set).
    std::int64_t MetaBytes = -1;
    // ETC1 stores a 4 x 4 block in 8 bytes, so this is exactly enough for the default size.
    std::size_t DataBytes = 8;

    Bytes Build() const {
        Bytes b;
        // Writes the lowest byte first, whatever the machine's own order: 0x12345678 becomes 78 56
        // 34 12.
        auto put = [&b](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        };
        put(Version);
        put(2); // flags
        // The 64-bit format goes out as its low word and then its high word, the same bytes as one
        // little-endian 64-bit value.
        put(static_cast<std::uint32_t>(Format));
        put(static_cast<std::uint32_t>(Format >> 32));
        put(ColorSpace);
        put(0); // channel type
        // Height comes before width in the header, so the order of these two calls matters. The
        // thirteen words written here make the 52 header bytes that the offset tests expect.
        put(Height);
        put(Width);
        put(Depth);
        put(1); // surfaces
        put(1); // faces
        put(MipMaps);
        put(MetaDataSize);
        // A negative MetaBytes writes as many bytes as the header declares. Setting it lets a
        // fixture declare one size and hold another, as the refused files need.
        const std::size_t meta = MetaBytes < 0 ? MetaDataSize : static_cast<std::size_t>(MetaBytes);
        for (std::size_t i = 0; i < meta; ++i) {
            // Metadata counts up from 0xA0 and texture data from 0, so a read that starts at the
            // wrong offset shows up in the values.
            b.push_back(static_cast<std::uint8_t>(0xA0 + i));
        }
        for (std::size_t i = 0; i < DataBytes; ++i) {
            b.push_back(static_cast<std::uint8_t>(i));
        }
        return b;
    }
};

TEST(PVRImage, ReadsTheHeaderFields) {
    PvrFile file;
    file.ColorSpace = 1;
    // Width and height differ so that swapping the two header words would fail the test. The 8 x 4
    // pixels are two ETC1 blocks, hence 16 data bytes.
    file.Width = 8;
    file.Height = 4;
    file.DataBytes = 16;
    const PVRImage image(file.Build());
    EXPECT_TRUE(image.IsValid());
    EXPECT_TRUE(image.EndianMatch());
    EXPECT_EQ(image.Flags(), TextureFlags::Pre_Multiplied);
    EXPECT_EQ(image.pixelFormat(), PixelFormat::ETC1);
    EXPECT_EQ(image.channelType(), ChannelType::UByte_Norm);
    EXPECT_FALSE(image.isLinear());
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Height(), 4);
    EXPECT_EQ(image.NumSurfaces(), 1);
    EXPECT_EQ(image.NumFaces(), 1);
    EXPECT_EQ(image.MipMapCount(), 1);
    EXPECT_EQ(image.RawHeaderData().Depth, 1u);
}

struct OffsetCase {
    const char* Name;
    std::uint32_t MetaDataSize;
    std::int32_t DataOffset;
};

class PVRImageOffsets : public testing::TestWithParam<OffsetCase> {};

TEST_P(PVRImageOffsets, TextureDataFollowsTheMetadata) {
    PvrFile file;
    file.MetaDataSize = GetParam().MetaDataSize;
    file.DataBytes = 10; // 8 needed, 2 extra are kept
    const PVRImage image(file.Build());
    EXPECT_EQ(image.MetaDataOffset(), 52);
    // The data starts right after the metadata, at 52 plus its size.
    EXPECT_EQ(image.TextureDataOffset(), GetParam().DataOffset);

    const Bytes meta = image.GetMetaData();
    ASSERT_EQ(meta.size(), file.MetaDataSize);
    for (std::size_t i = 0; i < meta.size(); ++i) {
        EXPECT_EQ(meta[i], 0xA0 + i);
    }
    const Bytes data = image.GetTextureData();
    // Bytes beyond the required size stay part of the texture data; they are neither cut off nor
    // refused.
    EXPECT_EQ(data, (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(image.TextureData().size(), 10u);
    EXPECT_EQ(image.TextureData().data()[0], 0);
}

// Fifteen is no multiple of four, which shows that no padding is added after the metadata: 52 + 15
// = 67.
INSTANTIATE_TEST_SUITE_P(Metadata, PVRImageOffsets,
                         testing::Values(OffsetCase{"None", 0, 52}, OffsetCase{"Fifteen", 15, 67}),
                         CaseName());

TEST(PVRImage, MagicOfTheOtherByteOrderIsValidButDoesNotMatch) {
    PvrFile swapped;
    swapped.Version = PVRImage::_badEndianess;
    const PVRImage image(swapped.Build());
    EXPECT_TRUE(image.IsValid());
    EXPECT_FALSE(image.EndianMatch());

    PvrFile other;
    // An unknown magic does not make the constructor throw. The image is built and reports itself
    // as not valid, so callers have to ask.
    other.Version = 0x12345678;
    EXPECT_FALSE(PVRImage(other.Build()).IsValid());
}

TEST(PVRImage, EmptyImageHandsOutNothing) {
    const PVRImage image;
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(image.GetTextureData().empty());
    EXPECT_TRUE(image.GetMetaData().empty());
    // The offset is that of a bare header even though the image holds no bytes.
    EXPECT_EQ(image.TextureDataOffset(), 52);
}

// Fixtures a reader must refuse before it hands out a byte; AddressSanitizer
// catches any read past the end.
struct RefusedCase {
    const char* Name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // The file is built when the test runs.
    Bytes (*Make)();
};

class PVRImageRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(PVRImageRefused, Throws) {
    EXPECT_THROW(PVRImage{GetParam().Make()}, InvalidDataException);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PVRImageRefused,
                         testing::Values(RefusedCase{"Empty", [] { return Bytes{}; }},
                                         RefusedCase{"FortyBytes",
                                                     [] {
                                                         Bytes b = PvrFile{}.Build();
                                                         b.resize(40);
                                                         return b;
                                                     }},
                                         RefusedCase{"HeaderOneByteShort",
                                                     [] {
                                                         Bytes b = PvrFile{}.Build();
                                                         // One byte less than the 52 of the header, the
                                                         // closest size that must fail.
                                                         b.resize(51);
                                                         return b;
                                                     }},
                                         RefusedCase{"MetadataPastTheEnd",
                                                     [] {
                                                         PvrFile f;
                                                         // The header declares 100 bytes of metadata, but
                                                         // only 4 follow it, so the file ends at byte 56.
                                                         f.MetaDataSize = 100;
                                                         f.MetaBytes = 4;
                                                         f.DataBytes = 0;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"HugeMetadataSize",
                                                     [] {
                                                         PvrFile f;
                                                         // In 32 bits, 0xFFFFFFF0 + 52 wraps to 36, which
                                                         // would lie inside this 60-byte file. The bounds
                                                         // check must hold without such a wrap.
                                                         f.MetaDataSize = 0xFFFFFFF0u;
                                                         f.MetaBytes = 0;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"DataOneByteShort",
                                                     [] {
                                                         PvrFile f;
                                                         f.Width = 64;
                                                         f.Height = 64;
                                                         // 64 x 64 pixels are 16 x 16 blocks of 8 bytes, 2048
                                                         // in all, so this is one byte short.
                                                         f.DataBytes = 2047;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"MipChainShort",
                                                     [] {
                                                         PvrFile f;
                                                         f.Width = 64;
                                                         f.Height = 64;
                                                         f.MipMaps = 7;
                                                         // The largest level alone would fit. The whole chain
                                                         // of seven levels needs 2744 bytes, one more than
                                                         // there are.
                                                         f.DataBytes = 2743;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"MoreMipsThanTheSizeAllows",
                                                     [] {
                                                         PvrFile f;
                                                         f.MipMaps = 4; // 4 x 4 has three levels
                                                         // Far more than four one-block levels would take (32
                                                         // bytes), so the refusal comes from the level count
                                                         // and not from missing data.
                                                         f.DataBytes = 64;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"HugeSize",
                                                     [] {
                                                         PvrFile f;
                                                         // The product of the three sizes is close to 2 to
                                                         // the power 96. A plain 64-bit multiplication would
                                                         // wrap and could give a small required size.
                                                         f.Width = 0xFFFFFFFFu;
                                                         f.Height = 0xFFFFFFFFu;
                                                         f.Depth = 0xFFFFFFFFu;
                                                         f.MipMaps = 32;
                                                         return f.Build();
                                                     }},
                                         RefusedCase{"NoPixels",
                                                     [] {
                                                         PvrFile f;
                                                         // The 8 default data bytes are still there, so the
                                                         // file is refused for its zero width alone.
                                                         f.Width = 0;
                                                         return f.Build();
                                                     }}),
                         CaseName());

struct SizeCase {
    const char* Name;
    PixelFormat Format;
    std::uint32_t Width;
    std::uint32_t Height;
    std::uint32_t MipMaps;
    std::uint64_t Required;
};

class PVRImageRequiredSize : public testing::TestWithParam<SizeCase> {};

// Tests both sides of the limit: the exact size must load and report the same number, and one byte
// less must throw.
TEST_P(PVRImageRequiredSize, ExactDataIsAcceptedOneByteLessIsNot) {
    const SizeCase& c = GetParam();
    PvrFile file;
    file.Format = static_cast<std::uint64_t>(c.Format);
    file.Width = c.Width;
    file.Height = c.Height;
    file.MipMaps = c.MipMaps;
    file.DataBytes = c.Required;
    const PVRImage image(file.Build());
    EXPECT_EQ(image.RequiredTextureDataSize(), c.Required);
    file.DataBytes = c.Required - 1;
    EXPECT_THROW(PVRImage{file.Build()}, InvalidDataException);
}

// Partial blocks count as whole ones. DXT5 at 8 x 4 is two blocks of 16 bytes. YUY2 at 3 x 2
// rounds the width up to 4 pixels, and 4 x 2 at 2 bytes each gives 16. ASTC 12x12 at 13 x 12 needs
// two blocks, and its second level of 6 x 6 needs one more.
INSTANTIATE_TEST_SUITE_P(
    Formats, PVRImageRequiredSize,
    testing::Values(SizeCase{"Etc1Level0", PixelFormat::ETC1, 64, 64, 1, 2048},
                    // 2048 + 512 + 128 + 32 + 8, then 2 x 2 and 1 x 1 padded to one block each.
                    SizeCase{"Etc1FullChain", PixelFormat::ETC1, 64, 64, 7, 2744},
                    SizeCase{"Dxt5", PixelFormat::DXT5, 8, 4, 1, 32},
                    // PVRTC 2bpp pads to 16 x 8 pixels.
                    SizeCase{"Pvrtc2PaddedToMinimum", PixelFormat::PVRTC_2bpp_RGBA, 8, 8, 1, 32},
                    SizeCase{"Pvrtc4", PixelFormat::PVRTC_4bpp_RGB, 16, 16, 1, 128},
                    SizeCase{"Yuy2", PixelFormat::YUY2, 3, 2, 1, 16},
                    // 10 x 8 pixels in 5 x 4 blocks: 2 x 2 blocks of 16 bytes.
                    SizeCase{"Astc5x4", PixelFormat::ASTC_5x4, 10, 8, 1, 64},
                    SizeCase{"Astc12x12Partial", PixelFormat::ASTC_12x12, 13, 12, 2, 32 + 16}),
    CaseName());

TEST(PVRImage, CopyingMembersCheckTheirBuffers) {
    PvrFile file;
    file.MetaDataSize = 3;
    const PVRImage image(file.Build());

    // A buffer smaller than the metadata is refused before anything is written to it, which the
    // untouched 0xEE bytes prove. A larger one is filled from the front and keeps its tail.
    Bytes shortMeta(2, 0xEE);
    EXPECT_THROW(image.GetMetaData(shortMeta), Corvane::Base::ArgumentException);
    EXPECT_EQ(shortMeta, Bytes(2, 0xEE));
    Bytes longMeta(5, 0xEE);
    image.GetMetaData(longMeta);
    EXPECT_EQ(longMeta, (Bytes{0xA0, 0xA1, 0xA2, 0xEE, 0xEE}));

    // The rule is the other way round for GetRGBData: a buffer larger than the 8 data bytes is
    // refused, and a smaller one receives the first bytes.
    Bytes longData(9, 0xEE);
    EXPECT_THROW(image.GetRGBData(longData), Corvane::Base::ArgumentException);
    EXPECT_EQ(longData, Bytes(9, 0xEE));
    Bytes prefix(3);
    image.GetRGBData(prefix);
    EXPECT_EQ(prefix, (Bytes{0, 1, 2}));
}

TEST(PVRImage, PixelFormatIsTheLowWordAndUnknownFormatsAreNotSizeChecked) {
    PvrFile wide;
    // The high word is filled to show that it does not affect which format is recognised.
    wide.Format = (std::uint64_t{0x08080808} << 32) | static_cast<std::uint64_t>(PixelFormat::ETC1);
    EXPECT_EQ(PVRImage(wide.Build()).pixelFormat(), PixelFormat::ETC1);

    PvrFile unknown;
    // No size can be worked out for this number, so the required size is 0 and a file without any
    // data is accepted.
    unknown.Format = 60;
    unknown.DataBytes = 0;
    const PVRImage image(unknown.Build());
    EXPECT_EQ(image.RequiredTextureDataSize(), 0u);
    EXPECT_TRUE(image.GetTextureData().empty());
}

struct FormatNameCase {
    const char* Name;
    std::uint32_t Id;
    const char* Message;
};

class PVRImageUnsupported : public testing::TestWithParam<FormatNameCase> {};

TEST_P(PVRImageUnsupported, NamesTheFormat) {
    PvrFile file;
    file.Format = GetParam().Id;
    file.Width = 20;
    file.Height = 20;
    // More than 20 x 20 pixels need in either named format (320 bytes for ASTC 5x4, 400 for DXT3).
    // Construction therefore succeeds, and the exception comes from the support check.
    file.DataBytes = 4096;
    const PVRImage image(file.Build());
    try {
        RequireSupportedPixelFormat(image);
        FAIL() << "accepted";
    } catch (const Corvane::Base::NotSupportedException& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

// The message ends with the format's name, or with its number where it has no name, as for 60.
INSTANTIATE_TEST_SUITE_P(Formats, PVRImageUnsupported,
                         testing::Values(FormatNameCase{"Astc5x4", 28, "Unsupported PixelFormat! ASTC_5x4"},
                                         FormatNameCase{"Dxt3", 9, "Unsupported PixelFormat! DXT3"},
                                         FormatNameCase{"NoName", 60, "Unsupported PixelFormat! 60"}),
                         CaseName());

TEST(PVRImage, TwentyFormatsAreSupported) {
    std::vector<std::uint32_t> supported;
    for (std::uint32_t id = 0; id < 64; ++id) {
        if (IsSupportedPixelFormat(static_cast<PixelFormat>(id))) {
            supported.push_back(id);
        }
    }
    // The full list is pinned, so adding or dropping a supported format must change it here too.
    // Ids 9 and 28, refused above, are absent.
    EXPECT_EQ(supported, (std::vector<std::uint32_t>{0,  1,  2,  3,  6,  7,  11, 12, 13, 15,
                                                     17, 22, 23, 24, 27, 29, 31, 34, 38, 40}));
    PvrFile file;
    EXPECT_EQ(RequireSupportedPixelFormat(PVRImage(file.Build())), PixelFormat::ETC1);
}

} // namespace
