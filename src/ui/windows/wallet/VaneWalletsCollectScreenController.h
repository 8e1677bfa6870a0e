#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenData.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI::Wallet {

class VaneRewardBadgeBehaviour;

// The wallet card's appearance animation, a popup over the result screen
// ("g_wallets_collect"). It shows one badge per wallet with income; while a
// doubling is on offer (a wallet with RewardedEnable, a rewarded manager,
// no NoAds, a reachable network) it waits for the player, who may double
// each such wallet once by a rewarded advert and then collects; otherwise
// it goes straight on. Its hide flies the badges into the card's chips,
// which count up, and then runs the card's completion step exactly once
// (also when the screen is unloaded before). While it waits the back key
// does nothing.
class VaneWalletsCollectScreenController final
    : public AbstractWindowController<VaneWalletsCollectScreenView>,
      public IOpen<VaneWalletsCollectScreenData> {
public:
    std::string ScreenId() const override;
    void Open(const VaneWalletsCollectScreenData& data) override;

    bool IsAdsEnable() const { return _isAdsEnable; }
    bool IsHideWinScreenButtons() const { return _isHideWinScreenButtons; }
    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    bool IsRewardedRequested() const { return _isRewardedRequested; }
    bool PlayShowAnimation() const { return _playShowAnimation; }
    bool PlayHideAnimation() const { return _playHideAnimation; }
    bool RequestForceQuit() const { return _requestForceQuit; }
    std::vector<VaneRewardBadgeBehaviour*> Badges() const;
    std::size_t RowCount() const { return _rowInstances.size(); }

    void OnCollectClick();
    void OnRewardedBadgeClick(VaneRewardBadgeBehaviour& badge);
    void OnForceQuitClick();
    void OnWidgetTerminationRequest(const Widgets::VaneWidgetId& id);

protected:
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;
    void OnUnload() override;

private:
    using Action = std::function<void()>;

    void PlayShow(Action onShow, Action onComplete);
    void PlayHide(Action onHide, Action onComplete);
    Engine::Sequence ShowRewardBadgesSequence();
    Engine::Sequence MoveBadgesSequence();
    void MoveToTargetSequence(Action onHide, Action finish);
    void OnCallback(const Engine::Handle<VaneRewardBadgeBehaviour>& badge, Platform::RewardedState state);
    void EndRewardedRequest(VaneRewardBadgeBehaviour* badge);
    void CloseWindowIfIsAdsDisable();
    void UpdateAsdAvailability();
    void UpdateLayout();
    void UpdateButtonLayout();
    void UpdateWidgetsLayout();
    void CreateWallets();
    int UpdateRows();
    void CustomOrientationChanged();
    void InternalSubscribe();
    void InternalUnsubscribe();
    void HideWinScreenButtons();
    void ShowWinScreenButtons();
    float ButtonFadeDuration() const;
    void KillViewTweens();
    void BackNextFrame();
    void CompleteCard();
    VaneWalletChipsBehaviour* ChipAt(int index) const;
    Engine::Sequence NewViewSequence() const;

    VaneWalletsCollectScreenData _data;
    bool _isAdsEnable = false;
    bool _isHideWinScreenButtons = false;
    bool _isInternalSubscribed = false;
    bool _isRewardedRequested = false;
    bool _playShowAnimation = false;
    bool _playHideAnimation = false;
    bool _requestForceQuit = false;
    // The card's completion step is still owed for this opening.
    bool _completionPending = false;
    Action _playShowHideAnimationComplete;
    std::vector<Engine::Handle<VaneRewardBadgeBehaviour>> _badges;
    std::vector<Engine::Handle<Engine::RectTransform>> _rowInstances;
    std::optional<Engine::Sequence> _sequence;
    std::optional<VaneWalletsCollectScreenView::LayoutSettings> _actualLayoutSettings;
    Base::Subscription _orientation;
    Base::Subscription _forceQuit;
    // Callbacks that outlive the controller (a late advert) test it.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::VaneUI::Wallet
