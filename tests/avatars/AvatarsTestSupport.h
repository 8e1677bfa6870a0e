#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"
#include "fakes/RecordingAnalytics.h"

namespace Corvane::Avatars::Testing {

// The module's own handled-exception reports; the record format sends its
// own beside them.
inline std::vector<Fakes::RecordedEvent> ModuleReports(const Fakes::RecordingAnalytics& analytics) {
    std::vector<Fakes::RecordedEvent> reports = analytics.EventsNamed("game_handled_exception");
    std::erase_if(reports, [](const Fakes::RecordedEvent& e) { return e.Param("module") != "avatars"; });
    return reports;
}

// The module root's grants, each taken.
class RecordingClaims final : public IAvatarsClaims {
public:
    bool ClaimAvatarInternal(AvatarType type, const ClaimAvatarModel& claim) override {
        Claims.emplace_back(type, claim);
        return true;
    }
    std::vector<std::pair<AvatarType, ClaimAvatarModel>> Claims;
};

inline AvatarBasicModel BasicNeedingSync(std::uint32_t id, std::uint32_t received) {
    AvatarBasicModel model;
    model.Id = id;
    model.Type = AvatarType::Basic;
    model.ReceivedTimestamp = received;
    model.Flags = AvatarFlags::NeedSyncToUserProfile | AvatarFlags::NeedShowReward;
    return model;
}

inline bool NeedsSync(const AvatarModel& model) { return (model.Flags & AvatarFlags::NeedSyncToUserProfile) != 0; }

} // namespace Corvane::Avatars::Testing
