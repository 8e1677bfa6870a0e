/*
 * Turns a reminder request from the notification adapter into a full list of reminders, handed
 * back in one AddNotifications call. The constructor's subscription drives it: a request runs
 * OnNotificationRequest, which sends what BuildNotifications returns. Nothing is kept between
 * requests, so clock and texts are read afresh for each one.
 */
#include "daily_challenge/core/DailyChallengeNotificationController.h"

#include "core/api/ILocalizationController.h"
#include "core/runtime/TimeSpan.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "storage/packages/HashValue.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {
constexpr std::string_view TitleKey = "dc_notification_title";
constexpr std::string_view BodyKey = "dc_notification_body";
} // namespace

// _request is declared last in the class, so both references are bound before the callback can
// run.
DailyChallengeNotificationController::DailyChallengeNotificationController(
    DailyChallengeNotificationAdapter& notificationAdapter,
    const Localization::ILocalizationController& localization)
    : _notificationAdapter(notificationAdapter), _localization(localization),
      _request(notificationAdapter.NotificationsRequest().Subscribe([this] { OnNotificationRequest(); })) {}

void DailyChallengeNotificationController::OnNotificationRequest() {
    _notificationAdapter.AddNotifications(BuildNotifications());
}

std::vector<NotificationData> DailyChallengeNotificationController::BuildNotifications() const {
    const Core::DateTime now = DailyChallengeTimeManager::Now();
    std::vector<NotificationData> notifications;
    for (int i = 0; i < Constants::NotificationsCount; ++i) {
        // Day i + 1 starts the list tomorrow, never today. The single `now` gives the whole list
        // one time of day.
        const Core::DateTime time = GetNotificationTime(now.AddDays(i + 1));
        NotificationData notification;
        // Hashes the key plus the index, not the date, so reminder 0 keeps its id from one day to
        // the next.
        notification.Id =
            static_cast<std::int32_t>(CVR::HashValue::Hash(std::string(TitleKey) + std::to_string(i)));
        notification.Title = _localization.GetValueByKey(TitleKey);
        notification.Body = _localization.GetValueByKey(BodyKey);
        // The month is that of the day shown: a request on 31 January asks for icon suffix 2 for
        // the next day.
        notification.LargeIcon =
            std::string(Constants::NotificationLargeIconName) + std::to_string(time.Month());
        notification.TimeToShow = time;
        notifications.push_back(std::move(notification));
    }
    return notifications;
}

Core::DateTime
DailyChallengeNotificationController::GetNotificationTime(const Core::DateTime& notificationTime) {
    const int hour = notificationTime.Hour();
    if (hour >= Constants::NotificationsMinHour && hour < Constants::NotificationsMaxHour) {
        return notificationTime;
    }
    // The shift stays within the same day and may be negative. At 23:40 it is -5 h +18 min, at
    // 07:15 it is +11 h +43 min; both give 18:58. Seconds are left as they were.
    const Core::TimeSpan shift =
        Core::TimeSpan::FromHours(Constants::NotificationsPreferredHours - hour) +
        Core::TimeSpan::FromMinutes(Constants::NotificationsPreferredMinutes - notificationTime.Minute());
    return notificationTime + shift;
}

} // namespace Corvane::Tallyrun::DailyChallenge
