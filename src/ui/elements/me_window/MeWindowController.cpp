/*
 * Runs the Me window: it turns the host's element list into models with controls, keeps them laid
 * out, and opens at most one element's page at a time. Open stores the settings and matches the
 * models to the list, OnShow and OnSubscribe bring the window to life, and a tap comes back
 * through OnPressActionInner to TryShowContent. Tablets swap pages beside the list, while on
 * phones a page slides over it and must be closed first. _currentModel names the open element, and
 * _isCurrentContentSubscribed records whether its page is subscribed; the two change together.
 * Animation callbacks hold a weak _alive token, so they do nothing once the controller is gone.
 */
#include "ui/elements/me_window/MeWindowController.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/me_window/MeWindowControl.h"
#include "ui/windows/AbstractWindowContent.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::UiElements {

namespace {

bool IsTablet() {
    return Utils::ScreenUtils::IsTablet();
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the routine is suspended.
Engine::Routine AfterFrames(int frames, std::function<void()> action) {
    co_yield Engine::WaitForFrames{frames};
    action();
}

} // namespace

// An unset id and an empty one both fall back to DefaultScreenId.
std::string MeWindowController::ScreenId() const {
    return _screenId && !_screenId->empty() ? *_screenId : DefaultScreenId;
}

ToastController* MeWindowController::ToastInstance() const {
    MeWindowView* view = View();
    return view ? view->ToastInstance() : nullptr;
}

// ---- opening --------------------------------------------------------------

void MeWindowController::Open(const MeWindowSettings& settings) {
    // Checked before anything is stored, so a failed call leaves the settings of the previous
    // opening as they were.
    if (!settings.AppStateSender)
        throw Base::ArgumentNullException("AppStateSender");
    _sender = settings.AppStateSender;
    _tabBarButtons = settings.TabBarButtons;
    _shouldReopenContent = settings.ShouldReopenContent;
    _screenId = settings.ScreenId;
    _layoutSettings = settings.LayoutSettings;
    MeWindowView* view = View();
    if (view)
        view->SetToastTemplate(settings.ToastTemplate);
    // Asked for only after the toast template is set, because the host receives this controller
    // and may use its toast at once. Without a view the settings are kept, but no models are made.
    _elementsSettings = _sender->GetElementsSettings(*this);
    if (!view)
        return;
    view->SetSorting(_layoutSettings.OverrideSorting, _layoutSettings.SortingOrder);
    view->SpawnTabBar(settings.TabBarTemplate);
    view->ConfigureWindowLayout(_layoutSettings);
    view->ConfigureContentLayout(std::nullopt, _layoutSettings);
    // Both steps use View() unchecked and rely on the return above. They also need the groups
    // controller, so OnInit has to run before Open.
    SpawnNewElements();
    DespawnRemovedElements();
    view->UpdateControlsSizeAndPosition(_models);
    view->IsFadeAnimation = _layoutSettings.IsFadeAnimation;
    view->FadeAnimationDuration = _layoutSettings.FadeAnimationDuration;
    view->FadeAnimationEase = _layoutSettings.FadeAnimationEase;
}

// An element new at a later opening goes to the end of the list, wherever
// the host placed it.
void MeWindowController::SpawnNewElements() {
    // Elements are matched by settings pointer, not by content. A host that wants to keep a
    // control, and its page, must hand over the same settings object at each Open; an equal but
    // new object makes a new control and drops the old one. Going from {A, B} to {A, C} keeps A,
    // appends C and later removes B. A pointer listed twice gets one control, and null entries are
    // skipped.
    for (const MeWindowElementSettingsPtr& settings : _elementsSettings.ElementsList) {
        if (!settings)
            continue;
        const bool known = std::any_of(_models.begin(), _models.end(), [&](const MeWindowElementModelPtr& m) {
            return m->Settings == settings;
        });
        if (known)
            continue;
        // The model lives on the heap because its control keeps a plain pointer to it, which must
        // stay valid when the vector grows.
        auto model = std::make_shared<MeWindowElementModel>(
            settings, _groupsController.get(), [this](MeWindowElementModel& m) { OnPressActionInner(m); });
        View()->SpawnControl(*model);
        _models.push_back(model);
        _groupsController->Add(model);
    }
}

void MeWindowController::DespawnRemovedElements() {
    const auto& listed = _elementsSettings.ElementsList;
    // Removal takes two passes, since erasing from _models while walking it would invalidate the
    // loop. The list of removed models also keeps each one alive after the erase, so it can still
    // be handed to the groups controller.
    std::vector<MeWindowElementModelPtr> removed;
    for (const MeWindowElementModelPtr& model : _models) {
        if (std::find(listed.begin(), listed.end(), model->Settings) == listed.end())
            removed.push_back(model);
    }
    for (const MeWindowElementModelPtr& model : removed) {
        View()->DespawnControl(model->Control());
        View()->DespawnContent(model->Content());
        std::erase(_models, model);
        _groupsController->Remove(*model);
        // A removed element can't stay current: the next show would try to bring back a page that
        // has been despawned.
        if (_currentModel == model) {
            _currentModel.reset();
            _isCurrentContentSubscribed = false;
        }
    }
}

void MeWindowController::OnRequestUpdateLayout() {
    // A control's actions may change the list; walk a copy.
    const std::vector<MeWindowElementModelPtr> models = _models;
    for (const MeWindowElementModelPtr& model : models) {
        if (MeWindowControl* control = model->Control())
            control->UpdateLayout();
    }
    // A separate pass, because a button's group form depends on which neighbours are shown, and
    // that is settled only when every UpdateLayout is done.
    for (const MeWindowElementModelPtr& model : models) {
        if (MeWindowControl* control = model->Control())
            control->PostUpdateLayout();
    }
    // Placement comes last, when heights and visibility are final, and reads the live list, so a
    // model dropped during the passes is not placed.
    if (MeWindowView* view = View())
        view->UpdateControlsSizeAndPosition(_models);
}

// ---- window hooks ---------------------------------------------------------

void MeWindowController::OnInit() {
    // The models keep a raw pointer to this object, so it must outlive them; replacing it while
    // models exist would leave them dangling.
    _groupsController = std::make_unique<MeWindowGroupsController>();
}

void MeWindowController::OnSubscribe() {
    if (_sender)
        _requestUpdate = _sender->RequestUpdate().Subscribe([this] { OnRequestUpdateLayout(); });
    if (Manager())
        Manager()->SetOnEscape([this] { Back(); });
    if (MeWindowView* view = View()) {
        view->Subscribe(
            [this](TabBarButtonType type) {
                if (_sender)
                    _sender->OnTabBarClick(type);
            },
            [this] {
                if (_sender)
                    _sender->OnClickSound();
            },
            [this] { OnContentBackClick(); });
    }
    for (const MeWindowElementModelPtr& model : _models) {
        if (MeWindowControl* control = model->Control())
            control->Subscribe();
    }
    // Catches a page that was shown before the window was subscribed. The flag keeps a page that
    // is already subscribed from being subscribed twice.
    if (_currentModel && _currentModel->Content() && !_isCurrentContentSubscribed) {
        _currentModel->Content()->OnSubscribe();
        _isCurrentContentSubscribed = true;
    }
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] {
        for (const MeWindowElementModelPtr& model : _models) {
            if (MeWindowControl* control = model->Control())
                control->OnThemeChanged();
        }
    });
}

