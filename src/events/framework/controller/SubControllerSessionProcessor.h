#pragma once

#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"

namespace Corvane::Tallyrun::Events::Core {

class SubControllerEventsProcessor;

// Hands every app session state to every type, enabled or not, in the
// types' order.
class SubControllerSessionProcessor {
public:
    void Initialize(Platform::IVaneAppController& appController,
                    SubControllerEventsProcessor& eventsProcessor);

private:
    SubControllerEventsProcessor* _eventsProcessor = nullptr;
    Base::Subscription _sessionState;
};

} // namespace Corvane::Tallyrun::Events::Core
