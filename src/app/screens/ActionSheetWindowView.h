#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/tween/EaseCurve.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/IWindowView.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::Tallyrun {

// The sheet's panel with continue, restart and cancel over a dimmed
// background. On phones (or without a live target) it slides up from the
// bottom; on tablets it is a popover placed at the target, its arrow
// pointing at it. Every tween runs 0.3 s on unscaled time.
class ActionSheetWindowView : public VaneUI::AbstractWindowView,
                              public VaneUI::IShowAnimation,
                              public VaneUI::IHideAnimation {
public:
    static constexpr const char* TemplateName = "ActionSheetWindowView";
    static constexpr float AnimationDuration = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<ActionSheetWindowView>& d);

    // Authored in templates; the arrow is null on the phone template.
    struct Parts {
        UI::VaneButton* Continue = nullptr;
        UI::VaneButton* Restart = nullptr;
        UI::VaneButton* Cancel = nullptr;
        UI::VaneButton* CancelBackground = nullptr;
        Engine::RectTransform* Arrow = nullptr;
        Localization::LocalizedTextTextField* StartButtonText = nullptr;
        Engine::RectTransform* Content = nullptr;
        Engine::CanvasGroup* ContentCanvasGroup = nullptr;
        Engine::Image* Back = nullptr;
    };
    void Setup(const Parts& parts);

    UI::VaneButton* ContinueButton() const { return _continueButton.Get(); }
    UI::VaneButton* RestartButton() const { return _restartButton.Get(); }
    UI::VaneButton* CancelButton() const { return _cancelButton.Get(); }
    UI::VaneButton* CancelBackgroundButton() const { return _cancelBackgroundButton.Get(); }
    Engine::RectTransform* Arrow() const { return _arrowTransform.Get(); }
    Engine::RectTransform* Content() const { return _content.Get(); }
    Engine::CanvasGroup* ContentCanvasGroup() const { return _contentCanvasGroup.Get(); }
    Engine::Image* Back() const { return _back.Get(); }
    Localization::LocalizedTextTextField* StartButtonText() const { return _startButtonText.Get(); }
    Engine::Color StartColor() const { return _startColor; }
    Engine::Color EndColor() const { return _endColor; }

    // Null when none was given or it has been destroyed since.
    Engine::RectTransform* TargetRect() const { return _targetRect.Get(); }
    void SetTargetRect(Engine::RectTransform* target);
    bool IsOverlayCanvasTarget = true;

    void Init() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

    // Puts the panel's world position at the target (no animation); nothing
    // without a target.
    void PlaceAtTarget();

protected:
    void OnUnsubscribe() override;

private:
    bool HasTabletTarget() const;
    void PointArrow();

    Engine::Handle<UI::VaneButton> _continueButton;
    Engine::Handle<UI::VaneButton> _restartButton;
    Engine::Handle<UI::VaneButton> _cancelButton;
    Engine::Handle<UI::VaneButton> _cancelBackgroundButton;
    Engine::Handle<Engine::RectTransform> _arrowTransform;
    Engine::Handle<Localization::LocalizedTextTextField> _startButtonText;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::CanvasGroup> _contentCanvasGroup;
    Engine::Handle<Engine::Image> _back;
    Engine::Handle<Engine::RectTransform> _targetRect;
    Engine::Color _startColor;
    Engine::Color _endColor;
    std::shared_ptr<const Engine::EaseCurve> _curve;
};

} // namespace Corvane::Tallyrun