void MeWindowController::OnUnsubscribe() {
    _requestUpdate.Reset();
    if (Manager())
        Manager()->SetOnEscape({});
    for (const MeWindowElementModelPtr& model : _models) {
        if (MeWindowControl* control = model->Control())
            control->Unsubscribe();
    }
    // Clears the flag as well, so a later OnSubscribe can subscribe the same page again if it is
    // still current.
    if (_currentModel)
        UnsubscribePage(*_currentModel);
    _themeChanged.Reset();
}

void MeWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (MeWindowView* view = View()) {
        // The header starts without a title; if a page comes back below, ShowHeaderFor sets its
        // title and separator.
        view->SetContentKey({});
        view->SetContentSeparatorState(true);
        view->ShowTabBar(_tabBarButtons, TabBarButtonType::Me);
    }
    // The order matters: ShowLogic turns every control on in deselected colours, the layout pass
    // hides the unavailable ones, and only then may OpenElementIfNeeded select a button, whose
    // colours ShowLogic would otherwise paint over. The base show runs last, on a window that is
    // already laid out.
    for (const MeWindowElementModelPtr& model : _models) {
        if (MeWindowControl* control = model->Control())
            control->ShowLogic();
    }
    OnRequestUpdateLayout();
    OpenElementIfNeeded();
    AbstractWindowController<MeWindowView>::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    std::weak_ptr<int> alive = _alive;
    AbstractWindowController<MeWindowView>::OnHide(playAnimation,
                                                   [this, alive, onComplete = std::move(onComplete)] {
                                                       if (onComplete)
                                                           onComplete();
                                                       // Tested after onComplete, since that callback may
                                                       // destroy the controller.
                                                       if (!alive.expired())
                                                           OnHideAnimationCompleted();
                                                   });
}

// The element stays current while the window is hidden; the next show
// decides whether its page comes back.
void MeWindowController::OnHideAnimationCompleted() {
    if (MeWindowView* view = View())
        view->HideTabBar();
    for (const MeWindowElementModelPtr& model : _models) {
        if (MeWindowControl* control = model->Control())
            control->HideLogic();
    }
    if (_currentModel && _currentModel->Content()) {
        if (MeWindowControl* control = _currentModel->Control())
            control->Deselect();
        // Does nothing if OnUnsubscribe has already released the page; either way the page is
        // unsubscribed before it is hidden.
        UnsubscribePage(*_currentModel);
        _currentModel->Content()->HideLogic();
    }
}

void MeWindowController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    (void)orientation;
    // A second turn within the wait cancels the first delayed pass, so at most one is pending.
    StopOrientationRoutine();
    MeWindowView* view = View();
    if (!view)
        return;
    view->ConfigureWindowLayout(_layoutSettings);
    view->ConfigureContentLayout(CurrentPadding(), _layoutSettings);
    // A coroutine can't be started on an inactive object. A hidden window needs no pass now, as
    // OnShow lays the controls out again.
    if (!view->gameObject()->activeInHierarchy())
        return;
    // The layout runs at once and again three frames later, so sizes that settle only after the
    // turn are picked up too.
    OrientationChangeUpdateLayout();
    std::weak_ptr<int> alive = _alive;
    _orientationRoutine = view->StartCoroutine(AfterFrames(3, [this, alive] {
        if (alive.expired())
            return;
        // The handle is cleared before the work, so nothing later tries to stop a routine that has
        // already run.
        _orientationRoutine.reset();
        OrientationChangeUpdateLayout();
    }));
}

void MeWindowController::OnUnload() {
    StopOrientationRoutine();
}

void MeWindowController::StopOrientationRoutine() {
    if (!_orientationRoutine)
        return;
    if (MeWindowView* view = View())
        view->StopCoroutine(*_orientationRoutine);
    _orientationRoutine.reset();
}

void MeWindowController::OrientationChangeUpdateLayout() {
    OnRequestUpdateLayout();
    if (_currentModel && _currentModel->Content())
        _currentModel->Content()->OnOrientationChanged();
    if (MeWindowView* view = View()) {
        // The controls are placed again after the page has reacted to the turn, and the scroll
        // position is reset once they have their new places.
        view->UpdateControlsSizeAndPosition(_models);
        view->ResetScrollPosition();
    }
}

// ---- pages ----------------------------------------------------------------

bool MeWindowController::IsDefault(const MeWindowElementModel& model) const {
    return _elementsSettings.DefaultElement && model.Settings == _elementsSettings.DefaultElement;
}

// Availability goes first: an unavailable element is dropped even if it is the default. Otherwise
// the default stays, and another element stays only if the host asked for reopening. For example,
// a non-default page left open with _shouldReopenContent false is dropped at the next show.
bool MeWindowController::ShouldResetCurrentElement() const {
    if (!_currentModel)
        return false;
    const auto& settings = *_currentModel->Settings;
    if (settings.GetControlAvailabilityFunc && !settings.GetControlAvailabilityFunc(*_currentModel))
        return true;
    return !IsDefault(*_currentModel) && !_shouldReopenContent;
}

