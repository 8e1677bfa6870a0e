#pragma once

#include "base/Subscription.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/IAmountFormatter.h"
#include "ui/elements/KitPressButton.h"
#include "ui/elements/UiElementsThemeColorKey.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::UiElements {

// A colour is none when no description names the state or the theme has no
// colour for its key: the parts it paints then keep their own.
struct VaneBoosterButtonColors {
    std::optional<Engine::Color> AccentColor;
    std::optional<Engine::Color> BackgroundColor;
    std::optional<Engine::Color> Text;
    std::optional<Engine::Color> TextBadge;
};

// The kit's button for a booster: icon, caption and a badge with the count
// held; at zero the badge can offer an advert ("Ad"), or the advert layout
// shows how many an advert adds. It shrinks while pressed, takes its colours
// per state from theme keys and rolls a new count into the badge. Clicks are
// its owner's; it knows nothing of where boosters come from.
class VaneBoosterButton : public KitPressButton {
public:
    enum class ButtonLayout { Normal = 0, AdBackground = 1 };
    using ButtonState = KitButtonAnimations::Look;

    struct Data {
        ButtonLayout Layout = ButtonLayout::Normal;
        int Amount = 0;
        bool ShowAdOnZero = false;
        int AdIncreaseAmount = 0;
        std::shared_ptr<IAmountFormatter> Formatter;
        // Without a formatter the kit's AmountFormatter over no language is
        // made: every count is then an empty text.
        Data(ButtonLayout layout, bool showAdOnZero, int amount, int adIncreaseAmount,
             std::shared_ptr<IAmountFormatter> formatter);
    };

    struct ColorsDescription {
        ButtonState _buttonState = ButtonState::Normal;
        UiElementsThemeColorKey AccentColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey BackgroundColor = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey Text = UiElementsThemeColorKey::main_color;
        UiElementsThemeColorKey TextBadge = UiElementsThemeColorKey::main_color;
    };

    static void DescribeCopy(Engine::CopyDescription<VaneBoosterButton>& d);

    Engine::Handle<Engine::RectTransform> BadgeRect;
    Engine::Handle<Engine::Image> Background;
    Engine::Handle<Engine::Image> BackgroundAd;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> IconAd;
    Engine::Handle<Engine::Image> BadgeBackground;
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Engine::TextComponent> BadgeText;
    Engine::Handle<Engine::TextComponent> BadgeTextAnimation;
    Engine::Handle<Localization::LocalizedTextTextField> LocalizedText;
    Engine::Handle<Localization::LocalizedTextFont> LocalizedBadgeText;
    Engine::Handle<Localization::LocalizedTextFont> LocalizedBadgeTextAnimation;
    float BadgePadding = 3.5f;
    std::vector<ColorsDescription> ColorsDescriptions;

    ButtonState State() const { return PressLook(); }
    void SetState(ButtonState state) { SetPressLook(state); }
    const std::optional<Data>& GetData() const { return _data; }
    // Keeps the data and lays the button out again.
    void SetData(Data data);
    bool IsInitialized() const { return _isInitialized; }

    virtual void Initialize(std::optional<Data> data);
    virtual void UpdateStyle();
    virtual void UpdateStyle(ButtonState state);
    virtual void UpdateStyle(const VaneBoosterButtonColors& colors);
    // Throws ArgumentOutOfRangeException for a layout other than Normal and
    // AdBackground.
    virtual std::string GetAmountLocalizedValue(int amount);
    void UpdateLayout() override;
    virtual std::optional<Engine::Sequence> UpdateButtonBackground(float duration, bool instant);
    // The state's colours in the current theme; all none (and not kept) when
    // no description names the state.
    virtual VaneBoosterButtonColors GetButtonColors(ButtonState state);
    // Not instant: every part fades to the state's colours over `duration`.
    std::optional<Engine::Sequence> UpdateColors(ButtonState state, float duration, bool instant) override;
    // Rolls the new count in (from below with `moveUp`) while the badge
    // resizes; a running change jumps to its end first.
    virtual std::optional<Engine::Sequence> UpdateAmount(int newAmount, bool moveUp);
    virtual void KillUpdateBadgeAnimations();

protected:
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();
    virtual void OnThemeChanged();
    void OnDestroy() override;
    void EnsureInitialized() override { Initialize(_data); }

private:
    bool _isInitialized = false;
    bool _isInternalSubscribed = false;
    std::optional<Engine::Sequence> _sequenceUpdateBadge;
    std::map<ButtonState, VaneBoosterButtonColors> _colors;
    std::optional<Data> _data;
    Base::Subscription _themeChanged;
};

} // namespace Corvane::UiElements
