#pragma once

#include "base/Subscription.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/event/IBookEventTrackers.h"
#include "events/framework/common/EventKitEventList.h"
#include "events/framework/common/EventKitEventTimers.h"
#include "events/framework/common/EventKitEventsStates.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class IBookWindows;

// Turns each list of book events of the master config into event
// instances: creates, updates and ends them, closes events remembered from
// earlier runs, keeps the module record's cache of their states, and runs
// every event's finish and disappear timers. Everything in Deps outlives
// it. Main thread.
class SubControllerProcessor final : public Core::EventKitEventsStates, private IBookEventTrackers {
public:
    // Saved data older than this cannot use the packages it remembers.
    static constexpr const char* MinCompatibleVersion = "1.4.0";

    struct Deps {
        BookStorySavedData& Saved;
        Core::ICommonEventPackages& Packages;
        // What a new instance is built with, over the processor's trackers.
        std::function<BookStoryEvent::Deps(IBookEventTrackers&)> EventDeps;
        // The timers the finish and disappear times run on; null: none yet
        // (no time is tracked).
        std::function<Core::EventsTimerBehaviour*()> Timers;
        IBookWindows& Windows;
    };

    explicit SubControllerProcessor(Deps deps);
    ~SubControllerProcessor() override;

    // Reads the saved module version: a missing or incompatible one in a
    // record of an earlier run asks to drop the remembered packages (and
    // the cached master config); the current version is stored.
    void Initialize();
    // The module's entries of the master config; none or empty when it has none.
    void SetEvents(const std::vector<Core::Records::MasterConfigEvent>& configEvents);
    BookStoryEvent* GetEvent(std::uint32_t eventId) { return _events.GetEvent(eventId); }
    const std::vector<std::unique_ptr<BookStoryEvent>>& Events() const { return _events.Events(); }
    std::vector<BookStoryEvent*> EventList() const { return _events.EventList(); }
    // Ids cached as Active, in cache order.
    std::vector<std::uint32_t> GetCachedEvents() { return GetCachedEventsIds(BookStoryEventState::Active); }
    std::vector<std::uint32_t> GetCachedEventsIds(BookStoryEventState state);
    bool NeedClearResources() const { return _needClearResources; }
    // Ends the event as Disappeared and sends its "lo_finish" unless it
    // already did (a won or completed event).
    void FinishEvent(BookStoryEvent& event, bool autoFinishedByTime);
    void HideAutoFinishedByTimeEvents();
    // None without instances.
    std::optional<std::vector<Core::EventPlayInfo>> EventsInfos();
    void OnSessionStateChanged(Platform::VaneSessionState state);

    // IEventTypeProviderEventsStates
    bool IsLevelsValidated(std::uint32_t eventId) override;
    std::vector<Core::EventPlayInfo> GetEventsInfos() override {
        return EventsInfos().value_or(std::vector<Core::EventPlayInfo>{});
    }

private:
    using Config = Core::Records::MasterConfigEvent;
    using Elapsed = void (SubControllerProcessor::*)(BookStoryEvent&);

    // IBookEventTrackers
    void AddTrackEventFinish(BookStoryEvent& event) override;
    void RemoveTrackEventFinish(BookStoryEvent& event) override {
        _finish.Untrack(_deps.Timers(), event.EventId());
    }
    void AddTrackEventDisappear(BookStoryEvent& event) override;
    void RemoveTrackEventDisappear(BookStoryEvent& event) override {
        _disappear.Untrack(_deps.Timers(), event.EventId());
    }
    void Track(Core::EventKitEventTimers& tracked, BookStoryEvent& event, std::uint32_t targetSeconds,
               std::string_view operation, Elapsed elapsed);
    void OnElapsedFinish(BookStoryEvent& event);
    void OnElapsedDisappear(BookStoryEvent& event);

    std::vector<Config> GetValidConfigEvents(const std::vector<Config>& configs);
    void RemoveDisappearedCachedEvents(const std::vector<std::uint32_t>& ids);
    void RemovePackages(std::uint32_t eventId, bool clearPersistantData);
    void RemovePackagesOnNewVersion();
    void UpdateCache(const std::vector<Config>& configs);
    void CreateOrUpdateEvent(const Config& config);
    void RemoveDisappearedEvents(const std::vector<std::uint32_t>& ids);
    void OnStateChanged(BookStoryEvent& event, BookStoryEventState state);

    Deps _deps;
    BookStorySavedData& _saved;
    Core::EventKitEventList<BookStoryEvent> _events;
    std::map<BookStoryEvent*, std::vector<Base::Subscription>> _subscriptions;
    Core::EventKitEventTimers _finish;
    Core::EventKitEventTimers _disappear;
    std::vector<std::uint32_t> _autoFinishedByTimeEventIds;
    bool _isFirstSetEvents = true;
    bool _needClearResources = false;
};

} // namespace Corvane::Tallyrun::Events::BookStory
