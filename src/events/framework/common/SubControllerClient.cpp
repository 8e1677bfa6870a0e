/*
 * Forwards the modules' segment and variant queries to the game's levels adapter and relays its
 * variant change through an event of its own, which can be subscribed to even before Initialize.
 */
#include "events/framework/common/SubControllerClient.h"

namespace Corvane::Tallyrun::Events::Core {

void SubControllerClient::Initialize(IEventsAdapterLevels& adapterLevels) {
    _adapterLevels = &adapterLevels;
    // The handler captures this, so the object must stay at the same address while subscribed.
    _variants = adapterLevels.ActiveVariantsChanged().Subscribe([this] { _activeVariantChanged.Invoke(); });
}

// Before Initialize there is no game to ask: segment and variant 0.
std::int32_t SubControllerClient::GetSegment() {
    return _adapterLevels ? _adapterLevels->GetSegment() : 0;
}

std::int32_t SubControllerClient::GetSegmentationParameter(std::uint32_t eventTypeId) {
    return _adapterLevels ? _adapterLevels->GetSegmentationParameter(eventTypeId) : 0;
}

std::uint32_t SubControllerClient::GetActiveVariant(std::uint32_t eventTypeId) {
    return _adapterLevels ? _adapterLevels->GetActiveVariant(eventTypeId) : 0;
}

} // namespace Corvane::Tallyrun::Events::Core
