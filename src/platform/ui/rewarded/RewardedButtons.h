/*
 * Declares the buttons that the rewarded popup is put together from, each an engine behaviour
 * whose parts are public handles to be filled in from outside. The popup can hold the advert and
 * special buttons through their abstract bases, so another look or another way of paying can be
 * put in by deriving from them. The intended order is Show, then Subscribe or OnSubscribe, and the
 * matching unsubscribe at the end. Advert and cancel buttons report through stored callbacks,
 * while a special button reports through events that its owner listens to.
 */
#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/rewarded/RewardedItem.h"

#include <functional>

namespace Corvane::Engine {
class Button;
class GameObject;
class Image;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Platform {

class RewardedManager;

// SetButtonState refuses numbers above 4, so a state added at the end also needs that bound
// raised.
enum class RewardedButtonAdState { good = 0, good_stub = 1, no_wifi = 2, loading = 3, loading_no_ad = 4 };

// The popup's advert button: decides when the advert is shown (at once, or
// after waiting for one to load) and when a try is used up.
class RewardedAdButtonBase : public Engine::Behaviour {
public:
    // An override has to store the same fields or call this version, which ends by calling
    // ConfigureButton.
    virtual void Show(bool isNoAd, bool isForceAd, const RewardedItem& rewardedItem,
                      RewardedManager& rewardedManager);
    // `onClick`: show the advert now; `onTryUsed`: a wait ended without one.
    virtual void Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) = 0;
    virtual void Unsubscribe() = 0;
    // Ends any wait or check without calling back.
    virtual void Abort() = 0;
    virtual void AutomaticClick() = 0;
    virtual void LockAndSetStub() = 0;
    virtual void Lock() = 0;
    virtual void UnlockAndSetActual() = 0;
    virtual void ConfigureButton() = 0;

protected:
    // Not owned and null until Show; the manager has to stay alive while the button can be clicked
    // or is waiting.
    RewardedManager* _rewardedManager = nullptr;
    RewardedItem _rewardedItem;
    bool IsNoAd = false;
    bool IsForceAd = false;
    bool IsFree = false;
};

// Keeps one state that decides every part's visibility and colour, plus the handles of its wait
// and check coroutines. Parts are looked up at each use, and an empty handle just drops that part
// from the look.
class RewardedAdButton final : public RewardedAdButtonBase {
public:
    void Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override;
    void AutomaticClick() override;
    void LockAndSetStub() override;
    void Lock() override;
    void UnlockAndSetActual() override;
    void ConfigureButton() override;

    RewardedButtonAdState State() const { return _state; }
    // Seconds left in the current wait; it has a meaning only in the loading states.
    int Seconds = 0;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _buttonText;
    Engine::Handle<Engine::Image> _buttonBg;
    Engine::Handle<Engine::Image> _wifiIcon;
    Engine::Handle<Engine::Image> _adsObject;
    Engine::Handle<Engine::GameObject> _spinnerObject;
    Engine::Handle<Engine::Image> _spinnerImage;
    Engine::Handle<Engine::TextComponent> _spinnerTimerText;
    Engine::Handle<Engine::Image> _buttonShadow;

protected:
    void OnDestroy() override;

private:
    void ChooseButtonText();
    void UpdateSpinnerText();
    void SetButtonState(RewardedButtonAdState state);
    void OnClick();
    void ClickLogic();
    void StartWait();
    void StartCheck();
    void EndWait();
    Engine::Routine WaitRoutine();
    Engine::Routine CheckRoutine();

    RewardedButtonAdState _state = RewardedButtonAdState::good;
    // An empty handle means that the routine is not running; each routine clears its own before it
    // acts on the result.
    Engine::Coroutine _waitRoutine;
    Engine::Coroutine _checkRoutine;
    // Also called when a wait finds an advert, not only on a press.
    std::function<void()> OnClickCallback;
    std::function<void()> OnTryUsedCallback;
    // Holds the button's click subscription; resetting it ends delivery to OnClick.
    Base::Subscription _click;
};

// The cancel button, or the bottom sheet's close cross.
class RewardedCancelButton final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RewardedCancelButton>& d);

    void Show(bool isNoAd, const RewardedItem& rewardedItem, RewardedManager& rewardedManager, bool isCross);
    void Subscribe(std::function<void()> onClick, std::function<void()> onClickCross);
    void Unsubscribe();
    void SetInteractable(bool interactable);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _text;

private:
    void ConfigureText();
    void OnClick();

    RewardedManager* _rewardedManager = nullptr;
    bool _isNoAd = false;
    RewardedItem _rewardedItem;
    // Set for the close cross: its text is left alone and a click runs the cross callback as well.
    bool _isCross = false;
    std::function<void()> ClickCallback;
    std::function<void()> ClickCrossCallback;
    Base::Subscription _click;
};

// An extra button that grants the reward without an advert.
class RewardedSpecialButtonBase : public Engine::Behaviour {
public:
    using StateRequest = std::function<void(bool needLockAdsButton, bool needLockCancelButton)>;

    // Stores the item and the manager, then calls OnShow, which is the place for a derived button
    // to fill its parts.
    virtual void Show(bool isNoAd, const RewardedItem& rewardedItem, RewardedManager& rewardedManager);
    virtual void OnShow() = 0;
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    // Does nothing by default, so a button that can be pressed has to override this to honour a
    // lock.
    virtual void SetLockState(bool isLocked) { (void)isLocked; }
    virtual void Cancel() {}

    // Carries two flags in this order: lock the advert button, lock the cancel button.
    Base::Event<bool, bool>& RequestFromButton() { return _requestFromButton; }
    Base::Event<>& RewardedAccepted() { return _rewardedAccepted; }

protected:
    void InvokeRequestLock(bool needLockAdsButton, bool needLockCancelButton) {
        _requestFromButton.Invoke(needLockAdsButton, needLockCancelButton);
    }
    // Raising this event is how a derived button reports that its reward was accepted; the base
    // never raises it by itself.
    void InvokeAccepted() { _rewardedAccepted.Invoke(); }
    void InvokeAnalyticAction();

    RewardedManager* _rewardedManager = nullptr;
    bool _isNoAd = false;
    RewardedItem _rewardedItem;

private:
    Base::Event<bool, bool> _requestFromButton;
    Base::Event<> _rewardedAccepted;
};

// The sample special button: "Price: P for N".
class RewardedSpecialButtonSample final : public RewardedSpecialButtonBase {
public:
    void OnShow() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void SetLockState(bool isLocked) override;

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _text;

private:
    void OnClick();

    Base::Subscription _click;
};

} // namespace Corvane::Platform
