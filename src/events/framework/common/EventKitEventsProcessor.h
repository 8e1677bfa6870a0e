#pragma once

#include "events/framework/common/CommonEventsProcessorBase.h"
#include "events/framework/contract/IEventTypeController.h"
#include "events/framework/records/MasterConfig.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// What a module gives its events processor: the event and meta record
// types, its common data (EventKitCommonData's operations), the type id,
// the state in which an event is playable, and its own checks, play-info
// details and "new" analytics.
template <class K>
concept EventKitEventsProcessorKind = requires(const typename K::Event& event, typename K::Event& live,
                                               EventPlayInfo& info,
                                               const Records::MasterConfigEvent& config) {
    typename K::Meta;
    typename K::CommonData;
    { K::EventTypeId } -> std::convertible_to<std::uint32_t>;
    K::ActiveState;
    { K::IsConfigValid(config) } -> std::convertible_to<bool>;
    K::CompleteInfo(event, info);
    K::StateNew(live);
};

// The framework's processor over one module's events: one instance per
// configured event id, whose meta record comes from the common data (created
// there for a new event, which reports the state "new"). `commonData`
// outlives it. Main thread.
template <EventKitEventsProcessorKind K>
class EventKitEventsProcessor : public CommonEventsProcessorBase<typename K::Event> {
    using Base = CommonEventsProcessorBase<typename K::Event>;

public:
    using Event = typename K::Event;
    using Meta = typename K::Meta;
    using CommonData = typename K::CommonData;
    using InstancePtr = typename Base::InstancePtr;
    using Configs = typename Base::Configs;
    using Factory =
        std::function<std::shared_ptr<Event>(const Records::MasterConfigEvent&, std::shared_ptr<Meta>)>;
    // The record of a fully finished event is filed and its packages removed.
    using Terminate = std::function<void(const std::shared_ptr<Meta>&)>;

    EventKitEventsProcessor(CommonData& commonData, Factory factory, Terminate terminate)
        : Base(K::EventTypeId), _commonData(commonData), _factory(std::move(factory)),
          _terminate(std::move(terminate)) {}

    // The finish popup opened: the record is filed at the next start.
    void LightFinishEvent(const Event& event) { _commonData.LightFinishEvent(event.MetaRecord()); }

protected:
    std::optional<EventPlayInfo> GetEventInfo(const Event& instance) override {
        if (instance.GeneralState() != K::ActiveState || !instance.IsCanShowFullUi()) {
            return std::nullopt;
        }
        EventPlayInfo info;
        info.EventTypeId = K::EventTypeId;
        info.EventId = instance.EventId();
        info.FinishDateUnixSec = instance.FinishDate();
        K::CompleteInfo(instance, info);
        return info;
    }
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(); }
    bool IsConfigValid(const Records::MasterConfigEvent& config) override { return K::IsConfigValid(config); }
    void MarkEventsFinishedAsRemoved(Configs presentedConfigs) override {
        ConfiguredEvents presented;
        presented.reserve(presentedConfigs.size());
        for (const auto& config : presentedConfigs) {
            presented.push_back(std::make_shared<const Records::MasterConfigEvent>(config));
        }
        _commonData.SetRemoved(presented);
    }
    std::optional<CommonEventFinishedState>
    IsEventFinished(const Records::MasterConfigEvent& config) override {
        const auto state = _commonData.IsFinished(config);
        if (!state.IsFinished) {
            return std::nullopt;
        }
        return CommonEventFinishedState{state.ByRemove, state.Fully};
    }
    void RestoreRemovedEvent(const Records::MasterConfigEvent& config) override {
        _commonData.RestoreRemoved(config);
    }
    InstancePtr CreateEventInstance(const Records::MasterConfigEvent& config) override {
        const auto lookup = _commonData.GetMetaData(config);
        InstancePtr instance = _factory(config, lookup.Meta);
        if (lookup.IsNew) {
            K::StateNew(*instance);
        }
        return instance;
    }
    void MoveEventToFullyFinished(Event& instance) override { _terminate(instance.MetaRecord()); }

private:
    CommonData& _commonData;
    Factory _factory;
    Terminate _terminate;
};

} // namespace Corvane::Tallyrun::Events::Core
