/*
 * Drives small controls (a toggle, a button wrapper, a long-press listener and a row with rounded
 * corners) and an empty transition, mostly through their public calls and simulated frames. The
 * fixtures build the needed nodes and components in SetUp, after the base fixture's own SetUp.
 * Input is a pointer event passed straight to the component, and Frames(count, seconds) then moves
 * time on, so durations in these tests are frame counts times the step. Callbacks write to
 * counters or a list of strings, which shows order and repetition as well as the final state.
 */
#include "ScreensTestSupport.h"
#include "base/Exceptions.h"
#include "core/api/IHapticProvider.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/helpers/LongClickListener.h"
#include "ui/helpers/VaneButton.h"
#include "ui/helpers/VaneRoundedUiElement.h"
#include "ui/helpers/VaneToggle.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using Tallyrun::UI::ButtonRounding;
using Tallyrun::UI::LongClickListener;
using Tallyrun::UI::VaneButton;
using Tallyrun::UI::VaneRoundedUiElement;
using Tallyrun::UI::VaneToggle;

constexpr Engine::Color Off{0.5f, 0.5f, 0.5f, 1};
constexpr Engine::Color On{0, 0.8f, 0, 1};

class Toggle : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Engine::GameObject* root = Node("Toggle");
        toggle = root->AddComponent<VaneToggle>();
        toggle->back = Node("Back", root->transform())->AddComponent<Engine::Image>();
        toggle->handle = Node("Handle", root->transform())->AddComponent<Engine::Image>();
        toggle->SetColors(Off, On);
        // The handle starts on the off side. Its resting places are mirror images, -12 and 12, and
        // the y of 3 is non-zero so that a move which overwrites y is noticed.
        SetHandleX(-12);
    }
    void SetHandleX(float x) { toggle->handle->rectTransform()->SetAnchoredPosition({x, 3}); }
    float HandleX() const { return toggle->handle->rectTransform()->anchoredPosition().x; }
    // Pointer down alone flips the toggle; no release is sent.
    void Tap() {
        Engine::PointerEventData e;
        toggle->OnPointerDown(e);
    }

    VaneToggle* toggle = nullptr;
};

TEST_F(Toggle, StartValueShowsTheStateAtOnce) {
    // No frames run in this test, so position and colour must be set directly and not by an
    // animation.
    toggle->SetStartValue(true);
    EXPECT_FLOAT_EQ(HandleX(), 12);
    EXPECT_FLOAT_EQ(toggle->handle->rectTransform()->anchoredPosition().y, 3);
    EXPECT_EQ(toggle->back->color(), On);
    EXPECT_TRUE(toggle->State());
    // Already on the right side: it stays.
    toggle->SetStartValue(true);
    EXPECT_FLOAT_EQ(HandleX(), 12);
    toggle->SetStartValue(false);
    EXPECT_FLOAT_EQ(HandleX(), -12);
    EXPECT_EQ(toggle->back->color(), Off);
    EXPECT_FALSE(toggle->State());
}

TEST_F(Toggle, ATapFlipsAnimatedThenRunsTheActionThenRaisesClicked) {
    toggle->SetStartValue(false);
    std::vector<std::string> calls;
    toggle->Subscribe([&](bool state) { calls.push_back("first " + std::to_string(state)); });
    // A second Subscribe replaces the first action, which is why no "first" entry appears in the
    // list. This differs from VaneButton, whose subscribers add up.
    toggle->Subscribe([&](bool state) { calls.push_back("action " + std::to_string(state)); });
    // The returned subscription is kept in a local so that it lasts for the whole test.
    auto clicked =
        toggle->Clicked().Subscribe([&](bool value) { calls.push_back("clicked " + std::to_string(value)); });
    Tap();
    // Checked before a frame has run: state, action and event all change inside the tap, and only
    // the handle and colour lag behind. The order is action first, then the event.
    EXPECT_EQ(calls, (std::vector<std::string>{"action 1", "clicked 1"}));
    EXPECT_TRUE(toggle->State());
    EXPECT_TRUE(toggle->IsAnimationPlayed());

    // Taps during the 0.2 s animation are dropped.
    Frames(5, 0.02f);
    Tap();
    // The tap at 0.1 s falls inside the animation, so it neither flips the state nor calls anyone:
    // still two entries, and the handle is on its way.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_GT(HandleX(), -12);
    EXPECT_LT(HandleX(), 12);

    // Another 0.2 s makes 0.3 s in all, beyond the end of the animation, so taps count again.
    Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(HandleX(), 12);
    EXPECT_EQ(toggle->back->color(), On);
    EXPECT_FALSE(toggle->IsAnimationPlayed());

    toggle->Unsubscribe();
    Tap();
    // The tap after Unsubscribe still flips and animates the toggle, but the last entry stays
    // "clicked 1"; neither "action 0" nor "clicked 0" is recorded after it.
    EXPECT_EQ(calls.back(), "clicked 1");
    EXPECT_FALSE(toggle->State());
    Frames(15, 0.02f);
    EXPECT_FLOAT_EQ(HandleX(), -12);
    EXPECT_EQ(toggle->back->color(), Off);
}

