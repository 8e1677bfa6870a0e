/*
 * Checks when the result window makes its confetti, where it places and scales it, and what hides
 * or covers it. The tests trigger the effect by giving FakeGame a BeatenKey before the window
 * opens, then let simulated time pass and inspect the live particles or the rendered pixels. The
 * last test covers the rays of the finished board, which the window switches off through a
 * callback in its settings.
 */
#include "WinScreenFixture.h"
#include "core/api/ILocalizationController.h"
#include "engine/DeviceProfile.h"
#include "engine/RenderTarget.h"
#include "engine/image/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GoldenImage.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/gallery/TextsPage.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

using Gameplay::GameType;

// One effect may consist of several particle systems, so their live counts are added up.
int LiveParticles(const UiElements::ParticleSystemScaleSetter& effect) {
    int count = 0;
    for (const Engine::ParticleSystem* system : effect.ParticleSystems())
        count += system->particleCount();
    return count;
}

// A default game that beat the all-time best rains confetti from the
// view's top edge, made once at the scene root and played again at a
// second show.
TEST(WinScreenParticles, ANewBestScoreRainsConfettiFromTheTopEdge) {
    // The localisation found here is put back at the end, after the inner block has destroyed the
    // scene that used the test's own.
    const auto previous = Localization::ILocalizationController::Instance();
    {
        WinScreenScene scene;
        const Gallery::GalleryLocalization localization =
            Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
        // The window takes its services when it opens, so the English texts must be in place
        // before Open.
        Core::DI::ProjectContext::GetInstance<WinScreenServices>()->Localization =
            localization.Services.Controller;
        scene.game->BeatenKey = "win_screen_title_best_score_all_time";
        scene.Open(MakeSettings(true, GameType::Default));
        WinScreenView* view = scene.View();
        UiElements::ParticleSystemScaleSetter* effect = view->Particles();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(view->ParticlesShown());
        EXPECT_EQ(effect->transform()->root()->gameObject()->name(), "CelebrationPortrait");
        // The root being the direct parent shows that the effect hangs one level below a scene
        // root of its own, not inside the window.
        EXPECT_EQ(effect->transform()->root(), effect->transform()->parent()) << "at the scene root";
        EXPECT_FLOAT_EQ(effect->transform()->position().y,
                        view->gameObject()->rectTransform()->GetWorldCorners()[1].y);
        EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1) << "fitted to a 667-pixel high screen";
        scene.Seconds(1);
        EXPECT_GT(LiveParticles(*effect), 40);
        Corvane::Testing::ExpectMatchesGolden(scene.harness.target(), "win_screen_best_score_confetti.png", 8,
                                              160);

        // Hidden and shown again: the same effect plays on.
        view->ShowParticles(false);
        EXPECT_FALSE(view->ParticlesShown());
        view->ShowParticles(true);
        EXPECT_EQ(view->Particles(), effect) << "no second effect";
    }
    Localization::ILocalizationController::SetInstance(previous);
}

// The rate-us prompt may open over the result while confetti still falls:
// the prompt draws in a layer of its own at sorting order 10 (its config's
// default), and no confetti may show through it.
TEST(WinScreenParticles, APopupInALayerOfItsOwnCoversTheConfetti) {
    WinScreenScene scene;
    scene.game->BeatenKey = "win_screen_title_best_score_all_time";
    scene.Open(MakeSettings(true, GameType::Default));
    ASSERT_TRUE(scene.View()->ParticlesShown());
    scene.Seconds(1);
    // Without enough live particles the pixel count below would pass with nothing to cover.
    ASSERT_GT(LiveParticles(*scene.View()->Particles()), 40);

    Engine::GameObject* popup = Engine::GameObject::Create("Popup", scene.canvas->transform());
    popup->rectTransform()->Stretch();
    auto* layer = popup->AddComponent<Engine::Canvas>();
    // The popup is a child of the window's canvas, so it needs the override to be sorted by its
    // own order of 10.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(10);
    const Engine::Color sheet{0.2f, 0.6f, 0.4f, 1};
    popup->AddComponent<Engine::Image>()->SetColor(sheet);
    scene.Frames(1);

    const Engine::RenderTarget& frame = scene.harness.target();
    // The sheet is opaque and stretched over the whole screen, so every pixel must equal its
    // colour; one differing pixel means something drew over it.
    const Engine::Pixel expected{Engine::ColorByte(sheet.r), Engine::ColorByte(sheet.g),
                                 Engine::ColorByte(sheet.b), 255};
    int showing = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            showing += frame.GetPixel(x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(showing, 0) << "pixels of confetti over the popup";
}

TEST(WinScreenParticles, ALandscapeScreenGetsTheLandscapeEffectAndARotationSwitchesItOff) {
    WinScreenScene scene;
    // The profile changes before the window opens, because the effect is chosen by the orientation
    // at that time.
    scene.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(1024, 768, 160));
    scene.game->BeatenKey = "win_screen_title_best_score_all_time";
    scene.Open(MakeSettings(true, GameType::Default));
    WinScreenView* view = scene.View();
    ASSERT_NE(view->Particles(), nullptr);
    EXPECT_EQ(view->Particles()->transform()->root()->gameObject()->name(), "CelebrationLandscape");
    // The scale is half the screen's height over half of 667: 768 / 2 = 384 against 333.5, about
    // 1.15.
    EXPECT_FLOAT_EQ(view->Particles()->transform()->localScale().x, 384.0f / 333.5f);
    view->OnOrientationChanged(VaneUI::VaneScreenOrientation::Portrait);
    EXPECT_FALSE(view->ParticlesShown());
}

TEST(WinScreenParticles, AGameWithoutABestMakesNoEffect) {
    WinScreenScene scene;
    scene.Open(MakeSettings(true, GameType::Default));
    EXPECT_EQ(scene.View()->Particles(), nullptr);
}

// A lost event switches the finished board's rays off; without a board
// view there is nothing to switch.
TEST(WinScreenParticles, ALostEventSwitchesTheBoardsRaysOff) {
    for (const bool withBoard : {true, false}) {
        SCOPED_TRACE(withBoard);
        WinScreenScene scene;
        scene.game->Type = GameType::Postcard;
        // The counter is shared by the lost and the won scene of one pass, so the won scene must
        // leave it where the lost one put it: at 1 with a board, at 0 without.
        int raysOff = 0;
        WinScreenSettings settings = MakeSettings(false, GameType::Postcard);
        if (withBoard)
            settings.HideWinRays = [&] { ++raysOff; };
        scene.Open(settings);
        EXPECT_EQ(raysOff, withBoard ? 1 : 0);
        EXPECT_FALSE(scene.View()->ParticlesShown());

        WinScreenScene won;
        won.game->Type = GameType::Postcard;
        WinScreenSettings win = MakeSettings(true, GameType::Postcard);
        win.HideWinRays = [&] { ++raysOff; };
        won.Open(win);
        EXPECT_EQ(raysOff, withBoard ? 1 : 0) << "a won event keeps them";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
