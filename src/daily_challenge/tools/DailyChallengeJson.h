#pragma once

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"

#include <nlohmann/json_fwd.hpp>

// The module's records as readable JSON: members by their names, in wire
// order; table keys as texts.
namespace Corvane::Tallyrun::DailyChallenge::Tools {

nlohmann::ordered_json ToJson(const DailyChallengeModuleDataModel& data);
nlohmann::ordered_json ToJson(const DailyChallengeBackendResponseModel& reply);
nlohmann::ordered_json ToJson(const DailyChallengeBackendDataModel& data);
nlohmann::ordered_json ToJson(const DailyChallengeCacheManagerDataModel& data);

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
