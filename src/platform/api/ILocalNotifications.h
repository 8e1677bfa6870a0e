#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

// The device's local-notification service: channels, notifications posted
// for a later time, their cancellation, and the notification the app was
// opened from. Calls may come from any thread; none of them blocks on
// the player.
namespace Corvane::Platform {

// The device's importance levels of a channel.
enum class NotificationImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannelSpec {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool ShowBadge = true;
};

struct LocalNotification {
    std::string Title;
    std::string Body;
    // An instant: a local or unmarked time is converted through the
    // device's zone before it is posted.
    Core::DateTime FireTime;
    std::string SmallIcon;
    // Handed back as the launch intent when the player opens the app
    // through this notification; may be empty.
    std::string Intent;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // The channel registered under `id`; none when there is none.
    virtual std::optional<NotificationChannelSpec> FindChannel(const std::string& id) = 0;
    virtual void RegisterChannel(const NotificationChannelSpec& channel) = 0;
    // Posts on the channel; the device's id of the notification, or none
    // when the device did not take it.
    virtual std::optional<std::int32_t> Post(const LocalNotification& notification,
                                             const std::string& channelId) = 0;
    // Cancels one, pending or shown.
    virtual void Cancel(std::int32_t id) = 0;
    // Cancels every notification of the app, pending or shown.
    virtual void CancelAll() = 0;
    // The intent of the notification the app was opened from; none when it
    // was opened another way.
    virtual std::optional<std::string> LaunchIntent() = 0;
};

} // namespace Corvane::Platform
