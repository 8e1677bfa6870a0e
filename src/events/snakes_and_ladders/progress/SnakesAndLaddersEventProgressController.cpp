/*
 * Runs the player's side of the race over the records in the shared context. TryRoll spends a die
 * and Roll moves the player, pays the cell's rewards or the finishing award, saves, and only then
 * raises the move events. Won games and adverts work out an amount through the reward mode and
 * meet in ApplyReward. ApplyBalances has to run before the rest, as it sets up the board and
 * progress that the other methods dereference and rebuilds the fields that aren't saved.
 */
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventProgressController.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "events/framework/contract/EventContractTypes.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEnemiesCreator.h"
#include "events/snakes_and_ladders/progress/BoardHelper.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersCounters.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersProgressCreator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

namespace Analytics = SnakesAndLaddersAnalytics;
using Core::Analytics::EventsRewardType;

// Dice are the one reward paid straight into the progress; other types go through the rewards
// bridge.
bool IsCustom(const SnakesAndLaddersEventReward& reward) {
    return reward.RewardType == static_cast<std::uint8_t>(SnakesAndLaddersCustomRewardType::Dices);
}

} // namespace

// The callback keeps `this`, so the controller must stay where it was built: a copy's opponents
// would update the old object's leaderboard.
SnakesAndLaddersEventProgressController::SnakesAndLaddersEventProgressController(
    SnakesAndLaddersEventContext& context)
    : _context(context), _awards(context), _rollsPattern(context),
      _enemies(context, [this] { UpdateLeaderboardData(); }) {}

std::optional<std::uint8_t> SnakesAndLaddersEventProgressController::TryRoll() {
    auto& progress = Progress();
    if (progress.Dices == 0 || _context.MetaData().FinishPosition != 0) {
        return std::nullopt;
    }
    // Planned rolls are used up first, and random dice from 1 to 6 follow once they run out. The
    // front is only read here; Roll erases it.
    const auto dice = progress.DiceRolls.empty() ? static_cast<std::uint8_t>(_context.Random.Next(1, 7))
                                                 : progress.DiceRolls.front();
    // Spent before the move, so dice won on the cell are added to the lowered count and Roll's
    // save covers both.
    --progress.Dices;
    DicesCountChanged(progress.Dices);
    Roll(dice);
    return dice;
}

void SnakesAndLaddersEventProgressController::Roll(std::uint8_t dice) {
    auto& progress = Progress();
    const auto& board = Board();
    const std::uint32_t from = progress.CellPosition;
    if (!progress.DiceRolls.empty()) {
        progress.DiceRolls.erase(progress.DiceRolls.begin());
    }
    const std::uint32_t mid = progress.CellPosition + dice;
    _lastMoveMidPosition = mid;
    _isComplete = mid >= board.BoardSize;
    // Passing the last cell finishes too, and neither movers nor reward cells are looked at then.
    // On 100 cells, 97 + 5 gives 102, and both positions are held at 100.
    if (!_isComplete) {
        progress.CellPosition = BoardHelper::GetMoverFinalPosition(mid, board.Movers);
        _lastMoveHasVisibleReward = TryApplyRewards();
    } else {
        _lastMoveMidPosition = board.BoardSize;
        progress.CellPosition = board.BoardSize;
        // The place must be in the record before the claim, which looks the award up by it, and
        // before UpdateLeaderboardData, which then shows it as the final rank.
        _context.MetaData().FinishPosition = GetFinishPlace();
        _context.SaveCommon();
        _awards.TryClaimAward();
    }
    _context.SaveData();
    // Only the first move sets the flag, so later moves don't save the common record for it.
    if (!HasProgress()) {
        _context.SetFlag(SnakesAndLaddersEventFlags::HasProgress);
        _context.SaveCommon();
    }
    UpdateLeaderboardData();
    Analytics::OnProgressChangedUser(_context.AnalyticsSource, dice, progress.Dices, from,
                                     progress.CellPosition);
    CellPositionChanged(progress.CellPosition);
    // Raised last, so listeners find the place, the cell and the leaderboard already settled.
    if (_isComplete) {
        Complete();
    }
}