TEST(EmptyTransition, CompletesAtOnceWithoutTouchingTheWindows) {
    Tallyrun::UI::EmptyTransition transition;
    int completed = 0;
    // Null windows show that neither is dereferenced. The second call has an empty callback, which
    // must be skipped and not invoked, so the count stays at 1.
    transition.Transition(nullptr, nullptr, [&] { ++completed; });
    transition.Transition(nullptr, nullptr, {});
    EXPECT_EQ(completed, 1);
}

class Buttons : public Tallyrun::Testing::ScreensTest {};

TEST_F(Buttons, InteractableFollowsTheButtonAndColoursTheLabel) {
    Engine::GameObject* root = Node("Button");
    Engine::Button* button = root->AddComponent<Engine::Button>();
    auto* label = Node("Label", root->transform())->AddComponent<Engine::TextComponent>();
    auto* vane = root->AddComponent<VaneButton>();
    const Engine::Color enabled{1, 1, 1, 1};
    const Engine::Color disabled{0.4f, 0.4f, 0.4f, 1};
    vane->Setup(label, enabled, disabled);
    // The wrapper works on the Engine::Button of its own object, here added before it, and doesn't
    // create another.
    EXPECT_EQ(&vane->Button(), button);

    vane->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(vane->Interactable());
    EXPECT_EQ(label->color(), disabled);
    vane->SetInteractable(true);
    EXPECT_EQ(label->color(), enabled);

    int clicks = 0;
    vane->Subscribe([&] { ++clicks; });
    vane->Subscribe([&] { clicks += 10; });
    // Both subscribers run, 1 + 10 = 11. After UnsubscribeAll the same Invoke leaves the count at
    // 11.
    vane->Click().Invoke();
    EXPECT_EQ(clicks, 11);
    vane->UnsubscribeAll();
    vane->Click().Invoke();
    EXPECT_EQ(clicks, 11);

    // A button without a label only changes the button.
    auto* bare = Node("Bare")->AddComponent<VaneButton>();
    // This object has no Engine::Button. Button() returns a reference, so it can't report that
    // with null and throws instead.
    EXPECT_THROW(bare->Button(), Base::InvalidOperationException);
}

// Counts only the match haptic. The other callbacks do nothing, so a long press that played a
// different one would leave Matches at 0 and fail the test.
class CountingHaptics : public Tallyrun::Haptic::IHapticProvider {
public:
    bool IsHapticSupported() const override { return true; }
    void SetEnabled(bool) override {}
    void OnCellSelected() override {}
    void OnMatch() override { ++Matches; }
    void OnRowDestroyed() override {}
    void OnNextStage() override {}
    void OnNewRecordReached() override {}
    void OnNoMoves() override {}
    int Matches = 0;
};

class LongPress : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        listener = Node("Cell")->AddComponent<LongClickListener>();
        listener->SetHapticProvider(haptics);
        // The subscription is a member so that it outlives SetUp. The callback captures this,
        // which is valid because the fixture owns both.
        subscription = listener->OnLongClick().Subscribe([this] { ++longClicks; });
        // One frame passes before a test presses, so the press doesn't fall in the new component's
        // first frame.
        Frames(1);
    }
    void Down() {
        Engine::PointerEventData e;
        listener->OnPointerDown(e);
    }
    void Up() {
        Engine::PointerEventData e;
        listener->OnPointerUp(e);
    }

    std::shared_ptr<CountingHaptics> haptics = std::make_shared<CountingHaptics>();
    LongClickListener* listener = nullptr;
    Base::Subscription subscription;
    int longClicks = 0;
};

