#pragma once

#include "events/framework/common/EventKitEventList.h"
#include "events/framework/common/EventKitEventTimers.h"
#include "events/framework/common/EventKitEventsStates.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/PreparationEvent.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

// Turns each list of holiday events of the master config into event
// instances: creates, updates and ends them, closes or restores events
// remembered from earlier runs, keeps the module record's cache of their
// states, and fires their finish and auto-finish times. Everything in Deps
// outlives it. Main thread.
class SubControllerProcessor final : public Core::EventKitEventsStates, private IHolidayEventTrackers {
public:
    static constexpr const char* ModuleVersion = "2.7.1";
    // Saved data older than this cannot use the packages it remembers.
    static constexpr const char* MinCompatibleVersion = "2.7.0";

    struct Deps {
        HolidaySavedData& Saved;
        Core::ICommonEventPackages& Packages;
        // What a new instance is built with, over the processor's trackers.
        std::function<PreparationEvent::Deps(IHolidayEventTrackers&)> EventDeps;
        Core::EventsTimerBehaviour& Timers;
        // Asks the framework's UI to drop the event's widget.
        std::function<void(std::uint32_t)> TerminateWidget;
    };

    explicit SubControllerProcessor(Deps deps);
    ~SubControllerProcessor() override;

    // Reads the saved module version: an older, incompatible one asks to
    // drop the remembered packages (and the cached master config).
    void Initialize();
    // The module's entries of the master config; empty when it has none.
    void SetEvents(const std::vector<Core::Records::MasterConfigEvent>& configEvents);
    PreparationEvent* GetEvent(std::uint32_t eventId) { return _events.GetEvent(eventId); }
    std::vector<std::uint32_t> GetCachedEventsIds(PreparationEventState state);
    bool NeedClearResources() const { return _needClearResources; }
    const std::vector<std::unique_ptr<PreparationEvent>>& Events() const { return _events.Events(); }
    // None without instances.
    std::optional<std::vector<Core::EventPlayInfo>> EventsInfos();

    void OnSessionStateChanged(Platform::VaneSessionState state);
    void OnActiveVariantChanged();

    // IEventTypeProviderEventsStates
    bool IsLevelsValidated(std::uint32_t eventId) override;
    std::vector<Core::EventPlayInfo> GetEventsInfos() override {
        return EventsInfos().value_or(std::vector<Core::EventPlayInfo>{});
    }
    std::uint32_t GetFinishedEventsCount(Core::EventFinishFilter filter) override;

private:
    using Config = Core::Records::MasterConfigEvent;
    // IHolidayEventTrackers
    void TrackFinish(PreparationEvent& event) override;
    void RemoveTrackFinish(PreparationEvent& event) override;
    void TrackAutoFinish(PreparationEvent& event) override;
    void RemoveTrackAutoFinish(PreparationEvent& event) override;
    void Track(Core::EventKitEventTimers& tracked, PreparationEvent& event, Corvane::Core::DateTime target,
               std::string_view operation, void (SubControllerProcessor::*elapsed)(PreparationEvent&));
    void Untrack(Core::EventKitEventTimers& tracked, std::uint32_t eventId);
    void OnFinishElapsed(PreparationEvent& event);
    void OnAutoFinishElapsed(PreparationEvent& event);

    void RemoveCachedDisappearedEvents(const std::vector<Config>& configs);
    void RemovePackages(const Config& config, bool clearPersistantData);
    void RemovePackages();
    void UpdateCache(const std::vector<Config>& configs);
    void RemoveDisappearedEvents(const std::vector<Config>& configs,
                                 const std::vector<std::uint32_t>& invalid);
    void CreateOrUpdateEvent(const Config& config);
    void OnStateChanged(PreparationEvent& event, PreparationEventState state);
    void Drop(PreparationEvent& event);

    Deps _deps;
    HolidaySavedData& _saved;
    Core::EventKitEventList<PreparationEvent> _events;
    std::vector<Base::Subscription> _subscriptions;
    Core::EventKitEventTimers _finish;
    Core::EventKitEventTimers _autoFinish;
    bool _isFirstSetEvents = true;
    bool _needClearResources = false;
};

} // namespace Corvane::Tallyrun::Events::Preparation
