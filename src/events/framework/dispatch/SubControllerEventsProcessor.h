#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/IEventTypeController.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The registry of the event types and the dispatcher of configured events.
// Every master config it hears of, from the saved copy or the server,
// changed or not, goes out in full: each enabled type gets its valid events
// in config order, or none when the config holds none of it; a disabled
// type gets nothing. It also keeps two restrictions by type id: types that
// may not start new events (their events go out marked impossible to
// start) and types the public API skips for now.
class SubControllerEventsProcessor {
public:
    using SubList = std::vector<std::shared_ptr<IEventTypeController>>;

    explicit SubControllerEventsProcessor(EventsController& controller) : _controller(&controller) {}

    // Type ids must be unique among the non-null types.
    void Initialize(SubList subs, std::vector<std::uint32_t> disabledNewEventsSubs,
                    std::vector<std::uint32_t> temporarilyDisabledSubs);

    const SubList& Subs() const { return _subs; }
    bool AreSubsEmpty() const { return _areSubsEmpty; }
    // Null for an id no type has.
    IEventTypeController* GetSub(std::uint32_t eventType) const;
    bool IsTemporarilyDisabled(std::uint32_t eventType) const;
    // Some non-null type is enabled.
    bool IsAnySubEnabled() const;

    // `isEnabled` true lifts the restriction, false sets it; asking for what
    // already holds does nothing.
    void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled);
    void SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled);

    // One "lo_availability" per type, in the types' order.
    void SendAnalyticsInitialAvailability() const;

    void OnMasterConfigReceived(const std::shared_ptr<const Records::MasterConfig>& masterConfig);

private:
    enum class Restriction { NewEvents, Temporary };
    void ChangeAvailabilityRestriction(Restriction restriction, std::uint32_t eventTypeId, bool isEnabled);
    void SendAvailability(const IEventTypeController& sub) const;
    std::shared_ptr<const Records::MasterConfigEvent>
    TrySetImpossible(const std::shared_ptr<const Records::MasterConfig>& config,
                     const Records::MasterConfigEvent& event) const;
    void ReSendEventsToSub(IEventTypeController& sub) const;

    EventsController* _controller;
    SubList _subs;
    std::map<std::uint32_t, IEventTypeController*> _subsMap;
    bool _areSubsEmpty = true;
    std::vector<std::uint32_t> _disabledNewEventsSubs;
    std::vector<std::uint32_t> _temporarilyDisabledSubs;
    Base::Subscription _masterConfigReceived;
};

} // namespace Corvane::Tallyrun::Events::Core
