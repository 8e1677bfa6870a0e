#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "session/api/events/EventPlayRequest.h"

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// What a won counted game carries for the any-level analytics.
struct EventsBookStoryLevelAdditionalData {
    std::uint32_t TimeSec = 0;
    std::map<std::string, std::string> Boosters;
};

// How won levels turn into book progress: each win opens the level's
// piece and chapter, moves to the next level, and the last one completes
// the event and pays its awards, rewards and avatar. The event outlives
// its strategy. Main thread.
class BaseLevelsStrategy {
public:
    explicit BaseLevelsStrategy(BookStoryEvent& ev, EventLevelMode mode) : _ev(ev), _mode(mode) {}
    virtual ~BaseLevelsStrategy() = default;

    EventLevelMode Mode() const { return _mode; }
    // Raises the levels provider's RequestLevelStart with the event's next game.
    virtual void RequestLevel(std::optional<ScreenRect> playButton) = 0;
    virtual void EventLevelStarted(const EventPlayRequest&) {}
    virtual void EventLevelProgressChanged(float) {}
    virtual void EventLevelCompleted() {}
    virtual void AnyLevelStarted(const EventPlayRequest&) {}
    virtual void AnyLevelCompleted(const EventPlayRequest&, const std::any&) {}
    virtual void ClearEventsLevelsProgress(bool) {}

    void LevelStarted();
    // A won level; nothing once the event is completed.
    void LevelCompleted();

protected:
    BookStoryEvent& _ev;

private:
    void Complete();
    std::vector<Core::EventsReward> GetRewards() const;

    EventLevelMode _mode;
};

// The book's own levels, one after the other.
class EventLevelsStrategy final : public BaseLevelsStrategy {
public:
    explicit EventLevelsStrategy(BookStoryEvent& ev) : BaseLevelsStrategy(ev, EventLevelMode::Self) {}
    void RequestLevel(std::optional<ScreenRect> playButton) override;
    void EventLevelStarted(const EventPlayRequest&) override { LevelStarted(); }
    void EventLevelProgressChanged(float progress) override;
    void EventLevelCompleted() override { LevelCompleted(); }
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;
};

// Any won game counts as the current book level. The book's play button
// asks for a game without a level id; its start and win come back as
// event-level hooks and count like counted games (the game passes no game
// modes, so nothing else would ever count).
class AnyLevelStrategy final : public BaseLevelsStrategy {
public:
    AnyLevelStrategy(BookStoryEvent& ev, bool needAdditionalAnalytics)
        : BaseLevelsStrategy(ev, EventLevelMode::Any), _needAdditionalAnalytics(needAdditionalAnalytics) {}
    void RequestLevel(std::optional<ScreenRect> playButton) override;
    void EventLevelStarted(const EventPlayRequest&) override { LevelStarted(); }
    void EventLevelCompleted() override { LevelCompleted(); }
    void AnyLevelStarted(const EventPlayRequest& request) override;
    void AnyLevelCompleted(const EventPlayRequest& request, const std::any& additionalData) override;
    EventPlayRequest GetEventPlayRequest(std::string id, std::uint32_t difficulty, float progress,
                                         std::optional<ScreenRect> playButton) const;

private:
    bool _needAdditionalAnalytics;
};

} // namespace Corvane::Tallyrun::Events::BookStory
