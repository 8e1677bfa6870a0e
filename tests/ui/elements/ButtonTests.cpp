/*
 * Drives the kit's buttons on a headless engine and checks their press animations, layout,
 * colours, alpha flipping and theme tints. Tests that need a controller call BindController before
 * MakeButton, because MakeButton activates the object and steps one frame, and the button has its
 * animation, layout and style by the time it returns. After that, a test feeds pointer events or
 * selection-state refreshes straight to the button and steps the harness to let animations play.
 * Theme tests start the localization manager first, so that colour keys can be looked up when the
 * button is activated.
 */
#include "base/Exceptions.h"
#include "core/di/ContextBase.h"
#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/TextComponent.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/elements/BoundServices.h"
#include "ui/elements/MultiGraphicsButton.h"
#include "ui/elements/ThemedButton.h"
#include "ui/elements/VaneAnimatedButton.h"
#include "ui/elements/VaneButtonAnimations.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using namespace Localization::Testing;
using Engine::GameObject;

// The engine's selection-state refresh, reachable from the test.
class TestButton final : public VaneAnimatedButton {
public:
    using VaneAnimatedButton::DoStateTransition;
};

// Logs each transition it is asked for.
class RecordingAnimation final : public IVaneButtonAnimation {
public:
    // Entries stay in call order, with " instant" appended when the transition was asked to skip
    // animating, so one comparison checks order, count and mode together.
    std::vector<std::string> calls;
    // Returning no sequence leaves nothing to play, so these tests see only which transitions the
    // button requested.
    std::optional<Engine::Sequence> TransitionToPressed(VaneAnimatedButton&, bool instant) override {
        calls.push_back(instant ? "pressed instant" : "pressed");
        return std::nullopt;
    }
    std::optional<Engine::Sequence> TransitionToNormal(VaneAnimatedButton&, bool instant) override {
        calls.push_back(instant ? "normal instant" : "normal");
        return std::nullopt;
    }
    std::optional<Engine::Sequence> TransitionToDisabled(VaneAnimatedButton&, bool instant) override {
        calls.push_back(instant ? "disabled instant" : "disabled");
        return std::nullopt;
    }
    // Recolouring is deliberately not logged, so style and theme updates cannot add entries to the
    // expected lists.
    std::optional<Engine::Sequence> UpdateColors(VaneAnimatedButton&, VaneButtonState, float, bool) override {
        return std::nullopt;
    }
};

