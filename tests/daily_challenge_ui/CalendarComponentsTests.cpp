// The calendar's small components: corners carried between screens, the
// gradient ellipse and the popover that fits its text.
#include "daily_challenge/ui/components/DailyChallengePopoverLayoutController.h"
#include "daily_challenge/ui/components/DailyChallengeSmallComponents.h"
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/VertexHelper.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/UIGradient.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::DailyChallenge {
namespace {

namespace U = DailyChallengeUiUtils;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

// Mirroring replaces x by 1 − x and leaves y alone, so 0.2 and 0.6 become 0.8 and 0.4. The first
// corner then lies to the right of the second, and a plain second minus first would give a
// negative width.
TEST(CalendarComponents, CornersMirrorForArabicAndStillGiveAPositiveSize) {
    const auto mirrored = U::MirrorCorners({Vector2{0.2f, 0.1f}, Vector2{0.6f, 0.3f}}, true);
    EXPECT_FLOAT_EQ(mirrored[0].x, 0.8f);
    EXPECT_FLOAT_EQ(mirrored[1].x, 0.4f);
    EXPECT_FLOAT_EQ(mirrored[0].y, 0.1f);
    const auto kept = U::MirrorCorners({Vector2{0.2f, 0.1f}, Vector2{0.6f, 0.3f}}, false);
    EXPECT_FLOAT_EQ(kept[0].x, 0.2f);

    // Width is (0.8 − 0.4) × 400 = 160 and height (0.3 − 0.1) × 800 = 160. The position is the
    // middle of the corners measured from the middle of the parent: 0.6 × 400 − 200 = 40 and 0.2 ×
    // 800 − 400 = −240.
    const U::RectByCorners placed = U::SetRectByCorners(mirrored, {400, 800});
    EXPECT_FLOAT_EQ(placed.SizeDelta.x, 160);
    EXPECT_FLOAT_EQ(placed.SizeDelta.y, 160);
    EXPECT_FLOAT_EQ(placed.AnchoredPosition.x, 400 * 0.6f - 200);
    EXPECT_FLOAT_EQ(placed.AnchoredPosition.y, 800 * 0.2f - 400);
}

TEST(CalendarComponents, TheEllipseNeedsAMultipleOfFourPoints) {
    const Rect rect(0, 0, 100, 50);
    // 70 leaves a remainder of 2 when divided by 4, and the answer is an empty mesh, not a rounded
    // point count. Callers have to treat empty as a refusal.
    EXPECT_TRUE(U::BuildCircleMesh(rect, 70, 1, Color::white(), Color::black()).Vertices.empty())
        << "the graphic keeps its own quad";
    const U::CircleMesh mesh = U::BuildCircleMesh(rect, 72, 1, Color::white(), Color::black());
    EXPECT_EQ(mesh.Vertices.size(), 72u) << "36 columns of two";
    ASSERT_EQ(mesh.Quads.size(), 35u);
    // Column 0 holds vertices 0 and 1, column 1 holds 2 and 3. The order 0, 1, 3, 2 walks round
    // the quad's edge; 0, 1, 2, 3 would cross over itself.
    EXPECT_EQ(mesh.Quads[0], (std::array<int, 4>{0, 1, 3, 2}));
    // The first column is the right edge at mid height; the shape stays inside.
    EXPECT_NEAR(mesh.Vertices[0].Position.x, 100, 1e-4);
    EXPECT_NEAR(mesh.Vertices[0].Position.y, 25, 1e-4);
    // The margin of 1e-4 absorbs the rounding of sine and cosine at the extremes, where a vertex
    // may land a hair outside the rectangle.
    for (const auto& v : mesh.Vertices) {
        EXPECT_GE(v.Position.x, -1e-4);
        EXPECT_LE(v.Position.y, 50 + 1e-4);
        EXPECT_GE(v.Position.y, -1e-4);
    }
}

TEST(CalendarComponents, ACutKeepsTheColoursOfTheUncutHeights) {
    const Color top(1, 0, 0, 1);
    const Color bottom(0, 0, 1, 1);
    // Eight points make four columns 45° apart. Even indices are the upper vertex of a column and
    // odd ones the lower, so column 2 is vertices 4 and 5.
    const U::CircleMesh mesh = U::BuildCircleMesh(Rect(0, 0, 100, 100), 8, 0.5f, top, bottom);
    // Column 2 is the top of the ellipse (θ = 90°): cut to the middle, red.
    const auto& upper = mesh.Vertices[4];
    // The uncut top is at 100 and the cut of 0.5 brings it down to 50, yet it stays fully red.
    // Were the colour taken from the cut height, 50 of 100 would give an even mix of red and blue.
    EXPECT_NEAR(upper.Position.y, 50, 1e-4);
    EXPECT_NEAR(upper.Color.r, 1, 1e-4);
    EXPECT_NEAR(upper.Color.b, 0, 1e-4);
    const auto& lower = mesh.Vertices[5];
    EXPECT_NEAR(lower.Position.y, 0, 1e-4);
    EXPECT_NEAR(lower.Color.b, 1, 1e-4);
}

TEST(CalendarComponents, AFlatRectangleGetsTheBottomColourNotNaN) {
    const Color bottom(0, 0.5f, 1, 1);
    // With a height of 0, a vertex's relative height would be 0 ÷ 0, which is NaN in floating
    // point and would spread into the colour and position.
    const U::CircleMesh mesh = U::BuildCircleMesh(Rect(10, 20, 100, 0), 72, 1, Color::white(), bottom);
    // Without this check an empty mesh would pass, since the loop below would have nothing to look
    // at.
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
    // Horizontal anchors at 0 and 1 make the width follow the parent, so a size delta of 0 in x
    // means the full 232. Both vertical anchors are 1, so the 40 in y is a real height, and that
    // is the value the layout rewrites.
    root->rectTransform()->SetAnchorMin({0, 1});
    root->rectTransform()->SetAnchorMax({1, 1});
    root->rectTransform()->SetSizeDelta({0, 40});
    Engine::GameObject* label = Engine::GameObject::Create("Text", root->transform());
    // Both anchors share one point, so the label's size delta is its actual size. With stretched
    // anchors the 200 expected below would be a difference from the parent's width instead.
    label->rectTransform()->SetAnchorMin({0.5f, 0.5f});
    label->rectTransform()->SetAnchorMax({0.5f, 0.5f});
    auto* text = label->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(15);
    text->SetEnableWordWrapping(true);
    auto* popover = root->AddComponent<DailyChallengePopoverLayoutController>();
    // Content is the popover's own rectangle, so the height read from the root below is the one
    // the component writes.
    popover->Content = root->rectTransform();
    popover->Text = text;
    harness.Step();

    std::vector<float> heights;
    // The short line comes first and the same popover is reused, so the second pass shows that the
    // height is worked out anew for the new text.
    for (const char* line : {"Downloading", "Downloading the level of the day, one moment please"}) {
        text->SetText(line);
        popover->UpdateLayout();
        // 232 − 200 leaves 32 for the horizontal paddings whatever the text, while the height adds
        // 16 to whatever the wrapped text needs.
        EXPECT_FLOAT_EQ(label->rectTransform()->sizeDelta().x, 200) << line;
        const float textHeight = label->rectTransform()->sizeDelta().y;
        EXPECT_FLOAT_EQ(root->rectTransform()->sizeDelta().y, textHeight + 16) << line;
        heights.push_back(textHeight);
    }
    // A factor of 1.5 lies between one line and two, so the check does not depend on the font's
    // exact line height.
    EXPECT_GT(heights[1], heights[0] * 1.5f) << "the long text wraps to a second line";
    Engine::Object::DestroyImmediate(parent);
}

// The ellipse effect on a graphic: a point count that is no multiple of 4
// leaves the graphic's quad; 72 points draw 36 columns joined by 35 quads.
TEST(CalendarComponents, TheEllipseEffectReplacesItsGraphicsQuadOnlyForAMultipleOfFourPoints) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* object = Engine::GameObject::Create("Ellipse");
    object->rectTransform()->SetSizeDelta({100, 50});
    auto* graphic = object->AddComponent<Engine::Graphic>();
    auto* effect = object->AddComponent<DailyChallengeCircleMeshEffect>();
    // The graphic's own quad is 4 vertices and two triangles, so 6 indices. With 72 points, each
    // of the 35 quads again takes 6 indices, 210 in all.
    const struct {
        int Points;
        std::size_t Vertices, Indices;
    } cases[] = {{70, 4, 6}, {72, 72, 35 * 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Points);
        effect->PointsCount = c.Points;
        // A new helper for each case keeps the vertices of the first build out of the second
        // count. The mesh is built through the graphic, so the counts also show that the effect
        // takes part in its graphic's build.
        Engine::VertexHelper vh;
        graphic->BuildMesh(vh);
        EXPECT_EQ(vh.vertices().size(), c.Vertices);
        EXPECT_EQ(vh.indices().size(), c.Indices);
    }
    Engine::Object::DestroyImmediate(object);
}

// The moving object comes down into its place after its delay, whatever the
// time scale; the rotating one pauses while disabled and goes on from there.
TEST(CalendarComponents, TheMovingObjectComesIntoPlaceAndTheRotationPausesWhileDisabled) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* moving = Engine::GameObject::Create("Moving");
    moving->rectTransform()->SetAnchoredPosition({5, 10});
    auto* mover = moving->AddComponent<DailyChallengeMovingObject>();
    mover->_curve = Engine::Ease::Linear;
    Engine::GameObject* turning = Engine::GameObject::Create("Turning");
    // The object is switched off while the component is added, so the speed is already set when it
    // first becomes active.
    turning->SetActive(false);
    turning->AddComponent<DailyChallengeRotatingScript>()->_degreePerSecond = 90;
    turning->SetActive(true);
    harness.Step(1, 0.001f);
    // The resting place is y = 10 and the start 300 above it, hence 310. The tiny first step lets
    // the object take its starting place while using up almost none of the delay.
    EXPECT_NEAR(moving->rectTransform()->anchoredPosition().y, 310, 1e-3) << "starts its offset above";
    // Five steps of 0.05 add 0.25 seconds, which is still within the delay. The 30 steps after
    // that add another 1.5 seconds, enough for the rest of the delay and the whole move.
    harness.Step(5, 0.05f);
    EXPECT_NEAR(moving->rectTransform()->anchoredPosition().y, 310, 1e-3) << "still waiting its delay";
    harness.Step(30, 0.05f);
    EXPECT_NEAR(moving->rectTransform()->anchoredPosition().y, 10, 1e-3);
    EXPECT_EQ(moving->rectTransform()->anchoredPosition().x, 5);

    const float before = turning->transform()->localEulerAngles().z;
    // Without a turn beforehand, the check for the pause would also pass on an object that never
    // rotates.
    EXPECT_GT(before, 1) << "it turns";
    turning->SetActive(false);
    // A full second passes while it is off; at 90 degrees a second a rotation that kept counting
    // would be a quarter turn further on.
    harness.Step(20, 0.05f);
    EXPECT_NEAR(turning->transform()->localEulerAngles().z, before, 1e-3) << "paused";
    turning->SetActive(true);
    harness.Step(10, 0.05f);
    // Ten steps of 0.05 are half a second, so 45 degrees. Adding 360 before the remainder covers a
    // pass through zero: from 340 to 25 the difference is −315, which becomes 45.
    EXPECT_NEAR(std::fmod(turning->transform()->localEulerAngles().z - before + 360, 360), 45, 1)
        << "half a second on from where it stopped";
    Engine::Object::DestroyImmediate(moving);
    Engine::Object::DestroyImmediate(turning);
}

