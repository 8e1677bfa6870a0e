/*
 * Drives a window made of a control list, a page area, a tab bar, a fade image and a toast. The
 * spawn methods copy templates for the current device and orientation, and keep a copy only if it
 * carries the expected component. The tab bar has to be spawned before it is subscribed, shown or
 * measured, because without it those calls skip the bar or give a height of 0. Page slides in both
 * directions share one optional tween, so a second cannot start over a running one, and hiding the
 * window ends it first.
 */
#include "ui/elements/me_window/MeWindowView.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/me_window/MeWindowControl.h"
#include "ui/elements/me_window/MeWindowLayoutConfigurator.h"
#include "ui/windows/AbstractWindowContent.h"

namespace Corvane::UiElements {

using Engine::RectTransform;
using Engine::Vector2;

// Landscape is reported as LandscapeLeft whichever way the device is turned, so a landscape tablet
// gives {Tablet, LandscapeLeft}. The target is worked out afresh at each spawn; copies made
// earlier are not swapped here when the device rotates.
Engine::TemplateTarget CurrentTemplateTarget() {
    return {Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone,
            Utils::ScreenUtils::IsLandscape() ? Engine::ScreenOrientation::LandscapeLeft
                                              : Engine::ScreenOrientation::Portrait};
}

// Handles go through Reference and plain numbers through Field. State built up at run time, such
// as the tab bar, the toast, the running slide and the back click subscription, is not listed, nor
// are the fade settings that are refreshed at each Open.
void MeWindowView::DescribeCopy(Engine::CopyDescription<MeWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&MeWindowView::_canvas)
        .Reference(&MeWindowView::_tabBarContainer)
        .Reference(&MeWindowView::_layoutConfigurator)
        .Reference(&MeWindowView::_fadeImage)
        .Reference(&MeWindowView::_toastParent)
        .Field(&MeWindowView::_fadeAlpha)
        .Reference(&MeWindowView::_controlsParent)
        .Reference(&MeWindowView::_controlsParentRoot)
        .Field(&MeWindowView::_controlsLeftPadding)
        .Field(&MeWindowView::_controlsRightPadding)
        .Reference(&MeWindowView::_contentParent)
        .Reference(&MeWindowView::_contentParentRoot)
        .Reference(&MeWindowView::_contentHeaderTextField)
        .Reference(&MeWindowView::_contentBackButton)
        .Reference(&MeWindowView::_contentHeaderSeparator);
}

void MeWindowView::Init() {
    VaneUI::AbstractWindowView::Init();
    // Both slide directions ease with this curve, so Init has to run before the first slide.
    _slideCurve = std::make_shared<Engine::EaseCurve>(AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
    if (Engine::Button* back = _contentBackButton.Get())
        back->gameObject()->SetActive(!Utils::ScreenUtils::IsTablet());
}

void MeWindowView::SetSorting(bool overrideSorting, int sortingOrder) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(overrideSorting);
        canvas->SetSortingOrder(sortingOrder);
    }
}

void MeWindowView::SpawnTabBar(const Engine::TemplateReference& tabBarTemplate) {
    if (_tabBar || !_tabBarContainer)
        return;
    // On success the bar becomes a child of the container that ShowTabBar later resizes.
    Engine::GameObject* copy = tabBarTemplate.Instantiate(_tabBarContainer.Get(), CurrentTemplateTarget());
    if (!copy)
        return;
    _tabBar = copy->GetComponent<TabBarController>();
    // A copy without the component is removed at once, so no stray object stays in the container.
    // The handle is still empty then, and a later call can try again.
    if (!_tabBar)
        Engine::Object::DestroyImmediate(copy);
}

float MeWindowView::GetTabBarHeight() const {
    return _tabBar ? _tabBar->GetPreferredHeight() : 0;
}

