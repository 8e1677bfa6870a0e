#pragma once

#include "events/croco_quest/race/IRaceRandom.h"

#include <cstdint>
#include <optional>
#include <vector>

// One race step of the picture worked out without engine objects: which
// markers fall, and the height of a jump's arc.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureStep {

struct Falls {
    bool User = false;
    // The shown enemies' keys that fall, in the order given.
    std::vector<std::uint32_t> Keys;
    // Anonymous lettered markers added to fall with them, so that a step
    // shows at least the minimal count when that many bots dropped out.
    std::uint32_t Extra = 0;
    bool operator==(const Falls&) const = default;
};

// `failedKeys`: the visible enemies eliminated (none: no list); keys
// without a marker in `shownKeys` are skipped. `realFailed`: every bot
// eliminated; `minimalPerMove`: MinimalFailedCountPerMove.
Falls PlanFalls(bool userFailed, const std::optional<std::vector<std::uint32_t>>& failedKeys,
                const std::vector<std::uint32_t>& shownKeys, std::uint32_t realFailed,
                std::uint32_t minimalPerMove);

struct Landing {
    float X = 0;
    float Y = 0;
    bool operator==(const Landing&) const = default;
};
// Where a marker that drops out on the start point lands, around the group's
// destination (`x`, `y`): up to 20 to either side and 50 to 69 below, drawn
// as one float in [-20, 20] and then one integer below 20.
Landing StartPointLanding(float x, float y, IRaceRandom& random);

// The arc's height at the jump's eased time `t` (0 to 1): height·4t(1−t).
float ArcHeight(float height, float t);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureStep
