/*
 * Carries the game's reward requests into a RewardedManager and turns the manager's answers into
 * the form the caller asked for. InitializeRewardedManager has to run before any GetReward,
 * because the request paths use the manager without a null check. Callers may take the typed
 * callback, three plain functions built on a small state machine, or the interface's text
 * callback, whose data is flattened to strings on the way out. Item lookup is the exception: it
 * also works before the manager exists.
 */
#include "platform/ui/rewarded/RewardedWrapper.h"

#include "base/Exceptions.h"
#include "platform/api/IAdsManager.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IConfigController.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr std::string_view ClickSound = "UIMainButtonsPressed";

// Adapts one typed answer to the interface's text callback. Missing fallback data or missing
// additional data each become an empty string, so the receiver must test for empty text before
// parsing it as JSON.
IRewardedWrapper::Callback::result_type Forward(const IRewardedWrapper::Callback& callback,
                                                RewardedState state, std::int32_t count,
                                                const std::shared_ptr<Core::IFallbackData>& fallbackData,
                                                const std::optional<RewardedAdditionalData>& additionalData) {
    if (!callback)
        return;
    std::string additional;
    if (additionalData) {
        // The JSON object keeps its keys sorted, so the text starts with IsFreeAfter although
        // IsFreeKey is written first here.
        additional = nlohmann::json{{"IsFreeKey", additionalData->IsFreeKey},
                                    {"IsFreeAfter", additionalData->IsFreeAfter}}
                         .dump();
    }
    callback(state, count, fallbackData ? fallbackData->ToString() : std::string(), additional);
}

} // namespace

RewardedWrapper::RewardedWrapper(std::shared_ptr<IAdsManager> adsManager, RewardedManagerSettings settings,
                                 std::shared_ptr<IConfigController> configController,
                                 const std::shared_ptr<IVaneUtils>& utils)
    : _adsManager(std::move(adsManager)), _settings(std::move(settings)),
      _configController(std::move(configController)) {
    if (!_adsManager)
        throw Base::ArgumentNullException("adsManager");
    (void)utils;
}

// Members are destroyed in reverse order of declaration, so the sound subscription, whose handler
// captures this, goes before the sounds and the manager pointer.
RewardedWrapper::~RewardedWrapper() = default;

void RewardedWrapper::InitializeRewardedManager(
    std::shared_ptr<const Localization::ILocalizationController> texts) {
    _manager = std::make_shared<RewardedManager>();
    _uiAdapter = std::make_shared<RewardedUiAdapter>();
    // The manager receives plain pointers to the adverts module and the configuration, while the
    // wrapper's own shared pointers keep both alive. The settings are passed from the stored copy,
    // which FindRewardedItem reads until this point.
    _manager->Init(
        RewardedManagerSetup{_adsManager.get(), _configController.get(), _uiAdapter, std::move(texts)},
        _settings);
    _soundSubscription = _manager->SoundRequested().Subscribe(
        [this](SoundPlacement placement) { OnSoundRequested(placement); });
}

void RewardedWrapper::GetReward(std::string_view rewardKey, RewardCallback callback) {
    _manager->GetReward(rewardKey, std::move(callback), false, 0);
}

void RewardedWrapper::GetReward(std::string_view rewardKey, std::function<void(bool)> onDone,
                                std::function<void()> onAdCompleted, std::function<void()> onError) {
    GetReward(rewardKey,
              GetDefaultCallback(rewardKey, std::move(onDone), std::move(onAdCompleted), std::move(onError)));
}

RewardCallback RewardedWrapper::GetDefaultCallback(std::string_view, std::function<void(bool)> onDone,
                                                   std::function<void()> onAdCompleted,
                                                   std::function<void()> onError) {
    // The flag is shared because the callback may be copied and its call operator is const; all
    // copies then see the same grant.
    auto isRewardApplied = std::make_shared<bool>(false);
    return [isRewardApplied, onDone = std::move(onDone), onAdCompleted = std::move(onAdCompleted),
            onError = std::move(onError)](RewardedState state, std::int32_t,
                                          const std::shared_ptr<Core::IFallbackData>&,
                                          const std::optional<RewardedAdditionalData>&) {
        // CompletedAd followed by FinallyDone calls onDone(true), while FinallyDone alone calls
        // onDone(false). The flag is set before onAdCompleted runs. Other states are ignored.
        switch (state) {
        case RewardedState::CompletedAd:
            *isRewardApplied = true;
            if (onAdCompleted)
                onAdCompleted();
            return;
        case RewardedState::FinallyDone:
            if (onDone)
                onDone(*isRewardApplied);
            return;
        case RewardedState::Error:
            if (onError)
                onError();
            return;
        default:
            return;
        }
    };
}

const RewardedItem* RewardedWrapper::FindRewardedItem(std::string_view rewardKey) const {
    return _manager ? _manager->Settings().GetItemByKey(rewardKey) : _settings.GetItemByKey(rewardKey);
}

void RewardedWrapper::GetReward(std::string_view key, Callback callback) {
    GetReward(key, std::move(callback), false, 0);
}

void RewardedWrapper::GetReward(std::string_view key, Callback callback, bool overrideSorting,
                                int sortingOrder) {
    // The caller's callback moves into the lambda, so it lives as long as the manager holds the
    // request, and an empty one is tolerated by Forward.
    _manager->GetReward(
        key,
        [callback = std::move(callback)](RewardedState state, std::int32_t count,
                                         const std::shared_ptr<Core::IFallbackData>& fallbackData,
                                         const std::optional<RewardedAdditionalData>& additionalData) {
            Forward(callback, state, count, fallbackData, additionalData);
        },
        overrideSorting, sortingOrder);
}

// The placement is ignored: whichever one is reported, the same click plays.
void RewardedWrapper::OnSoundRequested(SoundPlacement) {
    if (_sounds)
        _sounds->PlaySound(ClickSound, 0);
}

} // namespace Corvane::Platform
