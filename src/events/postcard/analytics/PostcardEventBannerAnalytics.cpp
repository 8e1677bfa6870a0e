/*
 * Sends an event's banner shows through PostcardAnalytics and gives the base class a way to read
 * the segment.
 */
#include "events/postcard/analytics/PostcardEventBannerAnalytics.h"

#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The segment is read when asked for, not here: PostcardEvent creates this object inside its own
// constructor, and its Segment() may choose and save one.
PostcardEventBannerAnalytics::PostcardEventBannerAnalytics(const IPostcardEventParts& ev)
    : CommonEventBannerAnalytics(ev.AnalyticsMeta(), [&ev] { return std::uint32_t{ev.Segment()}; }),
      _ev(&ev) {}

void PostcardEventBannerAnalytics::SendBannerShow() {
    PostcardAnalytics::OnBannerShown(*_ev, BannerType);
}

} // namespace Corvane::Tallyrun::Events::Postcard
