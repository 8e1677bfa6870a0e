#pragma once

#include "app/notifications/NotificationData.h"
#include "base/Event.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Notifications {

// One source of notifications, asked when the app goes to the background.
// A source may answer later; OnReady tells when it has.
class INotificationsAdapter {
public:
    virtual ~INotificationsAdapter() = default;
    virtual bool AreNotificationsReady() const = 0;
    virtual Base::Event<INotificationsAdapter&>& OnReady() = 0;
    virtual void Reset() = 0;
    virtual void RequestNotifications() = 0;
    virtual std::vector<NotificationData> Notifications() const = 0;
    // Offers the intent of the notification the app was opened from; a
    // source that does not know it ignores it.
    virtual void TryOpenNotification(const std::string& intentData) = 0;
};

// The game's own reminders, from its settings.
class ILocalNotificationsProvider {
public:
    virtual ~ILocalNotificationsProvider() = default;
    virtual std::vector<NotificationChannelData> GetChannels() const = 0;
    virtual std::vector<NotificationData> GetNotifications() const = 0;
};

// The device side: permission, channels, posting and cancelling.
class INotificationsScheduler {
public:
    virtual ~INotificationsScheduler() = default;
    virtual void RequestAccess() = 0;
    virtual void CreateChannel(const NotificationChannelData& channelData) = 0;
    virtual void Clear() = 0;
    virtual void Schedule(const NotificationData& data, bool showInForeground) = 0;
    virtual void FinishScheduling() = 0;
    virtual Base::Event<bool>& AccessResponse() = 0;
    // The intent of the notification that opened the app; empty when none.
    virtual std::string UpdateLaunchNotification() = 0;
};

} // namespace Corvane::Tallyrun::Notifications
