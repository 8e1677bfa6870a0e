/*
 * Turns adverts requests into calls on the native plugins and the plugins' messages into handler
 * calls. Messages arrive at OnMessage on the delivering thread, are parsed there, and reach the
 * handlers through the main-thread queue; banner show and hide notices skip the queue and run
 * inside the request. The first SDK report sets the ready flag and queues the steps gathered in
 * the Initialized list. Handlers must be set before Initialize, and queued work checks a shared
 * flag in case the provider is destroyed first.
 */
#include "platform/ads/AdsProviderAndroid.h"

#include "core/log/CDebug.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Screen.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {
constexpr std::string_view AdsTag = "[ads]";

// Names are matched exactly. A new Callbacks member needs an entry here as well as a case in
// OnMessage.
constexpr auto CallbackNames = std::to_array<Base::EnumName<AdsProviderAndroid::Callbacks>>(
    {{AdsProviderAndroid::Callbacks::CASdkInitialized, "CASdkInitialized"},
     {AdsProviderAndroid::Callbacks::CAInterstitialStateChanged, "CAInterstitialStateChanged"},
     {AdsProviderAndroid::Callbacks::CARewardedStateChanged, "CARewardedStateChanged"},
     {AdsProviderAndroid::Callbacks::CCrossPromoCallbackChanged, "CCrossPromoCallbackChanged"}});

std::optional<AdsProviderAndroid::Callbacks> ParseCallback(std::string_view name) {
    for (const auto& entry : CallbackNames) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

void CallAds(std::string_view method, AndroidInvoker::Args args = {}) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, method, AdsTag, args);
}

// Sends the enable or disable call of one kind when its flag changes.
void SetFlag(bool& flag, bool value, std::string_view enable, std::string_view disable) {
    // The flags start out false, so a first request to disable sends nothing, and enabling twice
    // sends one call.
    if (flag == value) {
        return;
    }
    flag = value;
    CallAds(value ? enable : disable);
}
} // namespace

AdsProviderAndroid::~AdsProviderAndroid() {
    // Cleared before anything else. Queued lambdas share ownership of the flag, so they can still
    // read it after the provider is gone.
    _alive->store(false);
    if (_listening) {
        VaneDispatcher::UnregisterListener(this);
    }
}

void AdsProviderAndroid::SetInterstitialStateChanged(AdStateEventHandler handler) {
    _interstitialStateChanged = std::move(handler);
}
void AdsProviderAndroid::SetRewardedStateChanged(AdStateEventHandler handler) {
    _rewardedStateChanged = std::move(handler);
}
void AdsProviderAndroid::SetCrossPromoStateChanged(CrossPromoEventHandler handler) {
    _crossPromoStateChanged = std::move(handler);
}
void AdsProviderAndroid::SetBannerShowHideCall(AdBannerEventHandler handler) {
    _bannerShowHideCall = std::move(handler);
}

std::string AdsProviderAndroid::InitArgument(bool isLog) {
    // The plugin reads the flag as its own platform's boolean literal.
    return std::string("{\"logs\":") + (isLog ? "True" : "False") + "}";
}

void AdsProviderAndroid::Initialize(bool isLog) {
    // Listening starts before "AdsInit", so that a report sent during that call is not missed. The
    // flag lets the destructor unregister only what was registered.
    _listening = true;
    VaneDispatcher::RegisterListener(
        this, [this](const std::string& message, const std::string& data) { OnMessage(message, data); });
    CallAds("AdsInit", {InitArgument(isLog)});
}

std::optional<std::string> AdsProviderAndroid::ReadState(const std::string& data) {
    // With exceptions turned off, malformed text parses to a discarded value. That is not an
    // object, so it leaves by the same nullopt as a wrong payload.
    const auto json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto state = json.find("state");
    if (state == json.end() || !state->is_string()) {
        return std::nullopt;
    }
    return state->get<std::string>();
}

template <typename State, typename Handler>
void AdsProviderAndroid::QueueState(const std::string& data, const Handler& handler) {
    // Without a handler the message is dropped here and is not delivered to one set later.
    if (!handler) {
        return;
    }
    const auto name = ReadState(data);
    const std::optional<State> state = name ? Base::ParseEnum<State>(*name) : std::nullopt;
    if (!state) {
        return;
    }
    // The handler is copied into the queued work, so replacing it later does not affect messages
    // already queued. The flag is tested when the work runs, since the handler may point into the
    // provider's owner.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([handler, state = *state, alive = _alive] {
        if (alive->load()) {
            handler(state);
        }
    });
}

void AdsProviderAndroid::OnMessage(const std::string& message, const std::string& data) {
    const auto callback = ParseCallback(message);
    if (!callback) {
        return;
    }
    switch (*callback) {
    case Callbacks::CASdkInitialized:
        OnSdkInitialized();
        return;
    case Callbacks::CAInterstitialStateChanged:
        QueueState<AdState>(data, _interstitialStateChanged);
        return;
    case Callbacks::CARewardedStateChanged:
        QueueState<AdState>(data, _rewardedStateChanged);
        return;
    case Callbacks::CCrossPromoCallbackChanged:
        QueueState<CrossPromoState>(data, _crossPromoStateChanged);
        return;
    }
}