// Holds the engine harness and the saved preferences for one test and keeps the root of each
// button it makes, so that MakeButton can be called more than once in a test.
class Buttons : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the objects go while the harness
    // is still alive. Only roots are listed, since the body, shadow and label are created beneath
    // them.
    ~Buttons() override {
        for (GameObject* object : _objects) {
            Engine::Object::DestroyImmediate(object);
        }
    }
    // Binds a kit controller with a Filled style and a Large layout of
    // padding 24, and the given animation.
    void BindController(std::shared_ptr<IVaneButtonAnimation> animation) {
        auto settings = std::make_shared<UiElementsControllerScriptableSettings>();
        auto layout = std::make_shared<VaneButtonLayout>();
        // Differs from the 60 that MakeButton gives the root, so a root height of 48 shows that
        // the layout was applied.
        layout->Height = 48;
        settings->ButtonLayouts = {layout};
        auto style = std::make_shared<VaneButtonStyle>();
        style->Style = ButtonStyle::Filled;
        // The first key colours the background and the second the label, as the theme test
        // confirms: "Label" gives the red background and "OnlyLight" the green text.
        style->NormalColors = {"Label", "OnlyLight", ""};
        style->DisabledColors = {"CalloutText", "CalloutText", ""};
        settings->ButtonStyles = {style};
        Testing::BindServices<UiElementsController>(
            std::make_shared<UiElementsController>(settings, std::move(animation)));
    }
    // A 200-wide button: root, a scaled child with the background, a shadow
    // and a label. Started by one frame.
    TestButton* MakeButton(bool withShadow = true, Engine::Vector3 scale = {1, 1, 1}) {
        GameObject* root = GameObject::Create("Button");
        _objects.push_back(root);
        // The object stays inactive while it is put together, so that code run on activation finds
        // the graphics, layout type and style already assigned.
        root->SetActive(false);
        root->rectTransform()->SetSizeDelta({200, 60});
        // The scale goes on the body, which is also the animated rect, and not on the root, so the
        // press animation leaves the root's width, from which the label is sized, alone.
        GameObject* body = GameObject::Create("Body", root->transform());
        body->rectTransform()->SetLocalScale(scale);
        auto* background = body->AddComponent<Engine::Image>();
        // Together with the shadow and label colours below, this is the look that the test without
        // a style expects back from the button.
        background->SetColor({0.2f, 0.4f, 0.6f, 1});
        Engine::Image* shadow = nullptr;
        if (withShadow) {
            shadow = GameObject::Create("Shadow", root->transform())->AddComponent<Engine::Image>();
            shadow->SetColor({0, 0, 0, 0.5f});
        }
        GameObject* label = GameObject::Create("Label", body->transform());
        auto* text = label->AddComponent<Engine::TextComponent>();
        text->SetColor({1, 1, 1, 1});
        auto* button = root->AddComponent<TestButton>();
        // Turns off the selectable's own tinting, so that the colours the tests read come from the
        // kit's button code.
        button->SetTransition(Engine::Selectable::Transition::None);
        button->Root = root->rectTransform();
        button->AnimationRect = body->rectTransform();
        button->Background = background;
        // Stays null when the test asks for no shadow, which the button has to accept.
        button->Shadow = shadow;
        button->Text = text;
        button->LayoutType = ButtonLayoutType::Large;
        button->Style = ButtonStyle::Filled;
        root->SetActive(true);
        harness.Step();
        return button;
    }

    Engine::HeadlessHarness harness;
    SavedPreferences saved;

private:
    std::vector<GameObject*> _objects;
};

TEST_F(Buttons, PressesAndRefreshesAnimateOnlyWhereTheyShould) {
    auto animation = std::make_shared<RecordingAnimation>();
    BindController(animation);
    TestButton* button = MakeButton();
    ASSERT_EQ(button->Animation, animation) << "the kit-wide animation";
    Engine::PointerEventData pointer;

    // Switching interactability can itself log a transition, so the log is cleared after each
    // switch and the state is read only once the button is disabled.
    button->SetInteractable(false);
    animation->calls.clear();
    const VaneButtonState before = button->State();
    button->OnPointerDown(pointer);
    EXPECT_EQ(button->State(), before) << "a non-interactable press changes nothing";
    button->SetInteractable(true);
    animation->calls.clear();

    button->OnPointerDown(pointer);
    // Stands for the engine's own refresh arriving while the button is held. It must not undo the
    // pressed look; only the pointer leaving does that here.
    button->DoStateTransition(Engine::Selectable::SelectionState::Normal, false);
    EXPECT_EQ(animation->calls, std::vector<std::string>{"pressed"})
        << "a normal refresh after a press does not animate";
    EXPECT_EQ(button->State(), VaneButtonState::Pressed);
    button->OnPointerExit(pointer);
    EXPECT_EQ(animation->calls, (std::vector<std::string>{"pressed", "normal"}));

    animation->calls.clear();
    // Five refreshes give three entries: Disabled logs "disabled", Normal after it logs "normal",
    // the non-instant Pressed and the instant Selected log nothing, and the instant Pressed logs
    // "pressed instant".
    button->DoStateTransition(Engine::Selectable::SelectionState::Disabled, false);
    button->DoStateTransition(Engine::Selectable::SelectionState::Normal, false);
    button->DoStateTransition(Engine::Selectable::SelectionState::Pressed, false);
    button->DoStateTransition(Engine::Selectable::SelectionState::Selected, true);
    button->DoStateTransition(Engine::Selectable::SelectionState::Pressed, true);
    EXPECT_EQ(animation->calls, (std::vector<std::string>{"disabled", "normal", "pressed instant"}))
        << "back from disabled animates; a pressed refresh animates only when instant";
}

