// The calendar's small components: corners carried between screens, the
// gradient ellipse and the popover that fits its text.
#include "daily_challenge/ui/components/DailyChallengePopoverLayoutController.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::DailyChallenge {
namespace {

namespace U = DailyChallengeUiUtils;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

TEST(CalendarComponents, CornersMirrorForArabicAndStillGiveAPositiveSize) {
    const auto mirrored = U::MirrorCorners({Vector2{0.2f, 0.1f}, Vector2{0.6f, 0.3f}}, true);
    EXPECT_FLOAT_EQ(mirrored[0].x, 0.8f);
    EXPECT_FLOAT_EQ(mirrored[1].x, 0.4f);
    EXPECT_FLOAT_EQ(mirrored[0].y, 0.1f);
    const auto kept = U::MirrorCorners({Vector2{0.2f, 0.1f}, Vector2{0.6f, 0.3f}}, false);
    EXPECT_FLOAT_EQ(kept[0].x, 0.2f);

    const U::RectByCorners placed = U::SetRectByCorners(mirrored, {400, 800});
    EXPECT_FLOAT_EQ(placed.SizeDelta.x, 160);
    EXPECT_FLOAT_EQ(placed.SizeDelta.y, 160);
    EXPECT_FLOAT_EQ(placed.AnchoredPosition.x, 400 * 0.6f - 200);
    EXPECT_FLOAT_EQ(placed.AnchoredPosition.y, 800 * 0.2f - 400);
}

TEST(CalendarComponents, TheEllipseNeedsAMultipleOfFourPoints) {
    const Rect rect(0, 0, 100, 50);
    EXPECT_TRUE(U::BuildCircleMesh(rect, 70, 1, Color::white(), Color::black()).Vertices.empty())
        << "the graphic keeps its own quad";
    const U::CircleMesh mesh = U::BuildCircleMesh(rect, 72, 1, Color::white(), Color::black());
    EXPECT_EQ(mesh.Vertices.size(), 72u) << "36 columns of two";
    ASSERT_EQ(mesh.Quads.size(), 35u);
    EXPECT_EQ(mesh.Quads[0], (std::array<int, 4>{0, 1, 3, 2}));
    // The first column is the right edge at mid height; the shape stays inside.
    EXPECT_NEAR(mesh.Vertices[0].Position.x, 100, 1e-4);
    EXPECT_NEAR(mesh.Vertices[0].Position.y, 25, 1e-4);
    for (const auto& v : mesh.Vertices) {
        EXPECT_GE(v.Position.x, -1e-4);
        EXPECT_LE(v.Position.y, 50 + 1e-4);
        EXPECT_GE(v.Position.y, -1e-4);
    }
}

TEST(CalendarComponents, ACutKeepsTheColoursOfTheUncutHeights) {
    const Color top(1, 0, 0, 1);
    const Color bottom(0, 0, 1, 1);
    const U::CircleMesh mesh = U::BuildCircleMesh(Rect(0, 0, 100, 100), 8, 0.5f, top, bottom);
    // Column 2 is the top of the ellipse (θ = 90°): cut to the middle, red.
    const auto& upper = mesh.Vertices[4];
    EXPECT_NEAR(upper.Position.y, 50, 1e-4);
    EXPECT_NEAR(upper.Color.r, 1, 1e-4);
    EXPECT_NEAR(upper.Color.b, 0, 1e-4);
    const auto& lower = mesh.Vertices[5];
    EXPECT_NEAR(lower.Position.y, 0, 1e-4);
    EXPECT_NEAR(lower.Color.b, 1, 1e-4);
}

TEST(CalendarComponents, AFlatRectangleGetsTheBottomColourNotNaN) {
    const Color bottom(0, 0.5f, 1, 1);
    const U::CircleMesh mesh = U::BuildCircleMesh(Rect(10, 20, 100, 0), 72, 1, Color::white(), bottom);
    ASSERT_FALSE(mesh.Vertices.empty());
    for (const auto& v : mesh.Vertices) {
        EXPECT_FALSE(std::isnan(v.Color.r) || std::isnan(v.Color.g) || std::isnan(v.Position.y));
        EXPECT_EQ(v.Color, bottom);
    }
}

TEST(CalendarComponents, ThePopoverGrowsToItsWrappedTextPlusItsPaddings) {
    Engine::HeadlessHarness harness;
    // Stretched across a 232-wide parent, as over the play button.
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->rectTransform()->SetSizeDelta({232, 100});
    Engine::GameObject* root = Engine::GameObject::Create("Popover", parent->transform());
    root->rectTransform()->SetAnchorMin({0, 1});
    root->rectTransform()->SetAnchorMax({1, 1});
    root->rectTransform()->SetSizeDelta({0, 40});
    Engine::GameObject* label = Engine::GameObject::Create("Text", root->transform());
    label->rectTransform()->SetAnchorMin({0.5f, 0.5f});
    label->rectTransform()->SetAnchorMax({0.5f, 0.5f});
    auto* text = label->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(15);
    text->SetEnableWordWrapping(true);
    auto* popover = root->AddComponent<DailyChallengePopoverLayoutController>();
    popover->Content = root->rectTransform();
    popover->Text = text;
    harness.Step();

    std::vector<float> heights;
    for (const char* line : {"Downloading", "Downloading the level of the day, one moment please"}) {
        text->SetText(line);
        popover->UpdateLayout();
        EXPECT_FLOAT_EQ(label->rectTransform()->sizeDelta().x, 200) << line;
        const float textHeight = label->rectTransform()->sizeDelta().y;
        EXPECT_FLOAT_EQ(root->rectTransform()->sizeDelta().y, textHeight + 16) << line;
        heights.push_back(textHeight);
    }
    EXPECT_GT(heights[1], heights[0] * 1.5f) << "the long text wraps to a second line";
    Engine::Object::DestroyImmediate(parent);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge
