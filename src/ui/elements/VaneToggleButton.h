#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/KitButtonAnimations.h"
#include "ui/elements/UiElementsThemeColorKey.h"

namespace Corvane::UiElements {

struct VaneToggleButtonColors {
    Engine::Color AccentColor{0, 0, 0, 0};
    Engine::Color BackgroundColor{0, 0, 0, 0};
    Engine::Color Text{0, 0, 0, 0};
    Engine::Color TextBadge{0, 0, 0, 0};
    Engine::Color DisableColor{0, 0, 0, 0};
};

// The kit's on/off button: a badge that reads one text when on and another
// when off, rolled into place on a switch while an outline fades in (on) or
// out (off). It raises its own click event and never changes its state by
// itself: the owner calls UpdateState. The press look (Layout) and the on/off
// State are independent.
class VaneToggleButton : public Engine::Button {
public:
    using ButtonLayout = KitButtonAnimations::Look;

    struct AnimationParams {
        float PressDownDuration = 0.1f;
        float PressUpDuration = 0.3f;
        float PressedScale = 0.9f;
        float BadgeSizeChangeDuration = 0.05f;
    };

    struct ColorsDescription {
        ButtonLayout _buttonLayout = ButtonLayout::Normal;
        UiElementsThemeColorKey AccentColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey BackgroundColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey Text = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey TextBadge = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey DisabledColor = UiElementsThemeColorKey::booster_button_disabled_accent_color;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneToggleButton>& d) {
        d.Base<Engine::Button>()
            .Reference(&VaneToggleButton::Root)
            .Reference(&VaneToggleButton::AnimationRect)
            .Reference(&VaneToggleButton::BadgeRect)
            .Reference(&VaneToggleButton::Background)
            .Reference(&VaneToggleButton::BackgroundOutline)
            .Reference(&VaneToggleButton::Icon)
            .Reference(&VaneToggleButton::BadgeBackground)
            .Reference(&VaneToggleButton::Text)
            .Reference(&VaneToggleButton::BadgeTextOn)
            .Reference(&VaneToggleButton::BadgeTextOff)
            .Reference(&VaneToggleButton::LocalizedText)
            .Reference(&VaneToggleButton::LocalizedBadgeTextOn)
            .Reference(&VaneToggleButton::LocalizedBadgeTextOff)
            .Field(&VaneToggleButton::EnableScaleAnimations)
            .Field(&VaneToggleButton::Animation)
            .Field(&VaneToggleButton::BadgePadding)
            .Field(&VaneToggleButton::ColorsDescriptions);
    }

    Engine::Handle<Engine::RectTransform> Root;
    Engine::Handle<Engine::RectTransform> AnimationRect;
    Engine::Handle<Engine::RectTransform> BadgeRect;
    Engine::Handle<Engine::Image> Background;
    Engine::Handle<Engine::Image> BackgroundOutline;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> BadgeBackground;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Engine::TextComponent> BadgeTextOn;
    Engine::Handle<Engine::TextComponent> BadgeTextOff;
    Engine::Handle<Localization::LocalizedTextTextField> LocalizedText;
    Engine::Handle<Localization::LocalizedTextFont> LocalizedBadgeTextOn;
    Engine::Handle<Localization::LocalizedTextFont> LocalizedBadgeTextOff;
    bool EnableScaleAnimations = true;
    AnimationParams Animation;
    float BadgePadding = 3.5f;
    std::vector<ColorsDescription> ColorsDescriptions;

    ButtonLayout Layout() const { return _layout; }
    void SetLayout(ButtonLayout layout) { _layout = layout; }
    bool State() const { return _state; }
    void SetState(bool state) { _state = state; }
    // The toggle's own click, raised in place of the engine button's.
    Base::Event<>& OnClickEvent() { return _onClickEvent; }

    virtual void Initialize(bool isOn);
    virtual void UpdateStyle();
    virtual void UpdateStyle(ButtonLayout layout);
    virtual void UpdateStyle(const VaneToggleButtonColors& colors, bool isOn);
    virtual void UpdateLayout();
    virtual VaneToggleButtonColors GetButtonColors(ButtonLayout layout);
    virtual std::optional<Engine::Sequence> TransitionToPressed(bool instant);
    virtual std::optional<Engine::Sequence> TransitionToNormal(bool instant);
    virtual std::optional<Engine::Sequence> TransitionToDisabled(bool instant);
    virtual std::optional<Engine::Sequence> UpdateColors(ButtonLayout layout, float duration, bool instant);
    // A running switch jumps to its end first.
    virtual std::optional<Engine::Sequence> UpdateState(bool isOn, bool instant);
    virtual void UpdateStateInstant(bool isOn, float posOn, float posOff, Engine::Vector2 textSize,
                                    Engine::Vector2 badgeSize);
    virtual void KillPressAnimations();
    virtual void KillUpdateBadgeAnimations();
    virtual void KillAllAnimations();

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;

protected:
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnClick();
    virtual void OnThemeChanged();
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::optional<Engine::Sequence> Press(ButtonLayout look, float scale, float duration, bool instant, bool exact);

    bool _isInitialized = false;
    bool _isInternalSubscribed = false;
    float _width = 0;
    std::optional<Engine::Sequence> _sequencePress;
    std::optional<Engine::Sequence> _sequenceUpdateState;
    std::map<ButtonLayout, VaneToggleButtonColors> _colors;
    ButtonLayout _layout = ButtonLayout::Normal;
    bool _state = false;
    Base::Event<> _onClickEvent;
    Base::Subscription _themeChanged;
    Base::Subscription _click;
};

} // namespace Corvane::UiElements
