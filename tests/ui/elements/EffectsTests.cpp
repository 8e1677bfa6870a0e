/*
 * Plays the kit's popup, spinner and particle effects frame by frame and checks their values at
 * chosen times. The popup and spinner tests set the time scale to 0, so whatever moves there runs
 * on unscaled time. The particle tests share one effect with two systems, only the first of which
 * has a material fader, and follow the setter as it scales, plays, pauses and stops them. Expected
 * values are worked out from the durations and reference points set in the tests, with tolerances
 * where a frame boundary or easing makes them inexact.
 */
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/elements/effects/RendererMaterialFader.h"
#include "ui/elements/effects/SpinEffects.h"
#include "ui/elements/effects/VanePopupAnimation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Testing::KitScene;
using Testing::ZAngle;

// A popup's back at alpha 0.6 over its content, both animated by the popup
// animation; the game is paused to show the animation ignores it.
class PopupAnimation : public ::testing::Test {
protected:
    PopupAnimation() {
        Engine::Time::SetTimeScale(0);
        GameObject* root = scene.Root("Popup", {375, 667});
        back = KitScene::Child("Back", root)->AddComponent<Engine::Graphic>();
        // This alpha of 0.6 is the one the show animation must reach and the hide animation must
        // put back.
        back->SetColor({0, 0, 0, 0.6f});
        content = KitScene::Child("Content", root, {300, 200})->AddComponent<Engine::CanvasGroup>();
        animation = root->AddComponent<VanePopupAnimation>();
        animation->_back = back;
        animation->_content = content;
    }
    float Scale() const { return content->transform()->localScale().x; }

    KitScene scene;
    Engine::Graphic* back = nullptr;
    Engine::CanvasGroup* content = nullptr;
    VanePopupAnimation* animation = nullptr;
};

