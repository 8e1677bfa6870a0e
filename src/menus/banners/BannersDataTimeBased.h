#pragma once

#include "menus/banners/kit/BannerData.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::UI::Banners {

// Banner data whose priorities come from a start time.
struct BannersDataTimeBased : BannerScrolling::BannerData {
    using PriorityGetter = std::function<std::uint32_t(std::uint32_t)>;
    PriorityGetter OrderPriorityGetter;
    PriorityGetter FocusPriorityGetter;

    std::uint32_t GetOrderPriority(std::uint32_t time) const {
        return OrderPriorityGetter ? OrderPriorityGetter(time) : OrderPriority;
    }
    // Without its own getter the focus follows the order priority, not
    // FocusPriority.
    std::uint32_t GetFocusPriority(std::uint32_t time) const {
        return FocusPriorityGetter ? FocusPriorityGetter(time) : OrderPriority;
    }
};

} // namespace Corvane::Tallyrun::UI::Banners
