#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/shared/ReminderPlanner.h"

#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

namespace Corvane::Tallyrun::Events::Preparation {

class SubControllerProcessor;

// The holiday's reminders for the game's local notifications: up to five
// per running event (its start day, its second day, five and three days
// before its end and its last day), one a day over all holiday events. A
// won event, one finished by time, one whose packages are not all loaded
// and one whose Banner texts cannot be registered get none. A tap on a
// reminder is the framework's. Main thread; the processor outlives it.
class PreparationEventFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    // `texts` answers the framework's texts; null: the reminders' texts are empty.
    PreparationEventFeatureNotifications(SubControllerProcessor& processor,
                                         std::function<Core::SubControllerLocalization*()> texts)
        : _processor(processor), _texts(std::move(texts)) {}

    // None when the module has no event.
    std::optional<std::vector<EventNotificationData>> GetNotifications() override;

    // The holiday's five reminders, their texts and times.
    static const Shared::ReminderPlanner::Parameters& Plan();

private:
    SubControllerProcessor& _processor;
    std::function<Core::SubControllerLocalization*()> _texts;
};

} // namespace Corvane::Tallyrun::Events::Preparation
