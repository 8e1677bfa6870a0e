#pragma once

#include "events/framework/api/EventNotificationData.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events {

// The events framework's public entry for deep links and reminders: offers a
// link to the enabled event types in their order until one accepts it and
// opens its screen.
class IEventsPublicApi {
public:
    virtual ~IEventsPublicApi() = default;
    // True when an event type took the link (its screen opens); false when
    // none did. Nothing else is handed back.
    virtual bool TryOpenByDeeplink(const std::string& url) = 0;
    // The reminders of every enabled event type that has them, in the
    // types' order; none while the framework is not running.
    virtual std::optional<std::vector<EventNotificationData>> GetNotifications() = 0;
    // Hands the intent of the notification the app was opened from to the
    // event type it names ("events_core:<type id>:..."); true when that type
    // opened something.
    virtual bool TryOpenFromNotification(const std::string& intent) = 0;
};

} // namespace Corvane::Tallyrun::Events
