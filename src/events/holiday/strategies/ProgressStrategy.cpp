/*
 * Turns game results into event progress and the analytics that go with it. Results arrive by two
 * routes, the event's own levels and ordinary games, and the handlers check the type, so a call
 * meant for another kind changes nothing. A finish report goes out before the progress moves,
 * because its stage and level number are worked out from the event as it still stands. Both routes
 * end in AddProgress, which finds the stages crossed, decides the win and saves the record.
 * Nothing is cached here: answers follow the event's record and segment at the moment of the call.
 */
#include "events/holiday/strategies/ProgressStrategy.h"

#include "core/runtime/CTime.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/module/HolidayBalance.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::Events::Preparation {

// Progress counts from zero and a stage's EventProgressTo is the last value still inside it, so a
// stage is finished by going beyond that value, not by reaching it. With stages ending at 2 and 5,
// moving from 2 to 3 finishes the first, and moving from 5 to 6 wins the event.
void ProgressStrategy::AddProgress(std::int32_t addProgress) {
    auto& data = _event.Data();
    // A won event takes no more progress, so the stage reports and claims below aren't repeated by
    // later games.
    if (_type == LevelsStrategyType::Dummy || data.IsWin()) {
        return;
    }
    const auto* segment = _event.Segment();
    // Without a prepared segment that has stages the result is dropped, not kept for later; the
    // check also makes back() below valid.
    if (!segment || !segment->IsPrepared || segment->RewardsInfo.empty()) {
        return;
    }
    const auto& last = segment->RewardsInfo.back();
    const auto from = _event.EventProgress();
    const auto to = from + addProgress;
    const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    const auto start = data.StartTime();
    // A clock set back before the start counts as no time played.
    const auto played = now > start ? now - start : 0;
    for (const auto& stage : segment->RewardsInfo) {
        // Half-open range: a stage ending exactly at `from` is finished now, one ending exactly at
        // `to` waits for the next step. A large step can finish several stages: with ends 2 and 5,
        // going from 1 to 7 reports both, with totals 3 and 6.
        if (stage.EventProgressTo >= from && stage.EventProgressTo < to) {
            EventPreparationAnalytics::StageFinish(_event, data.ContentSegment(),
                                                   static_cast<std::uint32_t>(stage.Index + 1),
                                                   stage.EventProgressTo + 1, played);
        }
    }
    // Read before the record changes, so this is the level at the old progress; it is empty
    // outside event levels.
    const auto levelId = GetLevelId();
    if (to > last.EventProgressTo) {
        data.SetIsWin(true);
        // The stored progress stops at the last stage's end however far the step went: with an end
        // of 5, a step to 9 stores 5. The win flag, not the number, tells a won event from one
        // still on its last step.
        data.SetEventProgress(last.EventProgressTo, levelId, 1.0F);
        // An event already saved as Finished must not be put back to Completed.
        if (_event.SavedState() != PreparationEventState::Finished) {
            _event.SetState(PreparationEventState::Completed, false);
        }
        _event.ClaimAward();
        _event.ClaimAvatar();
    } else {
        // A negative step can't take the progress below zero. The new step starts with its level
        // progress at 0.
        data.SetEventProgress(std::max(to, 0), levelId, 0.0F);
    }
    // Checked after the claims: an event removed by this point isn't written back.
    if (!_event.IsRemoved()) {
        data.SetNeedWidgetAnimation(true);
        data.Save();
    }
}

// Takes the progress as an argument so that callers can ask about the step a win is about to
// reach. The result is the stage's index, plus one once the progress is beyond the last stage; 0
// also stands for no segment or no matching stage.
std::uint32_t ProgressStrategy::GetStage(std::int32_t eventProgress) const {
    const auto* segment = _event.Segment();
    if (!segment || segment->RewardsInfo.empty()) {
        return 0;
    }
    const auto [info, found] = HolidayBalance::GetRewardInfo(*segment, eventProgress);
    if (!info) {
        return 0;
    }
    return static_cast<std::uint32_t>(info->Index) +
           (eventProgress > segment->RewardsInfo.back().EventProgressTo ? 1 : 0);
}

// Progress is used directly as an index into the segment's levels: with three levels, 0 to 2 give
// a level and 3 gives null. The pointer is borrowed from the segment, so use it at once and don't
// keep it.
const LevelBalance* ProgressStrategy::CurrentLevel() const {
    const auto* segment = _event.Segment();
    const auto progress = _event.EventProgress();
    if (_type != LevelsStrategyType::EventLevels || !segment || progress < 0 ||
        static_cast<std::size_t>(progress) >= segment->levels.size()) {
        return nullptr;
    }
    return segment->levels[static_cast<std::size_t>(progress)].get();
}

