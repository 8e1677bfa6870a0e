#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/contract/EventsAdapters.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

// Segments and variants from the game, for the modules.
class SubControllerClient {
public:
    void Initialize(IEventsAdapterLevels& adapterLevels);

    // Re-raises the game's ActiveVariantsChanged.
    Base::Event<>& ActiveVariantChanged() { return _activeVariantChanged; }
    std::int32_t GetSegment();
    std::int32_t GetSegmentationParameter(std::uint32_t eventTypeId);
    std::uint32_t GetActiveVariant(std::uint32_t eventTypeId);

private:
    IEventsAdapterLevels* _adapterLevels = nullptr;
    Base::Event<> _activeVariantChanged;
    Base::Subscription _variants;
};

} // namespace Corvane::Tallyrun::Events::Core
