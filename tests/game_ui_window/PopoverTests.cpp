/*
 * Exercises the popover on a real canvas: where it lays itself out around a target, how it sizes
 * its text, how it moves to a new view, and how its animation shows and hides it. Layout tests
 * build their parameters with At, which also moves the shared target, then call Show and look at
 * the chosen position, the pivot or the world centre. Animation tests skip the layout and drive
 * the animation object directly. Time passes in fixed frames, so durations are checked by counting
 * steps.
 */
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/components/Popover.h"
#include "game_ui/window/components/PopoverTemplate.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::GameUi;
using P = Popover::ArrowPositionType;
using Kind = PopOverAnimation::AnimationKind;

// At this step a show of 0.4 s takes 8 frames and a limit of 2 s takes 40.
constexpr float Frame = 0.05f;

// A popover from its template on a 375 x 667 overlay canvas, a target box
// and screen bounds over the whole canvas.
class PopoverOnScreen : public testing::Test {
protected:
    PopoverOnScreen() : host(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        bounds = Engine::GameObject::Create("Bounds", canvas->transform())->rectTransform();
        bounds->Stretch();
        target = Engine::GameObject::Create("Target", canvas->transform())->rectTransform();
        target->SetSizeDelta({40, 40});
        popover = PopoverTemplate::Build(canvas->transform());
        host.StepFrames(1, Frame);
    }

    // A show pointing at a target `x` from the canvas centre.
    Popover::Params At(float x, std::int32_t allowed, bool withBounds = true) {
        // Moves the one target that the returned lambda points to, so a second call also changes
        // what earlier parameters refer to.
        target->SetAnchoredPosition({x, 0});
        Popover::Params par;
        par.Target = [this] { return target; };
        par.AllowedPositions = allowed;
        par.ScreenBounds = withBounds ? bounds : nullptr;
        return par;
    }
    Engine::Vector3 Centre(const Engine::RectTransform* rect) const {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the pivot.
        return (corners[0] + corners[2]) * 0.5f;
    }
    void Step(int frames = 1) { host.StepFrames(frames, Frame); }
    PopOverAnimation& Animation() { return *popover->Animation(); }
    float Alpha() { return Animation()._group->alpha(); }

    Engine::Gamehost host;
    Engine::GameObject* canvas = nullptr;
    Engine::RectTransform* bounds = nullptr;
    Engine::RectTransform* target = nullptr;
    Popover* popover = nullptr;
};

// The canvas reaches from -187.5 to 187.5. A popover 220 wide centred on x = -150 would start at
// -260, so top middle cannot stay there. That first case also shows that the result may lie
// outside the allowed mask.
TEST_F(PopoverOnScreen, WithBoundsTheFirstAllowedPositionThatFitsIsLaidOut) {
    struct Case {
        const char* name;
        float x;
        std::int32_t allowed;
        std::int32_t laidOut;
    };
    for (const Case& c :
         {Case{"top middle too near the left edge", -150, P::TopMiddle, P::BottomLeft},
          Case{"top middle with room", 0, P::TopMiddle, P::TopMiddle},
          Case{"all near the left edge refuses bottom left", -170, P::All, P::LeftTop},
          Case{"bottom alone takes bottom left once the right fits", -170, P::Bottom, P::BottomLeft},
          Case{"all near the right edge takes a right side", 170, P::All, P::RightTop}}) {
        // The same popover is shown again for each case without being hidden, and the position is
        // read with no frame in between, so Show must choose it at once and start afresh.
        popover->Show(At(c.x, c.allowed));
        EXPECT_EQ(popover->LaidOut(), c.laidOut) << c.name;
    }
    // The pivot left by the last case, right top.
    EXPECT_EQ(popover->_banner->pivot(), (Engine::Vector2{1, 1}));
}

// Without bounds nothing is tested for fit: the mask itself is what gets laid out, and a mask that
// names a whole side falls to one fixed position of that side.
TEST_F(PopoverOnScreen, WithoutBoundsTheMaskIsLaidOutAndTheOffsetAddedOnce) {
    auto par = At(0, P::TopMiddle, false);
    par.VerticalOffset = 20;
    popover->Show(par);
    Step(3);
    EXPECT_EQ(popover->LaidOut(), P::TopMiddle);
    EXPECT_NEAR(Centre(popover->gameObject()->rectTransform()).y, Centre(target).y - 20, 0.01f) << "20 lower";
    // The place is checked again after three more frames because an offset added to the current
    // position at every frame would keep drifting.
    Step(3);
    EXPECT_NEAR(Centre(popover->gameObject()->rectTransform()).y, Centre(target).y - 20, 0.01f)
        << "not summed";

    popover->Show(At(0, P::Top, false));
    EXPECT_EQ(popover->_banner->pivot(), (Engine::Vector2{0, 1})) << "Top lays out as TopLeft";
    popover->Show(At(0, P::Left, false));
    EXPECT_EQ(popover->_banner->pivot(), (Engine::Vector2{0, 0})) << "Left lays out as LeftBottom";
    EXPECT_NEAR(popover->_arrow->localEulerAngles().z, 270, 0.01f);
}

// With no target the popover starts from where it stands. The offset is added once, 5 + 12 = 17,
// even though five frames pass. Here, with BottomMiddle, it raises the popover, while TopMiddle
// above lowers it.
TEST_F(PopoverOnScreen, WithoutATargetThePopoverHoldsItsPlace) {
    Popover::Params par;
    par.AllowedPositions = P::BottomMiddle;
    par.VerticalOffset = 12;
    popover->gameObject()->rectTransform()->SetAnchoredPosition({5, 5});
    popover->Show(par);
    Step(5);
    EXPECT_EQ(popover->gameObject()->rectTransform()->anchoredPosition(), (Engine::Vector2{5, 17}));
}

