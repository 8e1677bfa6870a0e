#pragma once

#include "awards/AwardKinds.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/root/IDailyChallengeCupsProvider.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeDataController;
class DailyChallengeResourceManager;

// The cup pictures of the module's windows: the awards module downloads
// and caches them, this finds the month's cup id in the cached content.
// The current month's pictures are pre-loaded as soon as the awards module
// and the content allow. The collaborators must outlive it; main thread.
class DailyChallengeCupsProvider final : public IDailyChallengeCupsProvider {
public:
    // `cupWithoutServer`: see CupWithoutServer; `contentServer`: whether a
    // content server is set (without one a month with no content is no
    // error to report).
    DailyChallengeCupsProvider(DailyChallengeDataController& data, DailyChallengeResourceManager& resources,
                               Awards::AwardsManager& awards,
                               std::shared_ptr<Engine::Sprite> cupWithoutServer = nullptr,
                               bool contentServer = true);
    DailyChallengeCupsProvider(const DailyChallengeCupsProvider&) = delete;
    DailyChallengeCupsProvider& operator=(const DailyChallengeCupsProvider&) = delete;

    void TryCacheCupsForCurrentMonth();
    // The full-screen picture of the month starting at `date`.
    void CacheHResCupForMonth(const Core::DateTime& date);
    void LoadCupSprite(const Core::DateTime& date, OnSprite onSuccess, OnFailed onFailed,
                       Awards::AwardResourceType type) override;
    void UnloadSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;
    void UpdateAwardsCatalog() override;
    Base::Event<bool>& CatalogUpdated() override { return _catalogUpdated; }
    std::shared_ptr<Engine::Sprite> CupWithoutServer() const override { return _cupWithoutServer; }

    // What the pre-load waits for (tests read it).
    bool IsWaitingForAwards() const { return !_awardsWait.empty(); }
    bool IsWaitingForContent() const { return _waitingForContent; }

private:
    DailyChallengeDataController& _data;
    DailyChallengeResourceManager& _resources;
    Awards::AwardsManager& _awards;
    std::shared_ptr<Engine::Sprite> _cupWithoutServer;
    bool _contentServer = true;
    Base::Event<bool> _catalogUpdated;
    std::vector<Base::Subscription> _awardsWait;
    Base::Subscription _contentWait;
    bool _waitingForContent = false;
    Base::Subscription _catalog;
    // Callbacks of pictures still on their way check it: the provider may
    // be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun::DailyChallenge
