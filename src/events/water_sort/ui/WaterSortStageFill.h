#pragma once

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::WaterSort {

// The filled part of the result-screen card's stage bar, `barWidth` long:
// (stage - 1) / stages of it, kept `radius` from either end so its rounded
// ends stay whole. None at stage 1 (the fill is hidden) or without stages.
// With 200 and 5 stages: stage 2 fills 40, stage 3 80, stage 5 160.
inline std::optional<float> WaterSortStageFillWidth(std::uint32_t stage, std::uint32_t stages, float barWidth,
                                                    float radius = 3) {
    if (stage <= 1 || stages == 0) {
        return std::nullopt;
    }
    const float width = static_cast<float>(stage - 1) / static_cast<float>(stages) * barWidth;
    const float widest = barWidth - radius;
    return width < radius ? radius : (width > widest ? widest : width);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
