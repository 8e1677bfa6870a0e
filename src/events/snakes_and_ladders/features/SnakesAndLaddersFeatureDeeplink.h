#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

// Opens an event's screen from a "snakesladders://" link: the event its
// "eventid" names, else the first that opens. Every link of the module is
// reported with its outcome. Main thread; the controller outlives it.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

class SnakesAndLaddersFeatureDeeplink final : public Core::IEventTypeFeatureDeeplink {
public:
    explicit SnakesAndLaddersFeatureDeeplink(SnakesAndLaddersController& controller)
        : _controller(controller) {}

    // False for another module's link, which the next module then tries.
    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;

private:
    SnakesAndLaddersController& _controller;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
