/*
 * Runs one exchange with the user-profile service: fetch the user's avatars, claim them locally,
 * then post the local ones still waiting. The NeedSyncToUserProfile flag in the saved models is
 * what remembers an avatar to be posted; it is dropped here only on confirmation, so an unanswered
 * post can be repeated. Each step starts in the callback of the one before, which may run before
 * the request returns.
 */
#include "avatars/protocol/AvatarsUserProfileController.h"

#include "avatars/core/AvatarsDataController.h"

namespace Corvane::Avatars {

namespace {

bool NeedsSync(const AvatarModel& model) {
    return (model.Flags & AvatarFlags::NeedSyncToUserProfile) != 0;
}

} // namespace

AvatarsUserProfileController::AvatarsUserProfileController(IAvatarsClaims& claims,
                                                           AvatarsDataController& data,
                                                           IAvatarsUserProfileBackend& backend)
    : _claims(claims), _data(data), _backend(backend) {}

AvatarType AvatarsUserProfileController::TypeOf(const UserAvatarsResponseAvatarModel& avatar) {
    if (avatar.type == "basic") {
        return AvatarType::Basic;
    }
    if (avatar.type == "special") {
        return AvatarType::Special;
    }
    return AvatarType::None;
}

void AvatarsUserProfileController::RequestUserAvatars() {
    // The lambdas hold a bare this, so they test this pointer before touching it. A captured
    // shared pointer would keep the flag alive, and the test would pass after the controller is
    // gone.
    std::weak_ptr<bool> alive = _alive;
    // Serves both a failure and an unchanged list: what is waiting to be posted does not depend on
    // the reply.
    const auto thenPost = [this, alive] {
        if (!alive.expired()) {
            PostUserAvatars();
        }
    };
    _backend.GetUserAvatars(
        [this, alive](const std::vector<UserAvatarsResponseAvatarModel>& avatars) {
            if (!alive.expired()) {
                OnUserAvatarsReceived(avatars);
            }
        },
        thenPost, thenPost);
}

void AvatarsUserProfileController::OnUserAvatarsReceived(
    const std::vector<UserAvatarsResponseAvatarModel>& avatars) {
    bool granted = false;
    for (const UserAvatarsResponseAvatarModel& avatar : avatars) {
        const AvatarType type = TypeOf(avatar);
        if (type == AvatarType::None) {
            continue;
        }
        // The saved record keeps 32-bit seconds.
        const ClaimAvatarModel claim{avatar.id, static_cast<std::uint32_t>(avatar.obtained_at), false, false};
        // The claim stands left of the || so that it runs for each avatar of a known kind; the
        // other way round, the first grant would stop all later claims.
        granted = _claims.ClaimAvatarInternal(type, claim) || granted;
    }
    if (granted) {
        _data.Save();
    }
    PostUserAvatars();
}

void AvatarsUserProfileController::PostUserAvatars() {
    std::vector<AvatarModel> models;
    for (const AvatarBasicModel& basic : _data.Data().BasicModels) {
        if (NeedsSync(basic)) {
            // Copies just the AvatarModel part; the progress is cut off, as the post needs only
            // flag, id and time.
            models.push_back(basic);
        }
    }
    for (const AvatarSpecialModel& special : _data.Data().SpecialModels) {
        if (NeedsSync(special)) {
            models.push_back(special);
        }
    }
    if (!models.empty()) {
        PostUserAvatars(models);
    }
}

void AvatarsUserProfileController::PostUserAvatars(const std::vector<AvatarModel>& models) {
    std::vector<UserClaimedAvatarModel> claimed;
    for (const AvatarModel& model : models) {
        if (NeedsSync(model)) {
            claimed.push_back({model.Id, model.ReceivedTimestamp});
        }
    }
    if (claimed.empty()) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // No failure callback is passed: the flags stay set until a confirmation, so the next
    // PostUserAvatars sends the same avatars again.
    _backend.PostUserClaimedAvatars(std::move(claimed),
                                    [this, alive](const std::vector<UserClaimedAvatarModel>& confirmed) {
                                        if (!alive.expired()) {
                                            OnSuccessPostUserClaimedAvatars(confirmed);
                                        }
                                    });
}

void AvatarsUserProfileController::OnSuccessPostUserClaimedAvatars(
    const std::vector<UserClaimedAvatarModel>& avatars) {
    bool cleared = false;
    for (const UserClaimedAvatarModel& avatar : avatars) {
        // One id may name a basic and a special avatar; the basic one is meant first.
        AvatarModel* model = _data.GetBasicModel(avatar.id);
        // If id 7 is flagged in both lists, a reply with 7 once clears the basic one; a second 7
        // then finds it clear and goes on to the special one.
        if (model == nullptr || !NeedsSync(*model)) {
            model = _data.GetSpecialModel(avatar.id);
        }
        if (model != nullptr && NeedsSync(*model)) {
            model->Flags &= ~AvatarFlags::NeedSyncToUserProfile;
            cleared = true;
        }
    }
    if (cleared) {
        _data.Save();
    }
}

} // namespace Corvane::Avatars
