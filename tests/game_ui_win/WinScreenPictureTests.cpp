#include "WinScreenFixture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "l10n/api/ILocalizationController.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"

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
        Core::DI::ProjectContext::GetInstance<WinScreenServices>()->Localization = localization.Services.Controller;
    WinScreenSettings settings = MakeSettings(true, Gameplay::GameType::Default);
    settings.BoardSprite = BoardPicture();
    scene.Open(settings);
    scene.Seconds(1);
    Corvane::Testing::ExpectMatchesGolden(scene.harness.target(), "win_screen_default.png", 8, 120);
    Localization::ILocalizationController::SetInstance(previous);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
