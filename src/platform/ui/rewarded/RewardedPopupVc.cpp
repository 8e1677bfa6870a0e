/*
 * Drives one rewarded popup from the manager's current request to its close. Open copies the
 * request's item and resets the opening's state, ShowLogic builds the window from templates, and
 * OnSubscribe and BuildButtons connect the buttons to the handlers below. Both ways of asking for
 * an advert, the ad button and the special button, end in OnAdState, which either unlocks the
 * buttons for another go or closes. Closing only calls the action given in the settings; the
 * manager hears of it when HideLogic runs.
 */
#include "platform/ui/rewarded/RewardedPopupVc.h"

#include "engine/Canvas.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/rewarded/RewardedManagerContext.h"
#include "platform/ui/rewarded/RewardedButtons.h"
#include "platform/ui/rewarded/RewardedMask.h"
#include "platform/ui/rewarded/RewardedPopupAnimation.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"
#include "platform/ui/rewarded/RewardedUiConfigurator.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Platform {

using Engine::GameObject;
using Engine::Handle;
using Engine::RectTransform;

// Lists the set-up that comes with the template. What an opening produces, such as the item, the
// made buttons and the subscriptions, is left out of the list.
void RewardedPopupVc::DescribeCopy(Engine::CopyDescription<RewardedPopupVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&RewardedPopupVc::_title)
        .Reference(&RewardedPopupVc::_contentItemParent)
        .Field(&RewardedPopupVc::_contentTemplateNoAd)
        .Field(&RewardedPopupVc::_contentTemplateComposite)
        .Field(&RewardedPopupVc::_contentPartSprite)
        .Field(&RewardedPopupVc::_contentPartText)
        .Field(&RewardedPopupVc::_adButtonTemplate)
        .Field(&RewardedPopupVc::_cancelButtonTemplate)
        .Reference(&RewardedPopupVc::_adButtonParent)
        .Reference(&RewardedPopupVc::_cancelButtonParent)
        .Reference(&RewardedPopupVc::_cancelButtonBottom)
        .Reference(&RewardedPopupVc::_backgroundCloseButton)
        .Reference(&RewardedPopupVc::_specialButtonParent)
        .Reference(&RewardedPopupVc::_specialButtonObjects)
        .Reference(&RewardedPopupVc::_uiConfigurator)
        .Reference(&RewardedPopupVc::_canvas)
        .Reference(&RewardedPopupVc::_animation)
        .Reference(&RewardedPopupVc::_mask);
}

namespace {

// A new copy of the template `name` under `parent` whose root carries a T;
// null when the name resolves to nothing of that kind.
template <typename T> T* Make(const std::string& name, RectTransform* parent) {
    // An empty name is an ordinary case, not an error: an item without a special button ends here
    // with null.
    if (name.empty() || !parent)
        return nullptr;
    const auto view = Engine::TemplateRegistry::Find(name);
    if (!view)
        return nullptr;
    GameObject* made = Engine::Instantiate(*view, parent, {});
    if (!made)
        return nullptr;
    T* component = made->GetComponent<T>();
    // A template of the wrong kind has already been placed under the parent, so the copy is
    // destroyed at once or it would stay visible with nothing holding it.
    if (!component)
        Engine::Object::DestroyImmediate(made);
    return component;
}

// The custom template when the flag is set and it resolves, else the popup's own.
template <typename T>
T* MakeEither(bool useCustom, const std::string& custom, const std::string& own, RectTransform* parent) {
    // A custom name that is missing or of the wrong kind falls back to the popup's own template.
    // That one can fail too, so callers still check for null.
    T* made = useCustom ? Make<T>(custom, parent) : nullptr;
    return made ? made : Make<T>(own, parent);
}

void StretchOver(Engine::Component* component) {
    if (component)
        component->gameObject()->rectTransform()->Stretch();
}

// Removes the component's whole object, at once, so the old copy no longer sits under the parent
// when its successor is made. The handle is cleared even if it held nothing.
template <typename T> void DestroyMade(Handle<T>& made) {
    if (T* component = made.Get())
        Engine::Object::DestroyImmediate(component->gameObject());
    made = Handle<T>();
}

} // namespace

