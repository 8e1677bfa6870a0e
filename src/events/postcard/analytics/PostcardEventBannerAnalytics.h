#pragma once

#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/postcard/module/IPostcardEventParts.h"

namespace Corvane::Tallyrun::Events::Postcard {

// One event's banner impressions, sent as the postcard's "lo_show_banner"
// (its state read from the event's registrations). `ev` must outlive it.
class PostcardEventBannerAnalytics final : public Core::Analytics::CommonEventBannerAnalytics {
public:
    explicit PostcardEventBannerAnalytics(const IPostcardEventParts& ev);
    void SendBannerShow() override;

private:
    const IPostcardEventParts* _ev;
};

} // namespace Corvane::Tallyrun::Events::Postcard