// Pays what lies on the cell where the move ended, after any mover, so Roll must set CellPosition
// first. The result says whether there is something to show, not whether something was paid.
bool SnakesAndLaddersEventProgressController::TryApplyRewards() {
    auto& available = Board().AvailableRewards;
    _lastMoveRewards.reset();
    if (available.empty()) {
        return false;
    }
    const auto cell = Progress().CellPosition;
    std::vector<SnakesAndLaddersEventReward> taken;
    std::ranges::copy_if(available, std::back_inserter(taken),
                         [cell](const auto& r) { return r.Cell == cell; });
    if (taken.empty()) {
        return false;
    }
    // A copy for the view, as the board's own entries are erased below.
    _lastMoveRewards = taken;
    // Two rewards of one type on a cell are both paid and reported as one sum.
    Serialization::Dictionary<std::string, std::uint32_t> claimed;
    std::vector<Core::EventsReward> handedOn;
    for (const auto& reward : taken) {
        if (IsCustom(reward)) {
            Progress().Dices = Counters::AddSaturated(Progress().Dices, reward.Amount);
            Analytics::OnDiceAccepted(_context.AnalyticsSource, true, {}, reward.Amount, std::nullopt);
            DicesCountChanged(Progress().Dices);
            claimed["Dices"] = Counters::AddSaturated(claimed["Dices"], reward.Amount);
        } else {
            const auto type = static_cast<EventsRewardType>(reward.RewardType);
            handedOn.push_back({type, reward.Amount, {}});
            claimed[std::string(Base::NameOf(type, "Custom"))] += reward.Amount;
        }
    }
    // The rewards that aren't dice are handed over in a single call, and none is made for a cell
    // with dice alone.
    if (!handedOn.empty()) {
        _context.Rewards.ClaimReward(handedOn);
    }
    Analytics::RewardsClaim(_context.AnalyticsSource, claimed);
    // Taken off the board so that a later landing here doesn't pay again; Roll's save then stores
    // the board without them.
    std::erase_if(available, [cell](const auto& r) { return r.Cell == cell; });
    return !GetLastMoveRewardsForView().empty();
}

bool SnakesAndLaddersEventProgressController::IsVisible(const SnakesAndLaddersEventReward& reward) const {
    return IsCustom(reward) ||
           _context.Rewards.CanShowReward(static_cast<EventsRewardType>(reward.RewardType));
}

std::pair<std::uint32_t, std::uint32_t> SnakesAndLaddersEventProgressController::GetLastMove() const {
    return {_lastMoveMidPosition, Progress().CellPosition};
}

std::vector<SnakesAndLaddersEventReward>
SnakesAndLaddersEventProgressController::GetLastMoveRewardsForView() const {
    std::vector<SnakesAndLaddersEventReward> visible;
    if (_lastMoveRewards) {
        std::ranges::copy_if(*_lastMoveRewards, std::back_inserter(visible),
                             [this](const auto& r) { return IsVisible(r); });
    }
    return visible;
}

std::vector<std::uint32_t> SnakesAndLaddersEventProgressController::GetAvailableRewardsBlocks() const {
    std::vector<std::uint32_t> cells;
    for (const auto& reward : Board().AvailableRewards) {
        // A cell with several visible rewards is listed once, in the order the board first names
        // it.
        if (IsVisible(reward) && std::ranges::find(cells, reward.Cell) == cells.end()) {
            cells.push_back(reward.Cell);
        }
    }
    return cells;
}

std::uint8_t SnakesAndLaddersEventProgressController::GetFinishPlace() const {
    const std::uint32_t now = _context.Now();
    // A FinishDate of 0 means no finish and is skipped. With dates 100, 250 and 0 and the time at
    // 200, only the first is ahead and the place is 2.
    const auto ahead = std::ranges::count_if(_context.Data.Enemies, [now](const auto& enemy) {
        return enemy.FinishDate != 0 && enemy.FinishDate < now;
    });
    return static_cast<std::uint8_t>(1 + ahead);
}

bool SnakesAndLaddersEventProgressController::IsPossibleToGetAwards() const {
    // Asks as if the player finished right now, so the answer can turn false while opponents
    // finish.
    return _awards.GetAwardId(GetFinishPlace()) != 0;
}

void SnakesAndLaddersEventProgressController::UpdateLeaderboardData() {
    const auto& enemies = _context.Data.Enemies;
    if (enemies.empty()) {
        return;
    }
    // After the finish the rank stays at the stored place, wherever the opponents move afterwards.
    if (_context.MetaData().FinishPosition != 0) {
        _leaderboardPosition = _context.MetaData().FinishPosition;
        LeaderboardPositionChanged(_leaderboardPosition);
        return;
    }
    const auto cell = Progress().CellPosition;
    // Opponents on the player's own cell don't count as ahead: at cell 30 against 45, 30 and 12
    // the rank is 2.
    const auto rank = 1 + static_cast<std::uint32_t>(std::ranges::count_if(
                              enemies, [cell](const auto& e) { return e.CellPosition > cell; }));
    if (rank != _leaderboardPosition) {
        _leaderboardPosition = rank;
        LeaderboardPositionChanged(rank);
    }
}

