/*
 * Answers the framework processor's questions about events from the common data's records, and
 * makes event instances over those records. A new configuration gets its record first and its
 * instance second; a restart drops the instance, deletes its data and builds another over the same
 * record.
 */
#include "events/snakes_and_ladders/module/SubControllerProcessor.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersMasterConfigEventExt.h"

#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SubControllerProcessor::SubControllerProcessor(
    SubControllerCommonData& commonData, EventMaker makeEvent, Clock now,
    std::function<void(const SnakesAndLaddersEventMetaData&)> terminateEvent)
    : CommonEventsProcessorBase(Constants::Common::EventTypeId), _commonData(commonData),
      _makeEvent(std::move(makeEvent)), _now(std::move(now)), _terminateEvent(std::move(terminateEvent)) {}

void SubControllerProcessor::RestartEvent(const InstancePtr& event) {
    const Core::Records::MasterConfigEvent config = event->Config();
    RemoveWithoutNotice(event);
    event->DeleteData();
    // The state is set before the move, so the save inside RestorePreRemoved already holds
    // IdleRestarted.
    event->MetaData().GeneralState = SnakesAndLaddersGeneralState::IdleRestarted;
    // The record must be cached before a new instance is made: GetMetaData looks only there and
    // would otherwise append a second, Idle one.
    _commonData.RestorePreRemoved(config);
    CreateEvent(config);
}

std::optional<Core::EventPlayInfo> SubControllerProcessor::GetEventInfo(const ISnakesAndLaddersEvent& event) {
    const auto& meta = event.MetaData();
    if (meta.GeneralState != SnakesAndLaddersGeneralState::Active || !event.IsCanShowFullUi()) {
        return std::nullopt;
    }
    Core::EventPlayInfo info;
    info.EventTypeId = Constants::Common::EventTypeId;
    info.EventId = event.EventId();
    info.FinishDateUnixSec = SnakesAndLaddersEventMetaDataExt::EndDate(meta);
    return info;
}

bool SubControllerProcessor::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    // Without a maker (before the game hands one) no instance can be made.
    return _makeEvent && MasterConfigEventExt::ValidateSnakesAndLadders(&config);
}

void SubControllerProcessor::MarkEventsFinishedAsRemoved(Configs presentedConfigs) {
    // SetRemoved takes null for no configuration. An empty span still passes a real vector, in
    // which no id matches, so each cached event is set aside.
    const std::vector<Core::Records::MasterConfigEvent> presented(presentedConfigs.begin(),
                                                                  presentedConfigs.end());
    _commonData.SetRemoved(&presented, _now());
}

std::optional<Core::CommonEventFinishedState>
SubControllerProcessor::IsEventFinished(const Core::Records::MasterConfigEvent& config) {
    const auto state = _commonData.IsFinished(config);
    if (!state.IsFinished) {
        return std::nullopt;
    }
    return Core::CommonEventFinishedState{state.ByRemove, state.Fully};
}

SubControllerProcessor::InstancePtr
SubControllerProcessor::CreateEventInstance(const Core::Records::MasterConfigEvent& config) {
    // Runs first because the maker relies on the record being in the cached list. A new record is
    // not yet saved here.
    const bool isNew = _commonData.GetMetaData(config).second;
    InstancePtr event = _makeEvent(config);
    // Reported once per new record, not per instance, and only after the maker ran, as the source
    // comes from the instance.
    if (isNew) {
        SnakesAndLaddersAnalytics::StateNew(event->AnalyticsSource());
    }
    return event;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
