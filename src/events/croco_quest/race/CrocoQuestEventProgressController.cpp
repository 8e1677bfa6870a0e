/*
 * Drives a race in two steps: the rules first write a level's result into ProgressDiff, then
 * ApplyCurrentProgress folds it into ProgressActual, reports it and settles a win. A loss also
 * locks the record, and the lock holds until the retry timer finishes and the race is reset.
 * Initialize must run before a loss can be followed by a reset, since it subscribes to the timer.
 */
#include "events/croco_quest/race/CrocoQuestEventProgressController.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/race/CrocoQuestRaceRules.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace Utils = CrocoQuestProgressUtils;

void CrocoQuestEventProgressController::Initialize() {
    _timerFinished = _deps.Timer.Finished().Subscribe([this] { OnNextTryTimerFinished(); });
}

void CrocoQuestEventProgressController::ApplyBalances(const CrocoQuestEventBalanceData& balance,
                                                      const CrocoQuestEventSequenceData* sequence) {
    if (!_deps.Meta.HasFlag(CrocoQuestEventFlags::BalanceApplied)) {
        Utils::FillInitialProgress(Mutable(), balance, sequence, _deps.Random);
        // The race is saved before the flag is set. If the run stops in between, the next one
        // fills the race again instead of finding the flag without a race.
        _deps.Data.Save();
        _deps.Meta.SetFlag(CrocoQuestEventFlags::BalanceApplied);
        _deps.SaveCommonData();
    }
    // A flag that is set while the record has no levels means the progress is gone, so the race is
    // filled anew.
    if (LevelsTotal() == 0) {
        Utils::FillInitialProgress(Mutable(), balance, sequence, _deps.Random);
        _deps.Data.Save();
    }
    ApplyCurrentProgress(true);
}

void CrocoQuestEventProgressController::FinishLevel(bool shouldSave) {
    if (IsProgressLockedForUpdate()) {
        return;
    }
    Utils::FinishLevel(Mutable(), _deps.Random);
    // The apply step is told not to save, as the caller's choice is honoured just below.
    ApplyCurrentProgress(false);
    if (shouldSave) {
        _deps.Data.Save();
    }
}

void CrocoQuestEventProgressController::LoseLevel() {
    if (IsProgressLockedForUpdate()) {
        return;
    }
    Utils::LoseLevel(Mutable(), _deps.Random);
    ApplyCurrentProgress(false);
    _deps.Data.Save();
    if (!_deps.Timer.IsInNextTryTimeout()) {
        // Must stay last. With a delay of 0, Start raises Finished before it returns, and
        // OnNextTryTimerFinished then resets and saves the race, so any later change here would
        // land on the new attempt.
        _deps.Timer.Start();
    }
}

void CrocoQuestEventProgressController::ApplyCurrentProgress(bool shouldSave) {
    // This flag makes each result count once: applying clears it, and another call returns here.
    if (!Record().ProgressDiff->HasProgressToApply) {
        return;
    }
    Utils::ApplyCurrentProgress(Mutable());
    if (shouldSave) {
        _deps.Data.Save();
    }
    const bool failed = Record().ProgressDiff->IsPlayerFailed;
    CrocoQuestAnalytics::EventProgress(_deps.Event, !failed, failed);
    _isComplete = !failed && LevelsFinished() >= LevelsTotal();
    if (!_isComplete) {
        return;
    }
    const CrocoQuestRaceCompletion& completion = _deps.Completion;
    if (completion.ClaimAward) {
        completion.ClaimAward();
    }
    // Read after the result was applied, so the split uses the players left after the last level:
    // a reward of 100 with 4 alive pays 25.
    const auto rewards = GetRewards();
    if (completion.ApplyRewards) {
        completion.ApplyRewards(rewards);
    }
    std::vector<Core::Analytics::EventReward> shares;
    for (const auto& reward : rewards) {
        shares.push_back({static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount});
    }
    CrocoQuestAnalytics::RewardsClaim(_deps.Event, completion.AwardId ? completion.AwardId() : 0, shares);
    _complete.Invoke();
}

std::vector<CrocoQuestEventBalanceReward> CrocoQuestEventProgressController::GetRewards() const {
    const Core::SubControllerRewards* bridge = _deps.Rewards;
    const auto canBeShown = [bridge](const CrocoQuestEventBalanceReward& reward) {
        // Without a bridge the answer is false for each reward, which leaves the list empty.
        return bridge && bridge->CanShowReward(static_cast<Core::EventsRewardType>(reward.RewardType));
    };
    return CrocoQuestRewardsUtils::CalculateRewardsForPlayer(canBeShown, Record().Rewards,
                                                             Record().ProgressActual->PlayersAliveCount);
}

bool CrocoQuestEventProgressController::TryApplyRewards(
    const std::vector<CrocoQuestEventBalanceReward>& rewards) const {
    if (rewards.empty()) {
        return false;
    }
    for (const auto& reward : rewards) {
        if (_deps.Rewards) {
            Core::EventsReward paid;
            paid.RewardType = static_cast<Core::EventsRewardType>(reward.RewardType);
            paid.Amount = reward.Amount;
            _deps.Rewards->ClaimReward(paid);
        }
    }
    return true;
}

std::uint32_t CrocoQuestEventProgressController::GetEnemiesAliveCount() const {
    const std::uint32_t alive = Record().ProgressActual->PlayersAliveCount;
    if (alive == 0) {
        return 0;
    }
    // The alive count includes the player until a loss removes them. With 100 alive and 10 bots
    // out, a win leaves 90 and gives 90 - 1 = 89; a loss takes 11, leaves 89 and gives 89 - 1 + 1
    // = 89.
    return alive - 1 + (Record().ProgressDiff->IsPlayerFailed ? 1 : 0);
}

std::uint32_t CrocoQuestEventProgressController::GetRealFailedEnemiesCount() const {
    const CrocoQuestEventCurrentProgressData& diff = *Record().ProgressDiff;
    if (diff.PlayersFailedCount == 0) {
        return 0;
    }
    // After a loss the failed count includes the player: 11 failed means 10 bots.
    return diff.PlayersFailedCount - (diff.IsPlayerFailed ? 1 : 0);
}

std::uint32_t CrocoQuestEventProgressController::GetWidgetState() const {
    // A won race whose last result the widget has not yet shown falls through to the timer's
    // state.
    if (_isComplete && !Record().ProgressDiff->HasProgressToShowOnWidget) {
        return 2;
    }
    return _deps.Timer.IsInNextTryTimeout() ? 1 : 0;
}

void CrocoQuestEventProgressController::SetProgressShownOnScreen() {
    Mutable().ProgressDiff->HasProgressToShowOnScreen = false;
    Mutable().ProgressDiff->HasProgressToShowOnWidget = false;
    _deps.Data.Save();
}

// The screen flag stays set, so a result seen on the widget is still shown on the screen; the
// screen version above clears both.
void CrocoQuestEventProgressController::SetProgressShownOnWidget() {
    Mutable().ProgressDiff->HasProgressToShowOnWidget = false;
    _deps.Data.Save();
}

void CrocoQuestEventProgressController::OnNextTryTimerFinished() {
    // The reset also lifts the lock and raises the attempt number before the restart is reported.
    Utils::ResetProgress(Mutable(), _deps.Random);
    _deps.Data.Save();
    CrocoQuestAnalytics::EventRestart(_deps.Event);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
