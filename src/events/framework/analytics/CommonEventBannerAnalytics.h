#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Analytics {

// Sends an event banner's "lo_show_banner" at most once per app session: at
// the first gain of focus, or at once when a new session starts while the
// banner is in focus. One per event object; main thread.
class CommonEventBannerAnalytics {
public:
    CommonEventBannerAnalytics(AnalyticsEventMeta meta, std::function<std::uint32_t()> getSegment,
                               std::function<AnalyticsParameters()> getAdditional = {});
    virtual ~CommonEventBannerAnalytics() = default;

    // Call at every new app session.
    virtual void ResetSessionFlag();
    virtual void OnFocusChanged(bool isFocus);
    virtual void SetBannerState(std::string state) { State = std::move(state); }
    virtual void SetBannerType(std::string bannerType) { BannerType = std::move(bannerType); }
    virtual void SendBannerShow();

    AnalyticsEventMeta Meta;
    bool IsSendBannerFocusOnCurrentSession = false;
    bool IsFocus = false;
    std::string State;
    std::string BannerType;

private:
    std::function<std::uint32_t()> _getSegment;
    std::function<AnalyticsParameters()> _getAdditional;
};

} // namespace Corvane::Tallyrun::Events::Core::Analytics
