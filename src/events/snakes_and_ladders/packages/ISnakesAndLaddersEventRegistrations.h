#pragma once

#include "events/framework/common/EventKitPackageRegistrations.h"

#include <cstdint>

// Where an event's validated bundles are registered (the framework's
// registrations), with the event's full texts. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersEventRegistrations : public Core::IEventKitPackageRegistrations {
public:
    virtual void AddEventLocalizationFull(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
