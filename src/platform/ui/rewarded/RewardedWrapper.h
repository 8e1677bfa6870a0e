#pragma once

#include "base/Subscription.h"
#include "platform/rewarded/RewardedManagerSettings.h"
#include "platform/rewarded/RewardedTypes.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Platform {

class IAdsManager;
class IConfigController;
class IVaneUtils;
class RewardedManager;
class RewardedUiAdapter;

// The game's way to the rewarded flow: makes and owns the one manager,
// plays its click sound, and opens its popup through the scene's windows.
class RewardedWrapper final : public IRewardedWrapper {
public:
    // The adverts module and the configuration must outlive the wrapper;
    // `utils` is required by start-up but not kept.
    RewardedWrapper(std::shared_ptr<IAdsManager> adsManager, RewardedManagerSettings settings,
                    std::shared_ptr<IConfigController> configController,
                    const std::shared_ptr<IVaneUtils>& utils);
    ~RewardedWrapper() override;

    // Makes the manager and registers it; once per runtime.
    // The popup reads its texts from `texts` (null: they read as their keys).
    void InitializeRewardedManager(std::shared_ptr<const Localization::ILocalizationController> texts);
    const std::shared_ptr<RewardedManager>& Manager() const { return _manager; }
    RewardedUiAdapter& UiAdapter() const { return *_uiAdapter; }
    // Where the click sound plays; none plays nothing.
    void SetSounds(std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds) {
        _sounds = std::move(sounds);
    }

    void GetReward(std::string_view rewardKey, RewardCallback callback);
    // onDone(granted) at the end; onAdCompleted at the grant; onError for a
    // key without item (and then no onDone).
    void GetReward(std::string_view rewardKey, std::function<void(bool)> onDone,
                   std::function<void()> onAdCompleted = {}, std::function<void()> onError = {});
    static RewardCallback GetDefaultCallback(std::string_view key, std::function<void(bool)> onDone,
                                             std::function<void()> onAdCompleted,
                                             std::function<void()> onError);
    const RewardedItem* FindRewardedItem(std::string_view rewardKey) const;

    // IRewardedWrapper: the failure and the grant's data as JSON texts.
    using IRewardedWrapper::GetReward;
    void GetReward(std::string_view key, Callback callback) override;
    void GetReward(std::string_view key, Callback callback, bool overrideSorting, int sortingOrder) override;

private:
    void OnSoundRequested(SoundPlacement placement);

    std::shared_ptr<IAdsManager> _adsManager;
    RewardedManagerSettings _settings;
    std::shared_ptr<IConfigController> _configController;
    std::shared_ptr<RewardedManager> _manager;
    std::shared_ptr<RewardedUiAdapter> _uiAdapter;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
    Base::Subscription _soundSubscription;
};

} // namespace Corvane::Platform
