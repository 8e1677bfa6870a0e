/*
 * Switches on the advert kinds when the native module is ready and shows interstitials by
 * placement, reporting each outcome through an event. The async variant wraps the plain one and
 * waits for the closing state. An attached user profile supplies the level attempt and receives
 * the time of the last interstitial.
 */
#include "platform/ui/game_ads/AdsManagerTallyrun.h"

#include "core/runtime/CTime.h"
#include "core/tasks/TaskCompletionSource.h"
#include "platform/ui/game_ads/IosAdsScreenRotator.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Platform {

AdsManagerTallyrun::AdsManagerTallyrun() : AdsManager(std::make_shared<IosAdsScreenRotator>()) {}

AdsManagerTallyrun::~AdsManagerTallyrun() {
    // Null when the manager was created without a project context.
    if (_profileWait) {
        _profileWait->Stop();
    }
}

std::shared_ptr<AdsManagerTallyrun> AdsManagerTallyrun::Create() {
    std::shared_ptr<AdsManagerTallyrun> manager(new AdsManagerTallyrun());
    BindInWrapperContext(manager);
    return manager;
}

std::shared_ptr<AdsManagerTallyrun> AdsManagerTallyrun::Create(Core::IContext& projectContext) {
    auto manager = Create();
    manager->_profileWait = Core::ContextCallback::Start<Tallyrun::Data::UserProfileManager>(
        projectContext,
        [raw = manager.get()](std::shared_ptr<Tallyrun::Data::UserProfileManager> profile) {
            raw->AttachUserProfile(std::move(profile));
        },
        false);
    return manager;
}

void AdsManagerTallyrun::AttachUserProfile(std::shared_ptr<Tallyrun::Data::UserProfileManager> profile) {
    _userProfile = std::move(profile);
    // A null profile detaches: the old subscription is dropped and later interstitials leave no
    // time behind.
    if (!_userProfile) {
        _profileChanged.Reset();
        return;
    }
    _profileChanged = _userProfile->PropertyChanged.Subscribe([this](const auto&, std::string_view name) {
        if (name == "LevelAttempt") {
            SetLevelAttempt(_userProfile->Profile().LevelAttempt);
        }
    });
}

void AdsManagerTallyrun::OnNativeModuleInitialized() {
    SetSafeAreaBannerEnabled(true);
    SetIsBannerEnable(true);
    SetIsInterstitialEnable(true);
    SetIsRewardedEnable(true);
    SetIsCrossPromoEnable(true);
    // Raised after the switches, so listeners find every kind enabled, but before the base class
    // does its own handling.
    _isAdsStateChanged.Invoke(true);
    AdsManager::OnNativeModuleInitialized();
}

bool AdsManagerTallyrun::ShowInterstitialAd(const std::string& placement) {
    if (!IsInterstitialEnable()) {
        // A disabled kind still reports a result, so listeners hear of every attempt.
        _showInterstitialAdResult.Invoke(placement, false);
        return false;
    }
    const bool shown = ShowInterstitial(placement);
    if (shown) {
        // Placement and time are stored before the event below, so its listeners already read the
        // new values.
        _lastShownInterstitial = placement;
        if (_userProfile) {
            _userProfile->SetLastShowInter(Core::CTime::Now());
        }
    }
    _showInterstitialAdResult.Invoke(placement, shown);
    return shown;
}

Core::Tasks::Task<> AdsManagerTallyrun::ShowInterstitialAdAsync(const std::string& placement) {
    Core::Tasks::TaskCompletionSource<> finished;
    // The handler shares ownership of its own subscription, which keeps it alive after this
    // function returns, until a finishing state resets it.
    auto subscription = std::make_shared<Base::Subscription>();
    *subscription = InterstitialStateChanged().Subscribe([finished, subscription](AdState state) mutable {
        if (state == AdState::closed || state == AdState::noads) {
            finished.TrySetResult();
            subscription->Reset();
        }
    });
    // The subscription is already in place here, so a state raised during the call is not missed.
    // If nothing shows, no closing will follow, so the handler is dropped and a completed task
    // returned.
    if (!ShowInterstitialAd(placement)) {
        subscription->Reset();
        return Core::Tasks::CompletedTask();
    }
    return finished.GetTask();
}

bool AdsManagerTallyrun::ShowCrossPromo() {
    return IsInitialized() && AdsManager::ShowCrossPromo();
}

void AdsManagerTallyrun::OnInterstitialStateChanged(AdState state) {
    // While the base class handles the change, CurrentInterstitialState still returns the previous
    // state.
    AdsManager::OnInterstitialStateChanged(state);
    _currentInterstitialState = state;
}

} // namespace Corvane::Platform
