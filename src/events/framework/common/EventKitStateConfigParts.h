#pragma once

#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

// The configured start conditions of event `eventId` of type `eventTypeId`,
// as the framework's conditions build them; without the framework's
// conditions (null) an event starts as one without any.
inline std::optional<SubControllerStartConditions::Conditions>
StartConditionsOf(const SubControllerStartConditions* framework, const Records::MasterConfigEvent& config,
                  std::uint32_t eventTypeId, std::uint32_t eventId) {
    if (!framework) {
        return std::nullopt;
    }
    return framework->GetConditions(&config.Meta->StartConditions, eventTypeId, eventId).List;
}

// The event offers its configured avatars: the framework's avatars (which
// may be null) support them and the configuration names at least one.
inline bool OffersAvatars(const SubControllerAvatars* avatars, const Records::MasterConfigEvent& config) {
    return avatars && avatars->IsSupportAvatars() && !config.Avatars.empty();
}

// The offered avatars' pictures fetched ahead of their first show.
inline void CacheOfferedAvatars(const SubControllerAvatars* avatars,
                                const Records::MasterConfigEvent& config) {
    if (OffersAvatars(avatars, config)) {
        avatars->CacheAvatars(&config.Avatars);
    }
}

// The configured awards' pictures fetched ahead of their first show; the
// framework's awards may be null.
inline void CacheConfiguredAwards(const SubControllerAwards* awards,
                                  const Records::MasterConfigEvent& config) {
    if (awards) {
        for (const auto& award : config.Awards) {
            awards->CacheAward(award.AwardId);
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Core
