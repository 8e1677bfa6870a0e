#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"

#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::DailyChallenge {

// Answers the game's request for reminders with seven, one on each of the
// next seven days at the request's time of day, moved to 18:58 when that
// falls outside 10:00 to 22:00. The ids are the same on every request, so a
// new list replaces the last one. Both references must outlive this object.
class DailyChallengeNotificationController {
public:
    DailyChallengeNotificationController(DailyChallengeNotificationAdapter& notificationAdapter,
                                         const Localization::ILocalizationController& localization);

    void OnNotificationRequest();
    std::vector<NotificationData> BuildNotifications() const;
    static Core::DateTime GetNotificationTime(const Core::DateTime& notificationTime);

private:
    DailyChallengeNotificationAdapter& _notificationAdapter;
    const Localization::ILocalizationController& _localization;
    Base::Subscription _request;
};

} // namespace Corvane::Tallyrun::DailyChallenge
