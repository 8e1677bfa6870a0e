// The snapping strip of slides: where a drag's end and a new banner take it.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "menus/kit/ScrollSnap.h"
#include "ui/elements/DragListener.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::UI::Testing {
namespace {

using Engine::GameObject;

// Four 200-wide slides 10 apart in a 300-wide viewport: slide i starts at
// x = 210 i.
class ScrollSnapStrip : public ::testing::Test {
protected:
    ScrollSnapStrip() : Harness(Engine::DeviceProfile::ForWindow(400, 400, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* viewport = GameObject::Create("Viewport", canvas->transform());
        viewport->rectTransform()->SetSizeDelta({300, 100});
        Drag = viewport->AddComponent<UiElements::DragListener>();
        GameObject* content = GameObject::Create("Content", viewport->transform());
        Content = content->rectTransform();
        // Anchor and pivot sit on the left edge, so x = 0 puts slide 0 at the viewport's left and
        // moving to a later slide makes x negative: slide 2 is at -420.
        Content->SetAnchorMin({0, 0.5f});
        Content->SetAnchorMax({0, 0.5f});
        Content->SetPivot({0, 0.5f});
        Content->SetSizeDelta({300, 100});
        auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
        layout->SetSpacing(10);
        // The layout takes widths from the slides' layout elements and does not share out spare
        // space, so each slide stays at exactly 200.
        layout->SetChildControlWidth(true);
        layout->SetChildForceExpandWidth(false);
        for (int i = 0; i < 4; ++i) {
            GameObject* slide = GameObject::Create("Slide" + std::to_string(i), content->transform());
            auto* element = slide->AddComponent<Engine::LayoutElement>();
            element->SetMinWidth(200);
            element->SetPreferredWidth(200);
        }
        // The slide width's measure, outside the strip.
        GameObject* slideWidth = GameObject::Create("SlideWidth", canvas->transform());
        slideWidth->rectTransform()->SetSizeDelta({200, 10});
        Snap = viewport->AddComponent<ScrollSnap>();
        Snap->Setup(layout, Drag, viewport->rectTransform(), Content, slideWidth->rectTransform(),
                    &BannersUpdate);
        // The layout needs a frame to place the slides before the strip measures its content, and
        // another one afterwards to settle the new size.
        Harness.Step();
        Snap->UpdateContent(false);
        Harness.Step();
    }
    float X() const { return Content->anchoredPosition().x; }

    Engine::HeadlessHarness Harness;
    UiElements::DragListener* Drag;
    Engine::RectTransform* Content;
    ScrollSnap* Snap;
    Base::Event<bool> BannersUpdate;
};

// Four slides and three gaps make 4 * 200 + 3 * 10 = 830. With four banners the target is index 4
// - 2 = 2, known at once, while the strip itself arrives at -420 after the animation.
TEST_F(ScrollSnapStrip, NewBannerMovesToTheSlideBeforeTheLast) {
    EXPECT_FLOAT_EQ(Content->sizeDelta().x, 830);
    Snap->MoveToNewBanner(4);
    EXPECT_EQ(Snap->CurrentSlideIndex(), 2);
    // At sixty frames a second, 21 frames are 0.35 s, the full length of the move.
    Harness.Step(21);
    EXPECT_FLOAT_EQ(X(), -420);
}

TEST_F(ScrollSnapStrip, DragLeftOnTheLastSlideAnimatesBackToIt) {
    Snap->MoveToSlide(3);
    Harness.Step(21);
    ASSERT_FLOAT_EQ(X(), -630);
    Drag->DragStarted.Invoke();
    // Setting the position by hand plays the part of the finger. The last slide rests at -630, so
    // this is 70 past it.
    Content->SetAnchoredPosition({-700, 0});
    Drag->DragEnded.Invoke();
    // There is no slide 4, so the index stays and only the position has to travel back.
    EXPECT_EQ(Snap->CurrentSlideIndex(), 3);
    Harness.Step(10);
    EXPECT_GT(X(), -700);
    EXPECT_LT(X(), -630) << "still moving at 0.17 s";
    Harness.Step(11);
    EXPECT_FLOAT_EQ(X(), -630) << "back at 0.35 s";
}

TEST_F(ScrollSnapStrip, DragEndMovesOneSlideEachWayAndAnUnmovedOneNothing) {
    Drag->DragStarted.Invoke();
    // A pull of 40, a fifth of a slide, is enough for the next one: the direction decides, not the
    // distance.
    Content->SetAnchoredPosition({-40, 0});
    Drag->DragEnded.Invoke();
    Harness.Step(21);
    EXPECT_EQ(Snap->CurrentSlideIndex(), 1);
    EXPECT_FLOAT_EQ(X(), -210);
    // Start and end at the same place give no direction, so the strip stays at -210.
    Drag->DragStarted.Invoke();
    Drag->DragEnded.Invoke();
    Harness.Step(21);
    EXPECT_FLOAT_EQ(X(), -210);
    Drag->DragStarted.Invoke();
    // From -210 to -150 the content moved right by 60, which goes one slide back.
    Content->SetAnchoredPosition({-150, 0});
    Drag->DragEnded.Invoke();
    Harness.Step(21);
    EXPECT_EQ(Snap->CurrentSlideIndex(), 0);
    EXPECT_FLOAT_EQ(X(), 0);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Testing
