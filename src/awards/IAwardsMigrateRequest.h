#pragma once

#include "awards/records/AwardsMigrationResponseModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Awards {

// The migrate request of the awards backend: legacy ids in, their catalog
// ids out. Exactly one of the callbacks is called, on the main thread,
// possibly before Migrate returns.
class IAwardsMigrateRequest {
public:
    virtual ~IAwardsMigrateRequest() = default;
    virtual void
    Migrate(const std::vector<std::string>& legacyIds,
            std::function<void(const AwardsSystem::RequestsModels::AwardsMigrationResponseModel&)> onSuccess,
            std::function<void()> onFailed) = 0;
};

} // namespace Corvane::Awards
