/*
 * Checks pieces of the bonus UI without a window around them: a five-stop gradient that multiplies
 * mesh colours, a wheel that spins icons before the card's own icon drops in, and a button layout
 * that holds its width within limits. Gradient tests pass a hand-built quad straight to ModifyMesh
 * and read the vertices back. Wheel tests call Init before Animate, then step the clock, since the
 * tweens move only with the harness's frames. Button tests build a small row for each width and
 * read the layout element after one refresh.
 */
#include "BonusFixture.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/AdaptiveButtonLayoutText.h"
#include "game_ui/window/bonus/ChooseBonusGradient.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

using Engine::Color;

// --- Gradient -------------------------------------------------------------

// A 2-wide quad: (0,0) (w,0) (w,h) (0,h) over the rect at the origin.
Engine::VertexHelper Quad(float w, float h, Color color = Color::white()) {
    // Vertex order matters to the callers: index 0 is bottom left, 1 bottom right, 2 top right and
    // 3 top left, and the colour checks read the corners by these numbers.
    Engine::VertexHelper vh;
    vh.AddVert({0, 0, 0}, color);
    vh.AddVert({w, 0, 0}, color);
    vh.AddVert({w, h, 0}, color);
    vh.AddVert({0, h, 0}, color);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}

// Gradients live on objects of a headless host.
class Gradient : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so harness is still alive while the objects
    // go.
    ~Gradient() override {
        for (Engine::GameObject* o : objects)
            Engine::Object::DestroyImmediate(o);
    }
    // Keeps the default colours, angle and ratio flag. Tests lean on them: stops are white and the
    // ratio is ignored unless set otherwise.
    ChooseBonusGradient& Plain() {
        objects.push_back(Engine::GameObject::Create("Gradient"));
        return *objects.back()->AddComponent<ChooseBonusGradient>();
    }
    // Neighbouring stops differ in one channel only, red to yellow in green, yellow to green in
    // red, so a blend between two stops shows in a single number.
    ChooseBonusGradient& FiveColours() {
        ChooseBonusGradient& g = Plain();
        g.m_color1 = Color::FromBytes(255, 0, 0);
        g.m_color2 = Color::FromBytes(255, 255, 0);
        g.m_color3 = Color::FromBytes(0, 255, 0);
        g.m_color4 = Color::FromBytes(0, 255, 255);
        g.m_color5 = Color::FromBytes(0, 0, 255);
        return g;
    }
    Engine::HeadlessHarness harness;
    std::vector<Engine::GameObject*> objects;
};

TEST_F(Gradient, FiveWhiteStopsLeaveTheMeshUnchanged) {
    const ChooseBonusGradient& white = Plain();
    // Four different channel values, alpha included, so a gradient that overwrote the colour or
    // mixed up channels could not pass.
    const Color tint = Color::FromBytes(10, 120, 200, 77);
    Engine::VertexHelper vh = Quad(40, 20, tint);
    white.ModifyMesh(vh, {0, 0, 40, 20});
    for (const Engine::UIVertex& v : vh.vertices()) {
        EXPECT_EQ(v.color, tint);
    }
}

TEST_F(Gradient, AngleTurnsTheDirection) {
    struct Case {
        float angle;
        Color bottomLeft, bottomRight, topRight, topLeft;
    };
    const ChooseBonusGradient& base = FiveColours();
    const Color c1 = base.m_color1, c5 = base.m_color5, c3 = base.m_color3;
    // Offsets from the centre run from -0.5 to 0.5 on each axis. At 45 degrees on the square the
    // bottom right has +0.5 across and -0.5 up, which cancel, so t is 0.5 and the middle stop,
    // colour3, is expected.
    const Case cases[] = {
        // 0: colour5 along the bottom edge, colour1 along the top.
        {0, c5, c5, c1, c1},
        // 90: from the left edge to the right.
        {90, c5, c1, c1, c5},
        // 45 on a square: the corners of the other diagonal meet in the middle.
        {45, c5, c3, c1, c3},
    };
    for (const Case& c : cases) {
        ChooseBonusGradient& g = FiveColours();
        g.m_angle = c.angle;
        Engine::VertexHelper vh = Quad(10, 10);
        g.ModifyMesh(vh, {0, 0, 10, 10});
        const auto& v = vh.vertices();
        EXPECT_EQ(v[0].color, c.bottomLeft) << c.angle;
        EXPECT_EQ(v[1].color, c.bottomRight) << c.angle;
        EXPECT_EQ(v[2].color, c.topRight) << c.angle;
        EXPECT_EQ(v[3].color, c.topLeft) << c.angle;
    }
}

TEST_F(Gradient, RatioCorrectionTurnsTheDirectionOnAWideRect) {
    // At 45 degrees on a 2:1 rect, d = (cos 45 * 1/2, sin 45) normalised =
    // (1, 2) / sqrt 5; the bottom-right corner (u 0.5, v -0.5) gets
    // t = 0.5 + 0.5 * 2/sqrt5 - 0.5 * 1/sqrt5 = 0.7236: between colour2 and
    // colour1 at s = 4 * (t - 0.75) < 0, held to 0, so colour2... no: t is
    // below 0.75, so colour3 to colour2 at s = 4 * 0.2236 = 0.894.
    ChooseBonusGradient& g = FiveColours();
    g.m_angle = 45;
    g.m_ignoreRatio = false;
    Engine::VertexHelper vh = Quad(20, 10);
    g.ModifyMesh(vh, {0, 0, 20, 10});
    // Green to yellow changes red alone, so about 0.894 is expected in red and a full green; the
    // tolerance is one step of an 8-bit channel.
    const Color expected = Color::Lerp(g.m_color3, g.m_color2, 4 * (0.5f + 0.5f / std::sqrt(5.0f) - 0.5f));
    const Color got = vh.vertices()[1].color;
    EXPECT_NEAR(got.r, expected.r, 1 / 255.0f);
    EXPECT_NEAR(got.g, expected.g, 1 / 255.0f);
    // With the ratio ignored the same corner sits at t 0.5: colour3.
    ChooseBonusGradient& plain = FiveColours();
    plain.m_angle = 45;
    Engine::VertexHelper same = Quad(20, 10);
    plain.ModifyMesh(same, {0, 0, 20, 10});
    EXPECT_EQ(same.vertices()[1].color, plain.m_color3);
}

TEST_F(Gradient, MultipliesVertexColoursChannelByChannel) {
    ChooseBonusGradient& g = Plain();
    // Equal stops make position irrelevant, so one vertex is enough. In each channel one factor is
    // 255, which leaves the other unchanged, so the comparison can be exact.
    g.m_color1 = g.m_color2 = g.m_color3 = g.m_color4 = g.m_color5 = Color::FromBytes(128, 255, 64, 128);
    Engine::VertexHelper vh = Quad(10, 10, Color::FromBytes(255, 100, 255, 255));
    g.ModifyMesh(vh, {0, 0, 10, 10});
    EXPECT_EQ(vh.vertices()[0].color, Color::FromBytes(128, 100, 64, 128));
}

// --- Wheel ----------------------------------------------------------------

class Wheel : public ::testing::Test {
protected:
    BonusWheelAnimation& wheel() const { return *scene.view->_wheelAnimation; }
    Engine::RectTransform& target() const { return *scene.view->_iconRoot; }
    CardScene scene;
};

TEST_F(Wheel, EighteenCyclesTurnEightDoubleStepsThenDropTheIcon) {
    Base::Random random(7);
    scene.root->SetActive(true);
    scene.view->gameObject()->SetActive(true);
    wheel().Init(scene.visuals, 6, 18, 0, random);
    float dropStartedAt = -1;
    float now = 0;
    // The starting positions are set inside Animate, before a frame has run, so they can be read
    // at once; the second wheel waits 50 above the first.
    wheel().Animate(&target(), {0, 100}, [&] { dropStartedAt = now; });
    EXPECT_EQ(target().anchoredPosition().y, 100);
    EXPECT_EQ(wheel()._firstWheelRect->anchoredPosition().y, 100);
    EXPECT_EQ(wheel()._secondWheelRect->anchoredPosition().y, 150);
    // The sequence starts at the first frame's tween pass.
    for (int frame = 0; frame < 114; ++frame) {
        // The callback runs inside Step, before now is advanced, so dropStartedAt is the time at
        // which its frame began.
        scene.harness.Step(1, 0.01f);
        now += 0.01f;
    }
    // 16 half steps of 0.07 s; the drop starts at 1.12 s.
    EXPECT_NEAR(dropStartedAt, 1.13f, 0.015f);
    // Together with the 1.14 s above this makes 1.8 s, just past the full length: 1.12 s of half
    // steps and a last 0.65 s give 1.77 s.
    scene.Run(0.66f);
    EXPECT_FLOAT_EQ(target().anchoredPosition().y, 2);
    EXPECT_EQ(wheel()._firstWheelRect->anchoredPosition().y, -100);
    EXPECT_FLOAT_EQ(wheel().Duration(), 1.77f);
}

TEST_F(Wheel, ZeroOrOneCycleGivesOnlyTheLastHalfStep) {
    for (const int cycles : {0, 1}) {
        Base::Random random(1);
        scene.view->gameObject()->SetActive(true);
        wheel().Init(scene.visuals, 6, cycles, 0, random);
        bool dropped = false;
        // No double steps come first, so the drop callback is due in the very first frame and the
        // tween is only the 0.65 s tail that a longer spin ends with.
        const Engine::Tween tween = wheel().Animate(&target(), {0, 100}, [&] { dropped = true; });
        EXPECT_FLOAT_EQ(tween.Duration(), 0.65f) << cycles;
        scene.harness.Step(1, 0.01f);
        EXPECT_TRUE(dropped) << cycles;
        scene.Run(0.7f);
    }
}

