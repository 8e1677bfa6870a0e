/*
 * Steps a test scene through time and reads positions, alphas and active flags to check the timing
 * curves and the window transitions. The fixture puts an old and a new window on one canvas, and a
 * test may add sheets or a blackout to them. Game time stands still in the fixture, so movement
 * there has to come from unscaled time. A typical test starts a transition, checks what is set
 * before a frame passes, then advances partway or past the end. A leaving window returns to its
 * rest position after the completion callback, so its end position is read inside that callback.
 */
#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/ModalWindowBehaviour.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/TransitionWindowBehaviour.h"
#include "ui/elements/VaneTransition.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Testing::KitScene;
using Utils::TypeOfMobileDevice;

TEST(Curves, TheTimingFunctionsHitTheirKnownValues) {
    // The arguments are the control points (x1, y1) and (x2, y2) of a cubic curve from (0, 0) to
    // (1, 1). Evaluate takes x, not the curve parameter: using 0.5 as the parameter would give y =
    // 0.5375 instead of 0.8024.
    const Engine::EaseCurve standard = AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    EXPECT_EQ(standard.Evaluate(0), 0);
    EXPECT_NEAR(standard.Evaluate(0.5f), 0.8024f, 1e-3);
    EXPECT_NEAR(standard.Evaluate(1), 1, 1e-6);

    // The control point (0.58, 1) is (0.42, 0) mirrored through (0.5, 0.5), which is why the
    // values at t and 1 - t must add up to 1.
    const Engine::EaseCurve inOut = AnimationUtils::CreateCurve(0.42f, 0, 0.58f, 1);
    for (float t : {0.1f, 0.25f, 0.4f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(inOut.Evaluate(t) + inOut.Evaluate(1 - t), 1, 1e-4) << "symmetric about (0.5, 0.5)";
    }
    EXPECT_NEAR(inOut.Evaluate(0.5f), 0.5f, 1e-4);

    const Engine::EaseCurve overshoot = AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    float highest = 0;
    // Both control points lie above y = 1, so the peak falls somewhere inside the range. Sampling
    // 101 points finds it without the test having to know where it is. A curve clamped to 1 would
    // fail here.
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, overshoot.Evaluate(static_cast<float>(i) / 100));
    }
    EXPECT_GT(highest, 1.05f) << "the curve leaves [0, 1]";
    EXPECT_NEAR(overshoot.Evaluate(1), 1, 1e-5);
}

// Two full-screen windows 1080 x 2400 on a phone, the game paused.
class Transitions : public ::testing::Test {
protected:
    Transitions() {
        scene.Device(TypeOfMobileDevice::Phone);
        canvas = scene.Root("Canvas", {1080, 2400});
        // The windows become siblings in this order, so the new one starts as the last child,
        // above the old one.
        oldWindow = Window("Old");
        newWindow = Window("New");
        // With the scale at 0, a tween that ran on game time would stay at its start value and the
        // checks after scene.Seconds would fail.
        Engine::Time::SetTimeScale(0);
    }
    GameObject* Window(const char* name) const {
        GameObject* window = KitScene::Child(name, canvas, {1080, 2400});
        return window;
    }
    // A sheet of height `height` inside the window, with a half-dark
    // background and both blackout groups.
    ModalWindowBehaviour* Sheet(GameObject* window, float height) const {
        auto* sheet = window->AddComponent<ModalWindowBehaviour>();
        GameObject* background = KitScene::Child("Background", window, {1080, 2400});
        sheet->_background = background->AddComponent<Engine::Image>();
        // The authored alpha is neither 0 nor 1, so a fade that ends on a fixed value instead of
        // the authored one is noticed.
        sheet->_background->SetColor({0, 0, 0, 0.5f});
        GameObject* content = KitScene::Child("Content", window, {1080, height});
        sheet->_contentRect = content->rectTransform();
        sheet->_fullBlackout = KitScene::Child("Full", content)->AddComponent<Engine::CanvasGroup>();
        sheet->_contentBlackout = KitScene::Child("Dim", content)->AddComponent<Engine::CanvasGroup>();
        // Both blackouts start invisible, so an alpha above zero seen later was put there by a
        // transition.
        sheet->_fullBlackout->SetAlpha(0);
        sheet->_contentBlackout->SetAlpha(0);
        return sheet;
    }
    static Vector2 At(const Engine::RectTransform* rect) { return rect->anchoredPosition(); }

