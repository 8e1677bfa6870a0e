#pragma once

#include "base/Event.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemiesController.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventAwardsController.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventRollsPatternController.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventLevelData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The rules of one event's race: the player's dice and cell, rolls, movers
// and reward cells, the finishing place and rank among the opponents, dice
// for won games and adverts, and the board set up at the event's start.
// Saves the event data after every change and the common record when the
// event's flags or finishing place change. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventProgressController {
public:
    explicit SnakesAndLaddersEventProgressController(SnakesAndLaddersEventContext& context);

    Base::Event<> Complete;
    Base::Event<std::uint32_t> DicesCountChanged;
    Base::Event<std::uint32_t> CellPositionChanged;
    Base::Event<std::uint32_t> LeaderboardPositionChanged;

    std::uint32_t Dices() const { return Progress().Dices; }
    void SetDices(std::uint32_t dices) { Progress().Dices = dices; }
    std::uint32_t CellPosition() const { return Progress().CellPosition; }
    bool HasProgress() const { return _context.HasFlag(SnakesAndLaddersEventFlags::HasProgress); }
    bool IsComplete() const { return _isComplete; }
    std::uint32_t LeaderboardPosition() const { return _leaderboardPosition; }
    std::uint32_t LastAnyLevelIncome() const { return _lastAnyLevelIncome; }

    // The die rolled, or empty with nothing changed when the player has no
    // dice or has finished.
    std::optional<std::uint8_t> TryRoll();

    // (cell the roll reached, cell after any mover).
    std::pair<std::uint32_t, std::uint32_t> GetLastMove() const;
    bool HasVisibleRewardsOnLastMove() const { return _lastMoveHasVisibleReward; }
    std::vector<SnakesAndLaddersEventReward> GetLastMoveRewardsForView() const;
    std::vector<std::uint32_t> GetAvailableRewardsBlocks() const;

    // 1 + the opponents finished strictly before now; ties go to the player.
    std::uint8_t GetFinishPlace() const;
    bool IsPossibleToGetAwards() const;

    // A won ordinary game; null or unacceptable level data pays nothing.
    void AnyLevelCompleted(std::int32_t mode, std::int32_t difficulty,
                           const SnakesAndLaddersEventLevelData* levelData);
    void ResetLastAnyLevelData() { _lastAnyLevelIncome = 0; }

    // Dice to pay, and whether paying them uses up one of the planned won games.
    struct NextReward {
        std::uint32_t Dices = 0;
        bool NeedUpdateDataForAlgorithm = false;
    };
    // Dice for one rewarded advert.
    NextReward GetNextRewardForRewarded();
    void ApplyReward(std::uint32_t reward, bool needUpdateDataForAlgorithm, std::string_view source,
                     std::optional<std::string_view> boosters);

    struct BalanceResult {
        bool IsFirstSet = false;
        bool NeedSave = false; // the caller saves the common record
    };
    // At every validation of the levels package; the board and opponents
    // are set up the first time only, or again when the event's progress
    // file was lost (an empty board). `durationSeconds` is the time the
    // event has left. Opponents start at once unless they wait for the
    // player's first look (TryLaunchEnemies).
    BalanceResult ApplyBalances(const Core::Records::MasterConfigEventPackage& package,
                                const SnakesAndLaddersEventBalanceRestartsData* restarts,
                                const SnakesAndLaddersEventBalanceData& balance,
                                const SnakesAndLaddersEventBalanceEnemiesData& enemies, std::uint8_t segment,
                                std::uint32_t durationSeconds);
    // Once per controller.
    void TryLaunchEnemies();
    SnakesAndLaddersEventEnemiesController& Enemies() { return _enemies; }

    SnakesAndLaddersEventAwardsController& Awards() { return _awards; }
    const SnakesAndLaddersEventAwardsController& Awards() const { return _awards; }
    void UpdateLeaderboardData();

private:
    SnakesAndLaddersEventProgressData& Progress() const { return *_context.Data.Progress; }
    SnakesAndLaddersEventBoardData& Board() const { return *_context.Data.Board; }
    void Roll(std::uint8_t dice);
    bool TryApplyRewards();
    NextReward GetNextReward(std::int32_t difficulty);
    NextReward GetNextRewardByAlgorithm();
    bool IsVisible(const SnakesAndLaddersEventReward& reward) const;
    void CalculateLocalData();

    SnakesAndLaddersEventContext& _context;
    SnakesAndLaddersEventAwardsController _awards;
    SnakesAndLaddersEventRollsPatternController _rollsPattern;
    SnakesAndLaddersEventEnemiesController _enemies;
    bool _isEnemiesLaunched = false;
    std::uint32_t _lastMoveMidPosition = 0;
    bool _lastMoveHasVisibleReward = false;
    std::optional<std::vector<SnakesAndLaddersEventReward>> _lastMoveRewards;
    bool _isComplete = false;
    std::uint32_t _leaderboardPosition = 1;
    std::uint32_t _lastAnyLevelIncome = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