TEST_F(LongPress, AReleaseBeforeTheIntervalRaisesNothing) {
    Down();
    // 39 frames of 0.01 s hold the press for 0.39 s, just short of the interval. The further
    // second after the release shows that the wait was cancelled and not merely late.
    Frames(39, 0.01f);
    Up();
    Frames(100, 0.01f);
    EXPECT_EQ(longClicks, 0);
    EXPECT_EQ(haptics->Matches, 0);
}

TEST_F(LongPress, AHeldPressFiresOnceWithTheMatchHaptic) {
    Down();
    // At 40 frames, 0.4 s, nothing has fired yet; by 2 s exactly one click has, so holding on
    // doesn't repeat it. A new press after a release counts from zero and fires within 50 frames.
    Frames(40, 0.01f);
    EXPECT_EQ(longClicks, 0);
    Frames(160, 0.01f);
    EXPECT_EQ(longClicks, 1);
    EXPECT_EQ(haptics->Matches, 1);
    Up();
    Down();
    Frames(50, 0.01f);
    EXPECT_EQ(longClicks, 2);
}

TEST_F(LongPress, GameTimeCountsSoAPausedGameNeverFires) {
    Engine::Time::SetTimeScale(0);
    Down();
    Frames(100, 0.01f);
    // The time scale is static state shared beyond this fixture, so it is set back to 1. No frame
    // runs afterwards, so the count still describes the paused second.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(longClicks, 0);
}

struct RoundingCase {
    ButtonRounding Rounding;
    int Sprite; // index into the four sprites
    bool SeparatorShown;
};

class RoundedElement : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
        auto sprites = std::make_shared<Tallyrun::UI::VaneRoundedUiElementScriptableObject>();
        // The order of the slots fixes the indices used by RoundingCase: 0 pixel, 1 top, 2 bottom,
        // 3 around. The sprites share one texture but are separate objects, so comparing pointers
        // tells them apart.
        for (auto* slot : {&sprites->PixelSprite, &sprites->RoundedTopSprite, &sprites->RoundedBottomSprite,
                           &sprites->RoundedAroundSprite}) {
            *slot = Engine::Sprite::Create(texture, {0, 0, 4, 4});
            all.push_back(*slot);
        }
        Engine::GameObject* root = Node("Row");
        background = root->AddComponent<Engine::Image>();
        separator = Node("Separator");
        element = root->AddComponent<VaneRoundedUiElement>();
        element->Setup(sprites, background, separator, ButtonRounding::None);
    }

    std::vector<std::shared_ptr<Engine::Sprite>> all;
    Engine::Image* background = nullptr;
    Engine::GameObject* separator = nullptr;
    VaneRoundedUiElement* element = nullptr;
};

TEST_F(RoundedElement, EachRoundingPicksItsSlicedSpriteAndSeparator) {
    // The element starts at None, so None comes last, when it is a real change. The separator goes
    // shown, hidden, hidden, shown, which covers switching it off and on again.
    for (const RoundingCase c :
         {RoundingCase{ButtonRounding::Top, 1, true}, RoundingCase{ButtonRounding::Bottom, 2, false},
          RoundingCase{ButtonRounding::Around, 3, false}, RoundingCase{ButtonRounding::None, 0, true}}) {
        element->SetRounding(c.Rounding);
        EXPECT_EQ(background->sharedSprite(), all[static_cast<std::size_t>(c.Sprite)]) << c.Sprite;
        EXPECT_EQ(background->type(), Engine::Image::Type::Sliced);
        EXPECT_EQ(separator->activeSelf(), c.SeparatorShown) << c.Sprite;
    }
}

TEST_F(RoundedElement, AnUnknownRoundingIsOutOfRangeAndChangesNothing) {
    // Bottom differs from the None given in Setup, so a rejected call that fell back to the
    // initial state would be noticed below.
    element->SetRounding(ButtonRounding::Bottom);
    try {
        element->SetRounding(static_cast<ButtonRounding>(7));
        // Reached only if no exception came. FAIL returns from the test, so the checks after the
        // try block are skipped in that case.
        FAIL() << "an unknown rounding was taken";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "rounding");
    }
    EXPECT_EQ(element->Rounding(), ButtonRounding::Bottom);
    EXPECT_EQ(background->sharedSprite(), all[2]);
}

} // namespace
