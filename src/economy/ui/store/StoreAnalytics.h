#pragma once

#include "economy/api/StoreConfig.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Platform {
class GScreenAnalyticsController;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::UI::Store {
struct StoreUserData;
}

namespace Corvane::Tallyrun::Economy::StoreAnalytics {

// The items of `category` that are not owned and that the coins pay for.
// Without a record nothing is owned.
std::int32_t AvailableItems(const StoreConfig::Category& category, const Coins::ICoinsFacade& coins,
                            const UI::Store::StoreUserData* data);

// The store's screen event for the tab (empty `item`) or an item's popup.
void SendGScreenStore(Platform::GScreenAnalyticsController& screens, const StoreConfig::Category& category,
                      const Coins::ICoinsFacade& coins, const UI::Store::StoreUserData* data,
                      std::string_view configName, std::string_view item);

} // namespace Corvane::Tallyrun::Economy::StoreAnalytics
