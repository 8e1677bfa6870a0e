#pragma once

#include "platform/rewarded/RewardedItem.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// How long the popup waits for an advert, and one item per reward key.
// Read-only once made.
class RewardedManagerSettings {
public:
    RewardedManagerSettings() = default;
    RewardedManagerSettings(std::int32_t waitSeconds, std::vector<RewardedItem> items)
        : _waitSeconds(waitSeconds), _rewardedItems(std::move(items)) {}

    // The settings of a JSON text: {"WaitSeconds": 7, "RewardedItems": [{...}]},
    // each item's fields named as RewardedItem's. An item without a text
    // "Key", with a field of the wrong kind or one it does not know is
    // reported (one error line each) and skipped; a text that is not a JSON
    // object is reported and gives no items. `source` names it in reports.
    static RewardedManagerSettings FromJson(std::string_view text, std::string_view source);
    // The same for a file; one that cannot be read is reported and gives no
    // items.
    static RewardedManagerSettings Load(const std::filesystem::path& file);

    std::int32_t WaitSeconds() const { return _waitSeconds; }
    const std::vector<RewardedItem>& RewardedItems() const { return _rewardedItems; }
    // The first item whose key equals `key` exactly, or null.
    const RewardedItem* GetItemByKey(std::string_view key) const;

private:
    std::int32_t _waitSeconds = 7;
    std::vector<RewardedItem> _rewardedItems;
};

} // namespace Corvane::Platform
