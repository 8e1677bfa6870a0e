#pragma once

#include "events/framework/common/EventKitLevels.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// The module's levels provider: the game starts the book's games through
// RequestLevelStart and reports their results here, by the request's event
// id; an id without an instance, or an instance without a strategy, is
// ignored. A lost level only reports. Main thread.
class SubControllerLevels final : public Core::EventKitLevels<BookStoryEvent*, BookStoryEvent*> {
public:
    using EventKitLevels::EventKitLevels;
    using EventKitLevels::EventLevelCompleted;

    void RequestLevel(const EventPlayRequest& request) { _requestLevelStart.Invoke(request); }
    // The event's current Levels package's file of that name hash.
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    void Lose(const EventPlayRequest& request, std::uint32_t timeSec,
              const Core::BoostersUsed& boosters) override;
};

} // namespace Corvane::Tallyrun::Events::BookStory
