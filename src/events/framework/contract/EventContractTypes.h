#pragma once

#include "base/Event.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <map>
#include <string>

// The plain values that cross between the game, the framework and the event
// modules, beside the play request and the notification of the api library.
namespace Corvane::Tallyrun::Events::Core {

using Analytics::EventsRewardType;

// What a type reports of one running event.
struct EventPlayInfo {
    std::uint32_t EventTypeId = 0;
    std::uint32_t EventId = 0;
    std::uint32_t FinishDateUnixSec = 0;
    std::uint32_t AvailableLevels = 0;
    EventLevelMode LevelsMode = EventLevelMode::Self;

    bool IsAnyLevels() const { return LevelsMode == EventLevelMode::Any; }
    void SetIsAnyLevels(bool value) { LevelsMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
    bool operator==(const EventPlayInfo&) const = default;
};

// A reward a module hands to the game.
struct EventsReward {
    EventsRewardType RewardType = EventsRewardType::Hints;
    std::uint32_t Amount = 0;
    // The module's own data of a custom reward.
    std::string SpecificData;
    bool operator==(const EventsReward&) const = default;
};

enum class EventFinishFilter : std::int32_t { All = 0, Win = 1 };

struct EventsFinishesInfo {
    // The sum over the types.
    std::uint32_t Total = 0;
    std::map<std::uint32_t, std::uint32_t> FinishesBySubs;
    bool operator==(const EventsFinishesInfo&) const = default;
};

// (event type, event id, segment).
using EventInfoEvent = Base::Event<std::uint32_t, std::uint32_t, std::uint32_t>;

} // namespace Corvane::Tallyrun::Events::Core
