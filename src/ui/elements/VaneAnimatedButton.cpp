/*
 * Drives a button's size, colours and press animation from the shared kit settings. Initialize
 * runs once, from whichever entry point comes first, and fetches the controller, animation, style
 * and layout; the update methods then apply them to the graphics. Pointer events and selection
 * changes start transitions on the animation and record the outcome in _state. A theme change
 * recolours the button for that recorded state.
 */
#include "ui/elements/VaneAnimatedButton.h"

#include "engine/GameObject.h"
#include "l10n/themes/ThemeManager.h"

#include <cmath>
#include <limits>

namespace Corvane::UiElements {

// The list leaves out runtime data such as _state, _isInitialized and the theme subscription,
// whose callback is tied to this one object.
void VaneAnimatedButton::DescribeCopy(Engine::CopyDescription<VaneAnimatedButton>& d) {
    d.Base<Engine::Button>()
        .Reference(&VaneAnimatedButton::Root)
        .Reference(&VaneAnimatedButton::AnimationRect)
        .Reference(&VaneAnimatedButton::Shadow)
        .Reference(&VaneAnimatedButton::Background)
        .Reference(&VaneAnimatedButton::Text)
        .Reference(&VaneAnimatedButton::LocalizedText)
        .Field(&VaneAnimatedButton::LayoutType)
        .Field(&VaneAnimatedButton::EnableLayoutUpdate)
        .Field(&VaneAnimatedButton::OverrideLayout)
        .Field(&VaneAnimatedButton::LayoutSettings)
        .Field(&VaneAnimatedButton::Style)
        .Field(&VaneAnimatedButton::EnableStyleUpdate)
        .Field(&VaneAnimatedButton::OverrideStyle)
        .Field(&VaneAnimatedButton::StyleSettings)
        .Field(&VaneAnimatedButton::EnableAnimations)
        .Field(&VaneAnimatedButton::Animation);
}

void VaneAnimatedButton::Start() {
    Button::Start();
    Initialize();
    UpdateLayout();
    UpdateStyle(VaneButtonState::Normal);
}

void VaneAnimatedButton::OnDestroy() {
    // The theme callback captures this, so it has to be dropped before the button goes away.
    InternalUnsubscribe();
    Button::OnDestroy();
}

void VaneAnimatedButton::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Set before the work starts, so nested calls return at once. It also means that a controller
    // missing now is not looked up again later.
    _isInitialized = true;
    _controller = UiElementsController::Find();
    // Comes before the controller test, so a button without a controller still follows theme
    // changes if it carries its own StyleSettings.
    InternalSubscribe();
    if (!_controller) {
        return;
    }
    UpdatedAnimationSettings();
    UpdateStyleSettings();
    UpdateLayoutSettings();
    if (!StyleSettings) {
        CacheDefaultColors();
    }
}

void VaneAnimatedButton::UpdatedAnimationSettings() {
    // An animation already set on the button wins over the shared one.
    if (!Animation && EnableAnimations) {
        Animation = _controller->ButtonAnimation();
    }
}

void VaneAnimatedButton::UpdateStyleSettings() {
    if (!OverrideStyle && EnableStyleUpdate && _controller->Settings()) {
        // A style the settings lack gives null here and replaces any earlier value; Initialize
        // then caches the graphics' own colours.
        StyleSettings = _controller->Settings()->GetButtonStyle(Style);
    }
}

void VaneAnimatedButton::UpdateLayoutSettings() {
    if (!OverrideLayout && EnableLayoutUpdate && _controller->Settings()) {
        LayoutSettings = _controller->Settings()->GetButtonLayouts(LayoutType);
    }
}

// Takes the colours the graphics show at this moment, so it has to run before a transition alters
// them. The pressed set replaces the alpha with 0.8 and keeps red, green and blue; without a
// shadow graphic the shadow entry stays clear.
void VaneAnimatedButton::CacheDefaultColors() {
    VaneButtonColors colors;
    colors.Background = Background ? Background->color() : Engine::Color::clear();
    colors.Shadow = Shadow ? Shadow->color() : Engine::Color::clear();
    colors.Text = Text ? Text->color() : Engine::Color::clear();
    _defaultColors = std::make_shared<const VaneButtonColors>(colors);
    VaneButtonColors pressed = colors;
    pressed.Background.a = 0.8f;
    pressed.Text.a = 0.8f;
    if (Shadow) {
        pressed.Shadow.a = 0.8f;
    }
    _defaultColorsPressed = std::make_shared<const VaneButtonColors>(pressed);
}

void VaneAnimatedButton::InternalSubscribe() {
    if (_themeSubscription.Active()) {
        return;
    }
    _themeSubscription = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
}

void VaneAnimatedButton::InternalUnsubscribe() {
    _themeSubscription.Reset();
}

void VaneAnimatedButton::OnThemeChanged() {
    UpdateStyle();
}

void VaneAnimatedButton::UpdateStyle() {
    UpdateStyle(_state);
}

// Colours the graphics for the given state without changing _state. When the style has no colours
// to give, the graphics keep what they show.
void VaneAnimatedButton::UpdateStyle(VaneButtonState state) {
    Initialize();
    if (!EnableStyleUpdate || !StyleSettings) {
        return;
    }
    if (auto colors = StyleSettings->GetButtonColors(state, Localization::ThemeManager::ThemeStatic())) {
        SetColors(*colors);
    }
}

