/*
 * Builds small PVR files in memory and checks how their pixels come out, both in the decoded
 * texture and on a rendered screen. PlainPvr writes a file, LoadDrawableTexture decodes it or
 * gives a reason, and LoadSpriteOrPlaceholder makes the sprite that Shown draws in a headless
 * harness. Stored rows and screen rows run from the top, while texture rows count from the bottom.
 * Refused files give the placeholder sprite and one console error.
 */
#include "core/log/EngineConsole.h"
#include "engine/Canvas.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/core/PVRGamehostExtensions.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace Rivezus {
namespace {

using namespace Corvane::Engine;

// An uncompressed PVR file: channel names and bit counts in the pixel
// format's two halves, `pixels` as stored (rows top to bottom).
std::vector<std::uint8_t> PlainPvr(const char* names, std::array<std::uint8_t, 4> bits, std::uint32_t w,
                                   std::uint32_t h, const std::vector<std::uint8_t>& pixels) {
    // Sized once: GCC 12 takes an insert after the header for a read past an empty buffer.
    std::vector<std::uint8_t> bytes(52 + pixels.size());
    auto put32 = [&bytes](std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    put32(0, 0x03525650);
    // Stops at the end of the names, so unused channels keep a zero name and zero bits.
    for (int i = 0; i < 4 && names[i]; ++i) {
        bytes[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(names[i]);
        bytes[12 + static_cast<std::size_t>(i)] = bits[static_cast<std::size_t>(i)];
    }
    // Height comes before width. The metadata length at 48 stays zero, so the pixels start right
    // after the 52-byte header.
    put32(24, h);
    put32(28, w);
    put32(32, 1);
    put32(36, 1);
    put32(40, 1);
    put32(44, 1);
    std::copy(pixels.begin(), pixels.end(), bytes.begin() + 52);
    return bytes;
}

// Shows `sprite` over a 2 × 2 screen, one screen pixel per texel, and
// answers the screen's pixels (rows top to bottom).
std::vector<Pixel> Shown(const std::shared_ptr<Sprite>& sprite) {
    HeadlessHarness h(DeviceProfile::ForWindow(2, 2, 160));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* node = GameObject::Create("Picture", canvas->transform())->rectTransform();
    node->Stretch();
    node->gameObject()->AddComponent<Image>()->SetSprite(sprite);
    // The picture reaches the target only when a frame is drawn, so the step must come before the
    // reads.
    h.Step();
    return {h.target().GetPixel(0, 0), h.target().GetPixel(1, 0), h.target().GetPixel(0, 1),
            h.target().GetPixel(1, 1)};
}

TEST(PvrDrawTest, Rgba8888ShowsItsExactPixels) {
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 0,  255, 0,  255,
                                              0,   0, 255, 255, 10, 20,  30, 255};
    PVRImage image(PlainPvr("rgba", {8, 8, 8, 8}, 2, 2, pixels));
    auto texture = PVRGamehostExtensions::LoadDrawableTexture(image);
    ASSERT_TRUE(texture) << texture.Error().message;
    EXPECT_EQ(texture.Value()->GetPixel(0, 1), Color::red()) << "the first stored row is the top";
    EXPECT_EQ(Shown(PVRGamehostExtensions::LoadSpriteOrPlaceholder(image)),
              (std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 255}}));
}

TEST(PvrDrawTest, Rgb565ShowsItsExactPixels) {
    // Red in the top five bits, green in the middle six, blue in the low five.
    const std::uint16_t words[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    std::vector<std::uint8_t> pixels(8);
    // Copied byte for byte, so a little-endian host stores each word low byte first. The full
    // five- and six-bit values, 31 and 63, must widen to exactly 255.
    std::memcpy(pixels.data(), words, 8);
    PVRImage image(PlainPvr("rgb", {5, 6, 5, 0}, 2, 2, pixels));
    EXPECT_EQ(
        Shown(PVRGamehostExtensions::LoadSpriteOrPlaceholder(image)),
        (std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}));
}

