/*
 * Filters local awards, converts them to request models and hands them to the backend controller
 * as a single post, leaving the awards themselves unchanged.
 */
#include "awards/backend/UserAwardsManager.h"

#include "awards/backend/AwardsBackendController.h"
#include "awards/records/AwardEventModel.h"

#include <utility>

namespace Corvane::Awards {

void UserAwardsManager::OnUserClaimedAward(const std::shared_ptr<DataModels::AbstractAwardModel>& awardData,
                                           OnPosted onSuccess) {
    // When this test fails `onSuccess` is dropped without being called, so a caller must not wait
    // for it.
    if (awardData && awardData->IsSyncRequired()) {
        OnUserClaimedAwards({awardData}, std::move(onSuccess));
    }
}

void UserAwardsManager::OnUserClaimedAwards(
    const std::vector<std::shared_ptr<DataModels::AbstractAwardModel>>& awardsData, OnPosted onSuccess) {
    std::vector<AwardsSystem::RequestsModels::UserClaimedAwardModel> claimed;
    for (const auto& award : awardsData) {
        if (!award || !award->IsSyncRequired()) {
            continue;
        }
        AwardsSystem::RequestsModels::UserClaimedAwardModel model;
        model.id = award->AwardId();
        model.obtained_at = award->ReceivedTimestamp();
        // The cast gives null for other award kinds, whose model keeps its default
        // additional_params.
        if (const auto* trophy = dynamic_cast<const DataModels::AwardEventModel*>(award.get())) {
            model.additional_params = trophy->AdditionalParams;
        }
        claimed.push_back(std::move(model));
    }
    // A list of one null, one synced and one unsynced award posts one model.
    if (!claimed.empty()) {
        _backend.PostUserClaimedAwards(std::move(claimed), std::move(onSuccess));
    }
}

} // namespace Corvane::Awards