void VaneAnimatedButton::SetColors(const VaneButtonColors& colors) {
    if (Background) {
        Background->SetColor(colors.Background);
    }
    if (Text) {
        Text->SetColor(colors.Text);
    }
    if (Shadow) {
        Shadow->SetColor(colors.Shadow);
    }
}

void VaneAnimatedButton::UpdateLayout() {
    Initialize();
    if (!EnableLayoutUpdate || !LayoutSettings) {
        return;
    }
    if (LocalizedText) {
        LocalizedText->SetProjectFontStyle(LayoutSettings->FontStyle);
    }
    if (Engine::RectTransform* root = Root.Get()) {
        // The width is read before the height is set, and the label is sized from it: a root 200
        // wide with TextPadding 24 leaves 200 - 48 = 152 for the text.
        const float width = root->rect().width;
        root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                        static_cast<float>(LayoutSettings->Height));
        if (Text) {
            Engine::RectTransform* label = Text->rectTransform();
            label->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                             static_cast<float>(LayoutSettings->TextHeight));
            label->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                             width - 2.0f * static_cast<float>(LayoutSettings->TextPadding));
        }
    }
    if (Background) {
        Background->SetPixelsPerUnitMultiplier(LayoutSettings->BackgroundPixelPerUnitMultiplier);
    }
    if (Shadow) {
        Shadow->SetPixelsPerUnitMultiplier(LayoutSettings->ShadowPixelPerUnitMultiplier);
    }
}

void VaneAnimatedButton::OnRectTransformDimensionsChange() {
    Button::OnRectTransformDimensionsChange();
    Engine::RectTransform* root = Root.Get();
    if (!root) {
        return;
    }
    const float width = root->rect().width;
    // The tolerance grows with the width, about 0.000024 at 200, and the floor of 1 keeps it above
    // zero for tiny widths. A change of height alone does not pass this test.
    if (std::fabs(width - _width) >
        std::numeric_limits<float>::epsilon() * std::max(1.0f, std::fabs(width))) {
        // Stored before the update, so if resizing in UpdateLayout raises this callback again with
        // the same width, it stops here.
        _width = width;
        UpdateLayout();
    }
}

std::shared_ptr<const VaneButtonColors> VaneAnimatedButton::GetButtonColors(VaneButtonState state) {
    if (StyleSettings) {
        return StyleSettings->GetButtonColors(state, Localization::ThemeManager::ThemeStatic());
    }
    // Both cached sets are made together, so testing one is enough. This covers buttons that had
    // no controller when they were initialised.
    if (!_defaultColors) {
        CacheDefaultColors();
    }
    // Without a style, the disabled state gets the same colours as the normal one.
    return state == VaneButtonState::Pressed ? _defaultColorsPressed : _defaultColors;
}

void VaneAnimatedButton::OnPointerDown(Engine::PointerEventData& e) {
    if (!IsInteractable()) {
        return;
    }
    if (EnableAnimations && Animation) {
        // The animated press starts here; DoStateTransition plays Pressed only when it is instant,
        // so the animation is not started twice.
        Animation->TransitionToPressed(*this, false);
        _state = VaneButtonState::Pressed;
    }
    Button::OnPointerDown(e);
}

void VaneAnimatedButton::OnPointerExit(Engine::PointerEventData& e) {
    if (!IsInteractable()) {
        return;
    }
    if (EnableAnimations && Animation) {
        Animation->TransitionToNormal(*this, false);
        _state = VaneButtonState::Normal;
    }
    Button::OnPointerExit(e);
}

void VaneAnimatedButton::OnPointerUp(Engine::PointerEventData& e) {
    Button::OnPointerUp(e);
    // Tested after the base call, so a button that stopped being interactable during it is left
    // alone. The _state test skips the release when OnPointerExit has already played it.
    if (IsInteractable() && EnableAnimations && Animation && _state == VaneButtonState::Pressed) {
        Animation->TransitionToNormal(*this, false);
        _state = VaneButtonState::Normal;
    }
}

void VaneAnimatedButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // A selection change may arrive before Start, and the animation has to be resolved by then.
    Initialize();
    if (!EnableAnimations || !Animation) {
        return;
    }
    switch (state) {
    case SelectionState::Normal:
        // An ordinary release is played by the pointer handlers, so Normal acts only when instant
        // or when the button comes back from Disabled.
        if (instant || _state == VaneButtonState::Disabled) {
            Animation->TransitionToNormal(*this, instant);
            _state = VaneButtonState::Normal;
        }
        break;
    case SelectionState::Highlighted:
        Animation->TransitionToNormal(*this, instant);
        _state = VaneButtonState::Normal;
        break;
    case SelectionState::Pressed:
        if (instant) {
            Animation->TransitionToPressed(*this, true);
            _state = VaneButtonState::Pressed;
        }
        break;
    // Nothing is played and _state stays as it was, so a selected button keeps its current look.
    case SelectionState::Selected:
        break;
    case SelectionState::Disabled:
        Animation->TransitionToDisabled(*this, instant);
        _state = VaneButtonState::Disabled;
        break;
    }
}

VaneAnimatedButton* AddAnimatedButton(Engine::GameObject* object, Engine::Image* background,
                                      Engine::TextGraphic* label) {
    auto* button = object->AddComponent<VaneAnimatedButton>();
    // Switches off the selectable's built-in transition, leaving the button's look to its style
    // and animation.
    button->SetTransition(Engine::Selectable::Transition::None);
    button->Root = object->rectTransform();
    button->AnimationRect = object->rectTransform();
    button->Background = background;
    button->Text = label;
    return button;
}

} // namespace Corvane::UiElements
