#pragma once

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The framework's door to the events' banners on the main screen.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerBannersAdapter {
public:
    explicit SubControllerBannersAdapter(EventsController& controller) : _controller(&controller) {}

    void Initialize() {}

private:
    EventsController* _controller;
};

} // namespace Corvane::Tallyrun::Events::Core
