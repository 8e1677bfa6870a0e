/*
 * Passes award claims and thumbnail requests to a service interface, which is either an adapter
 * around the awards manager or one supplied by the caller. Initialize chooses the service, and the
 * other methods do nothing while it is null. A picture travels from GetAwardSprite to the caller's
 * callback and goes back through ReleaseSprite.
 */
#include "events/framework/bridges/SubControllerAwards.h"

#include "awards/manager/AwardsManager.h"
#include "core/runtime/CTime.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

using Awards::AwardResourceType;

// Adapts the awards manager to the service interface: claims go to the manager itself, pictures to
// its image store. It holds a plain pointer and owns nothing, so the manager must outlive it.
class AwardsManagerService final : public IEventAwardsService {
public:
    explicit AwardsManagerService(Awards::AwardsManager& manager) : _manager(&manager) {}

    void ClaimAward(const Awards::ClaimAwardModel& model) override { _manager->ClaimAward(model); }
    void CacheSprite(std::uint32_t awardId, AwardResourceType type) override {
        _manager->Images().CacheSprite(awardId, type);
    }
    void ProvideSprite(std::uint32_t awardId, AwardResourceType type,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        _manager->Images().ProvideSprite(awardId, type, std::move(onSprite), std::move(onFailed));
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override {
        _manager->Images().ReleaseSprite(sprite);
    }

private:
    Awards::AwardsManager* _manager;
};

} // namespace

SubControllerAwards::SubControllerAwards() = default;
SubControllerAwards::~SubControllerAwards() = default;

void SubControllerAwards::Initialize(Awards::AwardsManager& awardsManager) {
    _awardsManager = &awardsManager;
    _service = std::make_shared<AwardsManagerService>(awardsManager);
}

void SubControllerAwards::Initialize(std::shared_ptr<IEventAwardsService> service) {
    // Only the service is replaced; AwardsManager() keeps its previous value, which is null if no
    // manager was ever given. Passing null here turns the bridge off.
    _service = std::move(service);
}

void SubControllerAwards::CacheAward(std::uint32_t award) const {
    if (_service) {
        _service->CacheSprite(award, AwardResourceType::Thumbnail);
    }
}

void SubControllerAwards::CacheAwards(const std::vector<std::uint32_t>* awards) const {
    // A null list counts as an empty one. Repeated ids are not filtered, so each occurrence makes
    // its own request.
    if (!awards) {
        return;
    }
    for (const std::uint32_t award : *awards) {
        CacheAward(award);
    }
}

void SubControllerAwards::CacheAwards(
    const Serialization::Array<Records::MasterConfigEventAward>* awards) const {
    if (!awards) {
        return;
    }
    for (const auto& award : *awards) {
        CacheAward(award.AwardId);
    }
}

void SubControllerAwards::ClaimAward(std::uint32_t award, bool isSyncRequired) const {
    // An absent map, not an empty one, tells the model that there are no additional parameters.
    ClaimAward(award, std::nullopt, isSyncRequired);
}

void SubControllerAwards::ClaimAward(
    std::uint32_t award, const std::optional<Awards::DataModels::AdditionalParamsMap>& additionalParams,
    bool isSyncRequired) const {
    if (_service) {
        // The time is taken at the moment of the call. Without a service the claim is dropped, not
        // kept for later.
        _service->ClaimAward(Awards::ClaimAwardModel(award, Awards::AwardType::Event, isSyncRequired,
                                                     Corvane::Core::CTime::Now(), additionalParams));
    }
}

void SubControllerAwards::GetAwardSprite(std::uint32_t award, AwardSpriteRequestCallback callback) const {
    // Without a callback nothing is requested, since nobody would receive the picture and hand it
    // back.
    if (!_service || !callback) {
        return;
    }
    // Both handlers need the same callback, and moving it into one would leave the other empty.
    // Shared ownership also keeps it alive if the service answers after this method has returned.
    auto shared = std::make_shared<AwardSpriteRequestCallback>(std::move(callback));
    _service->ProvideSprite(
        award, AwardResourceType::Thumbnail,
        [shared](const std::shared_ptr<Engine::Sprite>& sprite) { (*shared)(true, sprite); },
        [shared] { (*shared)(false, nullptr); });
}

void SubControllerAwards::ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) const {
    // A failed request delivers a null picture, so callers can pass on what they received without
    // checking it first.
    if (_service && sprite) {
        _service->ReleaseSprite(sprite);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
