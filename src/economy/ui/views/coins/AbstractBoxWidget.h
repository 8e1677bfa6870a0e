#pragma once

#include "base/Subscription.h"
#include "economy/ui/views/coins/BoxWidgetData.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "menus/kit/ProgressBar.h"
#include "session/api/l10n/NoLocalization.h"
#include "ui/elements/AbstractWidgetController.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowsManager.h"

#include <functional>
#include <optional>
#include <typeinfo>

namespace Corvane::Tallyrun::Coins {

// A win-screen card that fills a box's progress bar after a finished game
// and, when the box is full, queues the box's popup and completes its
// animation only once that popup has closed. The popup's type is the
// derived card's (AbstractBoxWidget<T>). The windows manager is the scene's
// and must outlive the card; without one a full box completes at once.
class BoxWidgetBase : public UiElements::AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<BoxWidgetBase>& d);

    // Pulse of a full box, in seconds.
    static constexpr float FillDelay = 1.0f;
    static constexpr float FillDuration = 0.7f;
    static constexpr float PulseScale = 1.15f;

    Engine::Handle<Engine::CanvasGroup> _rootCanvasGroup;
    Engine::Handle<Engine::RectTransform> _rootTransform;
    Engine::Handle<UI::ProgressBar> _progressBar;
    Engine::Handle<Engine::TextComponent> _gamesCountText;
    Engine::Handle<Engine::RectTransform> _boxImageTransform;
    VaneUI::WindowsManager* _windowsManager = nullptr;
    // The games count's format; by default it reads as its key.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    Engine::CanvasGroup* Group() override { return _rootCanvasGroup.Get(); }
    Engine::RectTransform* ContentParent() override { return _rootTransform.Get(); }
    UiElements::WidgetAnimationType AnimationType() const override {
        return UiElements::WidgetAnimationType::Isolated;
    }
    bool HasAnimation() const override { return true; }
    bool IsNeedFocusForAnimation() const override { return false; }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Show() override;
    // Kills a running fill without completing it.
    void Hide() override;
    // Data other than BoxWidgetData with a progress is ignored.
    void Initialize(const std::any& data) override;
    void LaunchAnimation(std::function<void()> onComplete) override;
    virtual bool WasPopupShown() const = 0;

protected:
    void OnDestroy() override;
    virtual void OpenPopup() = 0;
    virtual bool IsPopup(const VaneUI::WindowControllerPtr& controller) const = 0;

private:
    void SetBar(float progress);
    void SchedulePopup();

    std::optional<BoxWidgetData> _data;
    Engine::Sequence _animationSequence;
    std::function<void()> _onPopupClosed;
    Base::Subscription _windowClosed;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

template <typename T> class AbstractBoxWidget : public BoxWidgetBase {
protected:
    void OpenPopup() override {
        if (_windowsManager) {
            _windowsManager->Open<T>(true);
        }
    }
    bool IsPopup(const VaneUI::WindowControllerPtr& controller) const override {
        if (!controller) {
            return false;
        }
        const auto& shown = *controller;
        return typeid(shown) == typeid(T);
    }
};

} // namespace Corvane::Tallyrun::Coins
