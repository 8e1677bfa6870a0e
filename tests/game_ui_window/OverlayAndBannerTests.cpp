/*
 * Checks the end-of-game overlay's fade and the space kept for the ads banner. The overlay tests
 * start the animation once and sample its alpha at chosen frames, so they fix the delay, the
 * fade's length and its end colour. The banner tests first check the conversion from density to
 * height as plain arithmetic, then run the manager in a small canvas and record the heights it
 * publishes. Both fixtures own a canvas and destroy it before their harness goes.
 */
#include "WindowFixture.h"
#include "engine/image/Image.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/banner/AdsBannerManager.h"
#include "game_ui/window/banner/BannerHeightHelper.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::GameObject;

// The overlay starts inactive, so a test can tell that StartOverlayAnimation is what switches it
// on.
struct OverlayFixture {
    OverlayFixture() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* go = GameObject::Create("Overlay", canvas->transform());
        overlay = go->AddComponent<Engine::Image>();
        go->SetActive(false);
        harness.Step(1);
    }
    // A destructor body runs before the members are destroyed, so the harness and the banner still
    // exist while the canvas is taken down.
    ~OverlayFixture() { Engine::Object::DestroyImmediate(canvas); }
    float Alpha() const { return overlay->color().a; }
    // Counts in frames of 1/60 s, rounded to the nearest: 0.55 s is 33 frames.
    void Seconds(float s) { harness.Step(static_cast<int>(s * 60 + 0.5f)); }

    Engine::HeadlessHarness harness;
    GameObject* canvas = nullptr;
    Engine::Image* overlay = nullptr;
    Testing::FakeBanner banner;
};

