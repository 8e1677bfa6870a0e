/*
 * Stands between the game and the native adverts provider, deciding which requests go through and
 * passing state changes back. OnInitialize wires the provider's handlers to the On... methods and
 * starts the SDK; AfterSdkInitialized then marks the module ready and replays a kept banner.
 * Full-screen shows go through an enable check, a readiness check and the provider, and on success
 * report `showing` themselves. Callbacks wait in one slot for interstitial and rewarded and
 * another for cross-promotion, emptied by a refusal or by `closed`. The flags, slots and kept
 * banner have no locks, so the calls belong on the main thread.
 */
#include "platform/ads/AdsManager.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "platform/ads/AdsEnableChangerProd.h"
#include "platform/ads/AdsProviderFactory.h"

#include <cmath>

namespace Corvane::Platform {

std::shared_ptr<AdsManager> AdsManager::Create(std::shared_ptr<IAdsScreenRotator> rotator) {
    // The constructor is protected, so std::make_shared cannot reach it and the object is created
    // with new inside a member.
    std::shared_ptr<AdsManager> manager(new AdsManager(std::move(rotator)));
    BindInWrapperContext(manager);
    return manager;
}

AdsManager::AdsManager(std::shared_ptr<IAdsScreenRotator> rotator) : _screenRotator(std::move(rotator)) {}

AdsManager::~AdsManager() = default;

// Everything the provider may call back is set before its Initialize, because a report can arrive
// as soon as it listens and a message without a handler is dropped.
void AdsManager::OnInitialize() {
    _provider = AdsProviderFactory::GetImplementation();
    // The lambdas hold a raw `this`. The manager owns the provider, and the provider's queued work
    // checks that the provider still exists before it calls a handler.
    _provider->SetInterstitialStateChanged([this](AdState state) { OnInterstitialStateChanged(state); });
    _provider->SetRewardedStateChanged([this](AdState state) { OnRewardedStateChanged(state); });
    _provider->SetCrossPromoStateChanged([this](CrossPromoState state) { OnCrossPromoStateChanged(state); });
    _provider->SetBannerShowHideCall([this](bool show) { OnBannerShowHideCall(show); });
    // Built on the provider, so it must come after it; as the later member it is also destroyed
    // first.
    _adsEnableChanger = std::make_unique<AdsEnableChangerProd>(*_provider);
    auto& initialized = _provider->Initialized();
    initialized.clear();
    initialized.push_back([this] { AfterSdkInitialized(); });
    // The "[ads]" log tag is off in this game, so the SDK logs nothing.
    _provider->Initialize(false);
}

// Run by the provider as its first after-SDK step, on the main thread. The changer goes first
// because the kept banner is checked against the enable flag, and SetInitialized must precede
// ShowBanner, which would otherwise only keep the request again.
void AdsManager::AfterSdkInitialized() {
    _adsEnableChanger->OnInitialized();
    OnNativeModuleInitialized();
    SetInitialized();
    if (auto kept = std::move(_showBannerAfterInit)) {
        // Moving from an optional leaves it engaged with a moved-from value, so it is emptied
        // explicitly.
        _showBannerAfterInit.reset();
        // No inset and an inset of 0 are different requests: without one the provider works it out
        // from the safe area, while 0 is sent as given.
        if (kept->InsetPx) {
            ShowBanner(kept->Position, kept->Placement, *kept->InsetPx);
        } else {
            ShowBanner(kept->Position, kept->Placement);
        }
    }
}

bool AdsManager::IsBannerEnable() const {
    // The changer exists only from OnInitialize on; the null test gives false before that. The
    // three getters below work the same way.
    return _adsEnableChanger && _adsEnableChanger->IsBannerEnable();
}
bool AdsManager::IsInterstitialEnable() const {
    return _adsEnableChanger && _adsEnableChanger->IsInterstitialEnable();
}
bool AdsManager::IsRewardedEnable() const {
    return _adsEnableChanger && _adsEnableChanger->IsRewardedEnable();
}
bool AdsManager::IsCrossPromoEnable() const {
    return _adsEnableChanger && _adsEnableChanger->IsCrossPromoEnable();
}

void AdsManager::SetIsBannerEnable(bool value) {
    if (_adsEnableChanger) {
        _adsEnableChanger->SetIsBannerEnable(value);
    }
}
void AdsManager::SetIsInterstitialEnable(bool value) {
    if (_adsEnableChanger) {
        _adsEnableChanger->SetIsInterstitialEnable(value);
    }
}
void AdsManager::SetIsRewardedEnable(bool value) {
    if (_adsEnableChanger) {
        _adsEnableChanger->SetIsRewardedEnable(value);
    }
}
void AdsManager::SetIsCrossPromoEnable(bool value) {
    if (_adsEnableChanger) {
        _adsEnableChanger->SetIsCrossPromoEnable(value);
    }
}

void AdsManager::SetSafeAreaBannerEnabled(bool value) {
    _safeAreaBannerEnabled = value;
    if (_provider) {
        _provider->SetSafeAreaBannerEnabled(value);
    }
}

void AdsManager::SetBannerNormalizedRect(const BannerRect& rect, bool force) {
    if (_provider) {
        _provider->SetBannerNormalizedRect(rect, force);
    }
}

std::int32_t AdsManager::GetBannerHeight() {
    return _provider ? _provider->GetBannerHeight() : 0;
}

// Before the SDK is ready only the latest request is kept: asking for a top and then a bottom
// banner replays just the bottom one. The enable flag is not looked at until the replay, so a
// banner enabled in the meantime still appears.
void AdsManager::ShowBanner(VaneBannerPosition position, const std::string& placement) {
    if (!IsInitialized()) {
        _showBannerAfterInit = KeptBanner{position, placement, std::nullopt};
        return;
    }
    if (!IsBannerEnable()) {
        return;
    }
    // Set before the provider call, which raises BannerShowHideCall before it returns, so
    // listeners already read IsBannerShown as true.
    _isBannerShown = true;
    _provider->ShowBanner(position, placement);
}

void AdsManager::ShowBanner(VaneBannerPosition position, const std::string& placement, std::int32_t insetPx) {
    if (!IsInitialized()) {
        _showBannerAfterInit = KeptBanner{position, placement, insetPx};
        return;
    }
    if (!IsBannerEnable()) {
        return;
    }
    _isBannerShown = true;
    _provider->ShowBanner(position, placement, insetPx);
}

// Before readiness this cancels the kept request. Afterwards the enable flag is deliberately not
// part of the test, so a banner on screen can still be hidden once its kind is switched off.
void AdsManager::HideBanner() {
    _isBannerShown = false;
    if (!IsInitialized()) {
        _showBannerAfterInit.reset();
        return;
    }
    _provider->HideBanner();
}

bool AdsManager::IsInterstitialReady(const std::string& placement) const {
    // The enable test comes first and is false while there is no changer, so the provider pointer
    // is never used before it is set.
    return IsInterstitialEnable() && IsInitialized() && _provider->IsInterstitialReady(placement);
}

bool AdsManager::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialEnable() || !IsInitialized()) {
        return false;
    }
    // The rotator is told before the native call, while the game still has the screen.
    if (_screenRotator) {
        _screenRotator->BeforeShowCall();
    }
    if (!_provider->ShowInterstitial(placement)) {
        return false;
    }
    // Reported here rather than awaited from the plugin, so the shown flag is true and listeners
    // have run by the time this returns. A native message naming the same state would reach them a
    // second time.
    OnInterstitialStateChanged(AdState::showing);
    return true;
}

