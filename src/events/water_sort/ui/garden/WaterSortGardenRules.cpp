/*
 * Works out stages, clip names, level windows and gauge heights from its arguments alone, keeping
 * no state. A flower stage becomes a clip name, and a window's two ends become the range a gauge
 * height is measured against. Both window searches are binary, so the boundaries must be in
 * ascending order.
 */
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <fmt/format.h>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenRules {

// A current stage of 0 is treated like 1, since subtracting from it would wrap around.
std::uint32_t FlowerStage(std::uint32_t currentStage, bool complete) {
    return (currentStage > 0 ? currentStage - 1 : 0) + (complete ? 1 : 0);
}

std::string GetAnimationName(std::uint32_t stage, FlowerAnimationType animationType) {
    switch (animationType) {
    case FlowerAnimationType::Idle:
        return fmt::format("flow{:02}idle", stage);
    case FlowerAnimationType::Grow:
        return fmt::format("flow{:02}grow{:02}", stage, stage + 1);
    }
    throw Base::ArgumentOutOfRangeException("animationType");
}

StageWindow RestWindow(std::span<const std::uint32_t> boundaries, std::uint32_t index) {
    // With boundaries 5 and 12, index 5 gives 5 to 12 here, but 0 to 5 in WinWindow.
    const auto b = std::upper_bound(boundaries.begin(), boundaries.end(), index);
    if (b == boundaries.end()) {
        return {};
    }
    return {b == boundaries.begin() ? 0 : *(b - 1), *b};
}

StageWindow WinWindow(std::span<const std::uint32_t> boundaries, std::uint32_t index) {
    const auto b = std::lower_bound(boundaries.begin(), boundaries.end(), index);
    if (b == boundaries.end()) {
        return {};
    }
    return {b == boundaries.begin() ? 0 : *(b - 1), *b};
}

float GaugeFillHeight(std::int64_t count, std::uint32_t required, std::uint32_t start, float frameHeight,
                      float minimum) {
    // Also keeps the unsigned subtraction below from wrapping or giving a zero divisor.
    if (required <= start) {
        return frameHeight;
    }
    const float share = static_cast<float>(count) / static_cast<float>(required - start);
    // Two of 4 levels in a frame of 60 give 30. The minimum is capped at the frame's height
    // because std::clamp needs its lower bound no higher than its upper.
    return std::clamp(share * frameHeight, std::min(minimum, frameHeight), frameHeight);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenRules
