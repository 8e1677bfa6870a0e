/*
 * Adapts croco quest events to the framework's generic events processor, which calls these
 * overrides. Questions about finished, removed and restored events go to the common data, new
 * instances come from the injected factory, and final termination goes to the injected callback.
 * The processor itself keeps no event records.
 */
#include "events/croco_quest/controller/CrocoQuestEventsProcessor.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

CrocoQuestEventsProcessor::CrocoQuestEventsProcessor(SubControllerCommonData& commonData, Factory factory,
                                                     Terminate terminate)
    : CommonEventsProcessorBase(106), _commonData(commonData), _factory(std::move(factory)),
      _terminate(std::move(terminate)) {}

std::optional<Core::EventPlayInfo> CrocoQuestEventsProcessor::GetEventInfo(const CrocoQuestEvent& instance) {
    // Only an active event that can show its full UI yields play info; the caller gets nothing for
    // the others.
    if (instance.GeneralState() != CrocoQuestGeneralState::Active || !instance.IsCanShowFullUi()) {
        return std::nullopt;
    }
    Core::EventPlayInfo info;
    info.EventTypeId = 106;
    info.EventId = instance.EventId();
    info.FinishDateUnixSec = instance.FinishDate();
    info.AvailableLevels = 0;
    info.LevelsMode = instance.UsesSequence() ? EventLevelMode::Self : EventLevelMode::Any;
    return info;
}

bool CrocoQuestEventsProcessor::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateCrocoQuest(&config);
}

void CrocoQuestEventsProcessor::MarkEventsFinishedAsRemoved(Configs presentedConfigs) {
    // SetRemoved takes shared pointers, so each config is copied into one of its own. An empty
    // input still passes a list, one that names no event, and so marks all cached events.
    Core::ConfiguredEvents presented;
    presented.reserve(presentedConfigs.size());
    for (const auto& config : presentedConfigs) {
        presented.push_back(std::make_shared<const Core::Records::MasterConfigEvent>(config));
    }
    _commonData.SetRemoved(presented);
}

std::optional<Core::CommonEventFinishedState>
CrocoQuestEventsProcessor::IsEventFinished(const Core::Records::MasterConfigEvent& config) {
    const CrocoQuestFinishedState state = _commonData.IsFinished(config);
    if (!state.IsFinished) {
        return std::nullopt;
    }
    return Core::CommonEventFinishedState{state.ByRemove, state.Fully};
}

CrocoQuestEventsProcessor::InstancePtr
CrocoQuestEventsProcessor::CreateEventInstance(const Core::Records::MasterConfigEvent& config) {
    // The lookup has already put a new record into the cached list, so a second call for the same
    // event finds it and does not report "new" again. The report needs the finished instance,
    // hence it comes after the factory.
    const CrocoQuestMetaDataLookup lookup = _commonData.GetMetaData(config);
    InstancePtr instance = _factory(config, lookup.Meta);
    if (lookup.IsNew) {
        CrocoQuestAnalytics::StateNew(*instance);
    }
    return instance;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
