/*
 * Turns level starts and wins into book progress, game requests and payouts. Both strategies end
 * in the shared LevelStarted and LevelCompleted; a win reads the current level from the progress
 * controller, raises the widget flags, then either moves one level on or completes the event and
 * pays out. They differ in the request they build: one names the book's saved level, the other
 * leaves the id empty and counts whichever game is won. Progress itself lives in the event's
 * progress controller, so replacing a strategy loses none of it.
 */
#include "events/book_story/levels/LevelsStrategy.h"

#include "base/EnumNames.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

namespace CoreAnalytics = Core::Analytics::EventsCoreAnalytics;
using Core::Analytics::AnalyticsParameters;

AnalyticsParameters ChapterAddition(std::uint8_t chapter) {
    AnalyticsParameters additions;
    // Widened because std::uint8_t is normally a character type; the chapter has to go out as a
    // number.
    additions.Add("chapter", static_cast<std::uint32_t>(chapter));
    return additions;
}

} // namespace

void BaseLevelsStrategy::LevelStarted() {
    _ev.Onboarding().LevelStarted();
}

void BaseLevelsStrategy::LevelCompleted() {
    ProgressController& progress = _ev.Progress();
    const SegmentBalance* segment = _ev.Balance().Segment();
    // The completed check keeps a further win from paying the event's awards and rewards twice.
    if (progress.IsCompletedState() || !segment || segment->Levels.empty()) {
        return;
    }
    const std::int32_t index = progress.CurrentLevelIndex();
    const auto count = static_cast<std::int32_t>(segment->Levels.size());
    // A saved index past the list, or a null entry, makes the win a no-op: no flag is raised and
    // the position stays.
    const LevelBalance* level = index < count ? segment->Levels[index].get() : nullptr;
    if (!level) {
        return;
    }
    progress.SetNeedWidgetAnimation(true);
    // A badge that is already pending is set again even when this level opens no piece, which also
    // raises its fade-in flag again.
    if (progress.NeedWidgetBadge() || level->OpenPiece) {
        progress.SetNeedWidgetBadge(true);
    }
    _ev.Onboarding().LevelFinished();
    // Must come before SetCurrentLevel, which switches the chapter to that of the next level; here
    // CurrentChapter is still the won level's.
    if (level->OpenChapter) {
        EventsBookStoryAnalytics::ProgressChanged(_ev.AnalyticsMeta(), _ev.ContentSegment(),
                                                  progress.CurrentChapter(), _ev.SecondsFromStart());
    }
    // With 10 levels, a win at index 8 moves to 9 and returns; a win at index 9 falls through to
    // Complete and the index stays 9.
    if (index < count - 1) {
        const LevelBalance* next = segment->Levels[index + 1].get();
        // A null next entry is still moved to, with an empty id.
        progress.SetCurrentLevel(index + 1, next ? next->LevelId : std::string(), 0.0F);
        return;
    }
    Complete();
}

void BaseLevelsStrategy::Complete() {
    ProgressController& progress = _ev.Progress();
    // The state changes before anything is paid or reported, so the claims below run on an event
    // already told it is completed.
    _ev.SetState(BookStoryEventState::Completed, false);
    const std::uint32_t segment = _ev.ContentSegment();
    for (const auto& award : _ev.Config().Awards) {
        if (_ev.Awards()) {
            _ev.Awards()->ClaimAward(award.AwardId, true);
        }
        CoreAnalytics::RewardClaim(_ev.AnalyticsMeta(), segment, _ev.SecondsFromStart(), award.AwardId, {},
                                   ChapterAddition(progress.CurrentChapter()));
    }
    const std::vector<Core::EventsReward> rewards = GetRewards();
    if (!rewards.empty()) {
        // No null check is needed: GetRewards returns an empty list when there is no rewards
        // service.
        _ev.Rewards()->ClaimReward(rewards);
        Serialization::Dictionary<std::string, std::uint32_t> paid;
        for (const Core::EventsReward& reward : rewards) {
            paid.Add(std::string(Base::NameOf(reward.RewardType)), reward.Amount);
        }
        CoreAnalytics::RewardClaim(_ev.AnalyticsMeta(), segment, _ev.SecondsFromStart(), paid);
    }
    if (_ev.IsAvatars()) {
        _ev.Avatars()->ClaimAvatar(_ev.AvatarId(), "book");
    }
    CoreAnalytics::EventFinish(_ev.AnalyticsMeta(), "win", segment, progress.CurrentStage());
}

// Collects what the segment pays. Null entries and types the rewards service says it can't show
// are dropped here, so Complete neither pays nor reports them.
std::vector<Core::EventsReward> BaseLevelsStrategy::GetRewards() const {
    std::vector<Core::EventsReward> rewards;
    const SegmentBalance* segment = _ev.Balance().Segment();
    if (!segment || !_ev.Rewards()) {
        return rewards;
    }
    for (const auto& reward : segment->Rewards) {
        if (!reward) {
            continue;
        }
        const auto type = static_cast<Core::EventsRewardType>(reward->RewardType);
        if (_ev.Rewards()->CanShowReward(type)) {
            rewards.push_back({type, reward->Amount, {}});
        }
    }
    return rewards;
}