TEST(PvrDrawTest, OtherPlainLayouts) {
    // RGBA4444 is one 16-bit word stored low byte first: {0x48, 0xF0} reads as 0xF048, and each
    // nibble times 17 gives 255, 0, 68, 136. BGRA8888 shows that channels go by name, not
    // position: {3, 2, 1, 4} is red 1, green 2, blue 3. Luminance fills red, green and blue, alpha
    // alone shows as white, and a missing alpha means 255.
    const struct {
        const char* name;
        const char* channels;
        std::array<std::uint8_t, 4> bits;
        std::vector<std::uint8_t> pixel;
        Color expected;
    } cases[] = {
        {"RGB888", "rgb", {8, 8, 8, 0}, {1, 2, 3}, Color::FromBytes(1, 2, 3, 255)},
        {"BGRA8888", "bgra", {8, 8, 8, 8}, {3, 2, 1, 4}, Color::FromBytes(1, 2, 3, 4)},
        {"RGBA4444", "rgba", {4, 4, 4, 4}, {0x48, 0xF0}, Color::FromBytes(255, 0, 68, 136)},
        {"L8", "l", {8, 0, 0, 0}, {77}, Color::FromBytes(77, 77, 77, 255)},
        {"A8", "a", {8, 0, 0, 0}, {99}, Color::FromBytes(255, 255, 255, 99)},
        {"LA88", "la", {8, 8, 0, 0}, {50, 60}, Color::FromBytes(50, 50, 50, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture =
            PVRGamehostExtensions::LoadDrawableTexture(PVRImage(PlainPvr(c.channels, c.bits, 1, 1, c.pixel)));
        ASSERT_TRUE(texture) << texture.Error().message;
        EXPECT_EQ(texture.Value()->GetPixel(0, 0), c.expected);
    }
}

TEST(PvrDrawTest, CompressedTruncatedAndOddImagesGiveAReasonAndThePlaceholder) {
    // Built by hand because a compressed format is a number in the low half with a zero high half,
    // not channel names. One 4 × 4 ETC1 block takes 8 bytes, so the data is complete and the file
    // cannot count as truncated.
    std::vector<std::uint8_t> etc(52 + 8, 0);
    const std::uint32_t magic = 0x03525650, etc1 = 6, four = 4, one = 1;
    std::memcpy(etc.data(), &magic, 4);
    std::memcpy(etc.data() + 8, &etc1, 4);
    std::memcpy(etc.data() + 24, &four, 4);
    std::memcpy(etc.data() + 28, &four, 4);
    for (std::size_t at : {32u, 36u, 40u, 44u}) {
        std::memcpy(etc.data() + at, &one, 4);
    }
    // The RGBA file has 4 of the 16 bytes that 2 × 2 pixels need. The 12-bit one has its full 4
    // bytes (12 + 12 + 8 bits), so its channel widths are what gets refused.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        PVRDrawError reason;
    } cases[] = {
        {"ETC1", etc, PVRDrawError::Compressed},
        {"too few pixels", PlainPvr("rgba", {8, 8, 8, 8}, 2, 2, {1, 2, 3, 4}), PVRDrawError::Truncated},
        {"12-bit channels", PlainPvr("rgb", {12, 12, 8, 0}, 1, 1, {0, 0, 0, 0}), PVRDrawError::Unsupported},
        {"a depth channel", PlainPvr("d", {8, 0, 0, 0}, 1, 1, {0}), PVRDrawError::Unsupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PVRImage image(c.file);
        auto texture = PVRGamehostExtensions::LoadDrawableTexture(image);
        ASSERT_FALSE(texture);
        EXPECT_EQ(texture.Error().reason, c.reason);
        int errors = 0;
        // Installed after the direct load, so errors counts only what LoadSpriteOrPlaceholder
        // reports.
        auto previous = Corvane::Log::EngineConsole::SetSink(
            [&errors](Corvane::Log::ConsoleLevel level, const std::string&) {
                errors += level == Corvane::Log::ConsoleLevel::Error;
            });
        // EXPECT rather than ASSERT: leaving the test here would keep the sink installed with a
        // reference to a dead errors.
        EXPECT_EQ(PVRGamehostExtensions::LoadSpriteOrPlaceholder(image), Sprite::Placeholder());
        Corvane::Log::EngineConsole::SetSink(previous);
        EXPECT_EQ(errors, 1);
    }
}

} // namespace
} // namespace Rivezus
