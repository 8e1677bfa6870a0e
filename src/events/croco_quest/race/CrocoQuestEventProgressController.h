#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/module/CrocoQuestDataProviders.h"
#include "events/croco_quest/race/CrocoQuestEventNextTryTimer.h"
#include "events/croco_quest/race/IRaceRandom.h"
#include "events/framework/bridges/SubControllerRewards.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// What the race needs of the winning side of its event.
struct CrocoQuestRaceCompletion {
    // The award's id (0: none) and its claim, synchronised.
    std::function<std::uint32_t()> AwardId;
    std::function<void()> ClaimAward;
    // Pays the player's shares once (the event keeps the mark).
    std::function<void(const std::vector<CrocoQuestEventBalanceReward>&)> ApplyRewards;
};

// The race of one event over its progress record: level results, the lock
// and retry after a loss, and the completion with its split of the rewards.
// Every change is written at once. Complete is raised when the last level
// is won. Everything in Deps outlives it. Main thread.
class CrocoQuestEventProgressController {
public:
    struct Deps {
        CrocoQuestEventDataProvider& Data;
        CrocoQuestEventMetaData& Meta;
        ICrocoEventParts& Event;
        CrocoQuestEventNextTryTimer& Timer;
        IRaceRandom& Random;
        // Null: no reward can be shown, so none is paid.
        const Core::SubControllerRewards* Rewards = nullptr;
        std::function<void()> SaveCommonData;
        CrocoQuestRaceCompletion Completion;
    };

    explicit CrocoQuestEventProgressController(Deps deps) : _deps(std::move(deps)) {}

    // Follows the retry timer's end.
    void Initialize();
    // The levels package was checked: a new race the first time (and again
    // when the record was lost), then a result left unapplied.
    void ApplyBalances(const CrocoQuestEventBalanceData& balance,
                       const CrocoQuestEventSequenceData* sequence);
    void StartLevel() {}
    // A counted win; dropped while locked.
    void FinishLevel(bool shouldSave);
    // A counted loss; dropped while locked. Starts the retry.
    void LoseLevel();
    // The player's shares of the rewards among those alive.
    std::vector<CrocoQuestEventBalanceReward> GetRewards() const;
    // Hands each reward to the game in order; false for none.
    bool TryApplyRewards(const std::vector<CrocoQuestEventBalanceReward>& rewards) const;

    const CrocoQuestEventData& Record() const { return _deps.Data.Data; }
    bool UseSequence() const { return Record().GameplayData->UseSequence; }
    std::uint32_t AttemptNumber() const { return Record().GameplayData->AttemptNumber; }
    std::uint32_t LevelsTotal() const { return Record().GameplayData->LevelsTotal; }
    // The bots and the player who started the race.
    std::uint32_t PlayersTotal() const { return Record().GameplayData->PlayersTotal; }
    std::uint32_t LevelsFinished() const { return Record().ProgressActual->LevelsFinished; }
    bool IsProgressLockedForUpdate() const { return Record().ProgressDiff->IsLockedForUpdate; }
    bool IsComplete() const { return _isComplete; }
    // Bots still racing as the screen counts them.
    std::uint32_t GetEnemiesAliveCount() const;
    std::uint32_t GetRealFailedEnemiesCount() const;
    // 0 Active, 1 Pause (retry running), 2 Completed once the widget showed
    // the last result.
    std::uint32_t GetWidgetState() const;
    void SetProgressShownOnScreen();
    void SetProgressShownOnWidget();

    Base::Event<>& Complete() { return _complete; }

private:
    CrocoQuestEventData& Mutable() { return _deps.Data.Data; }
    void ApplyCurrentProgress(bool shouldSave);
    void OnNextTryTimerFinished();

    Deps _deps;
    bool _isComplete = false;
    Base::Event<> _complete;
    Base::Subscription _timerFinished;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