// Does nothing until SpawnTabBar has succeeded. The height is read after the buttons are set and
// the bar is shown, and that one value sizes both the container and the fade image, which keeps
// the two in step.
void MeWindowView::ShowTabBar(const std::vector<TabBarButtonType>& buttons, TabBarButtonType selected) {
    TabBarController* bar = _tabBar.Get();
    if (!bar)
        return;
    bar->SetButtons(buttons, selected);
    bar->Show();
    const float height = bar->GetPreferredHeight();
    if (RectTransform* container = _tabBarContainer.Get()) {
        container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
    if (MeWindowLayoutConfigurator* configurator = Configurator())
        configurator->UpdateFadeImageSize(height);
}

void MeWindowView::HideTabBar() {
    if (TabBarController* bar = _tabBar.Get())
        bar->Hide();
}

void MeWindowView::Subscribe(std::function<void(TabBarButtonType)> onTabBarClicked,
                             std::function<void()> onTabBarSound, std::function<void()> onContentBackClick) {
    // The tab callbacks go only to a bar that exists now; a bar spawned later needs another
    // Subscribe.
    if (TabBarController* bar = _tabBar.Get())
        bar->Subscribe(std::move(onTabBarClicked), std::move(onTabBarSound));
    // Drops the earlier back handler first, so subscribing twice does not run two handlers for one
    // click.
    _backClick.Reset();
    if (Engine::Button* back = _contentBackButton.Get()) {
        _backClick = back->onClick().Subscribe([onContentBackClick = std::move(onContentBackClick)] {
            if (onContentBackClick)
                onContentBackClick();
        });
    }
}

void MeWindowView::OnUnsubscribe() {
    if (TabBarController* bar = _tabBar.Get())
        bar->Unsubscribe();
    _backClick.Reset();
    // Uses the existing toast rather than ToastInstance, which would create one just to
    // unsubscribe it. HideLogic and OnUnload do the same.
    if (ToastController* toast = _toast.Get())
        toast->OnUnsubscribe();
}

void MeWindowView::ConfigureWindowLayout(const MeWindowLayoutSettings& layoutSettings) {
    MeWindowLayoutConfigurator* configurator = Configurator();
    if (!configurator)
        return;
    // Is 0 before a tab bar is spawned, so the layout then reserves nothing for it.
    const float height = GetTabBarHeight();
    configurator->Configure(height, layoutSettings);
    configurator->UpdateFadeImageSize(height);
}

void MeWindowView::ConfigureContentLayout(
    const std::optional<MeWindowElementContentPaddingSettings>& paddingSettings,
    const MeWindowLayoutSettings& layoutSettings) {
    if (MeWindowLayoutConfigurator* configurator = Configurator()) {
        configurator->UpdateInnerContentLayout(GetTabBarHeight(), paddingSettings, layoutSettings);
    }
}

// Walks the models in order with y as the running offset from the top. Shown controls 100 and 50
// high land at 0 and -100, and the parent becomes 150 high; with no shown control it becomes 0.
// The model pointers must not be null, but a model without a control is skipped.
void MeWindowView::UpdateControlsSizeAndPosition(const std::vector<MeWindowElementModelPtr>& models) {
    RectTransform* parent = _controlsParent.Get();
    if (!parent)
        return;
    const float left = _controlsLeftPadding;
    const float right = _controlsRightPadding;
    const float width = parent->rect().width;
    float y = 0;
    for (const MeWindowElementModelPtr& model : models) {
        MeWindowControl* control = model->Control();
        if (!control || !control->gameObject()->activeSelf())
            continue;
        RectTransform* rect = control->rectTransform();
        // Anchors on the parent's top edge and a pivot at the control's own top make -y the
        // distance of that top edge below the parent's.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({left - right, -y});
        // The width is set before the height is read below, because wrapped text can change height
        // with width. A parent 400 wide with paddings of 20 and 20 gives 360.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width - (left + right));
        y += rect->rect().height;
    }
    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, y);
    // Comes after the resize, so that scrolling is judged by the new list height.
    UpdateScrollAvailability();
}