// The copier keeps its target laid out as its source.
TEST(CalendarComponents, TheRectangleCopierLaysItsTargetOutAsItsSource) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* source = Engine::GameObject::Create("Source");
    Engine::RectTransform* from = source->rectTransform();
    // The source is given anchors, pivot, position and size that all differ from one another. The
    // negative width is legal because the anchors are stretched: it means 10 less than the parent.
    from->SetAnchorMin({0, 0.5f});
    from->SetAnchorMax({1, 0.5f});
    from->SetPivot({0, 1});
    from->SetAnchoredPosition({3, 4});
    from->SetSizeDelta({-10, 40});
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    auto* copier = source->AddComponent<DailyChallengeRectDuplication>();
    copier->_currentRect = from;
    copier->_targetRect = target->rectTransform();
    harness.Step();
    Engine::RectTransform* to = target->rectTransform();
    // Anchors and pivot are compared as well as position and size, because the same position and
    // size delta describe a different rectangle under other anchors.
    EXPECT_EQ(to->anchorMin(), from->anchorMin());
    EXPECT_EQ(to->anchorMax(), from->anchorMax());
    EXPECT_EQ(to->pivot(), from->pivot());
    EXPECT_EQ(to->anchoredPosition(), from->anchoredPosition());
    EXPECT_EQ(to->sizeDelta(), from->sizeDelta());
    Engine::Object::DestroyImmediate(source);
    Engine::Object::DestroyImmediate(target);
}

// A themed gradient whose keys the theme lacks keeps its colours; the
// resolution-dependent object keeps its designed height in pixels.
TEST(CalendarComponents, AGradientWithoutItsThemeKeysKeepsItsColoursAndAHeightKeepsItsPixels) {
    // The window is 750 × 1334 against a reference of 375 × 667 below, so both ratios are 2 and so
    // is the scale. Equal ratios keep the expected height independent of which axis decides.
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(750, 1334, 320));
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({375, 667});
    Engine::GameObject* shaded = Engine::GameObject::Create("Shaded", canvas->transform());
    shaded->AddComponent<Engine::Graphic>();
    Engine::GameObject* child = Engine::GameObject::Create("Gradient", shaded->transform());
    auto* gradient = child->AddComponent<UiElements::UIGradient>();
    gradient->SetColors(Color::white(), Color::black());
    // Switching the object off lets both keys be set before the component becomes active. No frame
    // is stepped before the checks, so the gradient has to be found by then.
    shaded->SetActive(false);
    auto* themed = shaded->AddComponent<DailyThemedGradient>();
    themed->_key1 = "no_such_key";
    themed->_key2 = "nor_this";
    shaded->SetActive(true);
    EXPECT_EQ(themed->_uiGradient.Get(), gradient) << "found among its children";
    // White and black are read back unchanged: a failed lookup must not write a fallback colour
    // over the designed one.
    EXPECT_EQ(gradient->m_color1, Color::white());
    EXPECT_EQ(gradient->m_color2, Color::black());

    Engine::GameObject* bar = Engine::GameObject::Create("Bar", canvas->transform());
    bar->rectTransform()->SetSizeDelta({100, 100});
    bar->AddComponent<DailyChallengeResolutionDependedObject>();
    harness.Step();
    const float scale = Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
    // At a scale of 1 the bar would keep its height of 100 and the next check would pass without
    // the component doing anything. At 2 the expected height is 50.
    ASSERT_GT(scale, 1);
    EXPECT_NEAR(bar->rectTransform()->rect().height, 100 / scale, 1e-3);
    Engine::Object::DestroyImmediate(canvas);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge
