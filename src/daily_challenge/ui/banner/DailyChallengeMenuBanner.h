#pragma once

#include "daily_challenge/api/IDailyChallengeBanner.h"
#include "daily_challenge/ui/banner/DailyChallengeBannerController.h"
#include "engine/Object.h"

#include <functional>

namespace Corvane::Tallyrun::DailyChallenge {

// The banner the menu's strip holds for the whole run: each strip's slot
// gets a card of its own, and the strip's calls go to the card of the
// latest slot while it exists. What "dc_banner" was last sent for is kept
// here, so a new menu does not send it again in the same session.
class DailyChallengeMenuBanner final : public IDailyChallengeBanner {
public:
    // How the current menu opens the calendar; the menu sets it and may
    // leave it stale (it then answers false).
    void SetOpenCalendar(std::function<bool(DailyChallengeCalendarOpener::OpenRequest)> open) {
        _session.OpenCalendar = std::move(open);
    }
    // The card of the latest slot, null once it is destroyed.
    DailyChallengeBannerController* Card() const { return _card.Get(); }

    void PlaceIn(Engine::RectTransform& slot) override;
    void OnInitialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;

private:
    DailyChallengeBannerSession _session;
    Engine::Handle<DailyChallengeBannerController> _card;
};

} // namespace Corvane::Tallyrun::DailyChallenge
