#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/api/EventNotificationData.h"
#include "events/framework/contract/EventTypeFeatures.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;

// The reminders of the running postcard events, at most one a calendar day
// over all of them, a smaller priority taking the day: the start day's (an
// hour from now, 08:30 to 20:58, until the player opens the screen), the
// last day's (once a level was completed), the second day's and five and
// three days before the finish day's, the last three only for an event of
// a week or more; every one but the start's at 18:58. Dates are wall-clock
// date-times.
namespace PostcardReminders {

struct Event {
    std::uint32_t EventId = 0;
    Corvane::Core::DateTime Start;
    Corvane::Core::DateTime Finish;
    bool IsScreenShown = false;
    std::uint32_t CompletedLevels = 0;
};
// The text of a key for an event; empty when missing.
using Translate = std::function<std::string(const std::string& key, std::uint32_t eventId)>;

// In the order the reminders were made, events in the order given.
std::vector<EventNotificationData> Plan(const std::vector<Event>& events, Corvane::Core::DateTime now,
                                        const Translate& translate);

} // namespace PostcardReminders

// The plan for the controller's Active events that may show their full
// interface and are not terminated; none while the module holds no event.
// Texts go through each event's key swap without the right-to-left fix. A
// tapped reminder opens nothing. The controller outlives it. Main thread.
class PostcardFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    explicit PostcardFeatureNotifications(PostcardController& controller) : _controller(&controller) {}

    std::optional<std::vector<EventNotificationData>> GetNotifications() override;

private:
    PostcardController* _controller;
};

} // namespace Corvane::Tallyrun::Events::Postcard