// The single line can only be measured after a layout, so the return to the fixed width of 220
// shows up a frame after Show.
TEST_F(PopoverOnScreen, ASingleLineTooNearTheBoundsGoesBackToItsWidthAFrameLater) {
    popover->_label->SetText(
        "A hint long enough that one line of it would run past both sides of the screen");
    auto par = At(0, P::TopMiddle);
    par.Resizing = Popover::ResizingType::PreferSingleLine;
    popover->gameObject()->SetActive(true);
    popover->Show(par);
    Step();
    EXPECT_EQ(popover->_fitter->horizontalFit(), Engine::ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_NEAR(popover->_banner->sizeDelta().x, 220, 0.01f);
    // The same parameters with a short text: the earlier return to 220 must not stick to the next
    // show.
    popover->_label->SetText("Short");
    popover->Show(par);
    Step(2);
    EXPECT_LT(popover->_banner->sizeDelta().x, 220) << "a short text keeps its single line";
}

// The old popover has to be open when the view changes, hence the 20 frames and the assertion.
// Both popovers are inactive after one frame, and the new one comes on after three.
TEST_F(PopoverOnScreen, AnOpenHintReturnsOnTheNewViewThreeFramesLaterShownAtOnce) {
    popover->Show(At(0, P::TopMiddle));
    Step(20);
    ASSERT_TRUE(Animation().IsActive());
    Popover* next = PopoverTemplate::Build(canvas->transform());
    next->OnViewChange(popover);
    Step();
    EXPECT_FALSE(popover->gameObject()->activeSelf());
    EXPECT_FALSE(next->gameObject()->activeSelf());
    Step(2);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(next->ShowParams()->Immediately);
    // One frame of 0.05 s is longer than the whole show, so the alpha is already full.
    Step();
    EXPECT_FLOAT_EQ(next->Animation()->_group->alpha(), 1) << "the 0.01 s show";
}

// Each kind is started over the previous one without a hide, so a new Show has to set its own
// start offset: -8 for the jump, 10 for the move. Both must be back at 0 after 8 frames, or 0.4 s.
TEST_F(PopoverOnScreen, ShowAnimationsFadeAndMoveByKind) {
    popover->gameObject()->SetActive(true);
    Animation().Show(false, 2, {}, Kind::FadeIn, Kind::FadeIn, 0);
    Step(7);
    EXPECT_LT(Alpha(), 1) << "0.35 s of 0.4";
    Step(2);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    Animation().Show(false, 2, {}, Kind::FadeInJump, Kind::FadeIn, 0);
    EXPECT_NEAR(Animation().PosDelta().y, -8, 0.01f);
    // Starts at the lowest point, so that only a rise above the rest place at 0 can satisfy the
    // overshoot check.
    float highest = -8;
    for (int i = 0; i < 8; ++i) {
        Step();
        highest = std::max(highest, Animation().PosDelta().y);
    }
    EXPECT_GT(highest, 0.1f) << "it overshoots its rest place";
    EXPECT_NEAR(Animation().PosDelta().y, 0, 0.01f);

    Animation().Show(false, 2, {}, Kind::FadeAndMove, Kind::FadeIn, 0);
    EXPECT_NEAR(Animation().PosDelta().y, 10, 0.01f) << "drops from 10 above";
    Step(8);
    EXPECT_NEAR(Animation().PosDelta().y, 0, 0.01f);
}

// Counts the callbacks to tell when a hide happens. Passing no limit gives the default of 2 s,
// while 0 turns the timed hide off.
TEST_F(PopoverOnScreen, ItHidesByTimeOrByALatePress) {
    popover->gameObject()->SetActive(true);
    int hidden = 0;
    Animation().Show(
        false, 2, [&hidden] { ++hidden; }, Kind::FadeIn, Kind::FadeIn, std::nullopt);
    Step(int(1.9f / Frame));
    EXPECT_EQ(hidden, 0);
    // The cast may drop a frame in each of the two steps; the extra one makes sure that the total
    // passes 40 frames.
    Step(int(0.2f / Frame) + 1);
    EXPECT_EQ(hidden, 1) << "2 s by default";
    Step(10);
    EXPECT_FALSE(popover->gameObject()->activeSelf());

    Animation().Show(
        false, 2, [&hidden] { ++hidden; }, Kind::FadeIn, Kind::FadeIn, 0);
    Step(int(5 / Frame));
    EXPECT_EQ(hidden, 1) << "a limit below 1 never hides by time";
    // Down and up are queued in separate frames, so one press takes two frames. The first press
    // after a show therefore falls inside the ignored span and the second one after it.
    const auto press = [this] {
        host.QueuePointer(Engine::PointerInput{Engine::PointerInput::Phase::Down, 0, {100, 100}, false});
        Step();
        host.QueuePointer(Engine::PointerInput{Engine::PointerInput::Phase::Up, 0, {100, 100}, false});
        Step();
    };
    // Replaces a show that is still open. The count stays at 1 until the second press and then
    // rises by one, so the replaced callback is not run as well.
    Animation().Show(
        false, 2, [&hidden] { ++hidden; }, Kind::FadeIn, Kind::FadeIn, 0);
    press();
    EXPECT_EQ(hidden, 1) << "a press within 2 frames of the show is ignored";
    press();
    EXPECT_EQ(hidden, 2);

    popover->gameObject()->SetActive(true);
    Animation().Show(true, 2, {}, Kind::FadeIn, Kind::FadeIn, 0);
    Step();
    // Checked without another step: the object must be inactive as soon as the call returns.
    Animation().Hide(true);
    EXPECT_FALSE(popover->gameObject()->activeSelf()) << "Hide(true) of FadeIn is at once";
}

} // namespace
