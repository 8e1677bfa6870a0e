#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/KitPressButton.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <map>
#include <optional>
#include <vector>

namespace Corvane::UiElements {

// A colour is none when no description names the look or the theme has no
// colour for its key: the parts it paints then keep their own.
struct VaneToggleButtonColors {
    std::optional<Engine::Color> AccentColor;
    std::optional<Engine::Color> BackgroundColor;
    std::optional<Engine::Color> Text;
    std::optional<Engine::Color> TextBadge;
    std::optional<Engine::Color> DisableColor;
};

// The kit's on/off button: a badge that reads one text when on and another
// when off, rolled into place on a switch while an outline fades in (on) or
// out (off). It raises its own click event and never changes its state by
// itself: the owner calls UpdateState. The press look (Layout) and the on/off
// State are independent.
class VaneToggleButton : public KitPressButton {
public:
    using ButtonLayout = KitButtonAnimations::Look;

    struct ColorsDescription {
        ButtonLayout _buttonLayout = ButtonLayout::Normal;
        UiElementsThemeColorKey AccentColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey BackgroundColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey Text = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey TextBadge = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey DisabledColor = UiElementsThemeColorKey::booster_button_disabled_accent_color;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneToggleButton>& d);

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
    float BadgePadding = 3.5f;
    std::vector<ColorsDescription> ColorsDescriptions;

    ButtonLayout Layout() const { return PressLook(); }
    void SetLayout(ButtonLayout layout) { SetPressLook(layout); }
    bool State() const { return _state; }
    void SetState(bool state) { _state = state; }
    // The toggle's own click, raised in place of the engine button's.
    Base::Event<>& OnClickEvent() { return _onClickEvent; }

    virtual void Initialize(bool isOn);
    virtual void UpdateStyle();
    virtual void UpdateStyle(ButtonLayout layout);
    virtual void UpdateStyle(const VaneToggleButtonColors& colors, bool isOn);
    void UpdateLayout() override;
    virtual VaneToggleButtonColors GetButtonColors(ButtonLayout layout);
    std::optional<Engine::Sequence> UpdateColors(ButtonLayout layout, float duration, bool instant) override;
    // A running switch jumps to its end first.
    virtual std::optional<Engine::Sequence> UpdateState(bool isOn, bool instant);
    virtual void UpdateStateInstant(bool isOn, float posOn, float posOff, Engine::Vector2 textSize,
                                    Engine::Vector2 badgeSize);
    virtual void KillUpdateBadgeAnimations();

protected:
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnClick();
    virtual void OnThemeChanged();
    void OnDestroy() override;
    void EnsureInitialized() override { Initialize(_state); }

private:
    bool _isInitialized = false;
    bool _isInternalSubscribed = false;
    std::optional<Engine::Sequence> _sequenceUpdateState;
    std::map<ButtonLayout, VaneToggleButtonColors> _colors;
    bool _state = false;
    Base::Event<> _onClickEvent;
    Base::Subscription _themeChanged;
    Base::Subscription _click;
};

} // namespace Corvane::UiElements