std::string ProgressStrategy::GetLevelId() const {
    const auto* level = CurrentLevel();
    return level ? level->levelId : std::string();
}

std::uint32_t ProgressStrategy::GetLevelDifficulty() const {
    const auto* level = CurrentLevel();
    return level ? level->difficulty : 0;
}

std::optional<EventPlayRequest> ProgressStrategy::PlayRequest(std::optional<ScreenRect> playButton) const {
    if (_type == LevelsStrategyType::Dummy) {
        return std::nullopt;
    }
    if (CountsOrdinaryGames()) {
        return OrdinaryGameRequest({}, 0, playButton);
    }
    // Starts from the common request, which already carries the level number for this type, then
    // replaces the Any mode it was given.
    EventPlayRequest request = OrdinaryGameRequest(GetLevelId(), GetLevelDifficulty(), playButton);
    request.LevelMode = EventLevelMode::Self;
    request.Progress = _event.Data().CurrentLevelProgress();
    return request;
}

// Separates the two routes: true for the types fed by the AnyLevel handlers, false for event
// levels and Dummy.
bool ProgressStrategy::CountsOrdinaryGames() const {
    return _type == LevelsStrategyType::AnyLevel || _type == LevelsStrategyType::ScorePoints;
}

EventPlayRequest ProgressStrategy::OrdinaryGameRequest(std::string id, std::uint32_t difficulty,
                                                       std::optional<ScreenRect> playButton) const {
    EventPlayRequest request;
    request.EventType = PreparationEvent::EventTypeId;
    request.EventId = _event.EventId();
    request.EventAnalyticsId = _event.AnalyticsMeta().AnalyticsId;
    request.Segment = _event.ContentSegment();
    request.PlayButton = playButton;
    request.LevelId = std::move(id);
    request.Difficulty = difficulty;
    // Score points leave LevelNum at its default, since their progress counts points, not games.
    // For the others the number is one-based: progress 0 is level 1.
    if (_type == LevelsStrategyType::ScorePoints) {
        request.LevelMode = EventLevelMode::ScorePoints;
    } else {
        request.LevelMode = EventLevelMode::Any;
        request.LevelNum = static_cast<std::uint32_t>(std::max(_event.EventProgress(), 0) + 1);
    }
    return request;
}

// The step is passed as a member pointer, so the handlers share one way of getting the controller
// from the event.
void ProgressStrategy::Onboarding(void (Shared::OnboardingController::*step)()) {
    auto onboarding = _event.Onboarding();
    (onboarding.*step)();
}

void ProgressStrategy::EventLevelStarted(const EventPlayRequest& request) {
    if (_type != LevelsStrategyType::EventLevels) {
        return;
    }
    Core::Analytics::EventsCoreAnalytics::LevelStart(
        Core::Analytics::LevelPlayInfoOf(request), _event.AnalyticsMeta(), _event.ContentSegment(),
        _event.Stage(), EventPreparationAnalytics::GetAdditions(&_event));
    Onboarding(&Shared::OnboardingController::LevelStarted);
}

// The order matters: report, onboarding step, then progress. AddProgress may win, claim and change
// the event's state, so the report must be built before it.
void ProgressStrategy::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const Core::BoostersUsed& boosters) {
    if (_type != LevelsStrategyType::EventLevels) {
        return;
    }
    Core::Analytics::EventsCoreAnalytics::LevelFinish(
        Core::Analytics::LevelPlayInfoOf(request), _event.AnalyticsMeta(), _event.ContentSegment(),
        GetStage(_event.EventProgress() + 1), Core::EventKitLevelBoosters(boosters), timeSec,
        EventPreparationAnalytics::GetAdditions(&_event));
    Onboarding(&Shared::OnboardingController::LevelFinished);
    EventLevelCompleted();
}

// Adds the step without a report or onboarding; the overload above calls it last.
void ProgressStrategy::EventLevelCompleted() {
    if (_type == LevelsStrategyType::EventLevels) {
        AddProgress(1);
    }
}

void ProgressStrategy::EventLevelProgressChanged(float progress) {
    if (_type == LevelsStrategyType::EventLevels) {
        auto& data = _event.Data();
        // Keeps the event progress and the level id already in the record and changes just the
        // progress within that level.
        data.SetLevelProgress(_event.EventProgress(), data.CurrentLevelId(), progress);
    }
}

void ProgressStrategy::ClearEventsLevelsProgress() {
    EventLevelProgressChanged(0.0F);
}

namespace {

// The game's level time in whole seconds; a negative or unreadable time is 0.
std::uint32_t Seconds(float timeSec) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends up
    // as 0.
    if (!(timeSec > 0)) {
        return 0;
    }
    // The largest 32-bit value rounds up to 4294967296 as a float, so the test below must be >=.
    // Converting a float that large to the integer type would be undefined, hence the cap.
    constexpr auto most = static_cast<float>(std::numeric_limits<std::uint32_t>::max());
    return timeSec >= most ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(timeSec);
}

} // namespace

void ProgressStrategy::AnyLevelStarted(const std::string& id, std::uint32_t difficulty) {
    if (!CountsOrdinaryGames()) {
        return;
    }
    // The flag gates just the report; the onboarding moves on either way.
    if (_needAdditionalAnalytics) {
        Core::Analytics::EventsCoreAnalytics::LevelStart(
            Core::Analytics::LevelPlayInfoOf(OrdinaryGameRequest(id, difficulty, std::nullopt)),
            _event.AnalyticsMeta(), _event.ContentSegment(), _event.Stage(),
            EventPreparationAnalytics::GetAdditions(&_event));
    }
    Onboarding(&Shared::OnboardingController::LevelStarted);
}

void ProgressStrategy::AnyLevelCompleted(const std::string& id, std::uint32_t difficulty,
                                         const std::any& additionalData) {
    if (!CountsOrdinaryGames()) {
        return;
    }
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so such a win skips the report but still counts.
    const auto* game = std::any_cast<EventPreparationLevelAdditionalData>(&additionalData);
    if (_needAdditionalAnalytics && game) {
        auto additions = EventPreparationAnalytics::GetAdditions(&_event);
        std::uint32_t stage = _event.Stage();
        if (_type == LevelsStrategyType::ScorePoints) {
            // Clamped before the cast, as a negative score would wrap to a huge unsigned number.
            additions["score_earned"] = static_cast<std::uint32_t>(std::max(game->Score, 0));
        } else {
            // An any-level win moves one step, so it is reported at the stage it reaches. A
            // score-points game stays at the current stage, because the end of a game adds no
            // progress there.
            stage = GetStage(_event.EventProgress() + 1);
        }
        Core::Analytics::EventsCoreAnalytics::LevelFinish(
            Core::Analytics::LevelPlayInfoOf(OrdinaryGameRequest(id, difficulty, std::nullopt)),
            _event.AnalyticsMeta(), _event.ContentSegment(), stage,
            Core::EventKitLevelBoosters(game->Boosters), Seconds(game->TimeSec), additions);
    }
    Onboarding(&Shared::OnboardingController::LevelFinished);
    // Score points come in through LevelScorePointsAchieved, so adding here too would count the
    // game on top of its points.
    if (_type == LevelsStrategyType::AnyLevel) {
        AddProgress(1);
    }
}

// A loss is just reported: neither progress nor onboarding moves, so without the flag or the data
// there is nothing to do.
void ProgressStrategy::AnyLevelLose(const std::string& id, std::uint32_t difficulty,
                                    const std::any& additionalData) {
    const auto* game = std::any_cast<EventPreparationLevelAdditionalData>(&additionalData);
    if (!CountsOrdinaryGames() || !_needAdditionalAnalytics || !game) {
        return;
    }
    auto additions = EventPreparationAnalytics::GetAdditions(&_event);
    if (_type == LevelsStrategyType::ScorePoints) {
        additions["score_earned"] = static_cast<std::uint32_t>(std::max(game->Score, 0));
    }
    Core::Analytics::EventsCoreAnalytics::LevelLose(
        Core::Analytics::LevelPlayInfoOf(OrdinaryGameRequest(id, difficulty, std::nullopt)),
        _event.AnalyticsMeta(), _event.ContentSegment(), _event.Stage(),
        Core::EventKitLevelBoosters(game->Boosters), Seconds(game->TimeSec), additions);
}

void ProgressStrategy::LevelScorePointsAchieved(std::int32_t points) {
    if (_type == LevelsStrategyType::ScorePoints) {
        AddProgress(points);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
