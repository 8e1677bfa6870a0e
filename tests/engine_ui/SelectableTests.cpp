/*
 * Checks how buttons and toggles change state under the pointer and how that state shows on their
 * graphics. The fixture places 40 by 40 controls on a canvas in a 200 by 200 headless window, and
 * the tests drive them with taps or single pointer events. State is read straight after the input,
 * whereas tinted colours are read after enough frames for the fade to end. The remaining tests
 * cover the rules between controls: groups that disable their children, toggles that exclude each
 * other, and copies that refer to their own parts.
 */
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Engine {
namespace {

using Phase = PointerInput::Phase;
using State = Selectable::SelectionState;

class SelectableTest : public ::testing::Test {
protected:
    SelectableTest() : h(DeviceProfile::ForWindow(200, 200, 160)) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Adds a Graphic before the control itself, so the control has something to tint and to be hit
    // on. With no parent given it goes on the canvas, where {0, 0} covers 80..120 on both axes.
    template <typename T> T* Make(const char* name, Vector2 position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetSizeDelta({40, 40});
        go->rectTransform()->SetAnchoredPosition(position);
        go->AddComponent<Graphic>();
        return go->AddComponent<T>();
    }
    void Pointer(Phase phase, Vector2 at) {
        h.host().QueuePointer({phase, 0, at});
        h.Step();
    }
    HeadlessHarness h;
    GameObject* canvas;
};

// Compares channel by channel with a small tolerance, since the values come out of a fade and a
// multiplication. `when` names the stage in the failure message, because one test calls this many
// times.
void ExpectColor(Color actual, Color expected, const char* when) {
    EXPECT_NEAR(actual.r, expected.r, 0.002f) << when;
    EXPECT_NEAR(actual.g, expected.g, 0.002f) << when;
    EXPECT_NEAR(actual.b, expected.b, 0.002f) << when;
    EXPECT_NEAR(actual.a, expected.a, 0.002f) << when;
}

TEST_F(SelectableTest, StatesFollowThePointerAndTheGraphicTakesTheirColoursAfterTheFade) {
    auto* b = Make<Button>("b", {0, 0});
    ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.8f, 0.8f, 1, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.9f, 1, 0.9f, 1};
    colors.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
    // The multiplier applies to alpha as well and the result is not cut off at 1: normal becomes
    // 1.5 in each channel, and the disabled alpha becomes 0.5 * 1.5 = 0.75.
    colors.colorMultiplier = 1.5f;
    colors.fadeDuration = 0.2f;
    b->SetColors(colors);
    Graphic* g = b->targetGraphic();
    ASSERT_EQ(g, b->GetComponent<Graphic>());
    const auto settle = [this] { h.Step(15); }; // 0.25 s, past the fade
    settle();
    ExpectColor(g->canvasRendererColor(), colors.normalColor * 1.5f, "normal");
    const Vector2 inside{100, 100}, outside{10, 10};

    Pointer(Phase::Move, inside);
    EXPECT_EQ(b->currentSelectionState(), State::Highlighted);
    h.Step(3); // about 0.05 s into a 0.2 s fade: on the way, not there
    // Red goes from 1 * 1.5 = 1.5 down to 0.8 * 1.5 = 1.2. The two bounds, 1.49 and 1.21, reject
    // both a fade that has not started and one that jumped to its end.
    EXPECT_LT(g->canvasRendererColor().r, 1.5f - 0.01f);
    EXPECT_GT(g->canvasRendererColor().r, 0.8f * 1.5f + 0.01f);
    settle();
    ExpectColor(g->canvasRendererColor(), colors.highlightedColor * 1.5f, "highlighted");

    Pointer(Phase::Down, inside);
    EXPECT_EQ(b->currentSelectionState(), State::Pressed);
    settle();
    ExpectColor(g->canvasRendererColor(), colors.pressedColor * 1.5f, "pressed");

    // Leaving with the button still held ends the pressed look. The state falls back to Selected,
    // not Normal, because pressing had already selected the control.
    Pointer(Phase::Move, outside);
    EXPECT_EQ(b->currentSelectionState(), State::Selected) << "the press selected it";
    settle();
    ExpectColor(g->canvasRendererColor(), colors.selectedColor * 1.5f, "left while pressed");
    // Ends the press before the control is disabled, so the next stage starts with no button held.
    Pointer(Phase::Up, outside);

    b->SetInteractable(false);
    EXPECT_EQ(b->currentSelectionState(), State::Disabled);
    settle();
    ExpectColor(g->canvasRendererColor(), colors.disabledColor * 1.5f, "disabled");
    h.Tap(inside);
    EXPECT_EQ(b->currentSelectionState(), State::Disabled)
        << "a disabled control neither presses nor selects";

    // The tap left the pointer over the button. Without this move it would come back as
    // Highlighted, and the test could not show that the selection was lost.
    Pointer(Phase::Move, outside);
    b->SetInteractable(true);
    settle();
    EXPECT_EQ(b->currentSelectionState(), State::Normal) << "disabling gave up the selection";
    ExpectColor(g->canvasRendererColor(), colors.normalColor * 1.5f, "re-enabled");
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSpriteOnTheImage) {
    GameObject* go = GameObject::Create("b", canvas->transform());
    go->rectTransform()->SetSizeDelta({40, 40});
    go->rectTransform()->SetAnchoredPosition({0, 0});
    auto* image = go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    const auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, 1, false);
    SpriteState sprites;
    // The two sprites are separate objects with different rects on one texture, so a mix-up of the
    // states would fail the comparisons. No other state gets a sprite.
    sprites.pressedSprite = Sprite::Create(texture, {0, 0, 4, 4});
    sprites.disabledSprite = Sprite::Create(texture, {0, 0, 2, 2});
    b->SetSpriteState(sprites);
    b->SetTransition(Selectable::Transition::SpriteSwap);
    h.Step();
    Pointer(Phase::Down, {100, 100});
    EXPECT_EQ(image->overrideSprite(), sprites.pressedSprite);
    Pointer(Phase::Up, {100, 100});
    // A null override means the image falls back to its own sprite, so the pressed one must not
    // linger after the release.
    EXPECT_EQ(image->overrideSprite(), nullptr) << "selected shows no sprite of its own here";
    b->SetInteractable(false);
    // There is no Step in between: unlike a tint, a sprite swap shows at once.
    EXPECT_EQ(image->overrideSprite(), sprites.disabledSprite);
    EXPECT_EQ(image->GetComponent<Graphic>()->canvasRendererColor(), Color::white())
        << "no tint with sprite swap";
}

