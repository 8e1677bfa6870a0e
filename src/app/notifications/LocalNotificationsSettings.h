#pragma once

#include "app/notifications/INotificationsAdapter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Notifications {

struct NotificationContent {
    std::string TitleKey;
    std::string DescriptionKey;
};

// One of the game's reminders.
class RegulatorNotificationScriptableBase {
public:
    // 0 <= result < count.
    using RandomIndex = std::function<std::int32_t(std::int32_t count)>;

    virtual ~RegulatorNotificationScriptableBase() = default;
    virtual bool IsAvailable() const { return !contentVariants.empty(); }
    virtual NotificationData Get() const = 0;

    // Silent from 22:00 up to 09:59.
    static bool IsSilentTime(const Core::DateTime& time);
    // The date of `time` at 18:58.
    static Core::DateTime GetPrimeTimeForDate(const Core::DateTime& time);

    std::vector<NotificationContent> contentVariants;
    NotificationChannel channel = NotificationChannel::Unspecified;
    RandomIndex random;

protected:
    // One variant, uniformly at random; call only when there is one.
    const NotificationContent& GetContent() const;
};

// A reminder some days and hours after the game was left.
class RegulatorNotificationScriptableDaily final : public RegulatorNotificationScriptableBase {
public:
    // The device's local now plus the days and hours.
    Core::DateTime GetDateTime() const;
    bool IsAvailable() const override;
    NotificationData Get() const override;

    std::int32_t daysAfterClose = 0;
    std::int32_t hoursAfterClose = 0;
    bool skipIfSilentTime = false;
};

// The game's reminders and channels, read from
// assets/settings/local_notifications.json:
//   {"channels": [{"channel": "Daily", "title": KEY, "desc": KEY,
//                  "importance": "Default"}],
//    "notifications": [{"daysAfterClose": 1, "hoursAfterClose": 0,
//                       "skipIfSilentTime": false, "channel": "Daily",
//                       "contentVariants": [{"titleKey": KEY,
//                                            "descriptionKey": KEY}]}]}
// A file that cannot be read gives none of either; an entry naming no
// channel member is skipped and a reminder without variants offers nothing,
// each reported once.
class LocalNotificationsProviderScriptable final : public ILocalNotificationsProvider {
public:
    static std::shared_ptr<LocalNotificationsProviderScriptable>
    Read(const std::filesystem::path& file, RegulatorNotificationScriptableBase::RandomIndex random);

    std::vector<NotificationChannelData> GetChannels() const override { return channels; }
    std::vector<NotificationData> GetNotifications() const override;

    std::vector<NotificationChannelData> channels;
    std::vector<std::shared_ptr<RegulatorNotificationScriptableBase>> notifications;
};

} // namespace Corvane::Tallyrun::Notifications