TEST_F(Buttons, ASecondPressDoesNotRestartAndAMirroredButtonStaysMirrored) {
    BindController(std::make_shared<VaneButtonScaleAnimation>());
    // A negative x scale mirrors the body, so an animation that set absolute scales instead of
    // multiplying the original one would flip it back.
    TestButton* button = MakeButton(true, {-1, 1, 1});
    Engine::PointerEventData pointer;
    button->OnPointerDown(pointer);
    harness.Step(3, 0.05f);
    // The returned optional is empty when there is nothing to start, so the press already under
    // way is not begun again from the current scale.
    EXPECT_FALSE(button->Animation->TransitionToPressed(*button, false)) << "already pressed: nothing starts";
    button->OnPointerDown(pointer);
    harness.Step(10, 0.05f);
    const Engine::Vector3 pressed = button->AnimationRect->localScale();
    // The pressed scale is the starting scale times 0.9 on x and y: -1 becomes -0.9 and 1 becomes
    // 0.9, while z is left alone. A second press that compounded the factor would give 0.81.
    EXPECT_NEAR(pressed.x, -0.9f, 1e-4);
    EXPECT_NEAR(pressed.y, 0.9f, 1e-4);
    EXPECT_EQ(pressed.z, 1);
    button->OnPointerExit(pointer);
    harness.Step(20, 0.05f);
    // Compared exactly, so release has to restore the original scale with no drift left from the
    // animation.
    EXPECT_EQ(button->AnimationRect->localScale(), (Engine::Vector3{-1, 1, 1}));
}

TEST_F(Buttons, TheLayoutSizesTheLabelFromTheRootsWidth) {
    BindController(std::make_shared<RecordingAnimation>());
    TestButton* button = MakeButton();
    EXPECT_EQ(button->Root->rect().height, 48);
    // The root's width less the padding of 24 on both sides: 200 - 48 = 152.
    EXPECT_EQ(button->Text->rectTransform()->rect().width, 152);
    EXPECT_EQ(button->Text->rectTransform()->rect().height, 22);
    // The same width again lays nothing out.
    button->Text->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 10);
    button->Root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 200);
    harness.Step();
    // The 10 set by hand is a marker. Had the layout run again for the unchanged width of 200, the
    // label would be back at 152.
    EXPECT_EQ(button->Text->rectTransform()->rect().width, 10);
    button->Root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 300);
    harness.Step();
    // A changed width does lay out again: 300 - 48 = 252, which also replaces the marker.
    EXPECT_EQ(button->Text->rectTransform()->rect().width, 252);
}

TEST_F(Buttons, TheStyleColoursTheButtonAndFollowsTheTheme) {
    // The manager starts before the button is made, so the first colours already come from the
    // current theme.
    auto manager = StartManager(saved.Provider);
    BindController(std::make_shared<VaneButtonDefaultAnimation>());
    TestButton* button = MakeButton();
    EXPECT_EQ(button->Background->color(), Red);
    EXPECT_EQ(button->Text->color(), Green);
    manager->SetTheme(1);
    EXPECT_EQ(button->Background->color(), Blue) << "recoloured on the change";
    Engine::PointerEventData pointer;
    button->OnPointerDown(pointer);
    harness.Step(20, 0.05f);
    // The pressed colour is derived from the blue of the new theme, not from the red the button
    // started with. Twenty steps of 0.05 s give the fade a full second to settle.
    EXPECT_EQ(button->Background->color(), (Engine::Color{0, 0, 1, 0.8f})) << "pressed: alpha 0.8";
}