    KitScene scene;
    GameObject* canvas;
    GameObject* oldWindow;
    GameObject* newWindow;
    int completions = 0;
};

TEST_F(Transitions, ForwardSlidesTheNewWindowInOnUnscaledTime) {
    VaneTransition slide(VaneTransitionType::Forward, VaneTransitionDirection::FromRightToLeft);
    slide.Transition(oldWindow, newWindow, [&] { ++completions; });
    // The start position is set inside the Transition call, before a frame passes. Otherwise the
    // new window would show at its final place for a moment. 1080 is one window width to the
    // right.
    EXPECT_EQ(At(newWindow->rectTransform()), Vector2(1080, 0));
    scene.Seconds(0.15f);
    EXPECT_GT(At(newWindow->rectTransform()).x, 0);
    EXPECT_LT(At(newWindow->rectTransform()).x, 1080);
    // This brings the total to 0.35 s, past the end of the slide, so exact equality with the rest
    // position can be expected.
    scene.Seconds(0.2f);
    EXPECT_EQ(At(newWindow->rectTransform()), Vector2(0, 0));
    EXPECT_EQ(At(oldWindow->rectTransform()), Vector2(0, 0)) << "the old window does not move";
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, EachDirectionStartsOrEndsOneSizeAway) {
    // For a given direction both windows travel the same way, so backEnd is forwardStart negated:
    // from left to right the new window enters from -1080, and the old one leaves towards +1080.
    struct Case {
        VaneTransitionDirection direction;
        Vector2 forwardStart;
        Vector2 backEnd;
    };
    const Case cases[] = {
        {VaneTransitionDirection::FromLeftToRight, {-1080, 0}, {1080, 0}},
        {VaneTransitionDirection::FromRightToLeft, {1080, 0}, {-1080, 0}},
        {VaneTransitionDirection::UpToDown, {0, 2400}, {0, -2400}},
        {VaneTransitionDirection::DownToUp, {0, -2400}, {0, 2400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // The transition is a temporary that is gone at the end of this statement, so the running
        // tween must not depend on it. The same holds for the other transitions here that are
        // started on a temporary.
        VaneTransition(VaneTransitionType::Forward, c.direction).Transition(oldWindow, newWindow, {});
        EXPECT_EQ(At(newWindow->rectTransform()), c.forwardStart);
        // The forward slide has to finish first, because the back transition reuses the same two
        // windows.
        scene.Seconds(0.4f);
        // The optional tells "the callback never ran" apart from "it ran at (0, 0)". The position
        // must be captured in the callback, since the window is back at the origin by the time
        // Seconds returns.
        std::optional<Vector2> atCompletion;
        VaneTransition(VaneTransitionType::Back, c.direction).Transition(oldWindow, newWindow, [&] {
            atCompletion = At(oldWindow->rectTransform());
        });
        EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1),
                  oldWindow->transform())
            << "the leaving window is on top";
        scene.Seconds(0.4f);
        ASSERT_TRUE(atCompletion);
        EXPECT_EQ(*atCompletion, c.backEnd);
        EXPECT_EQ(At(oldWindow->rectTransform()), Vector2(0, 0)) << "put back after onComplete";
    }
}