TEST_F(PopupAnimation, ShowFadesTheBackToItsAlphaAndGrowsTheContentWithAnOvershoot) {
    int shown = 0, completed = 0;
    // The first callback runs before PlayShow returns and the second when the animation ends. The
    // starting look, alpha 0 and scale 0.785, is also set at once, with no frame stepped.
    animation->PlayShow([&] { ++shown; }, [&] { ++completed; });
    EXPECT_EQ(shown, 1) << "the show logic runs before the animation";
    EXPECT_FLOAT_EQ(back->color().a, 0);
    EXPECT_FLOAT_EQ(Scale(), 0.785f);
    float largest = 0;
    // The peak is collected on each frame because the overshoot is brief: the content ends at
    // exactly 1, so the final scale alone would not show it.
    for (int frame = 0; frame < 18; ++frame) { // 0.3 s
        scene.harness.Step(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(back->color().a, 0.6f, 1e-3) << "the back is faded in at 0.3 s";
    EXPECT_EQ(completed, 0);
    // Eight more frames make 26, about 0.43 s at 60 frames a second, just past the end at 0.4 s.
    for (int frame = 0; frame < 8; ++frame) {
        scene.harness.Step(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_EQ(completed, 1) << "done at 0.4 s";
    EXPECT_GT(largest, 1.02f) << "the content overshoots";
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(content->alpha(), 1);

    int hidden = 0;
    animation->PlayHide([&] { ++hidden; },
                        [&] {
                            // Checked inside the callback, since counts read after the frames
                            // would not reveal which of the two ran first.
                            EXPECT_EQ(hidden, 1) << "hide logic first";
                            ++completed;
                        });
    // After 6 frames, 0.1 s, the hide is still playing and its logic has not run; by 14 frames,
    // about 0.23 s, both callbacks have.
    scene.harness.Step(6);
    EXPECT_EQ(hidden, 0);
    scene.harness.Step(8);
    EXPECT_EQ(hidden, 1);
    // One completion from the show and one from the hide.
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(back->color().a, 0.6f, 1e-4) << "ready for the next show";
    EXPECT_FLOAT_EQ(content->alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST(Spinners, TheLoaderAndTheClockTurnOnUnscaledTimeAndRestartWhenEnabled) {
    KitScene scene;
    Engine::Time::SetTimeScale(0);
    GameObject* loaderObject = scene.Root("Loader", {40, 40});
    // Kept inactive until the cycle time is set, so that the rotation starts with 2 s per turn.
    // The clock below waits for its hand in the same way.
    loaderObject->SetActive(false);
    auto* loader = loaderObject->AddComponent<LoaderRotationAnimation>();
    loader->_cycleTime = 2;
    loaderObject->SetActive(true);
    GameObject* clock = scene.Root("Clock", {40, 40});
    GameObject* hand = KitScene::Child("Hand", clock, {4, 16});
    clock->SetActive(false);
    auto* timer = clock->AddComponent<DynamicTimer>();
    timer->_arrowDynamic = hand->rectTransform();
    clock->SetActive(true);

    scene.Seconds(0.5f); // a quarter of the loader's cycle, the clock still
    // Turning clockwise is negative: 0.5 s of a 2 s cycle is a quarter, -90 degrees.
    EXPECT_NEAR(ZAngle(loaderObject->transform()), -90, 1);
    EXPECT_NEAR(ZAngle(hand->transform()), 0, 0.5f);
    scene.Seconds(0.5f); // the clock's first quarter ends at 1 s
    EXPECT_NEAR(ZAngle(loaderObject->transform()), -180, 1);
    EXPECT_NEAR(ZAngle(hand->transform()), -90, 1);
    // The hand rests for most of each second and makes its quarter turn at the end. At 2.7 s two
    // quarters are done, so it still stands at -180.
    scene.Seconds(1.7f); // 2.7 s: the third quarter is about to move
    EXPECT_NEAR(ZAngle(hand->transform()), -180, 1);
    scene.Seconds(1.3f); // 4 s: a full turn
    EXPECT_NEAR(ZAngle(hand->transform()), 0, 1);
    EXPECT_NEAR(ZAngle(loaderObject->transform()), 0, 1) << "two turns";

    // At 5.5 s the hand is one quarter into its second turn and the loader three quarters into its
    // third, so neither is at 0 and the restarts below are visible.
    scene.Seconds(1.5f);
    EXPECT_NEAR(ZAngle(hand->transform()), -90, 1);
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    EXPECT_NEAR(ZAngle(hand->transform()), 0, 0.01f) << "re-enabling puts the hand at 12 o'clock";
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_NEAR(ZAngle(loaderObject->transform()), 0, 0.01f);
}

TEST(ParticleScale, TheLinesThroughTheReferencePointsExtrapolate) {
    struct Case {
        ParticleSystemScaleSetter::LerpParams params;
        float size;
        float expected;
    };
    // The parameters are two points, size then value. Through (5, 1) and (10, 2), 7.5 gives 1.5,
    // 12.5 gives 2.5 and 0 gives 0, so nothing is clamped. The points may come in descending
    // order: (10, 3) and (5, 1) give 2 at 7.5. When both have the same size, the first value, 3,
    // is used, avoiding a division by zero.
    const Case cases[] = {
        {{5, 1, 10, 2}, 7.5f, 1.5f}, {{5, 1, 10, 2}, 12.5f, 2.5f}, {{5, 1, 10, 2}, 0, 0},
        {{10, 3, 5, 1}, 7.5f, 2},    {{5, 3, 5, 8}, 7, 3}, // one point twice: its value, no NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const float value = c.params.Evaluate(c.size);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

// Two systems (one faded), scaled for a camera and played, paused, resumed.
class ParticleEffect : public ::testing::Test {
protected:
    ParticleEffect() {
        root = scene.Root("Effect", {375, 667});
        setter = root->AddComponent<ParticleSystemScaleSetter>();
        setter->_scaleParams = {5, 1, 10, 2};
        for (int i = 0; i < 2; ++i) {
            GameObject* object = KitScene::Child("System", root);
            auto* system = object->AddComponent<Engine::ParticleSystem>();
            // Keeps the systems stopped until a test plays them, which the test of playing without
            // restart depends on.
            system->main().playOnAwake = false;
            systems.push_back(system);
            ParticleSystemScaleSetter::ParticleSystemLifetimeLerpParams entry;
            entry.ParticleSystem = system;
            entry.SetLifeTime = true;
            entry.LifetimeLerpParams = {5, 2, 10, 4};
            // Only the first system asks for gravity, so the second shows that an entry without
            // the flag keeps its own value.
            entry.SetGravity = i == 0;
            entry.GravityRefValue = 3;
            entry.SetShapeScale = true;
            entry.PhoneShapeScale = {2, 1, 1};
            entry.TabletShapeScale = {4, 1, 1};
            if (i == 0) {
                entry.IsUsingFader = true;
                fader = object->AddComponent<RendererMaterialFader>();
                fader->_renderer = system;
                entry.Fader = fader;
            }
            setter->_particleSystems.push_back(entry);
        }
    }
    // Reads the fader's own material, so it follows the fade of the first system only.
    float Alpha() const { return fader->FadedMaterial()->color().a; }

    KitScene scene;
    GameObject* root = nullptr;
    ParticleSystemScaleSetter* setter = nullptr;
    std::vector<Engine::ParticleSystem*> systems;
    RendererMaterialFader* fader = nullptr;
};

TEST_F(ParticleEffect, SetupScalesTheEffectAndEachSystemForTheCamera) {
    scene.Device(Utils::TypeOfMobileDevice::Phone);
    setter->Setup(7.5f);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.5f);
    // The lifetime has its own line: through (5, 2) and (10, 4), a camera size of 7.5 gives 3.
    EXPECT_FLOAT_EQ(systems[0]->main().startLifetime.min, 3);
    // The reference gravity times the effect's scale: 3 * 1.5 = 4.5.
    EXPECT_FLOAT_EQ(systems[0]->main().gravityModifier, 4.5f);
    EXPECT_FLOAT_EQ(systems[1]->main().gravityModifier, 0) << "not asked to";
    EXPECT_EQ(systems[1]->shape().scale, (Engine::Vector3{2, 1, 1}));
    // Setup picks the shape scale by device kind at the time of the call, so a second call after
    // the change moves from the phone's 2 to the tablet's 4.
    scene.Device(Utils::TypeOfMobileDevice::Tablet, 2048, 1536);
    setter->Setup(12.5f);
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.5f);
    EXPECT_EQ(systems[1]->shape().scale, (Engine::Vector3{4, 1, 1}));
    EXPECT_EQ(setter->ParticleSystems(), systems);
}

TEST_F(ParticleEffect, PlayWithoutRestartStartsOnlyStoppedSystemsAndTheirFaders) {
    setter->PlayParticles(false);
    EXPECT_TRUE(systems[0]->isPlaying());
    EXPECT_TRUE(systems[1]->isPlaying());
    scene.Seconds(5); // 4.5 s wait, then half of the 1 s fade, eased out
    // Halfway through the fade a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way,
    // leaving an alpha of 0.25.
    EXPECT_NEAR(Alpha(), 0.25f, 0.05f);
    setter->PlayParticles(false);
    EXPECT_NEAR(Alpha(), 0.25f, 0.05f) << "a playing system keeps its fader going";

    setter->PauseParticles();
    EXPECT_TRUE(systems[0]->isPaused());
    // Half a second of fading was left, so a fader that ignored the pause would be at 0 by now.
    scene.Seconds(1);
    EXPECT_NEAR(Alpha(), 0.25f, 0.05f) << "paused with its system";
    setter->UnPauseParticles();
    EXPECT_TRUE(systems[0]->isPlaying());

    setter->StopParticles();
    EXPECT_FALSE(systems[0]->isPlaying());
    // Stopping also removes the living particles instead of letting them die out.
    EXPECT_EQ(systems[0]->particleCount(), 0);
    setter->PlayParticles(false);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "a stopped system starts its fader over";
    // Four seconds is still inside the 4.5 s wait, so an alpha of 1 shows that the wait began
    // again as well as the alpha.
    scene.Seconds(4);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ParticleEffect, AFaderEnabledAgainWaitsItsWholeDelayAgain) {
    setter->PlayParticles(true);
    // Three of the 4.5 s have passed. If the old wait carried on, the fade would be over well
    // before the 4.4 s stepped below.
    scene.Seconds(3);
    fader->SetEnabled(false);
    fader->SetEnabled(true);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    scene.Seconds(4.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "4.5 s wait from the new start";
    // This makes 5.6 s since the restart, past the 4.5 s wait and the 1 s fade. The material stays
    // assigned after the fade, so the system remains invisible instead of returning to full alpha.
    scene.Seconds(1.2f);
    EXPECT_NEAR(Alpha(), 0, 1e-4);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_NE(fader->FadedMaterial(), nullptr);
    EXPECT_EQ(systems[0]->material(), fader->FadedMaterial()) << "the graphic's own material";
}

} // namespace
} // namespace Corvane::UiElements
