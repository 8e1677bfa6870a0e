#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "storage/serialization/Dictionary.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The boosters a level used, as the level analytics take them, in the
// order the game reported them.
inline Serialization::Dictionary<std::string, std::string>
EventKitLevelBoosters(const BoostersUsed& boosters) {
    Serialization::Dictionary<std::string, std::string> used;
    for (const auto& [name, count] : boosters) {
        used.Add(name, count);
    }
    return used;
}

// A module's levels provider: the game starts an event level through
// RequestLevelStart and reports its result by the request's event id,
// which `Find` turns into what the module reaches of the live event
// (`Found`, empty when the module does not hold it); `All` lists every
// live one. Both lose reports end in the module's Lose. Main thread.
template <class Found, class Listed = Found> class EventKitLevels : public IEventTypeProviderLevels {
public:
    using Find = std::function<Found(std::uint32_t)>;
    using All = std::function<std::vector<Listed>()>;
    // A package's file by its name hash (type, id, hash); none: no bytes.
    using ResourceBytes =
        std::function<std::optional<LevelPackBytes>(std::uint32_t, std::uint32_t, std::uint32_t)>;

    EventKitLevels(Find find, All all, ResourceBytes resourceBytes)
        : _find(std::move(find)), _all(std::move(all)), _resourceBytes(std::move(resourceBytes)) {}

    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;

    LevelStartEvent& RequestLevelStart() override { return _requestLevelStart; }
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) override {
        Lose(request, timeSec, {});
    }
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec, const BoostersUsed& boosters,
                        const std::any&) override {
        Lose(request, timeSec, boosters);
    }

protected:
    virtual void Lose(const EventPlayRequest& request, std::uint32_t timeSec,
                      const BoostersUsed& boosters) = 0;

    Find _find;
    All _all;
    ResourceBytes _resourceBytes;
    LevelStartEvent _requestLevelStart;
};

} // namespace Corvane::Tallyrun::Events::Core
