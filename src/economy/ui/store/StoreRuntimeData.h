#pragma once

#include "economy/api/StoreConfig.h"

#include <cstdint>
#include <map>

namespace Corvane::Tallyrun::Economy {

// What the store window keeps for the run: the open tab and each tab's list
// position, in hundredths of the list (1 is the top).
struct StoreRuntimeData {
    StoreConfig::CategoryKey SelectedCategory = StoreConfig::CategoryKey::NumberColor;
    bool IsSelectedCategoryInitialized = false;
    std::map<StoreConfig::CategoryKey, std::int32_t> ScrollValue;

    // `value` clamped to 0..1, then stored in hundredths (halves to even).
    void SetNormalizedScrollValue(StoreConfig::CategoryKey key, float value);
    // 1 for a tab never scrolled.
    float GetNormalizedScrollValue(StoreConfig::CategoryKey key) const;
};

} // namespace Corvane::Tallyrun::Economy