// What the window's first opening would set up is set up at every opening:
// Open runs before each show.
void RewardedPopupVc::Open(const RewardedPopupVcSettings& value) {
    _settings = value;
    _rewardedManager = RewardedManagerContext::GetInstance<RewardedManager>();
    if (!_rewardedManager || !_rewardedManager->CurrentItem()) {
        throw Base::InvalidOperationException("The rewarded popup needs a request of an initialised manager");
    }
    // A copy, so the window keeps describing the same offer for the whole opening even if the
    // manager's current item changes.
    _rewardedItem = *_rewardedManager->CurrentItem();
    _openReason = _rewardedManager->Reason;
    _forceAttempt = _rewardedManager->NeedForceAttempt();
    _isNoAd = _openReason == OpenReason::no_ads;
    // A no-advert opening counts as a first failed try; OnTryUsed counts on from here.
    _triesUsed = _isNoAd ? 1 : 0;
    _isCompleted = false;
    _rewardedManager->SendAnalyticsPopupOpen();
    if (RewardedPopupAnimation* animation = _animation.Get())
        animation->SetIsBottom(_rewardedItem.IsBottomPopup);
}

// The window is built before the base class shows it, so the button handles are filled by then.
// The manager is told of the showing last.
void RewardedPopupVc::ShowLogic(std::function<void()> onComplete) {
    _isAborted = false;
    BuildWindow();
    _aborted = _rewardedManager->OnAborted().Subscribe([this] { OnManagerAborted(); });
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // At most one delayed mask update is pending; a newer one replaces it. OnOrientationChanged
    // does the same.
    if (_updateMaskRoutine)
        StopCoroutine(_updateMaskRoutine);
    _updateMaskRoutine = StartCoroutine(UpdateMaskLater());
    _rewardedManager->InvokePopupShown();
}

// Rebuilds the window for the current item. The order matters: the width comes first, then
// content, title text and buttons, and the height last, because it is summed from what the earlier
// steps made.
void RewardedPopupVc::BuildWindow() {
    const bool bottom = _rewardedItem.IsBottomPopup;
    RewardedUiConfigurator* configurator = _uiConfigurator.Get();
    if (configurator)
        configurator->ConfigureWidth(bottom);
    ApplyMask();
    if (Engine::Canvas* canvas = _canvas.Get(); canvas && _settings.OverrideSorting) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(_settings.SortingOrder);
    }
    DestroyMade(_contentItem);
    RectTransform* parent = _contentItemParent.Get();
    Engine::TextComponent* title = _title.Get();
    // An offer shows custom or composite content; the no-advert popup has a single content
    // template of its own and ignores the item's custom content.
    if (!_isNoAd) {
        RewardedPopupContentBase* content = nullptr;
        if (_rewardedItem.IsCustomContent) {
            content = Make<RewardedPopupContentBase>(_rewardedItem.CustomContent, parent);
            if (content)
                content->Setup(_rewardedItem, *_rewardedManager);
        }
        // Reached by items without custom content and also by those whose custom template could
        // not be made.
        if (!content) {
            auto* composite = Make<RewardedPopupContentComposite>(_contentTemplateComposite, parent);
            std::vector<RewardedPopupContentPart*> parts;
            if (composite) {
                RectTransform* inside = composite->Rt();
                if (_rewardedItem.IsGraphicPopup)
                    parts.push_back(Make<RewardedPopupContentPart>(_contentPartSprite, inside));
                // The text part is added when the item asks for a description, or when it has no
                // graphic but does have a description key. A graphic item with a key but without
                // WithDescription therefore shows the sprite alone.
                if (_rewardedItem.WithDescription ||
                    (!_rewardedItem.IsGraphicPopup && !_rewardedItem.DescriptionLocalizationKey.empty())) {
                    parts.push_back(Make<RewardedPopupContentPart>(_contentPartText, inside));
                }
                composite->Setup(_rewardedItem, *_rewardedManager, parts);
            }
            content = composite;
        }
        _contentItem = content;
        if (title)
            title->SetText(_rewardedManager->GetTextLocalized(_rewardedItem.TitleKey));
        BuildButtons(false);
    } else {
        auto* content = Make<RewardedPopupContentNoAds>(_contentTemplateNoAd, parent);
        if (content) {
            content->SetIsBottom(bottom);
            content->Setup(_rewardedItem, *_rewardedManager);
        }
        _contentItem = content;
        if (title)
            title->SetText(_rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_title));
        BuildButtons(true);
    }
    if (title)
        title->gameObject()->SetActive(_settings.IsTitleEnabled);
    // Must follow BuildButtons, which sets _specialButton, and the SetText calls, since the
    // title's preferred height depends on its text.
    if (configurator) {
        configurator->ConfigureHeight(_contentItem.Get(), static_cast<bool>(_specialButton.Get()),
                                      title ? title->preferredHeight() : 0, _settings.IsTitleEnabled, bottom);
    }
}

