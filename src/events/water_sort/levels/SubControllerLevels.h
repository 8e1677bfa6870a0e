#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;

// The module's level door: it has no levels the game plays, so it asks the
// framework for ordinary games whose wins earn moves, and hands out files of
// the levels package an event uses now. Main thread.
class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    // (package type, package id, name hash) -> the file's bytes; none: absent.
    using ResourceBytes =
        std::function<std::optional<Core::LevelPackBytes>(std::uint32_t, std::uint32_t, std::uint32_t)>;
    // The running event of an id; null: none.
    using FindEvent = std::function<IWaterSortEvent*(std::uint32_t)>;

    SubControllerLevels(FindEvent findEvent, ResourceBytes resourceBytes)
        : _findEvent(std::move(findEvent)), _resourceBytes(std::move(resourceBytes)) {}

    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;

    LevelStartEvent& RequestLevelStart() override { return _requestLevelStart; }
    // From the levels package in the event's current packages, never a newer
    // one its configuration names but it does not use yet; none without the
    // event, that package or the file.
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest&) override {}
    void EventLevelCompleted(const EventPlayRequest&, std::uint32_t, const Core::BoostersUsed&) override {}
    void EventLevelLose(const EventPlayRequest&, std::uint32_t) override {}
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {}

private:
    FindEvent _findEvent;
    ResourceBytes _resourceBytes;
    LevelStartEvent _requestLevelStart;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
