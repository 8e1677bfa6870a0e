#pragma once

#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/GameEventData.h"
#include "session/controller/GameAds.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Ads {

// Ties the interstitial rules to the running game: inside the match and
// add events it plays the move's emoji step and shows the earned advert, so
// the step goes on only once both are over. One per game scene.
class GameAdsAndEmojisFacade {
public:
    static constexpr float _MinDelayBeforeAd = 0.5f;
    static constexpr float _EmojiDelayBeforeAd = 0.5f;

    // `services` must outlive this object, have passed FillOptionalDefaults
    // and hold the adverts manager.
    GameAdsAndEmojisFacade(const Gameplay::GameControllerServices& services,
                           std::shared_ptr<Gameplay::RuntimeGameData> data);
    GameAdsAndEmojisFacade(const GameAdsAndEmojisFacade&) = delete;
    GameAdsAndEmojisFacade& operator=(const GameAdsAndEmojisFacade&) = delete;
    ~GameAdsAndEmojisFacade() { Dispose(); }

    GameAds& Ads() { return _gameAds; }
    void Dispose();

private:
    Core::Tasks::Task<> GameEventsOnMatch(Core::Tasks::CancellationToken token,
                                          Gameplay::MatchEventData data);
    Core::Tasks::Task<> GameEventsOnAddClicked(Core::Tasks::CancellationToken token);
    void GameEventsOnGameStarted();

    const Gameplay::GameControllerServices& _services;
    GameAds _gameAds;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Ads
