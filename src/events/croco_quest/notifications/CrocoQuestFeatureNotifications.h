#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/api/EventNotificationData.h"
#include "events/framework/contract/EventTypeFeatures.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

// The reminders of the running croco events, at most one a calendar day
// over all of them: the start day's (an hour from now, 08:30 to 20:58, until
// the player opens the screen), the last day's (10:30 before the finish)
// and the retry's end (a minute after it, moved into 08:30 to 20:58). A
// start takes a day from the others, the last day's from a retry's, and a
// later retry from an earlier one. Dates are wall-clock date-times.
namespace CrocoQuestReminders {

struct Event {
    std::uint32_t EventId = 0;
    Corvane::Core::DateTime Start;
    Corvane::Core::DateTime Finish;
    bool IsScreenShown = false;
    // While the retry timer runs.
    std::optional<Corvane::Core::DateTime> RetryEnd;
};
// The text of a key for an event, without the right-to-left fix; empty
// when missing.
using Translate = std::function<std::string(const std::string& key, std::uint32_t eventId)>;

// A reminder's time and the day whose slot it takes.
struct Timed {
    Corvane::Core::DateTime Time;
    Corvane::Core::DateTime Day;
};
// The last day's and the retry's reminders of one event, before the slots
// are shared out; none when the event gets none.
std::optional<Timed> DayLastTime(const Event& event, Corvane::Core::DateTime now);
std::optional<Timed> NextTryTime(const Event& event, Corvane::Core::DateTime now);

// In the order the reminders were made, events in the order given.
std::vector<EventNotificationData> Plan(const std::vector<Event>& events, Corvane::Core::DateTime now,
                                        const Translate& translate);

} // namespace CrocoQuestReminders

// The plan for the controller's active events that may show their full
// interface; none while the module holds no event. A tapped reminder opens
// nothing. The controller outlives it. Main thread.
class CrocoQuestFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    explicit CrocoQuestFeatureNotifications(CrocoQuestController& controller) : _controller(&controller) {}

    std::optional<std::vector<EventNotificationData>> GetNotifications() override;

private:
    CrocoQuestController* _controller;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
