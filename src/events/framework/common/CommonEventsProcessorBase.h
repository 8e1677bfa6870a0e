#pragma once

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/EventKitEventsStates.h"
#include "events/framework/common/ICommonEventInstance.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/records/MasterConfig.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// What IsEventFinished knows of a configured event from the module's saved
// data: none when the event is not finished or removed.
struct CommonEventFinishedState {
    bool ByRemove = false; // it had disappeared from the configuration and comes back
    bool Fully = false;    // it is only among the events finished for good
};

// The processor base of the common event modules: turns the configured
// events of one type into one live instance per event id and announces
// their launches, finishes and level validations. What an instance does in
// between is the module's. Main thread only.
//
// Configurations are processed in list order; an instance leaves only
// through MoveToFullyFinished, never because its configuration vanished.
// A configured event id of 0 is not an id: it is skipped and reported once
// per SetEvents (lookups treat 0 as absent, so storing it would duplicate).
template <std::derived_from<ICommonEventInstance> T>
class CommonEventsProcessorBase : public EventKitEventsStates {
public:
    using InstancePtr = std::shared_ptr<T>;
    using Configs = std::span<const Records::MasterConfigEvent>;

    explicit CommonEventsProcessorBase(std::uint32_t eventTypeId) : EventKitEventsStates(eventTypeId) {}

    Base::Event<>& OnEventCollectionModified() { return _collectionModified; }
    const std::vector<InstancePtr>& Events() const { return _eventsCollection; }

    void SetEvents(Configs configs) {
        OnBeforeSetEvents();
        if (configs.empty()) {
            MarkEventsFinishedAsRemoved();
            return;
        }
        MarkEventsFinishedAsRemoved(configs);
        bool zeroReported = false;
        for (const auto& config : configs) {
            if (config.Meta && config.Meta->EventId == 0) {
                if (!zeroReported) {
                    Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
                        "config", Analytics::ExceptionReason::invalid_value, "0", "event id is 0");
                    zeroReported = true;
                }
                continue;
            }
            if (!IsConfigValid(config)) {
                WorkWithInvalidConfig(config);
                continue;
            }
            if (const auto finished = IsEventFinished(config)) {
                if (finished->ByRemove) {
                    RestoreRemovedEvent(config);
                } else if (finished->Fully) {
                    continue;
                }
            }
            if (const InstancePtr instance = FindEvent(config)) {
                instance->UpdateConfig(config);
            } else {
                CreateEvent(config);
            }
        }
    }

    InstancePtr GetEvent(std::uint32_t eventId) const {
        const auto it = _eventsMap.find(eventId);
        return it == _eventsMap.end() ? nullptr : it->second;
    }
    InstancePtr FindEvent(std::uint32_t eventId) const { return eventId == 0 ? nullptr : GetEvent(eventId); }
    InstancePtr FindEvent(const Records::MasterConfigEvent& config) const {
        return config.Meta ? FindEvent(config.Meta->EventId) : nullptr;
    }

    bool IsLevelsValidated(std::uint32_t eventId) override {
        const InstancePtr instance = GetEvent(eventId);
        return instance && instance->IsLevelsValid();
    }
    std::vector<EventPlayInfo> GetEventsInfos() override {
        return GetEventsInfosOrNone().value_or(std::vector<EventPlayInfo>{});
    }
    // None for an empty collection; an empty list when none is playable.
    std::optional<std::vector<EventPlayInfo>> GetEventsInfosOrNone() {
        if (_eventsCollection.empty()) {
            return std::nullopt;
        }
        std::vector<EventPlayInfo> infos;
        for (const auto& instance : _eventsCollection) {
            if (instance) {
                if (auto info = GetEventInfo(*instance)) {
                    infos.push_back(*info);
                }
            }
        }
        return infos;
    }

    void MoveToFullyFinished(const InstancePtr& instance) {
        MoveEventToFullyFinished(*instance);
        std::erase(_eventsCollection, instance);
        _eventsMap.erase(instance->EventId());
        _collectionModified.Invoke();
    }

protected:
    // The module's play info of one instance; none when it is not playable.
    virtual std::optional<EventPlayInfo> GetEventInfo(const T& instance) = 0;
    // Runs first in every SetEvents.
    virtual void OnBeforeSetEvents() {}
    // The configuration holds no event of this type.
    virtual void MarkEventsFinishedAsRemoved() = 0;
    virtual bool IsConfigValid(const Records::MasterConfigEvent& config) = 0;
    virtual void WorkWithInvalidConfig(const Records::MasterConfigEvent& /*config*/) {}
    // Every kept event whose id is not among `presentedConfigs` is marked removed.
    virtual void MarkEventsFinishedAsRemoved(Configs presentedConfigs) = 0;
    // None unless the module's saved data knows the event as finished or removed.
    virtual std::optional<CommonEventFinishedState>
    IsEventFinished(const Records::MasterConfigEvent& config) = 0;
    virtual void RestoreRemovedEvent(const Records::MasterConfigEvent& config) = 0;
    virtual InstancePtr CreateEventInstance(const Records::MasterConfigEvent& config) = 0;
    virtual void MoveEventToFullyFinished(T& instance) = 0;

    // Takes an instance out without announcing it: the module puts a new
    // one in its place at once (CreateEvent announces that).
    void RemoveWithoutNotice(const InstancePtr& instance) {
        std::erase(_eventsCollection, instance);
        _eventsMap.erase(instance->EventId());
    }
    void CreateEvent(const Records::MasterConfigEvent& config) {
        InstancePtr instance = CreateEventInstance(config);
        _eventsMap[config.Meta ? config.Meta->EventId : 0] = instance;
        _eventsCollection.push_back(instance);
        instance->Initialize();
        _collectionModified.Invoke();
    }

private:
    std::map<std::uint32_t, InstancePtr> _eventsMap;
    std::vector<InstancePtr> _eventsCollection;
    Base::Event<> _collectionModified;
};

} // namespace Corvane::Tallyrun::Events::Core