void AdsProviderAndroid::OnSdkInitialized() {
    // A repeat would run the after-SDK step again, and the module can report
    // itself ready only once: the first report is the one that counts.
    if (_isInitialized->exchange(true)) {
        Log::CDebug::Log(std::string(AdsTag) + " CASdkInitialized again: ignored");
        return;
    }
    // The ready flag is already true when these steps run. A banner-area step therefore takes the
    // native path instead of queuing itself again.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive = _alive] {
        if (!alive->load()) {
            return;
        }
        // A step may queue more banner-area repeats; they run after it.
        for (std::size_t i = 0; i < _initialized.size(); ++i) {
            // Run from a copy: a step that adds to the list may make the vector reallocate,
            // destroying the stored function while it is running. The index stays valid for the
            // same reason.
            const auto action = _initialized[i];
            action();
        }
        _initialized.clear();
    });
}

void AdsProviderAndroid::SetIsBannerEnable(bool value) {
    SetFlag(_isBannerEnable, value, "EnableBanner", "DisableBanner");
}
void AdsProviderAndroid::SetIsInterstitialEnable(bool value) {
    SetFlag(_isInterstitialEnable, value, "EnableInterstitial", "DisableInterstitial");
}
void AdsProviderAndroid::SetIsRewardedEnable(bool value) {
    SetFlag(_isRewardedEnable, value, "EnableRewarded", "DisableRewarded");
}

// Switching off sends no native call; it only changes the flag that AdsManager tests before a
// show. On, off and on again sends "CrossPromoInit" once.
void AdsProviderAndroid::SetIsCrossPromoEnable(bool value) {
    _isCrossPromoEnable = value;
    if (value && !_isCrossPromoInitialized) {
        _isCrossPromoInitialized = true;
        AndroidInvoker::CallStatic(AndroidModule::CrossPromo, "CrossPromoInit", AdsTag);
    }
}

// The fraction of the screen height becomes whole pixels: 0.25 of 1250 is 312.5 and gives 312,
// 0.25 of 1254 is 313.5 and gives 314. Once the SDK is ready, the plugin's answer for that height
// is what is kept.
void AdsProviderAndroid::SetBannerNormalizedRect(const BannerRect& rect, bool force) {
    // Half to even, the default rounding mode.
    const auto pixels = static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(rect.height) * Engine::Screen::height()));
    if (IsSdkInitialized()) {
        _maxBannerHeight =
            AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Ads, "GetBannerHeight", AdsTag, {pixels});
        return;
    }
    // GetBannerHeight can answer with this estimate until the repeat replaces it. Several early
    // requests are all repeated in order, so the last one decides, each using the screen height at
    // that time.
    _maxBannerHeight = pixels;
    _initialized.push_back([this, rect, force] { SetBannerNormalizedRect(rect, force); });
}

// A kept height is returned without asking the plugin. With none kept, the plugin is asked each
// time, and the result is 0 until the SDK is ready.
std::int32_t AdsProviderAndroid::GetBannerHeight() {
    if (_maxBannerHeight) {
        return *_maxBannerHeight;
    }
    return IsSdkInitialized()
               ? AndroidInvoker::CallStatic<std::int32_t>(AndroidModule::Ads, "GetBannerHeight", AdsTag)
               : 0;
}

void AdsProviderAndroid::ShowBanner(VaneBannerPosition position, const std::string& placement) {
    std::int32_t inset = 0;
    if (_safeAreaBannerEnabled && position == VaneBannerPosition::bottom) {
        // Rounding down would leave the banner partly below the safe area: 33.2 becomes 34, not
        // 33.
        inset = static_cast<std::int32_t>(std::ceil(Engine::Screen::safeArea().y));
    }
    ShowBanner(position, placement, inset);
}

void AdsProviderAndroid::ShowBanner(VaneBannerPosition position, const std::string& placement,
                                    std::int32_t insetPx) {
    std::string name(Base::NameOf(position));
    for (char& c : name) {
        // Plain letter arithmetic, 'b' (98) to 'B' (66). It holds only for names made of a to z; a
        // digit, underscore or capital would turn into another character.
        c = static_cast<char>(c - 'a' + 'A');
    }
    CallAds("ShowBanner", {placement, name, insetPx});
    // Called directly on the caller's thread before ShowBanner returns, and it reports the
    // request, not the plugin's success.
    if (_bannerShowHideCall) {
        _bannerShowHideCall(true);
    }
}

void AdsProviderAndroid::HideBanner() {
    CallAds("HideBanner");
    if (_bannerShowHideCall) {
        _bannerShowHideCall(false);
    }
}

// This and the calls below ask the plugin anew each time and do not test SDK readiness; AdsManager
// does that before it gets here.
bool AdsProviderAndroid::IsInterstitialReady(const std::string& placement) const {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "IsInterstitialReady", AdsTag, {placement});
}
bool AdsProviderAndroid::ShowInterstitial(const std::string& placement) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "ShowInterstitial", AdsTag, {placement});
}
bool AdsProviderAndroid::IsRewardedReady(const std::string& placement) const {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "IsRewardedCached", AdsTag, {placement});
}
bool AdsProviderAndroid::ShowRewardedVideo(const std::string& placement) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Ads, "ShowRewarded", AdsTag, {placement});
}
// Goes to the cross-promotion plugin, which SetIsCrossPromoEnable starts the first time it is
// switched on.
bool AdsProviderAndroid::ShowCrossPromo() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::CrossPromo, "CrossPromoShow", AdsTag);
}

// Sent without a readiness test. AdsManager forwards it as soon as a provider exists, so it can
// reach the plugin before the SDK reports.
void AdsProviderAndroid::SetLevelAttempt(std::int32_t levelAttempt) {
    CallAds("SetLevelAttempt", {levelAttempt});
}
void AdsProviderAndroid::TrackUserAction() {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "TrackUserAction", "_");
}
void AdsProviderAndroid::ShowMaxMediationDebugger() {
    CallAds("ShowMaxMediationDebugger");
}

} // namespace Corvane::Platform
