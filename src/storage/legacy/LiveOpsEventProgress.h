#pragma once

#include "storage/legacy/LiveOpsEnums.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LiveOps {

struct LiveOpsProgressKeyValue {
    std::string Key;
    std::string Value;

    bool operator==(const LiveOpsProgressKeyValue&) const = default;
};

struct LiveOpsRewardItem_v3 {
    std::uint32_t Id = 0;
    LiveOpsRewardType Type = LiveOpsRewardType::Hint;
    std::int32_t Data = 0;

    bool operator==(const LiveOpsRewardItem_v3&) const = default;
};

// The progress of one legacy event. Times are packed dates (LiveOpsTimeManager).
struct LiveOpsEventProgress {
    static constexpr const char* TypeName = "LiveOpsEventProgress";
    // The custom-value key that marks a chosen segment.
    static constexpr const char* SegmentChosen = "SegmentChosen";

    // Decimal digits; none when never set.
    std::optional<std::string> EventId;
    LiveOpsEventState State = LiveOpsEventState::Idle;
    std::int32_t EventStage = 0;
    std::int64_t StartTimeLong = 0;
    std::int64_t FinishTimeLong = 0;
    std::int64_t ActualFinishTimeLong = 0;
    std::vector<LiveOpsProgressKeyValue> CustomValues;
    std::vector<LiveOpsProgressKeyValue> NotSyncableCustomValues;
    std::optional<std::vector<LiveOpsRewardItem_v3>> NotVisitedRewards;
    std::vector<std::string> CompletedOnBoardingSteps;
    std::int32_t Segment = 0;

    bool IsCustomValue(const std::string& key) const;
    // The first entry with the key. An empty key throws ArgumentException
    // naming "key".
    std::optional<std::string> GetCustomValue(const std::string& key) const;
    std::optional<std::string> GetNonSyncableCustomValue(const std::string& key) const;
    // `syncProgress` is given and either this progress has not started or
    // both are in the same segment.
    bool IsNeedToMerge(const LiveOpsEventProgress* syncProgress) const;
    // Takes over what `syncProgress` has further along; true when anything
    // changed. The actual finish time and the unsynced values stay.
    bool Merge(const LiveOpsEventProgress* syncProgress);

    bool operator==(const LiveOpsEventProgress&) const = default;
};

void to_json(nlohmann::json& json, const LiveOpsProgressKeyValue& value);
void from_json(const nlohmann::json& json, LiveOpsProgressKeyValue& value);
void to_json(nlohmann::json& json, const LiveOpsRewardItem_v3& value);
void from_json(const nlohmann::json& json, LiveOpsRewardItem_v3& value);
void to_json(nlohmann::json& json, const LiveOpsEventProgress& value);
void from_json(const nlohmann::json& json, LiveOpsEventProgress& value);

} // namespace Corvane::LiveOps