TEST_F(SelectableTest, AGroupThatStopsInteractionDisablesTheControlsBelowIt) {
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* b = Make<Button>("b", {0, 0}, panel->transform());
    int clicks = 0;
    b->onClick().Subscribe([&clicks] { ++clicks; }).Detach();
    h.Step();
    // The button's own flag is untouched; the group on its parent is enough to disable it and keep
    // the tap from clicking.
    group->SetInteractable(false);
    h.Step();
    EXPECT_EQ(b->currentSelectionState(), State::Disabled);
    h.Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    h.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, TogglesOfAGroupSwitchEachOtherOff) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "t" + std::to_string(i);
        // Places the toggles at -60, 0 and 60 from the centre, so they sit around x 40, 100 and
        // 160 without overlapping. The taps at 160 hit t2.
        auto* t = Make<Toggle>(name.c_str(), {-60.0f + 60.0f * static_cast<float>(i), 0});
        t->SetGroup(group);
        // `name` is captured by value because it ends with each pass of the loop, while `changes`
        // outlives the taps and is taken by reference.
        t->onValueChanged()
            .Subscribe([&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); })
            .Detach();
        toggles.push_back(t);
    }
    h.Step();
    EXPECT_TRUE(toggles[0]->isOn()) << "a group that allows no switch-off starts with one on";
    // Drops whatever the initial switch-on reported, so the lists below hold just the changes made
    // by the test.
    changes.clear();
    h.Tap({160, 100});
    EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t2+"})) << "the others go off first";
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // Tapping the toggle that is on neither turns it off nor reports a change, as the final list
    // shows: its "t2-" appears once, from the tap made after switching off was allowed.
    h.Tap({160, 100});
    EXPECT_TRUE(toggles[2]->isOn()) << "the one on stays on";
    group->SetAllowSwitchOff(true);
    h.Tap({160, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Turns t1 on silently. The expected list has no "t1+", which proves that listeners were not
    // called.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t2+", "t2-"}));
}

TEST_F(SelectableTest, AToggleShowsItsCheckMarkWhileOn) {
    auto* t = Make<Toggle>("t", {0, 0});
    GameObject* mark = GameObject::Create("Mark", t->transform());
    auto* check = mark->AddComponent<Graphic>();
    // Keeps the mark, a child drawn over the toggle, from taking the tap in place of the toggle's
    // own graphic.
    check->SetRaycastTarget(false);
    t->SetGraphic(check);
    // Read before any frame has run: handing the mark to a toggle that is off must hide it
    // immediately.
    EXPECT_EQ(check->canvasRendererColor().a, 0);
    h.Step();
    h.Tap({100, 100});
    h.Step(10);
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(check->canvasRendererColor().a, 1);
}

TEST_F(SelectableTest, ACopyKeepsTheLookAndPointsAtItsOwnGraphicAndGroup) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto* t = Make<Toggle>("t", {0, 0});
    ColorBlock colors;
    colors.pressedColor = Color::red();
    t->SetColors(colors);
    t->SetGroup(group);
    // Copies the whole canvas, so the toggle, its graphic and the group on the root are all
    // duplicated together. References inside that tree must then lead to the new objects, while
    // plain values such as the colours stay equal.
    GameObject* copy = Object::Instantiate(canvas);
    auto* copied = copy->GetComponentInChildren<Toggle>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->colors(), colors);
    EXPECT_EQ(copied->targetGraphic(), copied->GetComponent<Graphic>());
    EXPECT_EQ(copied->group(), copy->GetComponent<ToggleGroup>());
}

} // namespace
} // namespace Corvane::Engine
