#pragma once

#include "base/EnumNames.h"
#include "core/runtime/FallbackData.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Platform {

// Why a grant with CompletedAd needed no advert.
struct RewardedAdditionalData {
    bool IsFreeKey = false;
    // No advert came within the tries the item's FreeAfter allows.
    bool IsFreeAfter = false;
    bool operator==(const RewardedAdditionalData&) const = default;
};

// One report of a request: the count is 0 except with CompletedAd, the
// failure only with Error, the additional data only with CompletedAd.
using RewardCallback = std::function<void(RewardedState state, std::int32_t count,
                                          const std::shared_ptr<Core::IFallbackData>& fallbackData,
                                          const std::optional<RewardedAdditionalData>& additionalData)>;

// Why the popup is open: no advert was available, or the item asks for it.
enum class OpenReason { no_ads = 0, show_popup = 1 };

enum class SoundPlacement { click = 0 };

// The popup's analytics words, sent by member name.
namespace RewardedAnalytics {

enum class AnalyticsEvents { rewarded_popup_open = 0, rewarded_popup_action = 1, rewarded_popup_status = 2 };
enum class AnalyticsShowReason { no_ads = 0, no_internet = 1, success = 2 };
enum class AnalyticsPopup { icon_based = 0, text_based = 1, no_ads = 2, no_popup = 3, custom = 4 };
enum class AnalyticsAction { close = 0, action = 1, custom_button = 2 };

constexpr auto EnumNames(AnalyticsEvents) {
    using E = AnalyticsEvents;
    return std::to_array<Base::EnumName<E>>({{E::rewarded_popup_open, "rewarded_popup_open"},
                                             {E::rewarded_popup_action, "rewarded_popup_action"},
                                             {E::rewarded_popup_status, "rewarded_popup_status"}});
}
constexpr auto EnumNames(AnalyticsShowReason) {
    using E = AnalyticsShowReason;
    return std::to_array<Base::EnumName<E>>(
        {{E::no_ads, "no_ads"}, {E::no_internet, "no_internet"}, {E::success, "success"}});
}
constexpr auto EnumNames(AnalyticsPopup) {
    using E = AnalyticsPopup;
    return std::to_array<Base::EnumName<E>>({{E::icon_based, "icon_based"},
                                             {E::text_based, "text_based"},
                                             {E::no_ads, "no_ads"},
                                             {E::no_popup, "no_popup"},
                                             {E::custom, "custom"}});
}
constexpr auto EnumNames(AnalyticsAction) {
    using E = AnalyticsAction;
    return std::to_array<Base::EnumName<E>>(
        {{E::close, "close"}, {E::action, "action"}, {E::custom_button, "custom_button"}});
}

} // namespace RewardedAnalytics

using RewardedAnalytics::AnalyticsAction;
using RewardedAnalytics::AnalyticsPopup;
using RewardedAnalytics::AnalyticsShowReason;

} // namespace Corvane::Platform
