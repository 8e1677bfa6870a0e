/*
 * Converts a list position between a 0..1 fraction and the whole hundredths kept for each tab, so
 * what is read back is rounded.
 */
#include "economy/ui/store/StoreRuntimeData.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Economy {

void StoreRuntimeData::SetNormalizedScrollValue(StoreConfig::CategoryKey key, float value) {
    // A NaN position is the top, as an unscrolled list.
    const float clamped = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
    // 0.256 gives 25.6, is stored as 26 and reads back as 0.26.
    ScrollValue[key] = static_cast<std::int32_t>(std::nearbyint(clamped * 100.0f));
}

float StoreRuntimeData::GetNormalizedScrollValue(StoreConfig::CategoryKey key) const {
    const auto it = ScrollValue.find(key);
    return it == ScrollValue.end() ? 1.0f : static_cast<float>(it->second) / 100.0f;
}

} // namespace Corvane::Tallyrun::Economy
