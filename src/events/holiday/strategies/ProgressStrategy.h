#pragma once

#include <cstdint>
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
    ProgressStrategy(LevelsStrategyType type, PreparationEvent& event) : _type(type), _event(event) {}

    LevelsStrategyType Type() const { return _type; }

    void AddProgress(std::int32_t addProgress);
    // The stage reported with a level result at that progress.
    std::uint32_t GetStage(std::int32_t eventProgress) const;
    // The balance level at the current progress (event levels only).
    std::string GetLevelId() const;
    std::uint32_t GetLevelDifficulty() const;

    // Event levels: a won level adds one; the level's own progress is saved.
    void EventLevelCompleted();
    void EventLevelProgressChanged(float progress);
    void ClearEventsLevelsProgress();
    // Any level: a counted won game adds one.
    void AnyLevelCompleted();
    // Score points: each match point adds one.
    void LevelScorePointsAchieved(std::int32_t points);

private:
    // The balance level at the current progress; none outside event levels.
    const LevelBalance* CurrentLevel() const;

    LevelsStrategyType _type;
    PreparationEvent& _event;
};

} // namespace Corvane::Tallyrun::Events::Preparation