// A delay of 0.8 s and a fade of 1 s end at 1.8 s. The samples fall at 48 frames, where the fade
// is just due and 0.02 of slack is allowed, at 78 frames, half-way through it, and at 111 frames,
// which is 1.85 s.
TEST(EndGameOverlay, AFreshStartWaitsOutItsDelayThenFadesForOneSecond) {
    OverlayFixture f;
    f.banner.Shown = true;
    EndGameAnimation::StartOverlayAnimation(f.overlay, Gameplay::GameType::Default, 0.8f, 0, &f.banner);
    // The call itself hides the banner and activates the overlay, before any frame is stepped.
    EXPECT_FALSE(f.banner.Shown);
    EXPECT_TRUE(f.overlay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(f.Alpha(), 0);
    f.Seconds(0.8f);
    EXPECT_NEAR(f.Alpha(), 0, 0.02f);
    f.Seconds(0.5f);
    EXPECT_GT(f.Alpha(), 0.2f);
    EXPECT_LT(f.Alpha(), 0.5f);
    f.Seconds(0.55f);
    EXPECT_FLOAT_EQ(f.Alpha(), 0.5f);
    const Engine::Color color = f.overlay->color();
    EXPECT_FLOAT_EQ(color.r, 0.06f);
    EXPECT_FLOAT_EQ(color.g, 0.39f);
    EXPECT_FLOAT_EQ(color.b, 0.78f);
}

// The skip is used up by the delay first and by the fade after that. 0.8 - 0.5 leaves 0.3 s to
// wait, 1.3 - 0.8 is 0.5 s into the fade, and 3 - 0.5 is past its end, so the alpha is held at
// 0.5.
TEST(EndGameOverlay, ACatchUpShortensTheDelayOrJumpsIntoTheFade) {
    struct Case {
        const char* Name;
        float Delay, Skip;
        float AlphaAtOnce;         // right after the call
        float StillTransparentFor; // seconds; 0 when it tints at once
    };
    // The end alpha times the default ease at its middle. Asking the ease for the value keeps the
    // case right for a curve that is not linear.
    const float halfway = 0.5f * Engine::Eases::Evaluate(Engine::Eases::Default, 0.5f);
    const Case cases[] = {
        {"skip 0.5: tint begins 0.3 s later", 0.8f, 0.5f, 0, 0.3f},
        {"skip 1.3: half-way through the fade", 0.8f, 1.3f, halfway, 0},
        {"skip 3: full at once", 0.5f, 3, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OverlayFixture f;
        EndGameAnimation::StartOverlayAnimation(f.overlay, Gameplay::GameType::Daily, c.Delay, c.Skip,
                                                nullptr);
        EXPECT_NEAR(f.Alpha(), c.AlphaAtOnce, 1e-4f);
        if (c.StillTransparentFor > 0) {
            // Stops 0.05 s before the expected start and then goes 0.15 s past it, so the start of
            // the tint must fall between the two.
            f.Seconds(c.StillTransparentFor - 0.05f);
            EXPECT_NEAR(f.Alpha(), 0, 1e-4f);
            f.Seconds(0.2f);
            EXPECT_GT(f.Alpha(), 0);
        }
        // Longer than the whole 1 s fade, so each case has ended by now, whichever point it began
        // from.
        f.Seconds(1.1f);
        EXPECT_FLOAT_EQ(f.Alpha(), 0.5f);
    }
}

// White is the answer both without an improvements object and with NewEnd off; the default colour
// needs the object and the flag.
TEST(EndGameOverlay, TheResultScreenColour) {
    Testing::FakeImprovements improvements;
    EXPECT_EQ(EndGameAnimation::GetColor(&improvements, Gameplay::GameType::Default), Engine::Color::white());
    improvements.NewEnd = true;
    EXPECT_EQ(EndGameAnimation::GetColor(&improvements, Gameplay::GameType::Postcard),
              EndGameAnimation::DefaultColor());
    EXPECT_EQ(EndGameAnimation::GetColor(nullptr, Gameplay::GameType::Default), Engine::Color::white());
}

TEST(BannerSpace, HeightFromTheStandardBannerInWholePixels) {
    struct Case {
        float Dpi;
        bool Tablet;
        int Pixels;
    };
    // At 160 dpi one dp is one pixel, so 66 is also the height in dp. At 420 dpi 66 * 420 / 160 =
    // 173.25, expected as 173. A density of 0 gives the same result as 160.
    for (const Case c :
         {Case{160, false, 66}, Case{420, false, 173}, Case{0, false, 66}, Case{160, true, 98}}) {
        SCOPED_TRACE(c.Dpi);
        const int banner =
            c.Tablet ? BannerHeightHelper::BannerHeightTablet : BannerHeightHelper::BannerHeightPhone;
        EXPECT_EQ(BannerHeightHelper::DpToPixels(banner, c.Dpi) +
                      BannerHeightHelper::DpToPixels(BannerHeightHelper::BannerBorder, c.Dpi),
                  c.Pixels);
        // Equal screen and canvas heights make the scale 1, so the result stays in pixels.
        EXPECT_FLOAT_EQ(BannerHeightHelper::ComputeHeight(c.Tablet, c.Dpi, 1920, 1920),
                        static_cast<float>(c.Pixels));
    }
    // In canvas units: a 667-unit canvas on a 1334-pixel screen halves it.
    EXPECT_FLOAT_EQ(BannerHeightHelper::ComputeHeight(false, 320, 1334, 667), 66);
}

struct BannerFixture {
    // The root stays inactive until the spaces, the services and the subscription are in place.
    // Activating it earlier would start the manager without them.
    explicit BannerFixture(Gameplay::GameType type, bool adaptive = false)
        : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->rectTransform()->SetSizeDelta({375, 667});
        GameObject* root = GameObject::Create("Banner", canvas->transform());
        root->SetActive(false);
        manager = root->AddComponent<AdsBannerManager>();
        regular = GameObject::Create("Regular", root->transform());
        helper = regular->AddComponent<BannerHeightHelper>();
        helper->SetCanvasRect(canvas->rectTransform());
        adaptiveSpace = GameObject::Create("Adaptive", root->transform());
        adaptiveSpace->rectTransform()->SetSizeDelta({375, 50});
        background = GameObject::Create("Background", root->transform())->AddComponent<Engine::Graphic>();
        manager->SetSpaces(adaptiveSpace, regular, helper, background);
        AdsBannerManager::Services services;
        services.GameType = [type] { return type; };
        services.UseAdaptiveUi = [adaptive] { return adaptive; };
        manager->SetServices(services);
        // Subscribed before the activation because the adaptive space publishes at once; a later
        // subscriber would miss that height.
        heights = manager->HeightUpdated.Subscribe([this](float h) { published.push_back(h); });
        root->SetActive(true);
    }
    ~BannerFixture() { Engine::Object::DestroyImmediate(canvas); }

    Engine::HeadlessHarness harness;
    GameObject* canvas = nullptr;
    AdsBannerManager* manager = nullptr;
    GameObject* regular = nullptr;
    BannerHeightHelper* helper = nullptr;
    GameObject* adaptiveSpace = nullptr;
    Engine::Graphic* background = nullptr;
    std::vector<float> published;
    // Declared last and so destroyed first, before the vector that its callback writes to.
    Base::Subscription heights;
};

// The height is still missing after one frame and has arrived after three. The manager's own
// Height must agree with the last value published.
TEST(BannerSpace, TheRegularSpacePublishesItsHeightTwoFramesLater) {
    BannerFixture f(Gameplay::GameType::Default);
    EXPECT_TRUE(f.regular->activeSelf());
    EXPECT_FALSE(f.adaptiveSpace->activeSelf());
    EXPECT_TRUE(f.background->enabled());
    f.harness.Step(1);
    EXPECT_TRUE(f.published.empty());
    f.harness.Step(2);
    ASSERT_FALSE(f.published.empty());
    // 66 pixels of a 667-pixel screen on a 667-unit canvas.
    EXPECT_FLOAT_EQ(f.published.back(), 66);
    EXPECT_FLOAT_EQ(f.manager->Height(), 66);
}

// Neither space nor the background is on, and no height goes out at all, not even a 0.
TEST(BannerSpace, NoneInTheTutorial) {
    BannerFixture f(Gameplay::GameType::Tutorial);
    f.harness.Step(3);
    EXPECT_FALSE(f.regular->activeSelf());
    EXPECT_FALSE(f.adaptiveSpace->activeSelf());
    EXPECT_FALSE(f.background->enabled());
    EXPECT_TRUE(f.published.empty());
}

// No frame is stepped here: the 50 set on the adaptive rect is published during the activation in
// the fixture's constructor.
TEST(BannerSpace, TheAdaptiveSpaceOnAPhoneInPortrait) {
    BannerFixture f(Gameplay::GameType::Default, true);
    EXPECT_FALSE(f.regular->activeSelf());
    EXPECT_TRUE(f.adaptiveSpace->activeSelf());
    ASSERT_FALSE(f.published.empty());
    EXPECT_FLOAT_EQ(f.published.back(), 50);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
