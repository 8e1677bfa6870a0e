#pragma once

#include "base/Event.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/module/PostcardDataProviders.h"
#include "events/postcard/progress/IPostcardProgressGrants.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The rules of one postcard event: the player completes the cells of the
// current postcard in any order; its last cell finishes the postcard, the
// last postcard completes the event. Rewards, the postcard's award and
// avatars fall due at completed-level counts; they are claimed at once and
// kept as the unwatched step until the screen has shown them
// (ApplyWatchedStep). The saved state is the event's progress file; every
// change is written in the background. Entries are found by a linear
// search over the event's list. The event, its data provider and its
// grants outlive this object. Main thread.
class PostcardEventProgressController {
public:
    PostcardEventProgressController(const IPostcardEventParts& ev, PostcardEventDataProvider& data,
                                    IPostcardProgressGrants& grants);

    // The whole event is complete; raised again by CompleteCall.
    Base::Event<>& Complete() { return _complete; }
    // After each handled completion.
    Base::Event<>& OnLevelCompleted() { return _levelCompleted; }

    PostcardEventProgressData& Data() const;
    bool IsComplete() const { return Data().IsCompleted; }
    std::uint32_t CurrentStageIndex() const { return Data().CurrentStageIndex; }
    std::uint32_t CurrentStageCompletedCounter() const { return Data().CurrentStageCompletedCounter; }
    std::uint32_t CurrentLevelIndexGlobal() const { return Data().CompletedLevelGlobalCounter; }
    bool ProgressHasUnwatchedStep() const { return Data().HasUnwatchedStep; }
    std::uint32_t LevelsTotal() const { return _levelsTotal; }
    const std::optional<PostcardEventBalanceData>& Balance() const { return _balance; }
    bool IsEventUniversal() const { return _balance && _balance->Meta && _balance->Meta->IsUniversal; }
    bool IsPreview() const { return _balance && _balance->Meta && _balance->Meta->IsPreview; }
    bool IsAvatars() const { return _balance && !_balance->Avatars.empty(); }
    // Cells of that postcard; 0 for one the balance does not have.
    std::uint32_t LevelsByStages(std::uint32_t stage) const;

    // What the unwatched step holds (rebuilt from the saved mark whenever a
    // balance is applied).
    bool IsUnwatchedStageChange() const { return _unwatchedStageChange; }
    bool IsUnwatchedReward() const { return !_unwatchedRewards.empty(); }
    bool IsUnwatchedAward() const { return _unwatchedAward.has_value(); }
    bool IsUnwatchedAvatar() const { return _unwatchedAvatar.has_value(); }
    const std::vector<PostcardEventBalanceReward>& UnwatchedRewards() const { return _unwatchedRewards; }
    std::optional<std::uint32_t> UnwatchedAward() const { return _unwatchedAward; }
    std::optional<std::uint32_t> UnwatchedAvatar() const { return _unwatchedAvatar; }
    // The screen lets the selected level be played after the time-out; never cleared.
    bool IsLastChance() const { return _isLastChance; }
    void SetLastChance() { _isLastChance = true; }

    void Initialize() {}
    // Stores the balance and rebuilds the counters from the saved entries;
    // a rebuild whose current postcard is already full finishes it.
    void ApplyBalance(const PostcardEventBalanceData& balance, bool forceUpdate);

    // `request.Progress` is raised to 1. A cell completed before changes no
    // counter and leaves no step.
    void LevelCompleted(EventPlayRequest& request, std::uint32_t timeSec);
    void LevelFailed(const EventPlayRequest& request);
    void LevelProgressChanged(const EventPlayRequest& request, float progress);
    // Every played entry back to progress 0; the argument is not consulted.
    void ClearLevelsProgress(bool onlyLevelsInProgress);

    // One entry per cell of the postcard, in cell order (copies); missing
    // ones are added to the record as Unlocked (not saved), and the entries
    // of earlier postcards become complete.
    std::vector<PostcardLevelProgressData> GetStageLevelProgressDatas(std::uint32_t stage);
    // The requests of the current postcard's shown cells not yet complete,
    // in cell order, at most `limit`.
    std::vector<EventPlayRequest> GetNextLevels(std::size_t limit);
    // The request of that cell without the event's identity; none for a cell
    // the balance does not have. Adds a Played entry when the cell has none.
    std::optional<EventPlayRequest> GetPlayRequest(std::uint32_t globalIndex, std::uint32_t stageIndex,
                                                   std::uint32_t localIndex);
    const PostcardEventBalanceLevel* GetLevel(const std::string& levelId) const;
    // "column, row" of the cell in its postcard's square grid, from 1; "0, 0"
    // for a level without entry.
    std::string GetLevelAnalyticsLoc(const std::string& levelId) const;

    struct AvatarProgress {
        std::uint32_t AvatarId = 0;
        float Progress = 0.0F; // completed levels / the avatar's level count
    };
    // The next avatar to earn: the nearest level count above the completed
    // count; none without avatars or when every level is done.
    std::optional<AvatarProgress> GetCurrentAvatarProgress() const;

    void ApplyWatchedStep();
    void CompleteCall() { _complete.Invoke(); }

    // Cloud sync: the snapshot's progress part, and the two ways of taking
    // another device's progress (neither saves; the caller writes).
    void FillSyncData(SyncData::PostcardCurrentEventSyncData& sync) const;
    void HotOverrideBySyncData(const SyncData::PostcardCurrentEventSyncData& sync, bool syncLevels);
    void HotMergeBySyncData(const SyncData::PostcardCurrentEventSyncData& sync, bool syncLevelsProgress);

    float GetProgress(std::uint32_t stage, const std::string& levelId) const;
    // True when the level became complete by this call.
    bool SetProgress(std::uint32_t stage, const std::string& levelId, float value, bool isComplete);
    void Save() { (void)_data.WriteAsync(); }

private:
    struct LevelIndexes {
        std::uint32_t Local = 0;
        std::uint32_t Global = 0;
    };
    LevelIndexes GetLevelIndexes(std::uint32_t stage, const std::string& levelId) const;
    PostcardLevelProgressData* FindEntry(std::uint32_t stage, const std::string& levelId) const;
    std::uint32_t CellsBefore(std::uint32_t stage) const;
    std::uint32_t StagesCount() const {
        return _balance ? static_cast<std::uint32_t>(_balance->Stages.size()) : 0;
    }
    bool IsLastStage(std::uint32_t stage) const { return stage + 1 >= StagesCount(); }
    void Recount();
    // A full current postcard: finished as a completion would (time 0).
    void FinishFullStage();
    void FillUnwatchedStep();
    void ClaimUnwatchedStep();
    void ClearUnwatched();

    const IPostcardEventParts& _ev;
    PostcardEventDataProvider& _data;
    IPostcardProgressGrants& _grants;
    std::optional<PostcardEventBalanceData> _balance;
    std::vector<std::uint32_t> _avatarsByLevels;
    std::uint32_t _levelsTotal = 0;
    bool _unwatchedStageChange = false;
    std::vector<PostcardEventBalanceReward> _unwatchedRewards;
    std::optional<std::uint32_t> _unwatchedAward;
    std::optional<std::uint32_t> _unwatchedAvatar;
    bool _isLastChance = false;
    Base::Event<> _complete;
    Base::Event<> _levelCompleted;
};

} // namespace Corvane::Tallyrun::Events::Postcard