MeWindowControl* MeWindowView::SpawnControl(MeWindowElementModel& model) {
    if (!_controlsParent || !model.Settings)
        return nullptr;
    Engine::GameObject* copy =
        model.Settings->ControlTemplate.Instantiate(_controlsParent.Get(), CurrentTemplateTarget());
    if (!copy)
        return nullptr;
    auto* control = copy->GetComponent<MeWindowControl>();
    if (!control) {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // A control that has its Rect wired in the template keeps it; otherwise the copy's root is
    // used.
    if (!control->Rect)
        control->Rect = copy->rectTransform();
    // The width the list will give it, so that its first measure of its
    // wrapped texts is the right one.
    control->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                        _controlsParent->rect().width -
                                                            (_controlsLeftPadding + _controlsRightPadding));
    // Set before Initialize, so the model already points to its control while that runs.
    model.SpawnedControl = control;
    control->Initialize(model);
    return control;
}

void MeWindowView::DespawnControl(MeWindowControl* control) {
    if (!control)
        return;
    // Hiding and unsubscribing need a live control, so both come before the destruction.
    control->HideLogic();
    control->Unsubscribe();
    Engine::Object::DestroyImmediate(control->gameObject());
}

VaneUI::AbstractWindowContent* MeWindowView::SpawnContent(MeWindowElementModel& model) {
    if (!_contentParent || !model.Settings || !model.Settings->GetContentTemplateFunc)
        return nullptr;
    const Engine::TemplateReference pageTemplate = model.Settings->GetContentTemplateFunc(model);
    Engine::GameObject* copy = pageTemplate.Instantiate(_contentParent.Get(), CurrentTemplateTarget());
    if (!copy)
        return nullptr;
    auto* page = copy->GetComponent<VaneUI::AbstractWindowContent>();
    if (!page) {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // The model knows its page before OnInit runs. The page is stretched only afterwards, so
    // OnInit cannot count on its final size.
    model.SpawnedContent = page;
    page->OnInit(model.Settings->ContentSettings);
    if (RectTransform* rect = copy->rectTransform()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // With the anchors at opposite corners, a zero size delta makes the page exactly as large
        // as its parent.
        rect->SetSizeDelta({0, 0});
    }
    return page;
}

void MeWindowView::DespawnContent(VaneUI::AbstractWindowContent* page) {
    if (page)
        VaneUI::DestroyContent(*page);
}

void MeWindowView::SetContentKey(const std::string& key) {
    Localization::LocalizedTextTextField* title = _contentHeaderTextField.Get();
    if (!title)
        return;
    if (key.empty()) {
        title->gameObject()->SetActive(false);
        return;
    }
    title->gameObject()->SetActive(true);
    title->SetKeyProperty(key);
}

void MeWindowView::SetContentSeparatorState(bool state) {
    if (Engine::GameObject* separator = _contentHeaderSeparator.Get())
        separator->SetActive(state);
}

void MeWindowView::ShowModalContentImmediately() {
    if (RectTransform* root = _contentParentRoot.Get())
        root->SetAnchoredPosition({0, 0});
}

void MeWindowView::HideModalContentImmediately() {
    RectTransform* root = _contentParentRoot.Get();
    // If either root is missing, the page stays where it is.
    if (root && _controlsParentRoot)
        root->SetAnchoredPosition({_controlsParentRoot->rect().width, 0});
}

void MeWindowView::PlayShowModalContent(std::function<void()> onComplete) {
    // Without a list root the width is 0: the page does not visibly move, but the tween still runs
    // and completes.
    const float width = _controlsParentRoot ? _controlsParentRoot->rect().width : 0;
    Slide({width, 0}, {0, 0}, std::move(onComplete));
}

void MeWindowView::PlayHideModalContent(std::function<void()> onComplete) {
    const float width = _controlsParentRoot ? _controlsParentRoot->rect().width : 0;
    Slide({0, 0}, {width, 0}, std::move(onComplete));
}

void MeWindowView::Slide(Vector2 from, Vector2 to, std::function<void()> onComplete) {
    RectTransform* root = _contentParentRoot.Get();
    // Without a page root the request is dropped too, along with its completion.
    if (!root || IsSlideRunning())
        return;
    // Jumps to the start position, so the slide does not depend on where the page was left. For a
    // list 390 wide, showing goes from x 390 to 0 and hiding from 0 to 390.
    root->SetAnchoredPosition(from);
    Engine::Tween slide = Engine::Tweens::AnchoredPosition(root, to, ShowHideAnimationDuration);
    slide.SetEase(_slideCurve)
        .SetIgnoreTimeScale(true)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // Cleared before the callback, so that the callback can start another slide.
            _slide.reset();
            if (onComplete)
                onComplete();
        });
    _slide = slide;
}