bool AdsManager::IsRewardedReady(const std::string& placement) const {
    return IsRewardedEnable() && IsInitialized() && _provider->IsRewardedReady(placement);
}

bool AdsManager::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedEnable() || !IsInitialized()) {
        return false;
    }
    if (_screenRotator) {
        _screenRotator->BeforeShowCall();
    }
    if (!_provider->ShowRewardedVideo(placement)) {
        return false;
    }
    OnRewardedStateChanged(AdState::showing);
    return true;
}

// Interstitial and rewarded shows share the one slot. If an interstitial's callback is pending, a
// rewarded request with a callback gets `noads` at once and the first callback stays in place.
void AdsManager::ShowWithCallback(const std::function<bool()>& show, AdStateEventHandler callback) {
    if (!_currentAdsCallback && IsInitialized()) {
        // Filled before show(), which reports `showing` through OnAdStateChanged and reads the
        // slot there. It is a copy, so `callback` is still usable for `noads` when the show is
        // refused.
        _currentAdsCallback = callback;
        if (show()) {
            return;
        }
        _currentAdsCallback = nullptr;
    }
    if (callback) {
        callback(AdState::noads);
    }
}

void AdsManager::ShowInterstitial(const std::string& placement, AdStateEventHandler callback) {
    ShowWithCallback([&] { return ShowInterstitial(placement); }, std::move(callback));
}

void AdsManager::ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) {
    ShowWithCallback([&] { return ShowRewardedVideo(placement); }, std::move(callback));
}

bool AdsManager::ShowCrossPromo() {
    if (!IsCrossPromoEnable() || !IsInitialized()) {
        return false;
    }
    if (_screenRotator) {
        _screenRotator->BeforeShowCall();
    }
    if (!_provider->ShowCrossPromo()) {
        return false;
    }
    OnCrossPromoStateChanged(CrossPromoState::showing);
    return true;
}

