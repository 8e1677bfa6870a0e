#pragma once

#include "awards/records/AbstractAwardModel.h"
#include "awards/records/UserClaimedAwardsModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Awards {

class AwardsBackendController;

// Turns local awards into claimed-award posts: only the awards whose
// IsSyncRequired is set are sent, in list order, and nothing is sent when
// none is. The controller must outlive it.
class UserAwardsManager {
public:
    using OnPosted =
        std::function<void(const std::vector<AwardsSystem::RequestsModels::UserClaimedAwardModel>&)>;

    explicit UserAwardsManager(AwardsBackendController& backend) : _backend(backend) {}

    void OnUserClaimedAward(const std::shared_ptr<DataModels::AbstractAwardModel>& awardData,
                            OnPosted onSuccess);
    void OnUserClaimedAwards(const std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>& awardsData,
                             OnPosted onSuccess);

private:
    AwardsBackendController& _backend;
};

} // namespace Corvane::Awards
