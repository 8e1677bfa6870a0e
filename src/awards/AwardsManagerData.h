#pragma once

#include "awards/AwardKinds.h"
#include "awards/records/ActiveOptions.h"
#include "awards/records/AwardState.h"
#include "awards/records/AwardType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The save of module versions before 2.0.0: JSON text under
// "AwardsManager.Data", member names as below, enumerations as numbers.
// Still read and rewritten by the migration.
namespace Corvane::Awards::DataModels {

// What legacy cups and trophies share.
struct Award {
    // The legacy key; a cup's is the month and the two-digit year ("0323").
    std::string id;
    AwardType award_type = AwardType::None;
    AwardState state = AwardState::None;
    // The date packed as the decimal digits yyyyMMddHHmmss.
    std::int64_t received_timestamp = 0;
    bool is_watched = false;
    // The catalog id the migration assigned; 0 until then.
    std::uint32_t award_id = 0;
    // Already copied into the new models.
    bool is_migrated = false;
};

struct AwardChallenge : Award {
    std::int32_t RequiredValue = 0;
    std::int32_t CurrentValue = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
};

struct AwardEvent : Award {
    bool IsPostcard = false;
    std::int64_t StartDateLong = 0;
    std::int64_t EndDateLong = 0;
    std::int32_t EventId = 0;
    AwardFrameType FrameType = AwardFrameType::None;
    AwardEventState EventState = AwardEventState::None;
    AwardEventType EventType = AwardEventType::None;
};

// The legacy root.
struct AwardsManagerData {
    std::string VersionStr;
    std::vector<AwardChallenge> MedalsChallenges;
    std::vector<AwardEvent> MedalsEvents;
    ActiveOptions Options = ActiveOptions::None;
    bool IsChallengesMigrated = false;
    bool IsEventsMigrated = false;
    std::int32_t TotalUnwatched = 0;
    // Its scalar fields were already copied into an AwardsDataModel.
    bool IsMigratedTo200 = false;
};

// Members missing from a text keep their defaults; a member of the wrong
// kind throws nlohmann::json::exception.
void to_json(nlohmann::json& json, const AwardChallenge& value);
void from_json(const nlohmann::json& json, AwardChallenge& value);
void to_json(nlohmann::json& json, const AwardEvent& value);
void from_json(const nlohmann::json& json, AwardEvent& value);
void to_json(nlohmann::json& json, const AwardsManagerData& value);
void from_json(const nlohmann::json& json, AwardsManagerData& value);

} // namespace Corvane::Awards::DataModels
