#pragma once

#include "core/api/IVaneAppController.h"
#include "events/framework/common/EventStartConditions.h"
#include "events/framework/contract/EventsAdapters.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The factory of the events' start conditions: the framework makes one and
// hands it to every module. Main thread; the services outlive it.
class SubControllerStartConditions {
public:
    using ConditionsMap = Serialization::Dictionary<std::uint32_t, std::uint32_t>;
    using Conditions = std::vector<std::shared_ptr<EventStartConditionBase>>;

    struct Built {
        // None for a missing or empty map; may be empty when every key was unknown.
        std::optional<SubControllerStartConditions::Conditions> List;
        // The entries of keys that are no condition, in the map's order.
        std::optional<ConditionsMap> Unknown;
    };

    // `timers` runs the date conditions' waits.
    void Initialize(Platform::IVaneAppController& appController, IEventsAdapterTutorial& adapterTutorial,
                    IEventsAdapterLevels& adapterLevels, EventsTimerBehaviour& timers) {
        _appController = &appController;
        _adapterTutorial = &adapterTutorial;
        _adapterLevels = &adapterLevels;
        _timers = &timers;
    }

    Platform::IVaneAppController* AppController() const { return _appController; }
    IEventsAdapterTutorial* AdapterTutorial() const { return _adapterTutorial; }
    IEventsAdapterLevels* AdapterLevels() const { return _adapterLevels; }

    // One condition per known key (1 to 6 and 100), in the map's order. Keys
    // that need a service before Initialize count as unknown.
    Built GetConditions(const ConditionsMap* input, std::uint32_t eventType = 0,
                        std::uint32_t eventId = 0) const;

private:
    Platform::IVaneAppController* _appController = nullptr;
    IEventsAdapterTutorial* _adapterTutorial = nullptr;
    IEventsAdapterLevels* _adapterLevels = nullptr;
    Engine::Handle<EventsTimerBehaviour> _timers;
};

} // namespace Corvane::Tallyrun::Events::Core