// Same pattern as ShowWithCallback, but with its own slot, so a pending interstitial or rewarded
// callback does not block it.
void AdsManager::ShowCrossPromo(CrossPromoEventHandler callback) {
    if (!_currentCrossPromoCallback && IsInitialized()) {
        _currentCrossPromoCallback = callback;
        if (ShowCrossPromo()) {
            return;
        }
        _currentCrossPromoCallback = nullptr;
    }
    if (callback) {
        callback(CrossPromoState::noAds);
    }
}

void AdsManager::SetLevelAttempt(std::int32_t levelAttempt) {
    if (_provider) {
        _provider->SetLevelAttempt(levelAttempt);
    }
}

void AdsManager::TrackUserAction() {
    if (_provider) {
        _provider->TrackUserAction();
    }
}

void AdsManager::ShowMaxMediationDebugger() {
    if (_provider) {
        _provider->ShowMaxMediationDebugger();
    }
}

void AdsManager::OnAdStateChanged(AdState state, Base::Event<AdState>& event, bool& shownFlag) {
    if (_screenRotator) {
        _screenRotator->OnAdsStateChanged(state);
    }
    // Copied first, so that `closed` still reaches the callback after the slot is emptied. The
    // slot is free before the event and the callback run, which lets either of them start the next
    // show with a callback. States other than `showing`, `shown` and `closed` leave both flag and
    // slot alone.
    const AdStateEventHandler callback = _currentAdsCallback;
    if (state == AdState::showing || state == AdState::shown) {
        shownFlag = true;
    } else if (state == AdState::closed) {
        shownFlag = false;
        _currentAdsCallback = nullptr;
    }
    event.Invoke(state);
    if (callback) {
        callback(state);
    }
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
    OnAdStateChanged(state, _interstitialStateChanged, _isInterstitialShown);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
    OnAdStateChanged(state, _rewardedStateChanged, _isRewardedShown);
}

void AdsManager::OnCrossPromoStateChanged(CrossPromoState state) {
    const CrossPromoEventHandler callback = _currentCrossPromoCallback;
    if (state == CrossPromoState::showing || state == CrossPromoState::shown) {
        _isCrossPromoShown = true;
    } else if (state == CrossPromoState::closed) {
        _isCrossPromoShown = false;
        _currentCrossPromoCallback = nullptr;
    }
    _crossPromoStateChanged.Invoke(state);
    if (callback) {
        callback(state);
    }
}

void AdsManager::OnBannerShowHideCall(bool show) {
    _bannerShowHideCall.Invoke(show);
}

BannerRect AdsManager::GetNativeAdPos(const Engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    // Screen y grows upwards: "no lower" is a y no smaller.
    Engine::Vector3 topLeft = corners[1];
    // Both searches start from the same corner and move only to one at least as far out on both
    // axes. With (0,0), (0,100), (1080,100), (1080,0) the top left stays (0,100), while the bottom
    // right goes to (0,0) and then (1080,0).
    Engine::Vector3 bottomRight = corners[1];
    for (const auto& corner : corners) {
        if (corner.x <= topLeft.x && corner.y >= topLeft.y) {
            topLeft = corner;
        }
        if (corner.x >= bottomRight.x && corner.y <= bottomRight.y) {
            bottomRight = corner;
        }
    }
    if (auto* canvas = rectTransform.GetComponentInParent<Engine::Canvas>()) {
        Engine::Canvas* root = canvas->rootCanvas();
        // Overlay corners are used as screen pixels directly; for other modes the two chosen
        // corners are projected through the canvas camera, if it has one.
        if (root && root->renderMode() != Engine::RenderMode::ScreenSpaceOverlay) {
            if (const Engine::Camera* camera = root->renderingCamera()) {
                topLeft = camera->WorldToScreenPoint(topLeft);
                bottomRight = camera->WorldToScreenPoint(bottomRight);
            }
        }
    }
    const auto w = static_cast<float>(Engine::Screen::width());
    const auto h = static_cast<float>(Engine::Screen::height());
    BannerRect rect;
    // On a screen 1080 wide, a left edge at 270 gives 0.25 and one at 600 gives 0. Exactly half is
    // kept, here and for the width.
    rect.x = topLeft.x / w > 0.5f ? 0.f : topLeft.x / w;
    // Screen y grows upwards but the result counts from the top: a top edge at 1500 of 2000 gives
    // 0.25.
    rect.y = 1.f - topLeft.y / h;
    const float width = std::fabs(bottomRight.x - topLeft.x) / w;
    // 324 of 1080 pixels is 0.3 and becomes the full width; 810 is 0.75 and stays.
    rect.width = width < 0.5f ? 1.f : width;
    rect.height = std::fabs(bottomRight.y - topLeft.y) / h;
    return rect;
}

} // namespace Corvane::Platform
