#pragma once

#include "events/framework/common/CommonEventsProcessorBase.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SubControllerCommonData.h"

#include <cstdint>
#include <functional>
#include <memory>

// The module's events processor: one instance per configured type-104
// event, filed as removed, finished or restarted through the common data.
// Main thread; the common data and the callbacks outlive it.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerProcessor final : public Core::CommonEventsProcessorBase<ISnakesAndLaddersEvent> {
public:
    // Makes the instance of a configuration; its meta data record is in the
    // common data's cached events by then.
    using EventMaker = std::function<InstancePtr(const Core::Records::MasterConfigEvent& config)>;
    // Unix seconds of the local clock.
    using Clock = std::function<std::uint32_t()>;

    SubControllerProcessor(SubControllerCommonData& commonData, EventMaker makeEvent, Clock now,
                           std::function<void(const SnakesAndLaddersEventMetaData&)> terminateEvent);

    void LightFinishEvent(ISnakesAndLaddersEvent& event) { _commonData.LightFinishEvent(event.MetaData()); }
    // The same configuration again as a new instance over the same meta
    // data, now IdleRestarted, with no progress file.
    void RestartEvent(const InstancePtr& event);

protected:
    // Active events that may show their full screen; the end saturates.
    std::optional<Core::EventPlayInfo> GetEventInfo(const ISnakesAndLaddersEvent& event) override;
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(_now()); }
    bool IsConfigValid(const Core::Records::MasterConfigEvent& config) override;
    void MarkEventsFinishedAsRemoved(Configs presentedConfigs) override;
    std::optional<Core::CommonEventFinishedState>
    IsEventFinished(const Core::Records::MasterConfigEvent& config) override;
    void RestoreRemovedEvent(const Core::Records::MasterConfigEvent& config) override {
        _commonData.RestoreRemoved(config);
    }
    InstancePtr CreateEventInstance(const Core::Records::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(ISnakesAndLaddersEvent& event) override {
        _terminateEvent(event.MetaData());
    }

private:
    SubControllerCommonData& _commonData;
    EventMaker _makeEvent;
    Clock _now;
    std::function<void(const SnakesAndLaddersEventMetaData&)> _terminateEvent;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
