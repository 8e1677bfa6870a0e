#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextComponent.h"
#include "ui/elements/ToastControllerSettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::UiElements {

// The heights of a toast's texts and card for the preferred heights of its
// title and description.
struct ToastLayout {
    float TitleHeight = 0;
    float DescriptionY = 0;
    float DescriptionHeight = 0;
    float ToastHeight = 0;
    bool operator==(const ToastLayout&) const = default;
};

// A small card at the top of the screen that slides 142 units down into its
// resting place while fading in, and back up while fading out. It has no
// timer: its owner decides when to hide it, and each show or hide silently
// replaces whatever runs (the replaced one's onComplete never runs). Its
// tweens follow the game's time scale. The owner calls OnInit while the toast
// is at rest, before the first show.
class ToastController : public Engine::Behaviour {
public:
    static constexpr float AnimationOffset = 142;
    static constexpr float Duration = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<ToastController>& d);

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _iconOfflineBackground;
    Engine::Handle<Engine::Image> _buttonCloseBackground;
    Engine::Handle<Engine::Image> _iconOffline;
    Engine::Handle<Engine::Image> _iconClose;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Localization::LocalizedTextComponent> _titleFont;
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Localization::LocalizedTextComponent> _descriptionFont;
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::CanvasGroup> _group;
    float _tabletContentWidth = 355;
    float _titleMinHeight = 22;
    float _minimalHeight = 90;
    float _spaceBeforeTexts = 12;
    float _spaceBetweenTexts = 4;
    float _spaceAfterTexts = 12;

    Engine::RectTransform* Rect() const { return _rectTransform.Get(); }
    const ToastControllerSettings& Settings() const { return _settings; }
    Engine::Vector2 StartAnchoredPosition() const { return _startAnchoredPosition; }
    const std::optional<Engine::Sequence>& ShowSequence() const { return _showSequence; }
    const std::optional<Engine::Sequence>& HideSequence() const { return _hideSequence; }

    // The layout numbers applied to the texts' preferred heights.
    ToastLayout ComputeLayout(float titlePreferred, float descriptionPreferred) const;

    virtual void OnInit(ToastControllerSettings settings);
    virtual void OnSubscribe();
    virtual void OnUnsubscribe();
    virtual void PlayShow(std::function<void()> onComplete, bool needAnimation);
    virtual void PlayHide(std::function<void()> onComplete, bool needAnimation);
    virtual void OnUnload();
    virtual void OnOrientationChanged();
    virtual void OnLanguageChange(std::string title, std::string description);

protected:
    virtual void ConfigureColors();
    virtual void ConfigureText();
    virtual void ConfigureTextArabic();
    virtual void ConfigureLayoutWidth();
    virtual void ConfigureLayoutHeight();
    virtual void OnCloseClick();

    void OnDestroy() override;

private:
    void KillSequences();
    Engine::Sequence Slide(Engine::Vector2 from, Engine::Vector2 to, float fromAlpha, float toAlpha);

    ToastControllerSettings _settings;
    std::optional<Engine::Sequence> _showSequence;
    std::optional<Engine::Sequence> _hideSequence;
    std::shared_ptr<const Engine::EaseCurve> _easeCurve;
    Engine::Vector2 _startAnchoredPosition{};
    Base::Subscription _closeClick;
};

} // namespace Corvane::UiElements
