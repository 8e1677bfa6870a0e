#include "WinScreenFixture.h"
#include "core/api/ILocalizationController.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureImage.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

// A 64-pixel picture of a board: light cells on a white ground.
std::shared_ptr<Engine::Sprite> BoardPicture() {
    auto texture = Engine::Texture2D::Create(64, 64, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool cell = (x % 7) > 0 && (y % 7) > 0 && x < 63 && y < 63;
            texture->SetPixel(x, y, cell ? Engine::Color{0.86f, 0.91f, 1, 1} : Engine::Color{1, 1, 1, 1});
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, 64, 64));
}

TEST(WinScreenPicture, AWonDefaultGameWithItsBoard) {
    const auto previous = Localization::ILocalizationController::Instance();
    WinScreenScene scene;
    const Gallery::GalleryLocalization localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
    Core::DI::ProjectContext::GetInstance<WinScreenServices>()->Localization =
        localization.Services.Controller;
    WinScreenSettings settings = MakeSettings(true, Gameplay::GameType::Default);
    settings.BoardSprite = BoardPicture();
    scene.Open(settings);
    scene.Seconds(1);
    Corvane::Testing::ExpectMatchesGolden(scene.harness.target(), "win_screen_default.png", 8, 120);
    Localization::ILocalizationController::SetInstance(previous);
}

// A 512-pixel picture, as the capture of a large board gives: dark lines one
// pixel wide every 5 pixels, across and down, on white.
constexpr int FineSide = 512;
constexpr int FineStep = 5;

std::shared_ptr<Engine::Sprite> FineGrid() {
    auto texture = Engine::Texture2D::Create(FineSide, FineSide, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < FineSide; ++y) {
        for (int x = 0; x < FineSide; ++x) {
            const bool line = x % FineStep == FineStep / 2 || y % FineStep == FineStep / 2;
            texture->SetPixel(x, y, line ? Engine::Color{0.1f, 0.1f, 0.2f, 1} : Engine::Color{1, 1, 1, 1});
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, FineSide, FineSide));
}

// Resting in its place, where it is drawn without smoothing at fewer pixels
// than it has, the board's picture still shows every one of its lines (a
// grid line, a digit's stroke) along the whole of its length, on a phone and
// on a screen of twice its pixels.
TEST(WinScreenPicture, ThePreviewShowsEveryLineOfAFinerPictureAt1xAnd2x) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const auto previous = Localization::ILocalizationController::Instance();
        WinScreenScene scene(375 * scale, 667 * scale);
        const Gallery::GalleryLocalization localization =
            Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
        Core::DI::ProjectContext::GetInstance<WinScreenServices>()->Localization =
            localization.Services.Controller;
        WinScreenSettings settings = MakeSettings(true, Gameplay::GameType::Default);
        settings.BoardSprite = FineGrid();
        scene.Open(settings);
        scene.Seconds(1);

        const auto corners = scene.View()->positionForBoard.Get()->GetWorldCorners();
        const Engine::RenderTarget& target = scene.harness.target();
        Engine::TextureImage frame(target.width(), target.height());
        target.ReadPixels(frame);
        // The crop: the place's pixels, rows from the top.
        const int left = static_cast<int>(std::lround(corners[0].x));
        const int top = target.height() - static_cast<int>(std::lround(corners[2].y));
        const int side = static_cast<int>(std::lround(corners[2].x - corners[0].x));
        ASSERT_EQ(side, 250 * scale);
        auto darkness = [&](int x, int y) {
            const std::uint32_t p =
                frame.pixels()[static_cast<std::size_t>((top + y) * target.width() + left + x)];
            return 1 - static_cast<float>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / (3 * 255.0f);
        };
        int broken = 0;
        for (int line = FineStep / 2; line < FineSide; line += FineStep) {
            // Where the line lands in the crop, give or take a pixel.
            const int at =
                static_cast<int>((static_cast<float>(line) + 0.5f) * static_cast<float>(side) / FineSide);
            for (int along = 2; along < side - 2; ++along) {
                float across = 0, down = 0;
                for (int near = std::max(at - 1, 0); near <= std::min(at + 1, side - 1); ++near) {
                    across = std::max(across, darkness(near, along));
                    down = std::max(down, darkness(along, side - 1 - near));
                }
                broken += (across < 0.2f ? 1 : 0) + (down < 0.2f ? 1 : 0);
            }
        }
        EXPECT_EQ(broken, 0) << "pixels of the picture's lines that its preview lost";
        Localization::ILocalizationController::SetInstance(previous);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
