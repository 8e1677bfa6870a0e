#pragma once

#include "events/framework/api/EventNotificationData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The local reminders of the running events: on an event's first day a
// start reminder an hour from now (not before 08:30, none after 20:58,
// none once the screen was seen), and a last-day reminder at 10:30 of the
// day before the end (of the end's day when it ends after 10:30). One
// reminder per calendar day across all events: a start reminder takes a day
// from a last-day one, never from another start reminder. Times are unix
// seconds of the local clock.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersReminders {

struct RunningEvent {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0;
    std::uint32_t Duration = 0;
    bool ScreenShown = false;
};

// The text of a key for an event; none when missing (the reminder still goes).
using Texts = std::function<std::optional<std::string>(std::uint32_t eventId, std::string_view key)>;

// `events` in the processor's order.
std::vector<EventNotificationData> Plan(const std::vector<RunningEvent>& events, std::uint32_t now,
                                        const Texts& texts);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersReminders
