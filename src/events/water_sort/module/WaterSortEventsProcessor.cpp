#include "events/water_sort/module/WaterSortEventsProcessor.h"

#include "events/water_sort/WaterSortConstants.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"

namespace Corvane::Tallyrun::Events::WaterSort {

WaterSortEventsProcessor::WaterSortEventsProcessor(SubControllerCommonData& commonData, Factory factory,
                                                   Terminate terminate)
    : CommonEventsProcessorBase(WaterSortConstants::EventTypeId), _commonData(commonData),
      _factory(std::move(factory)), _terminate(std::move(terminate)) {}

std::optional<Core::EventPlayInfo> WaterSortEventsProcessor::GetEventInfo(const WaterSortEvent& instance) {
    if (instance.GeneralState() != WaterSortGeneralState::Active || !instance.IsCanShowFullUi()) {
        return std::nullopt;
    }
    Core::EventPlayInfo info;
    info.EventTypeId = WaterSortConstants::EventTypeId;
    info.EventId = instance.EventId();
    info.FinishDateUnixSec = instance.FinishDate();
    return info;
}

bool WaterSortEventsProcessor::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateWaterSort(&config);
}

void WaterSortEventsProcessor::MarkEventsFinishedAsRemoved(Configs presentedConfigs) {
    Core::ConfiguredEvents presented;
    presented.reserve(presentedConfigs.size());
    for (const auto& config : presentedConfigs) {
        presented.push_back(std::make_shared<const Core::Records::MasterConfigEvent>(config));
    }
    _commonData.SetRemoved(presented);
}

std::optional<Core::CommonEventFinishedState>
WaterSortEventsProcessor::IsEventFinished(const Core::Records::MasterConfigEvent& config) {
    const WaterSortFinishedState state = _commonData.IsFinished(config);
    if (!state.IsFinished) {
        return std::nullopt;
    }
    return Core::CommonEventFinishedState{state.ByRemove, state.Fully};
}

WaterSortEventsProcessor::InstancePtr
WaterSortEventsProcessor::CreateEventInstance(const Core::Records::MasterConfigEvent& config) {
    const WaterSortMetaDataLookup lookup = _commonData.GetMetaData(config);
    InstancePtr instance = _factory(config, lookup.Meta);
    if (lookup.IsNew) {
        WaterSortAnalytics::StateNew(*instance);
    }
    return instance;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