void SnakesAndLaddersEventProgressController::AnyLevelCompleted(
    std::int32_t mode, std::int32_t difficulty, const SnakesAndLaddersEventLevelData* levelData) {
    if (!levelData || !levelData->IsAcceptable) {
        _lastAnyLevelIncome = 0;
        return;
    }
    const auto next = GetNextReward(difficulty);
    const float product = static_cast<float>(next.Dices) * levelData->RewardCoefficient;
    // 3 dice at a coefficient of 1.5 make 4.5, which rounds to the even 4. The scaled amount is
    // also what leaves the planned dice, while the count of planned games drops by one even when
    // it is 0.
    const auto reward = Counters::RoundedWithin(product, std::numeric_limits<std::uint32_t>::max());
    _lastAnyLevelIncome = reward;
    ApplyReward(reward, next.NeedUpdateDataForAlgorithm, std::to_string(mode), std::nullopt);
}

SnakesAndLaddersEventProgressController::NextReward
SnakesAndLaddersEventProgressController::GetNextReward(std::int32_t difficulty) {
    const auto& progress = Progress();
    switch (progress.RewardMode) {
    case SnakesAndLaddersRewardMode::Balance: {
        if (const auto* dices = progress.RewardsForDifficulty.Find(difficulty)) {
            return {*dices, false};
        }
        Analytics::HandledException("event_data", Base::Format("ev_{0}", _context.MetaData().EventId),
                                    Base::Format("no_data_for_difficulty_{0}", difficulty),
                                    Core::Analytics::ExceptionReason::no_data);
        // An unlisted difficulty is reported but still paid, with the map's first entry, or 0 when
        // the map is empty.
        const auto& map = progress.RewardsForDifficulty;
        return {map.Empty() ? 0u : static_cast<std::uint32_t>(map.begin()->second), false};
    }
    case SnakesAndLaddersRewardMode::Algorithm:
        return GetNextRewardByAlgorithm();
    }
    return {};
}

SnakesAndLaddersEventProgressController::NextReward
SnakesAndLaddersEventProgressController::GetNextRewardByAlgorithm() {
    const auto& progress = Progress();
    if (progress.RequiredFinishes > 0) {
        const auto available = progress.AvailableDicesForReward;
        const auto required = progress.RequiredFinishes;
        // Shares the dice left evenly over the planned games left, and the remainder falls to the
        // later ones. 10 dice over 4 games pay 2, 2, 3 and 3 at a coefficient of 1. With fewer
        // dice than games each still pays 1.
        return {available == 0 || available < required ? 1u : available / required, true};
    }
    const std::uint32_t from = progress.ExtraFinishRewardFrom;
    const std::uint32_t to = progress.ExtraFinishRewardTo;
    // An empty or single-value range pays `from` without a draw, so the random sequence doesn't
    // advance.
    if (from >= to) {
        return {from, false};
    }
    return {static_cast<std::uint32_t>(
                _context.Random.Next(static_cast<std::int32_t>(from), static_cast<std::int32_t>(to) + 1)),
            false};
}

SnakesAndLaddersEventProgressController::NextReward
SnakesAndLaddersEventProgressController::GetNextRewardForRewarded() {
    switch (Progress().RewardMode) {
    case SnakesAndLaddersRewardMode::Balance:
        return {Progress().Rewarded, false};
    case SnakesAndLaddersRewardMode::Algorithm:
        // In this mode an advert draws on the same plan as a won game and uses up one of its
        // games.
        return GetNextRewardByAlgorithm();
    }
    return {};
}

void SnakesAndLaddersEventProgressController::ApplyReward(std::uint32_t reward,
                                                          bool needUpdateDataForAlgorithm,
                                                          std::string_view source,
                                                          std::optional<std::string_view> boosters) {
    auto& progress = Progress();
    if (needUpdateDataForAlgorithm) {
        // Held at 0, since the minimum of 1 or a large coefficient can pay more than is left and
        // the unsigned count would wrap.
        progress.AvailableDicesForReward -= std::min(progress.AvailableDicesForReward, reward);
        if (progress.RequiredFinishes > 0) {
            --progress.RequiredFinishes;
        }
    }
    progress.Dices = Counters::AddSaturated(progress.Dices, reward);
    Analytics::OnDiceAccepted(_context.AnalyticsSource, false, source, reward, boosters);
    // Saved before the event is raised, so listeners react to a count already handed to storage.
    _context.SaveData();
    DicesCountChanged(progress.Dices);
}