void MeWindowController::OpenElementIfNeeded() {
    MeWindowView* view = View();
    if (ShouldResetCurrentElement()) {
        _currentModel.reset();
        _isCurrentContentSubscribed = false;
        // The page root stayed where the dropped page had slid it: over the
        // list. Put it back out of sight.
        if (view && !IsTablet())
            view->HideModalContentImmediately();
    }
    if (_currentModel) {
        MeWindowElementModel& model = *_currentModel;
        VaneUI::AbstractWindowContent* page = model.Content();
        // A current element without a page ends here, so the default element is not opened in its
        // place.
        if (!page || !(IsDefault(model) || _shouldReopenContent) || !view)
            return;
        if (IsTablet() && model.Control())
            model.Control()->Select();
        view->ShowModalContentImmediately();
        view->ConfigureContentLayout(model.Settings->CustomContentPadding, _layoutSettings);
        page->ShowLogic();
        // Show and subscribe may come in either order. If the window is subscribed, the page is
        // subscribed now; if not, the flag stays false and OnSubscribe does it later.
        if (IsSubscribed())
            page->OnSubscribe();
        _isCurrentContentSubscribed = IsSubscribed();
        ShowHeaderFor(model);
        return;
    }
    // With nothing current, a tablet fills its page area with the default element, while a phone
    // starts on the bare list. A default missing from the models opens nothing.
    if (IsTablet() && _elementsSettings.DefaultElement) {
        const auto found =
            std::find_if(_models.begin(), _models.end(), [&](const MeWindowElementModelPtr& m) {
                return m->Settings == _elementsSettings.DefaultElement;
            });
        if (found != _models.end())
            TryShowContent(*found);
    }
}

void MeWindowController::TryShowContent(const MeWindowElementModelPtr& model) {
    if (!model || model == _currentModel)
        return;
    if (!IsTablet()) {
        // On phones an open page covers the list.
        if (!_currentModel)
            OpenContentPhone(model);
        return;
    }
    if (!_currentModel) {
        OpenContentTablet(model);
        return;
    }
    // An element that has no page and can't make one leaves the open page alone; its tap has only
    // run its actions.
    if (!model->Settings->GetContentTemplateFunc && !model->Content())
        return;
    MeWindowElementModelPtr current = _currentModel;
    // A tablet can have a current element without a page, as OpenContentTablet allows it. There is
    // nothing to animate away then, so the new one opens at once.
    if (!current->Content()) {
        OpenContentTablet(model);
        return;
    }
    if (MeWindowControl* control = current->Control())
        control->Deselect();
    // The old page stops listening before it animates out, and the new one opens only when that
    // has ended. Until then _currentModel is still the old element.
    UnsubscribePage(*current);
    std::weak_ptr<int> alive = _alive;
    current->HideContentWithAnimation([this, alive, model] {
        if (!alive.expired())
            OpenContentTablet(model);
    });
}

void MeWindowController::OpenContentTablet(const MeWindowElementModelPtr& model) {
    MeWindowView* view = View();
    if (!view)
        return;
    _currentModel = model;
    _isCurrentContentSubscribed = false;
    view->ConfigureContentLayout(model->Settings->CustomContentPadding, _layoutSettings);
    // A page is spawned when the model asks for one and is otherwise reused, so the animations are
    // set up only for a new page.
    if (model->ShouldSpawnContent()) {
        view->SpawnContent(*model);
        model->InitAnimations();
    }
    if (!model->Content())
        return;
    if (MeWindowControl* control = model->Control())
        control->Select();
    // The page is subscribed when its animation ends, and only if it is still the current one. If
    // the window is not subscribed at that moment, the flag stays false for OnSubscribe to act on.
    std::weak_ptr<int> alive = _alive;
    model->ShowContentWithAnimation([this, alive, model] {
        if (alive.expired() || _currentModel != model || !model->Content())
            return;
        if (IsSubscribed())
            model->Content()->OnSubscribe();
        _isCurrentContentSubscribed = IsSubscribed();
    });
    ShowHeaderFor(*model);
}

