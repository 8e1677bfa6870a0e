#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events {

// A reminder an event offers the notification plan.
struct EventNotificationData {
    // When to show it, in unix seconds.
    std::uint32_t TimeUnixSec = 0;
    // Finished texts.
    std::string Title;
    std::string Text;
    // "events_core:<event type id>:<event id or the module's own data>".
    std::string Intent;

    bool operator==(const EventNotificationData&) const = default;
};

} // namespace Corvane::Tallyrun::Events
