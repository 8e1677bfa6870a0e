#pragma once

#include "storage/legacy/LiveOpsEnums.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Corvane::LiveOps {

// An event of the legacy module that ended. FinishedTimeLong is a packed
// date (see LiveOpsTimeManager).
struct LiveOpsFinishedEvent {
    std::int32_t Id = 0;
    std::int64_t FinishedTimeLong = 0;
    LiveOpsEventState State = LiveOpsEventState::Idle;

    bool operator==(const LiveOpsFinishedEvent&) const = default;
};

// The legacy module's shared progress, stored under "LiveOps.CommonProgress".
struct LiveOpsCommonProgress {
    // The event that was running; -1 and 0 mean none.
    std::int32_t CurrentEventId = -1;
    std::vector<LiveOpsFinishedEvent> FinishedEvents;
    // Event types whose tutorial was completed.
    std::vector<LiveOpsEventType> FinishedTutorials;

    bool operator==(const LiveOpsCommonProgress&) const = default;
};

// JSON members are the field names; a missing member (or a null list) keeps
// the default; a member of the wrong kind throws nlohmann::json::exception.
void to_json(nlohmann::json& json, const LiveOpsFinishedEvent& value);
void from_json(const nlohmann::json& json, LiveOpsFinishedEvent& value);
void to_json(nlohmann::json& json, const LiveOpsCommonProgress& value);
void from_json(const nlohmann::json& json, LiveOpsCommonProgress& value);

} // namespace Corvane::LiveOps