SnakesAndLaddersEventProgressController::BalanceResult SnakesAndLaddersEventProgressController::ApplyBalances(
    const Core::Records::MasterConfigEventPackage& package,
    const SnakesAndLaddersEventBalanceRestartsData* restarts, const SnakesAndLaddersEventBalanceData& balance,
    const SnakesAndLaddersEventBalanceEnemiesData& enemies, std::uint8_t segment,
    std::uint32_t durationSeconds) {
    BalanceResult result;
    // A progress file that did not read back leaves an empty board behind a
    // balance already applied: the player would stand past its last cell.
    result.IsFirstSet =
        !_context.HasFlag(SnakesAndLaddersEventFlags::BalanceApplied) || Board().BoardSize == 0;
    if (result.IsFirstSet) {
        std::optional<SnakesAndLaddersEventRollsPattern> pattern;
        if (balance.Meta->RollsPattern == SnakesAndLaddersRollsPatternMode::Enabled) {
            pattern = _rollsPattern.UpdateLastRollsPattern(package, balance);
            if (pattern) {
                _context.Data.RollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(*pattern);
            }
        }
        auto& meta = _context.MetaData();
        // A restarted run keeps the limits it already has. An existing restarts record is updated
        // in place, which preserves its run number.
        if (restarts && restarts->IsReccuring && !_context.HasFlag(SnakesAndLaddersEventFlags::IsRestarted)) {
            if (!meta.RestartsData) {
                meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
            }
            meta.RestartsData->MinDuration = restarts->MinRestartDuration;
            meta.RestartsData->RestartsCount = restarts->RestartsCount;
        }
        std::optional<std::span<const std::uint8_t>> rolls;
        if (pattern) {
            // The span points into the copy held by the event data, not the local one, so that
            // pattern must not be replaced while the progress is filled.
            rolls = std::span<const std::uint8_t>(_context.Data.RollsPattern->DiceRolls);
        }
        // Progress and opponents take the same random source, so swapping these calls can change
        // the race a seed gives.
        SnakesAndLaddersProgressCreator::FillInitialProgress(_context.Data, balance, rolls, segment,
                                                             durationSeconds, _context.Random);
        SnakesAndLaddersEnemiesCreator::FillInitialEnemies({meta.StartDate, meta.Duration}, _context.Data,
                                                           balance.Meta->Enemies, enemies, _context.Random);
        // The board is saved before the flag is set, and the caller saves the flag afterwards. If
        // the app stops in between, the next call sets the board up again instead of trusting a
        // flag without a board.
        _context.SaveData();
        _context.SetFlag(SnakesAndLaddersEventFlags::BalanceApplied);
        result.NeedSave = true;
    }
    if (Progress().BotMoves == SnakesAndLaddersBotMoves::Default) {
        TryLaunchEnemies();
    }
    CalculateLocalData();
    return result;
}

// The member guards against a second launch in this controller, while the saved ThrowsShifted flag
// lets the delayed start shift the throws once per event, even over app restarts.
void SnakesAndLaddersEventProgressController::TryLaunchEnemies() {
    if (_isEnemiesLaunched) {
        return;
    }
    _isEnemiesLaunched = true;
    bool shift = false;
    if (Progress().BotMoves == SnakesAndLaddersBotMoves::WithDelay &&
        !_context.HasFlag(SnakesAndLaddersEventFlags::ThrowsShifted)) {
        _context.SetFlag(SnakesAndLaddersEventFlags::ThrowsShifted);
        _context.SaveCommon();
        shift = true;
    }
    _enemies.Launch(shift);
}

// Rebuilds what isn't saved from the stored cell, so a finished race loads as complete. The rank
// restarts at 1, so before the finish the event is raised only for another rank.
void SnakesAndLaddersEventProgressController::CalculateLocalData() {
    _isComplete = Progress().CellPosition >= Board().BoardSize;
    _lastMoveMidPosition = Progress().CellPosition;
    _lastMoveHasVisibleReward = false;
    _leaderboardPosition = 1;
    UpdateLeaderboardData();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
