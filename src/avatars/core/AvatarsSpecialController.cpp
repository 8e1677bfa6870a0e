/*
 * Grants special avatars and keeps them in the module data. ClaimAvatar and ClaimAvatars both pass
 * through ClaimAvatarInternal, which adds one model but neither saves nor posts, so its callers
 * must do that. ClaimAvatars does both once for the whole batch.
 */
#include "avatars/core/AvatarsSpecialController.h"

#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsBasicController.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"

#include <algorithm>

namespace Corvane::Avatars {

bool AvatarsSpecialController::HasCollectedSpecialAvatars() const {
    return std::ranges::any_of(_data.Data().SpecialModels, [this](const AvatarSpecialModel& model) {
        return _catalog.GetAvatarMeta(model.Id) != nullptr;
    });
}

std::vector<AvatarSpecialModel>& AvatarsSpecialController::GetDataModels() {
    return _data.Data().SpecialModels;
}
AvatarSpecialModel* AvatarsSpecialController::GetDataModel(std::uint32_t id) {
    return _data.GetSpecialModel(id);
}

// The id is remembered and its picture cached even when the avatar is already held; only then does
// a held id return nothing. The push may move the vector's elements, so references to elements
// taken earlier from GetDataModels must not be used afterwards.
std::optional<AvatarModel> AvatarsSpecialController::ClaimAvatarInternal(const ClaimAvatarModel& claim) {
    RememberId(claim.Id);
    CacheAvatars({claim.Id});
    if (_data.GetSpecialModel(claim.Id) != nullptr) {
        return std::nullopt;
    }
    AvatarSpecialModel model;
    model.Id = claim.Id;
    model.Type = AvatarType::Special;
    model.ReceivedTimestamp = claim.ReceivedTimestamp;
    model.Flags = claim.NeedSyncToUserProfile ? AvatarFlags::NeedSyncToUserProfile : AvatarFlags::None;
    _data.Data().SpecialModels.push_back(model);
    return model;
}

void AvatarsSpecialController::ClaimAvatar(std::uint32_t id, std::string_view source) {
    ClaimAvatars(std::span(&id, 1), source);
}

void AvatarsSpecialController::ClaimAvatars(std::span<const std::uint32_t> ids, std::string_view source) {
    std::vector<AvatarModel> claimed;
    for (const std::uint32_t id : ids) {
        if (auto model = ClaimAvatarInternal({id, LocalSecondsNow(), true, true})) {
            AvatarsAnalytics::AvatarGet(model->Id, 0, AvatarType::Special, source);
            claimed.push_back(*model);
        }
    }
    // For ids 3 and 8 with 3 already held, only 8 is reported, saved and posted. With both held,
    // nothing is written or sent.
    if (!claimed.empty()) {
        _data.Save();
        _userProfile.PostUserAvatars(claimed);
    }
}

} // namespace Corvane::Avatars
