#pragma once

#include "awards/ClaimAwardModel.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/holiday/packages/IHolidayPackageAssets.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Testing {

// Packages whose assets cannot be read.
class NoAssets final : public IHolidayPackageAssets {
public:
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string&) override {
        return std::nullopt;
    }
    std::shared_ptr<Engine::Sprite> GetSprite(const Package&, std::uint32_t, const std::string&) override {
        return nullptr;
    }
    std::optional<std::map<std::string, bool>> CheckResourcesExist(const Package&, std::uint32_t,
                                                                   const std::vector<std::string>&) override {
        // No answer at all, which a caller can tell apart from a map that marks names as false.
        return std::nullopt;
    }
    bool HasView(const std::string&) const override { return false; }
};

// Notes each claim (award, sync) and each picture asked for.
class FakeAwards final : public Core::IEventAwardsService {
public:
    std::vector<std::pair<std::uint32_t, bool>> Claimed;
    std::vector<std::uint32_t> Cached;
    void ClaimAward(const Awards::ClaimAwardModel& model) override {
        Claimed.emplace_back(model.AwardId(), model.IsSyncRequired());
    }
    // The resource type is dropped, so two types asked for one award would show as the same id
    // twice.
    void CacheSprite(std::uint32_t awardId, Awards::AwardResourceType) override { Cached.push_back(awardId); }
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        // Runs before ProvideSprite returns, so a caller must cope with failure inside its own
        // call, and an empty onFailed would throw std::bad_function_call.
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

} // namespace Corvane::Tallyrun::Events::Preparation::Testing
