/*
 * Ties the framework's event processing to the module's common data. Configs come in from the
 * framework, finish states and removals are looked up or recorded in the common data, and
 * instances come from the injected factory. The factory is handed the same shared meta record that
 * the common data keeps in its cached list, not a copy.
 */
#include "events/postcard/module/PostcardEventsProcessor.h"

#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/validation/PostcardMasterConfigEventExt.h"

namespace Corvane::Tallyrun::Events::Postcard {

PostcardEventsProcessor::PostcardEventsProcessor(SubControllerCommonData& commonData, Factory factory,
                                                 Terminate terminate, Now now)
    : CommonEventsProcessorBase(Constants::EventTypeId), _commonData(commonData),
      _factory(std::move(factory)), _terminate(std::move(terminate)), _now(std::move(now)) {}

// Only the Win filter narrows the count; with another value, events that ended without a win or
// left the config count too.
std::uint32_t PostcardEventsProcessor::GetFinishedEventsCount(Core::EventFinishFilter filter) {
    return _commonData.GetFinishedCount(filter == Core::EventFinishFilter::Win);
}

std::optional<Core::EventPlayInfo> PostcardEventsProcessor::GetEventInfo(const PostcardEvent& instance) {
    if (instance.GeneralState() != PostcardGeneralState::Active || !instance.IsCanShowFullUi()) {
        return std::nullopt;
    }
    Core::EventPlayInfo info;
    info.EventTypeId = Constants::EventTypeId;
    info.EventId = instance.EventId();
    info.FinishDateUnixSec = instance.FinishDate();
    info.AvailableLevels = 0;
    info.LevelsMode = EventLevelMode::Self;
    return info;
}

bool PostcardEventsProcessor::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidatePostcard(&config);
}

void PostcardEventsProcessor::MarkEventsFinishedAsRemoved(Configs presentedConfigs) {
    const std::vector<Core::Records::MasterConfigEvent> presented(presentedConfigs.begin(),
                                                                  presentedConfigs.end());
    // The list goes by address because null means "remove all" there. An empty list is not null:
    // it still spares the events that came from a sync.
    _commonData.SetRemoved(&presented, _now());
}

std::optional<Core::CommonEventFinishedState>
PostcardEventsProcessor::IsEventFinished(const Core::Records::MasterConfigEvent& config) {
    const SubControllerCommonData::FinishState state = _commonData.IsFinished(config);
    if (!state.IsFinished) {
        return std::nullopt;
    }
    return Core::CommonEventFinishedState{state.ByRemove, state.Fully};
}

PostcardEventsProcessor::InstancePtr
PostcardEventsProcessor::CreateEventInstance(const Core::Records::MasterConfigEvent& config) {
    auto [meta, isNew] = _commonData.GetMetaData(config);
    InstancePtr instance = _factory(config, std::move(meta));
    // Reported after the factory has run, because the analytics call takes the finished instance.
    // A record found in the cache reports nothing here.
    if (isNew) {
        PostcardAnalytics::StateNew(*instance);
    }
    return instance;
}

} // namespace Corvane::Tallyrun::Events::Postcard
