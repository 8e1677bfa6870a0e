/*
 * Declares the window controller for rewarded offers. Its public handles and template names are
 * set-up copied with the window, while the private part holds the state of one opening: the
 * manager, a copy of its item, the made buttons and the subscriptions. Open must come before
 * ShowLogic, which uses the manager without checking it. Advert states come back through callbacks
 * guarded by a weak pointer to _alive.
 */
#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/rewarded/RewardedItem.h"
#include "platform/rewarded/RewardedPopupVcSettings.h"
#include "platform/rewarded/RewardedTypes.h"
#include "session/api/platform/AdState.h"
#include "ui/windows/AbstractWindowViewController.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Platform {

class RewardedAdButtonBase;
class RewardedCancelButton;
class RewardedManager;
class RewardedMask;
class RewardedPopupAnimation;
class RewardedPopupContentBase;
class RewardedSpecialButtonBase;
class RewardedUiConfigurator;

// The rewarded popup: the offer before an advert, or the no-advert popup
// that waits for one. Opened only by the manager's own requests (through the
// host's adapter), which it finds in RewardedManagerContext; it reports
// PopupShown when shown and ClosedPopup, FinallyDone at every hide. The
// content and buttons are made from templates registered by name at each
// opening.
class RewardedPopupVc final : public VaneUI::AbstractWindowViewController,
                              public VaneUI::IOpen<RewardedPopupVcSettings> {
public:
    static constexpr const char* TemplateName = "rewarded.popup";

    static void DescribeCopy(Engine::CopyDescription<RewardedPopupVc>& d);

    std::string ScreenId() const override { return "rewarded_popup"; }
    void Open(const RewardedPopupVcSettings& value) override;

    // What the tests read.
    RewardedAdButtonBase* AdButton() const { return _adButton.Get(); }
    RewardedCancelButton* CancelButton() const { return _cancelButton.Get(); }
    RewardedPopupContentBase* Content() const { return _contentItem.Get(); }
    // Starts at 1 for a no-advert opening and at 0 for an offer.
    int TriesUsed() const { return _triesUsed; }

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::RectTransform> _contentItemParent;
    // Template names rather than objects: they are looked up in the registry whenever the window
    // is built, so replacing a registration affects the next opening.
    std::string _contentTemplateNoAd;
    std::string _contentTemplateComposite;
    std::string _contentPartSprite;
    std::string _contentPartText;
    std::string _adButtonTemplate;
    std::string _cancelButtonTemplate;
    Engine::Handle<Engine::RectTransform> _adButtonParent;
    Engine::Handle<Engine::RectTransform> _cancelButtonParent;
    // Part of the window itself, unlike the other buttons. It is shown or hidden, never destroyed
    // by the popup.
    Engine::Handle<RewardedCancelButton> _cancelButtonBottom;
    Engine::Handle<Engine::Button> _backgroundCloseButton;
    Engine::Handle<Engine::RectTransform> _specialButtonParent;
    // Switched on and off together with the special button.
    std::vector<Engine::Handle<Engine::GameObject>> _specialButtonObjects;
    Engine::Handle<RewardedUiConfigurator> _uiConfigurator;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<RewardedPopupAnimation> _animation;
    Engine::Handle<RewardedMask> _mask;

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnDestroy() override;

private:
    void BuildWindow();
    void BuildButtons(bool isNoAd);
    void UpdateBackgroundAndMask();
    Engine::Routine UpdateMaskLater();
    void ApplyMask();

    void OnAdClicked();
    void OnAdState(AdState state);
    void OnTryUsed();
    void OnCancel();
    void OnCross();
    void OnSpecialGrant();
    void OnLockRequest(bool needLockAdsButton, bool needLockCancelButton);
    void OnManagerAborted();
    void Close();

    // Taken from the context at each Open and shared, so the manager stays alive as long as the
    // popup holds it.
    std::shared_ptr<RewardedManager> _rewardedManager;
    RewardedItem _rewardedItem;
    OpenReason _openReason = OpenReason::no_ads;
    int _triesUsed = 0;
    // Makes the no-advert popup press its ad button by itself once subscribed.
    bool _forceAttempt = false;
    // Set by the completed state and read at the closed state, to tell a finished advert from one
    // closed early.
    bool _isCompleted = false;
    bool _isNoAd = false;
    RewardedPopupVcSettings _settings;
    Engine::Handle<RewardedSpecialButtonBase> _specialButton;
    Engine::Handle<RewardedPopupContentBase> _contentItem;
    Engine::Handle<RewardedAdButtonBase> _adButton;
    // Either a button made from a template or the same object as _cancelButtonBottom; compare the
    // two before destroying it.
    Engine::Handle<RewardedCancelButton> _cancelButton;
    // While set, advert states are ignored. It is cleared at every show.
    bool _isAborted = false;
    // The pending delayed mask update, empty once that has run.
    Engine::Coroutine _updateMaskRoutine;
    // Lets advert states that arrive after the popup is gone find nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Lasts from ShowLogic to HideLogic, so an abort is heard only while the popup is up.
    Base::Subscription _aborted;
    Base::Subscription _backgroundClick;
    Base::Subscription _specialAccepted;
    Base::Subscription _specialRequest;
};

} // namespace Corvane::Platform
