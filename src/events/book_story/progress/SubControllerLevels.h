#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// The module's levels provider: the game starts the book's games through
// RequestLevelStart and reports their results here, by the request's event
// id; an id without an instance, or an instance without a strategy, is
// ignored. A lost level only reports. Main thread.
class SubControllerLevels final : public Core::IEventTypeProviderLevels {
public:
    using Find = std::function<BookStoryEvent*(std::uint32_t)>;
    using All = std::function<std::vector<BookStoryEvent*>()>;

    // A package's file by its name hash (type, id, hash); none: no bytes.
    using ResourceBytes =
        std::function<std::optional<Core::LevelPackBytes>(std::uint32_t, std::uint32_t, std::uint32_t)>;

    SubControllerLevels(Find find, All all, ResourceBytes resourceBytes)
        : _find(std::move(find)), _all(std::move(all)), _resourceBytes(std::move(resourceBytes)) {}

    using Core::IEventTypeProviderLevels::EventLevelCompleted;
    using Core::IEventTypeProviderLevels::EventLevelLose;

    LevelStartEvent& RequestLevelStart() override { return _requestLevelStart; }
    void RequestLevel(const EventPlayRequest& request) { _requestLevelStart.Invoke(request); }
    // The event's current Levels package's file of that name hash.
    std::optional<Core::LevelPackBytes> GetBytesFromLevelPack(std::uint32_t eventId,
                                                              std::uint32_t fileHash) override;
    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters) override;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) override;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                        const Core::BoostersUsed& boosters, const std::any& additionalData) override;
    void EventLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;

private:
    void Lose(const EventPlayRequest& request, std::uint32_t timeSec, const Core::BoostersUsed& boosters);

    Find _find;
    All _all;
    ResourceBytes _resourceBytes;
    LevelStartEvent _requestLevelStart;
};

} // namespace Corvane::Tallyrun::Events::BookStory
