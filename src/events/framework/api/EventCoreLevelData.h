#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events {

struct EventCoreStageData {
    std::optional<std::string> Seed;
    std::int32_t Adds = 0;
};

// One event level made of stages.
struct EventCoreLevelData {
    std::string Id;
    std::vector<EventCoreStageData> Stages;
};

} // namespace Corvane::Tallyrun::Events
