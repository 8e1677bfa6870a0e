#pragma once

#include "platform/rateus/RateUsAnalytics.h"

#include <cstdint>
#include <functional>

namespace Corvane::Platform {

class RateUsController;
class RateUsLocalizationFacade;

// What a rate-us window is opened with.
struct RateUsWindowSettings {
    std::function<void(RateUsAnalytics::Placement)> OnYes;
    std::function<void(RateUsAnalytics::Placement)> OnNo;
    // Where the window's texts and fonts come from; null: the project's.
    RateUsLocalizationFacade* LocalizationFacade = nullptr;
    // Never null while the window is open.
    RateUsController* Controller = nullptr;
    RateUsAnalytics::Placement Placement = RateUsAnalytics::Placement::core;
    // 0 keeps the window canvas's own drawing order.
    std::int32_t SortingOrder = 0;
};

// The host's side of the windows.
class IRateUsUiAdapter {
public:
    virtual ~IRateUsUiAdapter() = default;
    // The simple yes/no window.
    virtual void OpenPopup(const RateUsWindowSettings& settings) = 0;
    // The star-rating window.
    virtual void OpenFilteredPopup(const RateUsWindowSettings& settings) = 0;
    // Closes the simple window when it is open, showing the one below again.
    virtual void ClosePopup() = 0;
};

} // namespace Corvane::Platform