void MeWindowController::OpenContentPhone(const MeWindowElementModelPtr& model) {
    MeWindowView* view = View();
    if (!view)
        return;
    _currentModel = model;
    _isCurrentContentSubscribed = false;
    view->ConfigureContentLayout(model->Settings->CustomContentPadding, _layoutSettings);
    if (model->ShouldSpawnContent())
        view->SpawnContent(*model);
    VaneUI::AbstractWindowContent* page = model->Content();
    if (!page) {
        // Unlike on tablets, an element without a page must not stay current here: TryShowContent
        // ignores taps on phones while anything is current, so the list would stop opening pages.
        _currentModel.reset();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    view->PlayShowModalContent([this, alive, model] {
        if (alive.expired() || _currentModel != model || !model->Content())
            return;
        model->Content()->OnSubscribe();
        _isCurrentContentSubscribed = true;
    });
    // Runs right after the slide is started, so the page is visible while it moves in; subscribing
    // waits for the end.
    page->ShowLogic();
    ShowHeaderFor(*model);
}

void MeWindowController::ShowHeaderFor(const MeWindowElementModel& model) {
    if (MeWindowView* view = View()) {
        view->SetContentSeparatorState(model.Settings->ShowContentHeaderSeparator);
        view->SetContentKey(model.Settings->LocalizationKeyContentTitle);
    }
}

void MeWindowController::UnsubscribePage(const MeWindowElementModel& model) {
    if (!_isCurrentContentSubscribed)
        return;
    // Cleared before the call, so a nested call can't unsubscribe the page twice. The flag
    // describes the current page, so callers must pass the current model.
    _isCurrentContentSubscribed = false;
    if (VaneUI::AbstractWindowContent* page = model.Content())
        page->OnUnsubscribe();
}

std::optional<MeWindowElementContentPaddingSettings> MeWindowController::CurrentPadding() const {
    return _currentModel ? _currentModel->Settings->CustomContentPadding : std::nullopt;
}

void MeWindowController::OnPressActionInner(MeWindowElementModel& model) {
    if (_sender)
        _sender->OnClickSound();
    // The press delivers a plain reference, while opening needs the shared pointer that the
    // animation callbacks hold on to. A model no longer in the list opens nothing.
    const auto found = std::find_if(_models.begin(), _models.end(),
                                    [&model](const MeWindowElementModelPtr& m) { return m.get() == &model; });
    if (found != _models.end())
        TryShowContent(*found);
}

// ---- back -----------------------------------------------------------------

void MeWindowController::OnContentBackClick() {
    MeWindowView* view = View();
    // Back while a page slides would leave the page open with its window's
    // back action already run: ignored until the slide ends.
    if (!_currentModel || !view || view->IsSlideRunning())
        return;
    MeWindowElementModelPtr model = _currentModel;
    if (_sender)
        _sender->OnClickSound();
    if (model->Settings->PressActionContentBack)
        model->Settings->PressActionContentBack(*model);
    // The element's own back action has run by now, while the page was still subscribed. The page
    // is hidden only after the slide, so it stays visible on its way out.
    UnsubscribePage(*model);
    std::weak_ptr<int> alive = _alive;
    view->PlayHideModalContent([this, alive, model] {
        if (alive.expired())
            return;
        if (VaneUI::AbstractWindowContent* page = model->Content())
            page->HideLogic();
        // The element stays current until the slide ends, which makes TryShowContent ignore taps
        // on the list until then.
        if (_currentModel == model)
            _currentModel.reset();
    });
}

void MeWindowController::Back() {
    // On phones an open page takes the back key and plays its own click sound, hence the return.
    // During a slide the key is swallowed and does not leave the window. On tablets back goes to
    // the host even with a page open.
    if (!IsTablet() && _currentModel && _currentModel->Content()) {
        OnContentBackClick();
        return;
    }
    if (_sender) {
        _sender->OnClickSound();
        _sender->OnBack();
    }
}

} // namespace Corvane::UiElements
