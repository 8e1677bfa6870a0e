#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/shared/OnboardingController.h"
#include "session/api/events/EventPlayRequest.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;
struct LevelBalance;
enum class LevelsStrategyType : std::uint8_t;

// Where game results become event progress: the reward stages the
// progress crosses (each reported), and the win after the last one, which
// completes the event and claims its award and avatar. The kinds differ in
// which results count, so one class answers by its type; it keeps no state
// of its own (all of it is the event's record). Dummy counts nothing.
// The event outlives it. Main thread.
class ProgressStrategy {
public:
    // `needAdditionalAnalytics`: the counted ordinary games of the any-level
    // and score-points kinds are reported as the event's levels.
    ProgressStrategy(LevelsStrategyType type, PreparationEvent& event, bool needAdditionalAnalytics = false)
        : _type(type), _event(event), _needAdditionalAnalytics(needAdditionalAnalytics) {}

    LevelsStrategyType Type() const { return _type; }

    void AddProgress(std::int32_t addProgress);
    // The stage reported with a level result at that progress.
    std::uint32_t GetStage(std::int32_t eventProgress) const;
    // The balance level at the current progress (event levels only).
    std::string GetLevelId() const;
    std::uint32_t GetLevelDifficulty() const;

    // The request the event's play button sends to the game: the current
    // balance level of an event-levels event (its number, id, difficulty and
    // saved progress), or a game of any level for the other two kinds; none
    // for Dummy, which plays nothing.
    std::optional<EventPlayRequest> PlayRequest(std::optional<ScreenRect> playButton) const;

    // Event levels: "lo_level_start" and the onboarding step of a start.
    void EventLevelStarted(const EventPlayRequest& request);
    // Event levels: "lo_level_finish" at the stage the win reaches, the
    // onboarding step of a win, then the win's progress.
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Core::BoostersUsed& boosters);
    // Event levels: a won level adds one; the level's own progress is saved.
    void EventLevelCompleted();
    void EventLevelProgressChanged(float progress);
    void ClearEventsLevelsProgress();
    // Any level and score points: a counted ordinary game (`id` and
    // `difficulty` as the game names them) starts, is won or is lost. A start
    // and a win move the onboarding on; with the additional analytics, and for
    // a result the game's holiday data, each is sent as "lo_level_start",
    // "lo_level_finish" or "lo_level_lose". A won game adds one to an
    // any-level event, whatever its data.
    void AnyLevelStarted(const std::string& id, std::uint32_t difficulty);
    void AnyLevelCompleted(const std::string& id, std::uint32_t difficulty, const std::any& additionalData);
    void AnyLevelLose(const std::string& id, std::uint32_t difficulty, const std::any& additionalData);
    // Score points: each match point adds one.
    void LevelScorePointsAchieved(std::int32_t points);

private:
    // The balance level at the current progress; none outside event levels.
    const LevelBalance* CurrentLevel() const;
    bool CountsOrdinaryGames() const;
    // The request an ordinary game stands for in this event's analytics.
    EventPlayRequest OrdinaryGameRequest(std::string id, std::uint32_t difficulty,
                                         std::optional<ScreenRect> playButton) const;
    // Moves the event's onboarding on (saved) through `step`.
    void Onboarding(void (Shared::OnboardingController::*step)());

    LevelsStrategyType _type;
    PreparationEvent& _event;
    bool _needAdditionalAnalytics;
};

} // namespace Corvane::Tallyrun::Events::Preparation
