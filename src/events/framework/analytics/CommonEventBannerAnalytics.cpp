/*
 * Decides when a banner show is reported, using the focus flag and the flag for a show already
 * sent in this session. Both triggers end in SendBannerShow, which neither tests nor sets these
 * flags, so a direct call sends every time.
 */
#include "events/framework/analytics/CommonEventBannerAnalytics.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"

namespace Corvane::Tallyrun::Events::Core::Analytics {

CommonEventBannerAnalytics::CommonEventBannerAnalytics(AnalyticsEventMeta meta,
                                                       std::function<std::uint32_t()> getSegment,
                                                       std::function<AnalyticsParameters()> getAdditional)
    : Meta(std::move(meta)), _getSegment(std::move(getSegment)), _getAdditional(std::move(getAdditional)) {}

void CommonEventBannerAnalytics::ResetSessionFlag() {
    if (IsFocus) {
        SendBannerShow();
        return;
    }
    // Cleared only while out of focus. In focus the show for the new session has just been sent,
    // so the flag stays set and a later return of focus sends no second one.
    IsSendBannerFocusOnCurrentSession = false;
}

void CommonEventBannerAnalytics::OnFocusChanged(bool isFocus) {
    if (isFocus == IsFocus) {
        return;
    }
    IsFocus = isFocus;
    if (isFocus && !IsSendBannerFocusOnCurrentSession) {
        IsSendBannerFocusOnCurrentSession = true;
        SendBannerShow();
    }
}

void CommonEventBannerAnalytics::SendBannerShow() {
    const std::uint32_t segment = _getSegment ? _getSegment() : 0;
    const AnalyticsParameters additional = _getAdditional ? _getAdditional() : AnalyticsParameters{};
    EventsCoreAnalytics::ShowBanner(State, Meta.AnalyticsId, Meta.EventId, Meta.EventTypeName, segment,
                                    BannerType, Meta.ModuleVersion, additional);
}

} // namespace Corvane::Tallyrun::Events::Core::Analytics
