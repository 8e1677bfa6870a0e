#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events {

// A reminder an event offers the notification plan.
struct EventNotificationData {
    std::string NotificationId{};
    // When to show it, in unix seconds.
    std::uint32_t TimeUnixSec = 0;
    // Finished texts.
    std::string Title{};
    std::string Text{};
    // Handed back when the player taps it: "events_core:<event type id>:<event
    // id or the module's own data>"; empty when the event set none.
    std::string Intent{};
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;

    bool operator==(const EventNotificationData&) const = default;
};

} // namespace Corvane::Tallyrun::Events
