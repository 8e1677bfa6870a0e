#pragma once

#include "events/framework/common/EventKitEventsProcessor.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/module/WaterSortConstants.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// What the water sort processor works on, and what it adds.
struct WaterSortEventsProcessorKind {
    using Event = WaterSortEvent;
    using Meta = WaterSortEventMetaDataModel;
    using CommonData = SubControllerCommonData;
    static constexpr std::uint32_t EventTypeId = WaterSortConstants::EventTypeId;
    static constexpr auto ActiveState = WaterSortGeneralState::Active;
    static bool IsConfigValid(const Core::Records::MasterConfigEvent& config);
    static void CompleteInfo(const WaterSortEvent& /*instance*/, Core::EventPlayInfo& /*info*/) {}
    static void StateNew(WaterSortEvent& instance);
};

// The framework's processor over water sort events (see the kit). The type
// controller holds it; until then nothing makes instances in the game.
class WaterSortEventsProcessor final : public Core::EventKitEventsProcessor<WaterSortEventsProcessorKind> {
public:
    using EventKitEventsProcessor::EventKitEventsProcessor;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