TEST_F(Buttons, WithoutAStyleThePressedLookIsTheTemplatesColoursAtAlphaPointEight) {
    // No controller bound: the template's settings stay.
    TestButton* button = MakeButton();
    EXPECT_EQ(button->Controller(), nullptr);
    EXPECT_EQ(button->StyleSettings, nullptr);
    const auto pressed = button->GetButtonColors(VaneButtonState::Pressed);
    // Pressing sets the alpha to 0.8 rather than multiplying by it. The shadow shows the
    // difference: its alpha of 0.5 becomes 0.8, not 0.4.
    EXPECT_EQ(pressed->Background, (Engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(pressed->Text, (Engine::Color{1, 1, 1, 0.8f}));
    EXPECT_EQ(pressed->Shadow, (Engine::Color{0, 0, 0, 0.8f}));
    EXPECT_EQ(button->GetButtonColors(VaneButtonState::Normal)->Background,
              (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    TestButton* bare = MakeButton(false);
    // With no shadow graphic there is no colour to start from, so the result is fully transparent
    // instead of a colour at alpha 0.8.
    EXPECT_EQ(bare->GetButtonColors(VaneButtonState::Pressed)->Shadow, Engine::Color::clear());
}

TEST_F(Buttons, AFlippedAlphaGraphicShowsAtZeroAndHidesNearOne) {
    struct Case {
        float tint;
        float flipped;
    };
    // The flip is 1 - tint, except close to one, where it snaps to zero: 0.995 gives exactly 0,
    // not 0.005.
    for (const Case& c : {Case{0, 1}, Case{0.995f, 0}, Case{1, 0}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.tint);
        EXPECT_EQ(MultiGraphicsButton::FlippedAlpha(c.tint), c.flipped);
    }
    GameObject* object = GameObject::Create("Multi");
    auto* multi = object->AddComponent<MultiGraphicsButton>();
    auto* same = GameObject::Create("Same", object->transform())->AddComponent<Engine::Graphic>();
    auto* flipped = GameObject::Create("Flipped", object->transform())->AddComponent<Engine::Graphic>();
    // The null entry checks that an empty slot in the list is skipped when the colour is faded.
    multi->Graphics() = {same, nullptr};
    multi->FlippedAlphaGraphics() = {flipped};
    // A duration of 0 applies the colour at once, so both alphas can be read without stepping: 0
    // on the plain graphic and 1 on the flipped one.
    multi->CrossFadeColor({1, 1, 1, 0}, 0, true, true);
    EXPECT_EQ(same->canvasRendererColor().a, 0);
    EXPECT_EQ(flipped->canvasRendererColor().a, 1);
    Engine::Object::DestroyImmediate(object);
}

TEST_F(Buttons, AThemedButtonReplacesTintsAndRefusesAnUnknownState) {
    StartManager(saved.Provider);
    GameObject* object = GameObject::Create("Themed");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    auto* themed = object->AddComponent<ThemedButton>();
    themed->SetButton(button);
    // One entry that applies, one null, and one whose key the theme does not know. The last two
    // must leave the block as it was without stopping the first.
    themed->Properties() = {
        std::make_shared<ThemeButtonProperty>(ThemeButtonProperty{ButtonState::Pressed, "Label", false}),
        nullptr,
        std::make_shared<ThemeButtonProperty>(ThemeButtonProperty{ButtonState::Disabled, "Nowhere", true})};
    // Read while the object is inactive, before the themed tints replace anything on activation.
    const Engine::ColorBlock before = button->colors();
    object->SetActive(true);
    // Red, green and blue come from the theme, while the alpha remains the one the button had for
    // its pressed colour.
    EXPECT_EQ(button->colors().pressedColor, (Engine::Color{1, 0, 0, before.pressedColor.a}));
    EXPECT_EQ(button->colors().disabledColor, before.disabledColor);

    // The key is one that resolves, so the exception can only be about the state, which is outside
    // the handled ones.
    ThemeButtonProperty bad{static_cast<ButtonState>(7), "Label", true};
    Engine::ColorBlock block;
    EXPECT_THROW(themed->ApplyButtonPropertyToBlock(&bad, block), Base::ArgumentOutOfRangeException);
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace Corvane::UiElements