void RewardedPopupVc::BuildButtons(bool isNoAd) {
    DestroyMade(_adButton);
    // After a bottom opening _cancelButton points at the window's own bottom button, which was not
    // made here. Destroying it would leave later bottom openings without a cancel button.
    if (_cancelButton.Get() != _cancelButtonBottom.Get())
        DestroyMade(_cancelButton);
    DestroyMade(_specialButton);
    RewardedAdButtonBase* ad =
        MakeEither<RewardedAdButtonBase>(_rewardedItem.IsCustomAdButton, _rewardedItem.CustomOkAdButton,
                                         _adButtonTemplate, _adButtonParent.Get());
    StretchOver(ad);
    _adButton = ad;
    RewardedCancelButton* bottomCancel = _cancelButtonBottom.Get();
    RewardedCancelButton* cancel = nullptr;
    // A bottom popup uses the button built into the window, so a custom cancel template has no
    // effect there. A centred one hides that button and makes its own.
    if (_rewardedItem.IsBottomPopup) {
        if (bottomCancel)
            bottomCancel->gameObject()->SetActive(true);
        cancel = bottomCancel;
    } else {
        if (bottomCancel)
            bottomCancel->gameObject()->SetActive(false);
        cancel = MakeEither<RewardedCancelButton>(_rewardedItem.IsCustomCancelButton,
                                                  _rewardedItem.CustomCancelButton, _cancelButtonTemplate,
                                                  _cancelButtonParent.Get());
        StretchOver(cancel);
    }
    _cancelButton = cancel;
    if (ad)
        ad->Show(isNoAd, _forceAttempt, _rewardedItem, *_rewardedManager);
    if (cancel)
        cancel->Show(isNoAd, _rewardedItem, *_rewardedManager, _rewardedItem.IsBottomPopup);
    RewardedSpecialButtonBase* special =
        Make<RewardedSpecialButtonBase>(_rewardedItem.SpecialButton, _specialButtonParent.Get());
    // These objects accompany the special button and are shown exactly when one was made.
    for (const auto& object : _specialButtonObjects) {
        if (GameObject* o = object.Get())
            o->SetActive(special != nullptr);
    }
    _specialButton = special;
    if (special) {
        StretchOver(special);
        // Both subscriptions are in place before Show, so a request raised while the button is
        // being shown already reaches the popup.
        _specialAccepted = special->RewardedAccepted().Subscribe([this] { OnSpecialGrant(); });
        _specialRequest = special->RequestFromButton().Subscribe(
            [this](bool lockAds, bool lockCancel) { OnLockRequest(lockAds, lockCancel); });
        special->Show(isNoAd, _rewardedItem, *_rewardedManager);
    }
}

void RewardedPopupVc::OnSubscribe() {
    if (RewardedAdButtonBase* ad = _adButton.Get()) {
        ad->Subscribe([this] { OnAdClicked(); }, [this] { OnTryUsed(); });
    }
    if (RewardedCancelButton* cancel = _cancelButton.Get()) {
        cancel->Subscribe([this] { OnCancel(); }, [this] { OnCross(); });
    }
    if (RewardedSpecialButtonBase* special = _specialButton.Get())
        special->OnSubscribe();
    // The forced attempt presses the ad button by itself. It has to come after Subscribe above, or
    // the click would find no handler.
    if (_isNoAd && _forceAttempt) {
        if (RewardedAdButtonBase* ad = _adButton.Get())
            ad->AutomaticClick();
    }
    // A click on the background counts as a cancel, but only for items that allow it.
    if (Engine::Button* background = _backgroundCloseButton.Get();
        background && _rewardedItem.CloseByBackgroundClick) {
        background->SetInteractable(true);
        _backgroundClick = background->onClick().Subscribe([this] { OnCancel(); });
    }
    // Escape runs the settings' BackAction directly and does not pass through OnCancel.
    if (VaneUI::IWindowsManager* manager = Manager())
        manager->SetOnEscape(_settings.BackAction);
}

// Undoes the button and background wiring of OnSubscribe. The two special button subscriptions
// come from BuildButtons and stay until they are replaced or OnDestroy resets them.
void RewardedPopupVc::OnUnsubscribe() {
    if (RewardedAdButtonBase* ad = _adButton.Get())
        ad->Unsubscribe();
    if (RewardedCancelButton* cancel = _cancelButton.Get())
        cancel->Unsubscribe();
    if (RewardedSpecialButtonBase* special = _specialButton.Get())
        special->OnUnsubscribe();
    _backgroundClick.Reset();
}

void RewardedPopupVc::HideLogic(std::function<void()> onComplete) {
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _aborted.Reset();
    // The manager is null if the window is hidden without ever having been opened. Closed is
    // reported before finally done.
    if (_rewardedManager) {
        _rewardedManager->InvokePopupClosed();
        _rewardedManager->InvokeFinallyDone();
    }
}

void RewardedPopupVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // Before the first Open there is no item to choose a mask for.
    if (!_rewardedManager)
        return;
    ApplyMask();
    if (_updateMaskRoutine)
        StopCoroutine(_updateMaskRoutine);
    _updateMaskRoutine = StartCoroutine(UpdateMaskLater());
}

void RewardedPopupVc::OnDestroy() {
    // Expires the weak pointers captured by the advert callbacks, which may outlive the popup and
    // would otherwise call into a destroyed object.
    _alive.reset();
    _aborted.Reset();
    _specialAccepted.Reset();
    _specialRequest.Reset();
    _backgroundClick.Reset();
    AbstractWindowViewController::OnDestroy();
}

// Applies the mask again three frames later, asking the target getter afresh, so a target that has
// moved in the meantime is picked up. The handle is then cleared, so a finished routine is not
// stopped later.
Engine::Routine RewardedPopupVc::UpdateMaskLater() {
    co_yield Engine::WaitForFrames{3};
    ApplyMask();
    _updateMaskRoutine = {};
}

// Only a bottom popup has the mask enabled. Without a getter, or for a centred popup, the target
// stays empty.
void RewardedPopupVc::ApplyMask() {
    RewardedMask* mask = _mask.Get();
    if (!mask)
        return;
    const bool enabled = _rewardedItem.IsBottomPopup;
    std::optional<RewardedMaskTarget> target;
    if (enabled && _settings.MaskTargetGetter)
        target = _settings.MaskTargetGetter();
    mask->UpdateBackground(enabled, target);
}

// The other buttons are locked before the request is made. If the manager answers within the call,
// OnAdState can then unlock them; locking afterwards would undo that and leave them dead.
void RewardedPopupVc::OnAdClicked() {
    if (RewardedSpecialButtonBase* special = _specialButton.Get())
        special->SetLockState(true);
    if (RewardedCancelButton* cancel = _cancelButton.Get())
        cancel->SetInteractable(false);
    _rewardedManager->ShowReward(
        true,
        [this, alive = std::weak_ptr<bool>(_alive)](AdState state) {
            if (!alive.expired())
                OnAdState(state);
        },
        _settings.OverrideSorting, _settings.SortingOrder);
}