TEST_F(Wheel, FewCommonTypesWrapTheirPairs) {
    // Four icons for a count of 6: the wheel shows pairs 0, 1, 2, 3, 0, 1 ...
    BonusModificatorVisuals four = scene.visuals;
    Base::Random random(3);
    wheel().Init(four, 4, 18, 0, random);
    ASSERT_EQ(wheel()._sprites.size(), 4u);
    scene.view->gameObject()->SetActive(true);
    wheel().Animate(&target(), {0, 100}, {});
    EXPECT_EQ(wheel()._firstWheelImage->sprite(), wheel()._sprites[0].first.get());
    EXPECT_EQ(wheel()._secondWheelImage->sprite(), wheel()._sprites[1].first.get());
    // After two double steps each wheel was sent up twice: the first with
    // pairs 2 and 4 mod 4 = 0, the second with 3 and 5 mod 4 = 1.
    scene.Run(0.285f);
    EXPECT_EQ(wheel()._firstWheelImage->sprite(), wheel()._sprites[0].first.get());
    EXPECT_EQ(wheel()._secondWheelImage->sprite(), wheel()._sprites[1].first.get());
    // The fifth half step sends the first wheel up with pair 6 mod 4 = 2.
    scene.Run(0.07f);
    EXPECT_EQ(wheel()._firstWheelImage->sprite(), wheel()._sprites[2].first.get());
}

TEST_F(Wheel, ASeededSourceGivesAKnownSetOfIcons) {
    Base::Random random(0);
    wheel().Init(scene.visuals, 6, 18, 0, random);
    // Fisher-Yates over the fifteen common types with seed 0.
    Base::Random again(0);
    // Init has already drawn from random, so a second source with the same seed replays the draws.
    // Both iterators must come from one container, so GetCommonTypes may not return a fresh copy
    // per call.
    auto types = std::vector(BonusModificatorVisuals::GetCommonTypes().begin(),
                             BonusModificatorVisuals::GetCommonTypes().end());
    for (int i = 0; i < 15; ++i) {
        // Step i swaps position i with one from i to 14 and later steps leave it alone, so the
        // first six are settled after six draws. The order of draws must match the wheel's, or the
        // icons differ.
        std::swap(types[static_cast<std::size_t>(i)], types[static_cast<std::size_t>(again.Next(i, 15))]);
    }
    ASSERT_EQ(wheel()._sprites.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(wheel()._sprites[i].first, scene.visuals.GetSpriteIcon(types[i].kind, types[i].value)) << i;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

// --- Adaptive button -------------------------------------------------------

TEST(AdaptiveButton, PinsTheWidthAtEitherLimitAndLeavesItBetween) {
    Engine::HeadlessHarness harness;
    struct Case {
        float contentWidth;
        float preferred;
        float flexible;
    };
    // The limits are 60 and 105: 140 is pinned down to 105 and 20 raised to 60, with flexible 0 so
    // the button does not stretch. At 80 both values are -1, which pins nothing.
    const Case cases[] = {{105, 105, 0}, {140, 105, 0}, {60, 60, 0}, {20, 60, 0}, {80, -1, -1}};
    for (const Case& c : cases) {
        Engine::GameObject* button = Engine::GameObject::Create("Button");
        auto* row = button->AddComponent<Engine::HorizontalLayoutGroup>();
        row->SetChildControlWidth(true);
        row->SetChildForceExpandWidth(false);
        Engine::GameObject* content = Engine::GameObject::Create("Content", button->transform());
        content->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(c.contentWidth);
        Engine::GameObject* label = Engine::GameObject::Create("Label", button->transform());
        auto* text = label->AddComponent<Engine::TextComponent>();
        // Taken out of the layout, the label adds nothing to the row's width, so contentWidth is
        // the only input.
        label->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
        auto* adaptive = button->AddComponent<AdaptiveButtonLayoutText>();
        adaptive->RefreshLayout();
        EXPECT_EQ(adaptive->layoutElement->preferredWidth(), c.preferred) << c.contentWidth;
        EXPECT_EQ(adaptive->layoutElement->flexibleWidth(), c.flexible) << c.contentWidth;
        ASSERT_EQ(adaptive->textComponents.size(), 1u);
        EXPECT_TRUE(text->enableAutoSizing());
        EXPECT_EQ(text->fontSizeMin(), 10);
        EXPECT_EQ(text->fontSizeMax(), 14);
        Engine::Object::DestroyImmediate(button);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
