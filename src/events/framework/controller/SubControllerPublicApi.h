#pragma once

#include "events/framework/public/EventsPublicApiEvents.h"
#include "events/framework/public/EventsPublicApiLevels.h"
#include "events/framework/public/EventsPublicApiUi.h"

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The three public objects, the game's only way to the event types.
class SubControllerPublicApi {
public:
    explicit SubControllerPublicApi(EventsController& controller)
        : _levels(controller), _ui(controller), _events(controller) {}

    // Connects the types' play requests to the game and their life events
    // to the public ones; once, before any type is initialised.
    void Initialize(IEventsAdapterLevels& adapterLevels) {
        _levels.Initialize(adapterLevels);
        _events.Initialize();
    }

    EventsPublicApiLevels& Levels() { return _levels; }
    EventsPublicApiUi& Ui() { return _ui; }
    EventsPublicApiEvents& Events() { return _events; }

private:
    EventsPublicApiLevels _levels;
    EventsPublicApiUi _ui;
    EventsPublicApiEvents _events;
};

} // namespace Corvane::Tallyrun::Events::Core