// Asks for the book's current level with its saved progress, so a level left halfway is requested
// with that progress instead of from zero.
void EventLevelsStrategy::RequestLevel(std::optional<ScreenRect> playButton) {
    ProgressController& progress = _ev.Progress();
    EventPlayRequest request;
    request.EventType = BookStoryEvent::EventTypeId;
    request.EventId = _ev.EventId();
    request.EventAnalyticsId = _ev.AnalyticsMeta().AnalyticsId;
    request.Segment = _ev.ContentSegment();
    request.LevelMode = EventLevelMode::Self;
    request.LevelId = progress.CurrentLevelId();
    request.Progress = progress.CurrentLevelProgress();
    request.Difficulty = progress.CurrentLevelDifficulty();
    request.PlayButton = playButton;
    // The saved index counts from zero and the request from one: index 0 is sent as level 1.
    request.LevelNum = static_cast<std::uint32_t>(progress.CurrentLevelIndex() + 1);
    _ev.RequestLevelStart(request);
}

void EventLevelsStrategy::EventLevelProgressChanged(float progress) {
    _ev.Progress().SetCurrentLevelProgress(progress);
}

// Restarts the current level whatever the argument is: the index stays, the id is read again from
// the balance and the progress returns to zero. An index outside the list gives an empty id.
void EventLevelsStrategy::ClearEventsLevelsProgress(bool) {
    ProgressController& progress = _ev.Progress();
    const std::int32_t index = progress.CurrentLevelIndex();
    const SegmentBalance* segment = _ev.Balance().Segment();
    std::string id;
    if (segment && index >= 0 && static_cast<std::size_t>(index) < segment->Levels.size() &&
        segment->Levels[index]) {
        id = segment->Levels[index]->LevelId;
    }
    progress.SetCurrentLevel(index, id, 0.0F);
}

// Shared by the play button and the analytics, so both describe a game in the same way. The id,
// difficulty and progress are the caller's, while the segment and level number are the book's: any
// game played at book index 4 carries LevelNum 5.
EventPlayRequest AnyLevelStrategy::GetEventPlayRequest(std::string id, std::uint32_t difficulty,
                                                       float progress,
                                                       std::optional<ScreenRect> playButton) const {
    EventPlayRequest request;
    request.EventType = BookStoryEvent::EventTypeId;
    request.EventId = _ev.EventId();
    request.EventAnalyticsId = _ev.AnalyticsMeta().AnalyticsId;
    request.Segment = _ev.ContentSegment();
    request.LevelMode = EventLevelMode::Any;
    request.LevelNum = static_cast<std::uint32_t>(_ev.Progress().CurrentLevelIndex() + 1);
    request.LevelId = std::move(id);
    request.Difficulty = difficulty;
    request.Progress = progress;
    request.PlayButton = playButton;
    return request;
}

void AnyLevelStrategy::RequestLevel(std::optional<ScreenRect> playButton) {
    _ev.RequestLevelStart(GetEventPlayRequest({}, 0, 0.0F, playButton));
}

void AnyLevelStrategy::AnyLevelStarted(const EventPlayRequest& request) {
    ProgressController& progress = _ev.Progress();
    // Guards just the analytics; LevelStarted below runs after completion too.
    if (_needAdditionalAnalytics && !progress.IsCompletedState()) {
        CoreAnalytics::LevelStart(Core::Analytics::LevelPlayInfoOf(
                                      GetEventPlayRequest(request.LevelId, request.Difficulty, 0.0F, {})),
                                  _ev.AnalyticsMeta(), _ev.ContentSegment(), progress.CurrentStage(),
                                  ChapterAddition(progress.CurrentChapter()));
    }
    LevelStarted();
}

void AnyLevelStrategy::AnyLevelCompleted(const EventPlayRequest& request, const std::any& additionalData) {
    ProgressController& progress = _ev.Progress();
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing, so such a win skips the analytics and still counts.
    const auto* data = std::any_cast<EventsBookStoryLevelAdditionalData>(&additionalData);
    if (_needAdditionalAnalytics && !progress.IsCompletedState() && data) {
        Serialization::Dictionary<std::string, std::string> boosters;
        for (const auto& [name, count] : data->Boosters) {
            boosters.Add(name, count);
        }
        CoreAnalytics::LevelFinish(Core::Analytics::LevelPlayInfoOf(
                                       GetEventPlayRequest(request.LevelId, request.Difficulty, 0.0F, {})),
                                   _ev.AnalyticsMeta(), _ev.ContentSegment(), progress.CurrentStage(),
                                   boosters, data->TimeSec, ChapterAddition(progress.CurrentChapter()));
    }
    // Last on purpose: it moves the stage and chapter on and may complete the event, so analytics
    // sent after it would describe the next level, or be skipped after the final win.
    LevelCompleted();
}

} // namespace Corvane::Tallyrun::Events::BookStory