void RewardedPopupVc::OnAdState(AdState state) {
    // After an abort the popup is already closing, so late states must not unlock its buttons.
    if (_isAborted)
        return;
    switch (state) {
    case AdState::shown:
        if (RewardedAdButtonBase* ad = _adButton.Get())
            ad->LockAndSetStub();
        return;
    case AdState::completed:
        // Completion is only noted here; the window stays until the advert itself reports closed.
        _isCompleted = true;
        return;
    case AdState::closed:
        // An advert closed after completion ends the popup, as does any closed advert in the
        // no-advert popup. An offer whose advert was closed early falls through and is treated
        // like a missing advert: the buttons unlock for another attempt.
        if (_isCompleted || _isNoAd) {
            Close();
            return;
        }
        [[fallthrough]];
    case AdState::noads:
        if (RewardedCancelButton* cancel = _cancelButton.Get())
            cancel->SetInteractable(true);
        if (RewardedAdButtonBase* ad = _adButton.Get())
            ad->UnlockAndSetActual();
        if (RewardedSpecialButtonBase* special = _specialButton.Get())
            special->SetLockState(false);
        return;
    default:
        return;
    }
}

// Counts a failed try and grants the reward without an advert once FreeAfter is reached; -1 means
// it never is. With FreeAfter 3, a no-advert opening starts at 1, so the first call makes 2 and
// unlocks the button, and the second makes 3 and grants.
void RewardedPopupVc::OnTryUsed() {
    ++_triesUsed;
    if (_rewardedItem.FreeAfter == -1 || _triesUsed < _rewardedItem.FreeAfter) {
        if (RewardedAdButtonBase* ad = _adButton.Get())
            ad->UnlockAndSetActual();
        return;
    }
    _rewardedManager->SetAccepted();
    _rewardedManager->InvokeCompleted(false, true, false);
    Close();
}

// Serves both the cancel button and the background. Everything clickable is locked before closing,
// so a second click while the window goes away starts nothing.
void RewardedPopupVc::OnCancel() {
    if (RewardedAdButtonBase* ad = _adButton.Get())
        ad->Lock();
    if (RewardedCancelButton* cancel = _cancelButton.Get())
        cancel->SetInteractable(false);
    if (Engine::Button* background = _backgroundCloseButton.Get())
        background->SetInteractable(false);
    if (RewardedSpecialButtonBase* special = _specialButton.Get())
        special->SetLockState(true);
    Close();
}

// The cross neither locks the buttons nor closes the window itself; both are left to the settings'
// action.
void RewardedPopupVc::OnCross() {
    if (_settings.ClickCrossAction)
        _settings.ClickCrossAction();
}

// The special button's own route to the reward. Its states go through OnAdState too, so
// completing, closing and retrying work as they do for the ad button.
void RewardedPopupVc::OnSpecialGrant() {
    if (RewardedAdButtonBase* ad = _adButton.Get())
        ad->Lock();
    if (RewardedCancelButton* cancel = _cancelButton.Get())
        cancel->SetInteractable(false);
    _rewardedManager->ShowBySpecial([this, alive = std::weak_ptr<bool>(_alive)](AdState state) {
        if (!alive.expired())
            OnAdState(state);
    });
}

// The two flags are independent, and false actively unlocks: (true, false) locks the ad button and
// makes cancel clickable.
void RewardedPopupVc::OnLockRequest(bool needLockAdsButton, bool needLockCancelButton) {
    if (RewardedAdButtonBase* ad = _adButton.Get()) {
        if (needLockAdsButton) {
            ad->Lock();
        } else {
            ad->UnlockAndSetActual();
        }
    }
    if (RewardedCancelButton* cancel = _cancelButton.Get())
        cancel->SetInteractable(!needLockCancelButton);
}

void RewardedPopupVc::OnManagerAborted() {
    // Set before the buttons are told, so that any advert state their Abort or Cancel sets off is
    // already ignored.
    _isAborted = true;
    if (RewardedAdButtonBase* ad = _adButton.Get())
        ad->Abort();
    if (RewardedSpecialButtonBase* special = _specialButton.Get())
        special->Cancel();
    Close();
}

// Asks the owner of the settings to close the window. Without a CloseAction nothing happens, and
// the buttons a caller has locked stay locked.
void RewardedPopupVc::Close() {
    if (_settings.CloseAction)
        _settings.CloseAction();
}

} // namespace Corvane::Platform
