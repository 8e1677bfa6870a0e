#pragma once

#include "awards/AwardKinds.h"
#include "awards/ClaimAwardModel.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Tallyrun::Events::Core {

// What the awards bridge asks of the awards module; the awards manager
// answers it in the game, a fake in tests.
class IEventAwardsService {
public:
    virtual ~IEventAwardsService() = default;
    virtual void ClaimAward(const Awards::ClaimAwardModel& model) = 0;
    virtual void CacheSprite(std::uint32_t awardId, Awards::AwardResourceType type) = 0;
    // Exactly one of the two is called, possibly before returning.
    virtual void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType type,
                               std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                               std::function<void()> onFailed) = 0;
    // Hands back one use of a sprite that ProvideSprite gave.
    virtual void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
};

// The framework's door to event awards: every award is an Event award and
// every picture a thumbnail. Calls before Initialize do nothing. Main thread.
class SubControllerAwards {
public:
    // (success, picture); the picture is null when success is false.
    using AwardSpriteRequestCallback = std::function<void(bool, std::shared_ptr<Engine::Sprite>)>;

    SubControllerAwards();
    ~SubControllerAwards();

    // The manager outlives the framework.
    void Initialize(Awards::AwardsManager& awardsManager);
    void Initialize(std::shared_ptr<IEventAwardsService> service);

    Awards::AwardsManager* AwardsManager() const { return _awardsManager; }

    void CacheAward(std::uint32_t award) const;
    void CacheAwards(const std::vector<std::uint32_t>* awards) const;
    void CacheAwards(const std::vector<std::uint32_t>& awards) const { CacheAwards(&awards); }
    void CacheAwards(const Serialization::Array<Records::MasterConfigEventAward>* awards) const;
    // Received now: the shared clock's local reading as unix seconds.
    void ClaimAward(std::uint32_t award, bool isSyncRequired) const;
    void ClaimAward(std::uint32_t award,
                    const std::optional<Awards::DataModels::AdditionalParamsMap>& additionalParams,
                    bool isSyncRequired) const;
    // The award's thumbnail; each picture given is one ReleaseSprite owed.
    void GetAwardSprite(std::uint32_t award, AwardSpriteRequestCallback callback) const;
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) const;

private:
    Awards::AwardsManager* _awardsManager = nullptr;
    std::shared_ptr<IEventAwardsService> _service;
};

} // namespace Corvane::Tallyrun::Events::Core
