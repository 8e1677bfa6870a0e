#include "events/holiday/strategies/ProgressStrategy.h"

#include "core/runtime/CTime.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/EventPreparationAnalytics.h"
#include "events/holiday/HolidayBalance.h"
#include "events/holiday/event/PreparationEvent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

void ProgressStrategy::AddProgress(std::int32_t addProgress) {
    auto& data = _event.Data();
    if (_type == LevelsStrategyType::Dummy || data.IsWin()) {
        return;
    }
    const auto* segment = _event.Segment();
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
        if (stage.EventProgressTo >= from && stage.EventProgressTo < to) {
            EventPreparationAnalytics::StageFinish(_event, data.ContentSegment(),
                                                   static_cast<std::uint32_t>(stage.Index + 1),
                                                   stage.EventProgressTo + 1, played);
        }
    }
    const auto levelId = GetLevelId();
    if (to > last.EventProgressTo) {
        data.SetIsWin(true);
        data.SetEventProgress(last.EventProgressTo, levelId, 1.0F);
        if (_event.SavedState() != PreparationEventState::Finished) {
            _event.SetState(PreparationEventState::Completed, false);
        }
        _event.ClaimAward();
        _event.ClaimAvatar();
    } else {
        data.SetEventProgress(std::max(to, 0), levelId, 0.0F);
    }
    if (!_event.IsRemoved()) {
        data.SetNeedWidgetAnimation(true);
        data.Save();
    }
}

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
    EventPlayRequest request;
    request.EventType = PreparationEvent::EventTypeId;
    request.EventId = _event.EventId();
    request.EventAnalyticsId = _event.AnalyticsMeta().AnalyticsId;
    request.Segment = _event.ContentSegment();
    request.PlayButton = playButton;
    const auto levelNum = static_cast<std::uint32_t>(std::max(_event.EventProgress(), 0) + 1);
    switch (_type) {
    case LevelsStrategyType::EventLevels:
        request.LevelMode = EventLevelMode::Self;
        request.LevelNum = levelNum;
        request.LevelId = GetLevelId();
        request.Difficulty = GetLevelDifficulty();
        request.Progress = _event.Data().CurrentLevelProgress();
        break;
    case LevelsStrategyType::AnyLevel:
        request.LevelMode = EventLevelMode::Any;
        request.LevelNum = levelNum;
        break;
    default:
        request.LevelMode = EventLevelMode::ScorePoints;
        break;
    }
    return request;
}

void ProgressStrategy::Onboarding(void (Shared::OnboardingController::*step)()) {
    auto& data = _event.Data();
    auto onboarding = EventPreparationAnalytics::MakeOnboarding(_event, data.OnboardingValue(),
                                                                [&data](std::uint32_t value) {
                                                                    data.SetOnboardingValue(value);
                                                                    data.Save();
                                                                });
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

void ProgressStrategy::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const Core::BoostersUsed& boosters) {
    if (_type != LevelsStrategyType::EventLevels) {
        return;
    }
    Serialization::Dictionary<std::string, std::string> used;
    for (const auto& [name, count] : boosters) {
        used.Add(name, count);
    }
    Core::Analytics::EventsCoreAnalytics::LevelFinish(Core::Analytics::LevelPlayInfoOf(request),
                                                      _event.AnalyticsMeta(), _event.ContentSegment(),
                                                      GetStage(_event.EventProgress() + 1), used, timeSec,
                                                      EventPreparationAnalytics::GetAdditions(&_event));
    Onboarding(&Shared::OnboardingController::LevelFinished);
    EventLevelCompleted();
}

void ProgressStrategy::EventLevelCompleted() {
    if (_type == LevelsStrategyType::EventLevels) {
        AddProgress(1);
    }
}

void ProgressStrategy::EventLevelProgressChanged(float progress) {
    if (_type == LevelsStrategyType::EventLevels) {
        auto& data = _event.Data();
        data.SetLevelProgress(_event.EventProgress(), data.CurrentLevelId(), progress);
    }
}

void ProgressStrategy::ClearEventsLevelsProgress() {
    EventLevelProgressChanged(0.0F);
}

void ProgressStrategy::AnyLevelCompleted() {
    if (_type == LevelsStrategyType::AnyLevel) {
        AddProgress(1);
    }
}

void ProgressStrategy::LevelScorePointsAchieved(std::int32_t points) {
    if (_type == LevelsStrategyType::ScorePoints) {
        AddProgress(points);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
