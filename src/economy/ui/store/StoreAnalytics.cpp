/*
 * Counts what the player could still buy in a category and sends that number, with the category's
 * locale and size, as the store's screen event.
 */
#include "economy/ui/store/StoreAnalytics.h"

#include "economy/api/ICoinsFacade.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "records/serialization/StoreUserData.h"

#include <algorithm>

namespace Corvane::Tallyrun::Economy::StoreAnalytics {

std::int32_t AvailableItems(const StoreConfig::Category& category, const Coins::ICoinsFacade& coins,
                            const UI::Store::StoreUserData* data) {
    return static_cast<std::int32_t>(
        std::ranges::count_if(category.Items, [&](const StoreConfig::Item& item) {
            // Owning is a matter of the ID being a key of the record; the stored value is not
            // looked at.
            const bool owned = data && data->BoughtItems.ContainsKey(item.ID);
            // Each item is tested by itself: with 100 coins, two unowned items at 80 both count.
            return !owned && coins.HasEnoughCoinsFor(item.Price);
        }));
}

void SendGScreenStore(Platform::GScreenAnalyticsController& screens, const StoreConfig::Category& category,
                      const Coins::ICoinsFacade& coins, const UI::Store::StoreUserData* data,
                      std::string_view configName, std::string_view item) {
    screens.SendGScreenStore(category.Locale, static_cast<std::int32_t>(category.Items.size()),
                             AvailableItems(category, coins, data), configName, item);
}

} // namespace Corvane::Tallyrun::Economy::StoreAnalytics
