#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersEvent.h"

// The module's level door: it has no levels of its own, so it only asks
// the framework for an ordinary game when the player needs dice. Main
// thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;

    LevelStartEvent& RequestLevelStart() override { return _requestLevelStart; }
    // No event levels: never any bytes.
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t, std::uint32_t) override {
        return std::nullopt;
    }
    void EventLevelStarted(const EventPlayRequest&) override {}
    void EventLevelCompleted(const EventPlayRequest&, std::uint32_t, const Core::BoostersUsed&) override {}
    void EventLevelLose(const EventPlayRequest&, std::uint32_t) override {}
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {}

    // An ordinary game for `event` (any level, every other field default).
    void InvokeRequestLevelStart(const ISnakesAndLaddersEvent& event);

private:
    LevelStartEvent _requestLevelStart;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