TEST_F(Transitions, FadingDarkensTheWindowUnderneathOnlyWhenItHasTheBehaviour) {
    VaneTransitionWithFading fading(VaneTransitionType::Forward, VaneTransitionDirection::FromRightToLeft);
    // The old window has no TransitionWindowBehaviour yet. The slide must still complete and
    // report exactly once.
    fading.Transition(oldWindow, newWindow, [&] { ++completions; });
    scene.Seconds(0.4f);
    EXPECT_EQ(completions, 1) << "without the behaviour only the slide runs";

    auto* behaviour = oldWindow->AddComponent<TransitionWindowBehaviour>();
    GameObject* blackout = KitScene::Child("Blackout", oldWindow, {1080, 2400});
    behaviour->_contentBlackout = blackout->AddComponent<Engine::Image>();
    behaviour->_contentBlackout->SetColor({0, 0, 0, 0.6f});
    // The blackout starts inactive with an authored alpha of 0.6. A forward fade switches it on,
    // runs from 0 up to 0.6 and switches it off again.
    blackout->SetActive(false);
    fading.Transition(oldWindow, newWindow, {});
    EXPECT_TRUE(blackout->activeSelf());
    EXPECT_EQ(behaviour->_contentBlackout->color().a, 0);
    scene.Seconds(0.15f);
    EXPECT_GT(behaviour->_contentBlackout->color().a, 0);
    scene.Seconds(0.2f);
    EXPECT_FLOAT_EQ(behaviour->_contentBlackout->color().a, 0.6f);
    EXPECT_FALSE(blackout->activeSelf());

    VaneTransitionWithFading back(VaneTransitionType::Back, VaneTransitionDirection::FromLeftToRight);
    // The windows swap roles: the new one leaves and the old one is uncovered, so the alpha falls
    // from 0.6. At the end it is restored while the object is inactive. If it stayed at 0, the
    // next forward fade would have no authored value to aim for.
    back.Transition(newWindow, oldWindow, {});
    scene.Seconds(0.15f);
    EXPECT_LT(behaviour->_contentBlackout->color().a, 0.6f);
    scene.Seconds(0.2f);
    EXPECT_FLOAT_EQ(behaviour->_contentBlackout->color().a, 0.6f) << "the authored alpha comes back";
    EXPECT_FALSE(blackout->activeSelf());
}

