#pragma once

#include "events/framework/common/EventKitPackageRegistrations.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// Where an event's validated bundles are registered (the framework's
// registrations), with the event's full texts. Every sound id of the sound
// settings gets the suffix "_<event id>". Main thread.
class IWaterSortEventRegistrations : public Core::IEventKitPackageRegistrations {
public:
    virtual void AddEventLocalizationFull(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