// Puts the fade image up at _fadeAlpha first, runs showLogic behind it, then fades it out and
// switches it off. With fading disabled or no image, both callbacks run before this returns.
void MeWindowView::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    Engine::Image* fade = _fadeImage.Get();
    if (!IsFadeAnimation || !fade) {
        if (showLogic)
            showLogic();
        if (onComplete)
            onComplete();
        return;
    }
    Engine::Color color = fade->color();
    color.a = _fadeAlpha;
    fade->SetColor(color);
    fade->gameObject()->SetActive(true);
    if (showLogic)
        showLogic();
    // The image may be destroyed before the sequence ends, so the completion checks the handle
    // instead of keeping the raw pointer.
    Engine::Handle<Engine::Image> alive(fade);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Alpha(fade, 0, FadeAnimationDuration).SetEase(FadeAnimationEase));
    sequence.SetLink(gameObject());
    sequence.OnComplete([alive, onComplete = std::move(onComplete)] {
        if (Engine::Image* live = alive.Get())
            live->gameObject()->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

// Mirror of PlayShow: the image rises from 0 to _fadeAlpha, and hideLogic waits until it is there,
// so the window stays up during the fade.
void MeWindowView::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    Engine::Image* fade = _fadeImage.Get();
    if (!IsFadeAnimation || !fade) {
        if (hideLogic)
            hideLogic();
        if (onComplete)
            onComplete();
        return;
    }
    Engine::Color color = fade->color();
    color.a = 0;
    fade->SetColor(color);
    fade->gameObject()->SetActive(true);
    Engine::Handle<Engine::Image> alive(fade);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(
        Engine::Tweens::Alpha(fade, _fadeAlpha, FadeAnimationDuration).SetEase(FadeAnimationEase));
    sequence.SetLink(gameObject());
    sequence.OnComplete([alive, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        if (hideLogic)
            hideLogic();
        // Looked up after hideLogic, which may itself have destroyed the image.
        if (Engine::Image* live = alive.Get())
            live->gameObject()->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void MeWindowView::HideLogic(std::function<void()> onComplete) {
    if (_slide) {
        // Works on a copy and empties _slide before the kill, because the slide's completion
        // handler resets _slide as well and may start code that asks whether a slide is running.
        Engine::Tween running = *_slide;
        _slide.reset();
        if (running.IsActive())
            running.Kill(true);
    }
    if (ToastController* toast = _toast.Get())
        toast->PlayHide({}, false);
    VaneUI::AbstractWindowView::HideLogic(std::move(onComplete));
}

void MeWindowView::OnUnload() {
    if (ToastController* toast = _toast.Get())
        toast->OnUnload();
    VaneUI::AbstractWindowView::OnUnload();
}

ToastController* MeWindowView::ToastInstance() {
    // Returns the existing toast, or null if there is none and the template or its parent is
    // missing. A failed attempt leaves the handle empty, so the next call tries again.
    if (_toast || !_toastTemplate.IsSet() || !_toastParent)
        return _toast.Get();
    Engine::GameObject* copy = _toastTemplate.Instantiate(_toastParent.Get(), CurrentTemplateTarget());
    if (!copy)
        return nullptr;
    _toast = copy->GetComponent<ToastController>();
    if (!_toast) {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    if (RectTransform* rect = copy->rectTransform())
        rect->SetAnchoredPosition({0, 0});
    // A new toast starts hidden; showing it is up to the caller.
    _toast->PlayHide({}, false);
    return _toast.Get();
}

void MeWindowView::ResetScrollPosition() {
    if (MeWindowLayoutConfigurator* configurator = Configurator())
        configurator->ResetScrollPosition();
}

void MeWindowView::UpdateScrollAvailability() {
    if (MeWindowLayoutConfigurator* configurator = Configurator())
        configurator->UpdateScrollAvailability();
}

} // namespace Corvane::UiElements