TEST_F(Transitions, ANewSheetOverASheetShrinksAndLiftsTheOneBelow) {
    ModalWindowBehaviour* below = Sheet(oldWindow, 1000);
    ModalWindowBehaviour* above = Sheet(newWindow, 800);
    ModalWindowTransition forward(VaneTransitionType::Forward, ModalOpenType::New);
    forward.Transition(oldWindow, newWindow, [&] { ++completions; });
    // The sheet's content moves, not its window, and it starts a full window height down (2400)
    // rather than its own height of 800.
    EXPECT_EQ(At(above->_contentRect.Get()), Vector2(0, -2400));
    EXPECT_FALSE(above->_background->gameObject()->activeSelf()) << "no background of its own";
    scene.Seconds(0.1f);
    EXPECT_EQ(below->_fullBlackout->alpha(), 0) << "the blackout waits 0.15 s";
    // By 0.4 s the slide, the scale and lift of the sheet below, and the delayed blackout have all
    // ended.
    scene.Seconds(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(At(above->_contentRect.Get()), Vector2(0, 0));
    EXPECT_NEAR(below->_contentRect->localScale().x, 0.95f, 1e-5);
    EXPECT_NEAR(At(below->_contentRect.Get()).y, 37.63f, 0.01f);
    EXPECT_FLOAT_EQ(below->_fullBlackout->alpha(), 1);

    ModalWindowTransition back(VaneTransitionType::Back, ModalOpenType::New);
    back.Transition(newWindow, oldWindow, [&] { ++completions; });
    EXPECT_EQ(below->_fullBlackout->alpha(), 1) << "the blackout starts at once";
    // Going back, the blackout has no delay: it is at 0 after 0.15 s while the scale is still
    // under way. The two therefore need separate checkpoints.
    scene.Seconds(0.15f);
    EXPECT_NEAR(below->_fullBlackout->alpha(), 0, 1e-5);
    EXPECT_LT(below->_contentRect->localScale().x, 1) << "the scale takes 0.3 s";
    scene.Seconds(0.2f);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(below->_contentRect->localScale().x, 1);
    EXPECT_NEAR(At(below->_contentRect.Get()).y, 0, 1e-4);
    EXPECT_EQ(At(above->_contentRect.Get()), Vector2(0, 0)) << "put back after onComplete";
}

TEST_F(Transitions, AForwardFadedBackgroundHidesOnAPhoneAndStaysOnATablet) {
    for (TypeOfMobileDevice device : {TypeOfMobileDevice::Phone, TypeOfMobileDevice::Tablet}) {
        SCOPED_TRACE(static_cast<int>(device));
        scene.Device(device);
        GameObject* window = Window("Sheet");
        ModalWindowBehaviour* sheet = Sheet(window, 1000);
        // A null old window is accepted: the first sheet opens with nothing beneath it.
        ModalWindowTransition(VaneTransitionType::Forward, ModalOpenType::New)
            .Transition(nullptr, window, {});
        scene.Seconds(0.4f);
        // The fade ends on the authored 0.5 on both devices. Only the active flag differs, so
        // alpha alone doesn't tell whether the background shows.
        EXPECT_FLOAT_EQ(sheet->_background->color().a, 0.5f);
        EXPECT_EQ(sheet->_background->gameObject()->activeSelf(), device == TypeOfMobileDevice::Tablet);
        // Removed at once, after its tweens have ended, so the tablet pass starts without the
        // phone pass's sheet on the canvas.
        Engine::Object::DestroyImmediate(window);
    }
}

TEST_F(Transitions, ChangeSlidesSheetsFromTheRightAndBack) {
    ModalWindowBehaviour* first = Sheet(oldWindow, 1000);
    ModalWindowBehaviour* second = Sheet(newWindow, 1000);
    ModalWindowTransition(VaneTransitionType::Forward, ModalOpenType::Change)
        .Transition(oldWindow, newWindow, [&] { ++completions; });
    EXPECT_EQ(At(second->_contentRect.Get()), Vector2(1080, 0));
    scene.Seconds(0.4f);
    EXPECT_EQ(completions, 1);
    // After a change only the arriving sheet keeps its background active, so two half-dark layers
    // don't add up. Going back hands it to the first sheet again.
    EXPECT_FALSE(first->_background->gameObject()->activeSelf());
    EXPECT_TRUE(second->_background->gameObject()->activeSelf());
    EXPECT_EQ(first->_contentBlackout->alpha(), 0) << "a content blackout ends invisible";

    std::optional<Vector2> atCompletion;
    ModalWindowTransition(VaneTransitionType::Back, ModalOpenType::Change)
        .Transition(newWindow, oldWindow, [&] { atCompletion = At(second->_contentRect.Get()); });
    scene.Seconds(0.4f);
    ASSERT_TRUE(atCompletion);
    EXPECT_EQ(*atCompletion, Vector2(1080, 0));
    EXPECT_EQ(At(second->_contentRect.Get()), Vector2(0, 0));
    EXPECT_TRUE(first->_background->gameObject()->activeSelf());
}

TEST_F(Transitions, ANewSheetWithoutTheBehaviourSlidesItsWindowUp) {
    ModalWindowTransition(VaneTransitionType::Forward, ModalOpenType::New)
        .Transition(oldWindow, newWindow, [&] { ++completions; });
    // Without a ModalWindowBehaviour there is no content rect to move, so the whole window slides
    // up from one window height below.
    EXPECT_EQ(At(newWindow->rectTransform()), Vector2(0, -2400));
    scene.Seconds(0.4f);
    EXPECT_EQ(At(newWindow->rectTransform()), Vector2(0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, AnUnknownTypeThrowsAndStartsNothing) {
    const auto bad = static_cast<VaneTransitionType>(7);
    // The count is compared at the end: the type has to be rejected before a tween is started or a
    // window moved. A forward UpToDown slide, for example, would already have put the new window
    // at (0, 2400).
    const int before = Engine::Tweens::Runner().ActiveCount();
    EXPECT_THROW(VaneTransition(bad, VaneTransitionDirection::UpToDown).Transition(oldWindow, newWindow, {}),
                 Base::ArgumentOutOfRangeException);
    EXPECT_THROW(
        VaneTransitionWithFading(bad, VaneTransitionDirection::UpToDown).Transition(oldWindow, newWindow, {}),
        Base::ArgumentOutOfRangeException);
    EXPECT_THROW(ModalWindowTransition(bad, ModalOpenType::New).Transition(oldWindow, newWindow, {}),
                 Base::ArgumentOutOfRangeException);
    // The sheet is added only now, so the modal transition above was rejected for a window without
    // the behaviour. The two fades called directly on the sheet must check the type themselves.
    ModalWindowBehaviour* sheet = Sheet(newWindow, 1000);
    EXPECT_THROW(sheet->PlayBackgroundFade(bad, 0.3f, AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1)),
                 Base::ArgumentOutOfRangeException);
    EXPECT_THROW(sheet->PlayModalFullBlackout(bad, 0.3f, AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1)),
                 Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Engine::Tweens::Runner().ActiveCount(), before);
    EXPECT_EQ(At(newWindow->rectTransform()), Vector2(0, 0));
}

} // namespace
} // namespace Corvane::UiElements
