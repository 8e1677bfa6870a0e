// The helpers of the module's windows: pictures from bytes, the day cells'
// theme keys, date texts for file names.
#include "daily_challenge/core/DailyChallengeCalendarDayColorConfig.h"
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "engine/Gamehost.h"
#include "support/TempFiles.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A 2 x 1 RGBA8888 PVR file.
Bytes PlainPvr() {
    // 52 bytes of header, then 2 x 1 pixels of 4 bytes each, 8 in all. The vector starts zeroed,
    // so fields not written below and the pixels themselves stay 0.
    Bytes bytes(52 + 8);
    const auto put32 = [&bytes](std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    put32(0, 0x03525650);
    std::memcpy(bytes.data() + 8, "rgba", 4);
    const std::array<std::uint8_t, 4> bits{8, 8, 8, 8};
    std::memcpy(bytes.data() + 12, bits.data(), 4);
    put32(24, 1); // height
    put32(28, 2); // width
    put32(32, 1);
    put32(36, 1);
    put32(40, 1);
    put32(44, 1);
    return bytes;
}

TEST(DailyChallengeUtils, PicturesFromBytes) {
    // Declared first, so it is destroyed after the sprites and textures made below.
    Engine::Gamehost host;
    const Bytes png =
        Tests::ReadFileBytes(std::filesystem::path(TALLYRUN_BUILD_ASSETS) / "board" / "num_6.png");
    const auto sprite = DailyChallengeUtils::ToSprite(png, false, 50);
    // The ASSERT leaves the test here on a null sprite, before the lines below would dereference
    // it.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 64);
    EXPECT_EQ(sprite->rect().height, 64);
    EXPECT_EQ(sprite->pixelsPerUnit(), 50);

    const auto pvr = DailyChallengeUtils::ToTexturePvr(PlainPvr(), Engine::FilterMode::Point);
    ASSERT_TRUE(pvr);
    EXPECT_EQ(pvr->width(), 2);
    EXPECT_EQ(pvr->filterMode(), Engine::FilterMode::Point);
    // The second argument picks the PVR reader. ToSprite takes no filter mode, and its texture
    // comes out Bilinear.
    const auto pvrSprite = DailyChallengeUtils::ToSprite(PlainPvr(), true, 100);
    ASSERT_TRUE(pvrSprite);
    EXPECT_EQ(pvrSprite->sharedTexture()->filterMode(), Engine::FilterMode::Bilinear);

    // 40 bytes cannot hold the 52-byte header, so the PVR reader has to refuse by length before it
    // reads any field.
    const Bytes garbage(40, 7);
    EXPECT_FALSE(DailyChallengeUtils::ToTexture(garbage));
    EXPECT_FALSE(DailyChallengeUtils::ToTexturePvr(garbage, Engine::FilterMode::Bilinear))
        << "shorter than its header";
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(garbage, true, 100));
    EXPECT_FALSE(DailyChallengeUtils::ToSprite(png, true, 100)) << "a PNG is no PVR";
}

TEST(DailyChallengeUtils, DateTextsLoseTheirColons) {
    // Each colon becomes an underscore and the rest stays, space and hyphens included, so 12:30:05
    // gives 12_30_05.
    EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized("2024-03-10 12:30:05"), "2024-03-10 12_30_05");
    EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized(""), "");
}

TEST(DailyChallengeThemes, EveryDayCellColourIsADailyThemeKey) {
    // The keys are plain text that the compiler cannot match against the enum, so a misspelt or
    // removed one shows up only here, with its name printed.
    for (const std::string_view key : DailyChallengeCalendarDayColorConfig::Keys) {
        EXPECT_TRUE(Base::ParseEnum<DailyThemeColorKey>(key)) << key;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge
