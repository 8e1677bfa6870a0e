#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/DateTime.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>

// The conditions an event waits for before its module launches it, one kind
// per configured key. Every date is a local wall-clock reading compared with
// CTime::Now(). A condition starts once, reaches once (raising Reached) and
// once aborted never starts again: a restart builds new ones. Main thread;
// the services a condition is given outlive it.
namespace Corvane::Tallyrun::Events::Core {

class EventStartConditionBase {
public:
    EventStartConditionBase(std::uint32_t eventType = 0, std::uint32_t eventId = 0)
        : EventType(eventType), EventId(eventId) {}
    virtual ~EventStartConditionBase() = default;
    EventStartConditionBase(const EventStartConditionBase&) = delete;
    EventStartConditionBase& operator=(const EventStartConditionBase&) = delete;

    bool IsStarted() const { return _isStarted; }
    bool IsReached() const { return _isReached; }
    Base::Event<>& Reached() { return _reached; }
    void Start();
    // Only while started and unreached.
    void Abort();
    // The date the event starts at, for the two date kinds once started.
    virtual std::optional<Corvane::Core::DateTime> TryGetStartDate() const { return std::nullopt; }

    const std::uint32_t EventType;
    const std::uint32_t EventId;

protected:
    virtual void OnStart() = 0;
    virtual void OnAbort() = 0;
    virtual void OnReachedCustomLogic() = 0;
    void OnReached();

private:
    bool _isStarted = false;
    bool _isReached = false;
    Base::Event<> _reached;
};

// Waits on the events' timers for a wall-clock date.
class EventStartConditionDate : public EventStartConditionBase {
public:
    // `timers` runs the wait; once it is gone the date is never reached.
    EventStartConditionDate(Engine::Handle<EventsTimerBehaviour> timers, std::uint32_t eventType,
                            std::uint32_t eventId)
        : EventStartConditionBase(eventType, eventId), _timers(timers) {}
    ~EventStartConditionDate() override { StopTimer(); }
    std::optional<Corvane::Core::DateTime> TryGetStartDate() const override;

protected:
    // What OnStart waits for.
    virtual Corvane::Core::DateTime RequiredDateTime() const = 0;
    void OnStart() override;
    void OnAbort() override { StopTimer(); }
    void OnReachedCustomLogic() override { StopTimer(); }
    bool ReportsStartDate = true;

private:
    void StopTimer();

    Engine::Handle<EventsTimerBehaviour> _timers;
    Corvane::Core::DateTime _requiredDateTime;
    std::shared_ptr<EventsTimerBehaviour::TimerData> _timerData;
};

// A date configured as unix seconds.
class EventStartConditionUnixDate : public EventStartConditionDate {
public:
    EventStartConditionUnixDate(std::uint32_t dateTimeUnix, Engine::Handle<EventsTimerBehaviour> timers,
                                std::uint32_t eventType = 0, std::uint32_t eventId = 0)
        : EventStartConditionDate(timers, eventType, eventId), _dateTimeUnix(dateTimeUnix) {}

protected:
    const std::uint32_t _dateTimeUnix;
};

// Key 1: the same wall-clock time everywhere, the configured unix seconds
// read as a calendar time.
class EventStartConditionDateLocal final : public EventStartConditionUnixDate {
public:
    using EventStartConditionUnixDate::EventStartConditionUnixDate;

protected:
    Corvane::Core::DateTime RequiredDateTime() const override;
};

// Key 2: the local time of a UTC instant, with the zone's offset in force
// at that instant (so a target across a daylight-saving change is right).
class EventStartConditionDateUtc final : public EventStartConditionUnixDate {
public:
    using EventStartConditionUnixDate::EventStartConditionUnixDate;

protected:
    Corvane::Core::DateTime RequiredDateTime() const override;
};

// Key 6: 07:00 of the install day plus the days; reports no start date. A
// count past the last date saturates there and is never reached.
class EventStartConditionDays final : public EventStartConditionDate {
public:
    EventStartConditionDays(std::uint32_t days, Platform::IVaneAppInfo& appController,
                            Engine::Handle<EventsTimerBehaviour> timers, std::uint32_t eventType = 0,
                            std::uint32_t eventId = 0)
        : EventStartConditionDate(timers, eventType, eventId), _days(days), _appController(&appController) {
        ReportsStartDate = false;
    }

protected:
    Corvane::Core::DateTime RequiredDateTime() const override;

private:
    std::uint32_t _days;
    Platform::IVaneAppInfo* _appController;
};

// Key 3: the game's won-levels count.
class EventStartConditionLevels final : public EventStartConditionBase {
public:
    EventStartConditionLevels(std::uint32_t requiredCount, IEventsAdapterLevels& adapter,
                              std::uint32_t eventType = 0, std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _requiredCount(requiredCount), _adapter(&adapter) {}

protected:
    void OnStart() override;
    void OnAbort() override { _countChanged = {}; }
    void OnReachedCustomLogic() override { _countChanged = {}; }

private:
    std::uint32_t _requiredCount;
    IEventsAdapterLevels* _adapter;
    Base::Subscription _countChanged;
};

// Key 4: the app's session number, checked at each session start.
class EventStartConditionSessions final : public EventStartConditionBase {
public:
    EventStartConditionSessions(std::uint32_t requiredCount, Platform::IVaneAppInfo& appController,
                                std::uint32_t eventType = 0, std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _requiredCount(requiredCount),
          _appController(&appController) {}

protected:
    void OnStart() override;
    void OnAbort() override { _sessionState = {}; }
    void OnReachedCustomLogic() override { _sessionState = {}; }

private:
    bool IsMet() const {
        return std::int64_t{_appController->SessionNumber()} >= std::int64_t{_requiredCount};
    }

    std::uint32_t _requiredCount;
    Platform::IVaneAppInfo* _appController;
    Base::Subscription _sessionState;
};

// Key 5: the game's tutorial.
class EventStartConditionTutorial final : public EventStartConditionBase {
public:
    explicit EventStartConditionTutorial(IEventsAdapterTutorial& adapter, std::uint32_t eventType = 0,
                                         std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _adapterTutorial(&adapter) {}

protected:
    void OnStart() override;
    void OnAbort() override { _tutorialCompleted = {}; }
    void OnReachedCustomLogic() override { _tutorialCompleted = {}; }

private:
    IEventsAdapterTutorial* _adapterTutorial;
    Base::Subscription _tutorialCompleted;
};

// Key 100: never.
class EventStartConditionImpossibleToLaunch final : public EventStartConditionBase {
public:
    using EventStartConditionBase::EventStartConditionBase;

protected:
    void OnStart() override {}
    void OnAbort() override {}
    void OnReachedCustomLogic() override {}
};

} // namespace Corvane::Tallyrun::Events::Core
