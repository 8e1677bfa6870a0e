#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

// The running events' reminders for the game's planner, and the tap on
// one. Main thread; the controller outlives the feature.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

class SnakesAndLaddersFeatureNotifications final : public Core::IEventTypeFeatureNotifications {
public:
    explicit SnakesAndLaddersFeatureNotifications(SnakesAndLaddersController& controller)
        : _controller(controller) {}

    // None without event instances.
    std::optional<std::vector<EventNotificationData>> GetNotifications() override;
    // Only intents of type 104; one without an event id opens any event.
    bool TryOpenFromNotification(const Core::EventNotificationIntent& intent) override;

private:
    SnakesAndLaddersController& _controller;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
