// The screen's tooltip keeps its arrow inside its area and its body off the
// left side, fits its text up to its widest, and fades in, stays and fades
// out on the frame clock.
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "events/holiday/ui/screen/EventPreparationTooltip.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// An area of 375 x 667 with the tooltip's bubble in its lower left corner
// and the body's text fitted by its preferred width.
struct TooltipScene {
    // The raw pointers below are borrowed: the scene creates the objects but never deletes them.
    Engine::HeadlessHarness h;
    RectTransform* area = nullptr;
    EventPreparationTooltip* tooltip = nullptr;

    TooltipScene() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        area = GameObject::Create("Area", root->transform())->rectTransform();
        area->SetSizeDelta({375, 667});
        RectTransform* bubble = GameObject::Create("Tooltip", area)->rectTransform();
        // With both anchors in the corner, the anchored position is measured from there, so
        // expected values such as {187, 300} read as plain area coordinates.
        bubble->SetAnchorMin({0, 0});
        bubble->SetAnchorMax({0, 0});
        tooltip = bubble->gameObject()->AddComponent<EventPreparationTooltip>();
        tooltip->_parentRectTransform = area;
        tooltip->_rectTransform = bubble;
        tooltip->_tooltipCanvasGroup = bubble->gameObject()->AddComponent<Engine::CanvasGroup>();
        tooltip->_tooltipCanvasGroup->SetAlpha(0);
        RectTransform* body = GameObject::Create("Body", bubble)->rectTransform();
        body->SetSizeDelta({10, 40});
        auto* text = body->gameObject()->AddComponent<Engine::TextComponent>();
        text->SetFont(Engine::DefaultFonts::Sans());
        text->SetFontSize(16);
        tooltip->_contentRectTransform = body;
        tooltip->_contentSizeFitter = body->gameObject()->AddComponent<Engine::ContentSizeFitter>();
        tooltip->_text = text;
        tooltip->_maxWidth = 200;
        h.Step();
    }
    // The world point of `at` in the area's own space.
    Engine::Vector3 At(Vector2 at) const {
        // The rect's x and y are its lower left corner in local space, so adding them turns a
        // distance from that corner into a local point. With x at -187.5, for instance, 187
        // becomes -0.5.
        const Engine::Rect r = area->rect();
        return area->TransformPoint({r.x + at.x, r.y + at.y, 0});
    }
};

TEST(HolidayTooltip, TheBubbleKeepsInsideItsAreaAndItsBodyOffTheLeftSide) {
    TooltipScene scene;
    EventPreparationTooltip& tooltip = *scene.tooltip;
    // Together these two make the arrow's margin: 16 + 10 = 26 on the left and 375 - 26 = 349 on
    // the right.
    tooltip._arrowOffset = 16;
    tooltip._offsetFromParentSide = 10;
    struct Case {
        const char* Name;
        Vector2 Anchored;
        bool Mirrored;
        Vector2 Placed;
        float BodyShift;
    };
    // The body is 100 wide and centred on the bubble, so at 26 its left edge would be at 26 - 50 =
    // -24; a shift of 34 brings it to the side offset of 10. At 349 its right edge reaches 399,
    // past the area's 375, and the shift is still 0: only the left side moves the body. The top
    // has no margin, so 700 becomes 667.
    const Case cases[] = {
        {"inside", {187, 300}, false, {187, 300}, 0},
        {"past the left side: the arrow's margin, the body shifted right", {5, 300}, false, {26, 300}, 34},
        {"mirrored, the shift in the mirrored body's space", {5, 300}, true, {26, 300}, -34},
        {"past the right side: the arrow's margin", {370, 300}, false, {349, 300}, 0},
        {"above the top: down to it", {187, 700}, false, {187, 667}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto placed = tooltip.Place(c.Anchored, 100, {375, 667}, c.Mirrored);
        EXPECT_FLOAT_EQ(placed.Anchored.x, c.Placed.x);
        EXPECT_FLOAT_EQ(placed.Anchored.y, c.Placed.y);
        EXPECT_FLOAT_EQ(placed.BodyShift, c.BodyShift);
    }
}

TEST(HolidayTooltip, ItFitsItsTextUpToItsWidestAndFadesInStaysAndFadesOut) {
    TooltipScene scene;
    EventPreparationTooltip& tooltip = *scene.tooltip;
    RectTransform* body = tooltip._contentRectTransform.Get();
    tooltip.ShowTooltip("Gift", false, scene.At({187, 300}), {0, 0});
    // No frame has passed since the call, so the width must already be fitted when ShowTooltip
    // returns.
    const float shortWidth = body->rect().width;
    EXPECT_GT(shortWidth, 0);
    EXPECT_LT(shortWidth, 200) << "a short text keeps a narrow body";
    EXPECT_TRUE(tooltip.IsShown());
    // The tooltip starts Rise below its place and moves up while it fades in.
    EXPECT_FLOAT_EQ(tooltip._rectTransform->anchoredPosition().y, 300 - EventPreparationTooltip::Rise);
    // 20 frames are 0.33 s, just past the 0.3 s fade.
    scene.h.Step(20, 1.0f / 60);
    EXPECT_NEAR(tooltip._tooltipCanvasGroup->alpha(), 1, 0.02f);
    EXPECT_NEAR(tooltip._rectTransform->anchoredPosition().y, 300, 0.5f) << "risen into place";
    // 190 frames in all are 3.17 s, short of the 3.3 s of fade and stay; the 12 after them bring
    // 3.37 s and the hide.
    scene.h.Step(170, 1.0f / 60);
    EXPECT_TRUE(tooltip.IsShown()) << "3 s shown after its 0.3 s fade";
    scene.h.Step(12, 1.0f / 60);
    EXPECT_FALSE(tooltip.IsShown());
    // IsShown turns false when the fade out begins, so the alpha and the sinking need these
    // further frames to finish.
    scene.h.Step(20, 1.0f / 60);
    EXPECT_NEAR(tooltip._tooltipCanvasGroup->alpha(), 0, 0.02f);
    EXPECT_NEAR(tooltip._rectTransform->anchoredPosition().y, 300 - EventPreparationTooltip::Rise, 0.5f);

    tooltip.ShowTooltip(std::string(60, 'W'), false, scene.At({187, 300}), {0, 0});
    EXPECT_FLOAT_EQ(body->rect().width, 200) << "a long text is capped";
    // An early hide counts at once, with no frame in between.
    tooltip.HideTooltip();
    EXPECT_FALSE(tooltip.IsShown());
    tooltip.HideTooltip(); // only while shown: a second hide starts nothing
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
