#pragma once

#include "storage/legacy/LiveOpsEnums.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LiveOps {

struct LiveOpsLevel {
    std::int32_t Stage = 0;
    std::int32_t Difficulty = 0;
    std::int32_t LevelNum = 0;
    LiveOpsLevelState State = LiveOpsLevelState::Unlocked;
    float Progress = 0.0f;
    std::string LevelId;
    std::string ProgressData;

    bool operator==(const LiveOpsLevel&) const = default;
};

// The level progress of a legacy event; none until the event had levels.
struct LiveOpsStageBasedProgress {
    std::optional<std::vector<LiveOpsLevel>> Levels;

    bool operator==(const LiveOpsStageBasedProgress&) const = default;
};

struct MapProgress : LiveOpsStageBasedProgress {
    static constexpr const char* TypeName = "MapProgress";
};

struct LiveOpsPostcardLevelsProgress : LiveOpsStageBasedProgress {
    static constexpr const char* TypeName = "LiveOpsPostcardLevelsProgress";
};

void to_json(nlohmann::json& json, const LiveOpsLevel& value);
void from_json(const nlohmann::json& json, LiveOpsLevel& value);
void to_json(nlohmann::json& json, const LiveOpsStageBasedProgress& value);
void from_json(const nlohmann::json& json, LiveOpsStageBasedProgress& value);
inline void to_json(nlohmann::json& json, const MapProgress& value) {
    to_json(json, static_cast<const LiveOpsStageBasedProgress&>(value));
}
inline void from_json(const nlohmann::json& json, MapProgress& value) {
    from_json(json, static_cast<LiveOpsStageBasedProgress&>(value));
}
inline void to_json(nlohmann::json& json, const LiveOpsPostcardLevelsProgress& value) {
    to_json(json, static_cast<const LiveOpsStageBasedProgress&>(value));
}
inline void from_json(const nlohmann::json& json, LiveOpsPostcardLevelsProgress& value) {
    from_json(json, static_cast<LiveOpsStageBasedProgress&>(value));
}

} // namespace Corvane::LiveOps
