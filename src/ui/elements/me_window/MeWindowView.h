#pragma once

#include "engine/TemplateReference.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "ui/elements/TabBarButtonType.h"
#include "ui/elements/me_window/MeWindowElementModel.h"
#include "ui/elements/me_window/MeWindowLayoutSettings.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::UiElements {

class MeWindowControl;
class MeWindowLayoutConfigurator;
class TabBarController;
class ToastController;

// The Me window's view: the list of controls, the page area with its
// header, the tab bar, the toast, the window fade (it is its own show and
// hide animation) and, on phones, the page slide over the list. It calls
// back only what the controller wires.
class MeWindowView : public VaneUI::AbstractWindowView,
                     public VaneUI::IShowAnimation,
                     public VaneUI::IHideAnimation {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowView>& d);
    // Duration of a page slide.
    static constexpr float ShowHideAnimationDuration = 0.3f;

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _tabBarContainer;
    Engine::Handle<MeWindowLayoutConfigurator> _layoutConfigurator;
    Engine::Handle<Engine::Image> _fadeImage;
    Engine::Handle<Engine::RectTransform> _toastParent;
    float _fadeAlpha = 1;
    Engine::Handle<Engine::RectTransform> _controlsParent;
    // Its width is how far a page slides on phones.
    Engine::Handle<Engine::RectTransform> _controlsParentRoot;
    float _controlsLeftPadding = 0;
    float _controlsRightPadding = 0;
    Engine::Handle<Engine::RectTransform> _contentParent;
    Engine::Handle<Engine::RectTransform> _contentParentRoot;
    Engine::Handle<Localization::LocalizedTextTextField> _contentHeaderTextField;
    Engine::Handle<Engine::Button> _contentBackButton;
    Engine::Handle<Engine::GameObject> _contentHeaderSeparator;

    // Copied from the layout settings at each Open.
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Engine::Ease FadeAnimationEase = Engine::Ease::InOutQuad;

    void Init() override;
    void SetSorting(bool overrideSorting, int sortingOrder);
    // Once; later calls keep the tab bar.
    void SpawnTabBar(const Engine::TemplateReference& tabBarTemplate);
    TabBarController* TabBar() const { return _tabBar.Get(); }
    float GetTabBarHeight() const;
    void ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType selected);
    void HideTabBar();
    using VaneUI::AbstractWindowView::Subscribe;
    void Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked, std::function<void()> onTabBarSound,
                   std::function<void()> onContentBackClick);
    void ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings);
    void ConfigureContentLayout(const std::optional<MeWindowElementContentPaddingSettings>& paddingSettings,
                                const MeWindowLayoutSettings& layoutSettings);
    // Stacks the shown controls top down between the side margins; hidden
    // ones take no room.
    void UpdateControlsSizeAndPosition(const std::vector<MeWindowElementModelPtr>& models);
    // Null when the template is unset or has no control.
    MeWindowControl* SpawnControl(MeWindowElementModel& model);
    void DespawnControl(MeWindowControl* control);
    // Null when the element's template function gives nothing.
    VaneUI::AbstractWindowContent* SpawnContent(MeWindowElementModel& model);
    void DespawnContent(VaneUI::AbstractWindowContent* page);
    // An empty key hides the header title.
    void SetContentKey(const std::string& key);
    void SetContentSeparatorState(bool state);
    void ShowModalContentImmediately();
    // The page root one list width to the right, out of sight on phones.
    void HideModalContentImmediately();
    // A request while a slide runs is dropped, its completion never runs.
    void PlayShowModalContent(std::function<void()> onComplete);
    void PlayHideModalContent(std::function<void()> onComplete);
    bool IsSlideRunning() const { return _slide && _slide->IsActive(); }
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;
    // Made on first use from the template; null without one.
    ToastController* ToastInstance();
    void SetToastTemplate(Engine::TemplateReference toastTemplate) {
        _toastTemplate = std::move(toastTemplate);
    }
    void ResetScrollPosition();
    void UpdateScrollAvailability();
    MeWindowLayoutConfigurator* Configurator() const { return _layoutConfigurator.Get(); }

protected:
    void OnUnsubscribe() override;
    void OnUnload() override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    void Slide(Engine::Vector2 from, Engine::Vector2 to, std::function<void()> onComplete);

    std::shared_ptr<const Engine::EaseCurve> _slideCurve;
    Engine::Handle<TabBarController> _tabBar;
    std::optional<Engine::Tween> _slide;
    Engine::TemplateReference _toastTemplate;
    Engine::Handle<ToastController> _toast;
    Base::Subscription _backClick;
};

// The template target of the current device and orientation.
Engine::TemplateTarget CurrentTemplateTarget();

} // namespace Corvane::UiElements
