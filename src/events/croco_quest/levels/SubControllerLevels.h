#pragma once

#include "events/croco_quest/module/CrocoQuestEventsProcessor.h"
#include "events/framework/common/EventKitLevels.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The module's levels as the framework asks for them: the play request of
// an event's next level, the files of its levels package, and the results
// of sequence levels, which go to the race of the event the request names
// (results of other events, or of unknown ids, are ignored). The processor
// outlives it. Main thread.
class SubControllerLevels final : public Core::EventKitLevels<std::shared_ptr<CrocoQuestEvent>> {
public:
    explicit SubControllerLevels(CrocoQuestEventsProcessor& processor)
        : EventKitLevels([&processor](std::uint32_t eventId) { return processor.GetEvent(eventId); }, {},
                         {}) {}
    void Initialize(ResourceBytes resourceBytes) { _resourceBytes = std::move(resourceBytes); }

    using EventKitLevels::EventLevelCompleted;

    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {}

    // Raises the request of the event's next level: with a sequence its
    // level (none once every level is finished, which logs one line), else
    // any level.
    void InvokeRequestLevelStart(CrocoQuestEvent& event, std::optional<ScreenRect> playButton = std::nullopt);

private:
    void Lose(const EventPlayRequest& request, std::uint32_t timeSec,
              const Core::BoostersUsed& boosters) override;
    // The event of a sequence-level result; null for another kind or id.
    CrocoQuestEvent* SequenceEvent(const EventPlayRequest& request) const;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
