/*
 * Holds the arithmetic of the race as functions over the progress record, with chance drawn
 * through IRaceRandom. Two measures run side by side: PlayersAliveCount counts all racers, while
 * EnemiesAlive holds a small set of lettered figures that stand for the bots on display. A level
 * result is written to ProgressDiff by FinishLevel or LoseLevel and moved into ProgressActual by
 * ApplyCurrentProgress. Nothing here saves, so that is left to the caller.
 */
#include "events/croco_quest/race/CrocoQuestRaceRules.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Corvane::Tallyrun::Events::CrocoQuest {

ClockRaceRandom::ClockRaceRandom()
    : _random(static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                        0x7FFFFFFF)) {}

ClockRaceRandom::ClockRaceRandom(std::int32_t seed) : _random(seed) {}

float ClockRaceRandom::Range(float from, float to) {
    // An empty or reversed range gives its start and uses up no random number.
    if (to <= from) {
        return from;
    }
    // A double just below 1 can round to 1 as a float, and the sum can round too; min keeps the
    // result from passing the upper end.
    return std::min(to, from + (to - from) * static_cast<float>(_random.NextDouble()));
}

std::int32_t ClockRaceRandom::Below(std::int32_t bound) {
    return bound <= 0 ? 0 : _random.Next(bound);
}

namespace CrocoQuestEnemiesUtils {
namespace {

constexpr std::uint32_t LettersCount = 26;

std::vector<std::string> LetterPool() {
    std::vector<std::string> pool;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        pool.emplace_back(1, letter);
    }
    return pool;
}

// One uniform index among what is left, taken out of the pool.
template <class T> T Draw(IRaceRandom& random, std::vector<T>& pool) {
    // The pool must not be empty, since a size of 0 would put the clamp's upper bound below its
    // lower one. Callers ensure this by capping their count at the pool's size. The clamp keeps
    // the index inside the pool whatever the random source returns.
    const auto size = static_cast<std::int32_t>(pool.size());
    const auto index = static_cast<std::size_t>(std::clamp(random.Below(size), 0, size - 1));
    T value = std::move(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

} // namespace

Enemies CreateEnemies(IRaceRandom& random, std::uint32_t count) {
    Enemies enemies;
    std::vector<std::string> pool = LetterPool();
    // Keys start at 1 and letters do not repeat, which limits the set to the alphabet: a count of
    // 30 gives 26 entries.
    for (std::uint32_t key = 1; key <= std::min(count, LettersCount); ++key) {
        enemies.Add(key, Draw(random, pool));
    }
    return enemies;
}

std::vector<std::string> GenerateNames(IRaceRandom& random, std::uint32_t count) {
    std::vector<std::string> names;
    std::vector<std::string> pool = LetterPool();
    for (std::uint32_t i = 0; i < std::min(count, LettersCount); ++i) {
        names.push_back(Draw(random, pool));
    }
    return names;
}

float CalculateRandomPartFromPercents(IRaceRandom& random, float from, float to) {
    return random.Range(from, to) * 0.01F;
}

std::uint32_t CalculateEnemiesEliminationCount(float part, std::uint32_t enemiesAliveCount) {
    const float product = static_cast<float>(enemiesAliveCount) * part;
    // The negated comparison also catches NaN, for which each comparison is false. A product of
    // exactly -0.5 passes, as it rounds to zero.
    if (!(product >= -0.5F) || product >= 4294967295.5F) {
        throw Base::InvalidOperationException("Arithmetic operation resulted in an overflow.");
    }
    // The default rounding mode sends ties to the even neighbour.
    return static_cast<std::uint32_t>(std::nearbyint(static_cast<double>(product)));
}

std::uint32_t CalculateEnemiesMarksCount(std::uint32_t enemies, std::uint32_t totalEnemies) {
    // A race without bots has no figures (and nothing to divide by).
    if (enemies == 0 || totalEnemies == 0) {
        return 0;
    }
    // The share is put on a scale of ten, cut to a whole number and raised by one, so even the
    // last bot keeps a figure: 1 of 99 gives 0.1, then 1, and 45 of 99 gives 4.5, then 5. A full
    // field would give 11, hence the cap.
    const float share = static_cast<float>(enemies) / static_cast<float>(totalEnemies) * 10.0F;
    return std::min(EnemiesVisualsCount, static_cast<std::uint32_t>(share) + 1);
}

std::uint32_t CalculateEnemiesVisualFailedCount(std::uint32_t activeEnemies, std::uint32_t failedEnemies,
                                                std::uint32_t totalEnemies) {
    // Taking at most activeEnemies keeps the unsigned result from wrapping. The figures lost are
    // the difference of two counts: for 50 active of 99 with 20 failed, 6 before and 4 after give
    // 2, if the cap is not reached.
    const std::uint32_t left = activeEnemies - std::min(activeEnemies, failedEnemies);
    return CalculateEnemiesMarksCount(activeEnemies, totalEnemies) -
           CalculateEnemiesMarksCount(left, totalEnemies);
}

// Picks distinct keys and appends them, so the caller clears the list first. The living figures
// are only read; ApplyCurrentProgress removes the chosen ones later.
void SelectFailedEnemies(IRaceRandom& random, std::uint32_t count, const Enemies& enemiesAlive,
                         Serialization::List<std::uint32_t>& enemiesFailed) {
    std::vector<std::uint32_t> keys;
    for (const auto& entry : enemiesAlive) {
        keys.push_back(entry.first);
    }
    count = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(keys.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        enemiesFailed.push_back(Draw(random, keys));
    }
}

} // namespace CrocoQuestEnemiesUtils

namespace CrocoQuestRewardsUtils {

std::uint32_t SplitRewardAmount(std::uint32_t rewardAmount, std::uint32_t playersCount) {
    if (rewardAmount == 0 || playersCount == 0) {
        return 0;
    }
    const float share = static_cast<float>(rewardAmount) / static_cast<float>(playersCount);
    // Here ties round away from zero, unlike the elimination count: 5 between 2 gives 3. A share
    // that rounds to 0 is raised to 1, so 1 among 10 still pays each player 1, and the shares may
    // add up to more than the reward.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(share)));
}

std::vector<CrocoQuestEventBalanceReward> CalculateRewardsForPlayer(
    const CanBeShown& canBeShown,
    const Serialization::List<std::shared_ptr<CrocoQuestEventBalanceReward>>& originRewards,
    std::uint32_t playersCount) {
    std::vector<CrocoQuestEventBalanceReward> rewards;
    for (const auto& reward : originRewards) {
        // An empty canBeShown filters nothing, while null entries are dropped in either case.
        if (!reward || (canBeShown && !canBeShown(*reward))) {
            continue;
        }
        const std::uint32_t amount = SplitRewardAmount(reward->Amount, playersCount);
        if (amount != 0) {
            rewards.push_back({reward->RewardType, amount});
        }
    }
    return rewards;
}

} // namespace CrocoQuestRewardsUtils

namespace CrocoQuestProgressUtils {

void FillInitialProgress(CrocoQuestEventData& record, const CrocoQuestEventBalanceData& balance,
                         const CrocoQuestEventSequenceData* sequence, IRaceRandom& random) {
    // The order matters: the actual progress takes its player count from the common fields, and
    // the previous progress is a copy of the actual one.
    FillCommonFields(record, balance, sequence);
    FillActualProgress(record, random);
    CopyFromActualToPreviousProgress(record);
    FillCurrentProgress(*record.ProgressDiff);
}

void FillCommonFields(CrocoQuestEventData& record, const CrocoQuestEventBalanceData& balance,
                      const CrocoQuestEventSequenceData* sequence) {
    // A balance without meta falls back to the default values of the meta type.
    const CrocoQuestEventBalanceMeta meta = balance.Meta ? *balance.Meta : CrocoQuestEventBalanceMeta{};
    CrocoQuestEventGameplayData& gameplay = *record.GameplayData;
    gameplay.EnemiesEliminationPercentFrom = meta.BotsEliminationPercentFrom;
    gameplay.EnemiesEliminationPercentTo = meta.BotsEliminationPercentTo;
    gameplay.NextTryDelay = meta.NextTryDelay;
    record.Rewards.assign(balance.Rewards.begin(), balance.Rewards.end());
    // The sequence sets the level count only when the meta asks for it and it is present;
    // otherwise LevelsCount is used.
    gameplay.LevelsTotal =
        meta.UseSequence && sequence ? static_cast<std::uint32_t>(sequence->Levels.size()) : meta.LevelsCount;
    gameplay.AttemptNumber = 1;
    gameplay.UseSequence = meta.UseSequence;
    // The player is counted too: 99 bots make 100 players.
    gameplay.PlayersTotal = meta.BotsCount + 1;
    gameplay.Sequence = sequence ? sequence->Levels : decltype(gameplay.Sequence){};
}

void FillActualProgress(CrocoQuestEventData& record, IRaceRandom& random) {
    CrocoQuestEventTotalProgressData& actual = *record.ProgressActual;
    actual.PlayersAliveCount = record.GameplayData->PlayersTotal;
    // The figures start as a full set whatever the number of bots; CalculateEnemiesMarksCount
    // scales the losses to it.
    actual.EnemiesAlive = CrocoQuestEnemiesUtils::CreateEnemies(random, EnemiesVisualsCount);
    actual.LevelsFinished = 0;
}

void CopyFromActualToPreviousProgress(CrocoQuestEventData& record) {
    *record.ProgressPrevious = *record.ProgressActual;
}

// HasProgressToApply and HasProgressToShowOnWidget are not touched here.
void FillCurrentProgress(CrocoQuestEventCurrentProgressData& diff) {
    diff.PlayersFailedCount = 0;
    diff.EnemiesFailed.clear();
    diff.LevelsFinished = 0;
    diff.IsPlayerFailed = false;
    diff.HasProgressToShowOnScreen = false;
    diff.IsLockedForUpdate = false;
}

// Works from the actual progress before the result is applied and counts only bots, overwriting
// PlayersFailedCount and EnemiesFailed.
void CalculateEnemiesProgress(CrocoQuestEventData& record, IRaceRandom& random) {
    const CrocoQuestEventGameplayData& gameplay = *record.GameplayData;
    CrocoQuestEventCurrentProgressData& diff = *record.ProgressDiff;
    const float part = CrocoQuestEnemiesUtils::CalculateRandomPartFromPercents(
        random, static_cast<float>(gameplay.EnemiesEliminationPercentFrom),
        static_cast<float>(gameplay.EnemiesEliminationPercentTo));
    // With nobody alive there are no bots left either (the count must not wrap).
    const std::uint32_t alive = record.ProgressActual->PlayersAliveCount;
    const std::uint32_t enemies = alive == 0 ? 0 : alive - 1;
    const std::uint32_t eliminated = CrocoQuestEnemiesUtils::CalculateEnemiesEliminationCount(part, enemies);
    diff.PlayersFailedCount = eliminated;
    diff.EnemiesFailed.clear();
    const std::uint32_t totalEnemies = gameplay.PlayersTotal == 0 ? 0 : gameplay.PlayersTotal - 1;
    const std::uint32_t figures =
        CrocoQuestEnemiesUtils::CalculateEnemiesVisualFailedCount(enemies, eliminated, totalEnemies);
    CrocoQuestEnemiesUtils::SelectFailedEnemies(random, figures, record.ProgressActual->EnemiesAlive,
                                                diff.EnemiesFailed);
}

void FinishLevel(CrocoQuestEventData& record, IRaceRandom& random) {
    // A race already won ignores further wins and leaves the diff as it was, so there is nothing
    // new to apply.
    if (record.ProgressActual->LevelsFinished >= record.GameplayData->LevelsTotal) {
        return;
    }
    CrocoQuestEventCurrentProgressData& diff = *record.ProgressDiff;
    diff.HasProgressToApply = true;
    diff.HasProgressToShowOnWidget = true;
    diff.HasProgressToShowOnScreen = true;
    diff.IsPlayerFailed = false;
    CalculateEnemiesProgress(record, random);
    diff.LevelsFinished = 1;
}

void LoseLevel(CrocoQuestEventData& record, IRaceRandom& random) {
    CrocoQuestEventCurrentProgressData& diff = *record.ProgressDiff;
    diff.HasProgressToShowOnScreen = true;
    diff.HasProgressToApply = true;
    diff.HasProgressToShowOnWidget = false;
    diff.LevelsFinished = 0;
    CalculateEnemiesProgress(record, random);
    diff.IsPlayerFailed = true;
    diff.IsLockedForUpdate = true;
    // Must come after CalculateEnemiesProgress, which overwrites the count; this adds the player
    // to the bots, so 10 becomes 11.
    diff.PlayersFailedCount += 1;
}

void ApplyCurrentProgress(CrocoQuestEventData& record) {
    // Taken first, so the previous progress holds the state from before this result.
    CopyFromActualToPreviousProgress(record);
    CrocoQuestEventTotalProgressData& actual = *record.ProgressActual;
    CrocoQuestEventCurrentProgressData& diff = *record.ProgressDiff;
    // The loss is capped at the number alive, so the unsigned count stops at 0.
    actual.PlayersAliveCount -= std::min(actual.PlayersAliveCount, diff.PlayersFailedCount);
    for (const std::uint32_t key : diff.EnemiesFailed) {
        actual.EnemiesAlive.Remove(key);
    }
    actual.LevelsFinished =
        std::min(actual.LevelsFinished + diff.LevelsFinished, record.GameplayData->LevelsTotal);
    // Only this flag is cleared; the counts stay in the diff, where the controller still reads
    // them for display.
    diff.HasProgressToApply = false;
}

// Starts the race over with new figures and no levels finished, while the rewards, level count and
// sequence from the balance stay. Clearing the diff also lifts the lock set by a loss.
void ResetProgress(CrocoQuestEventData& record, IRaceRandom& random) {
    FillActualProgress(record, random);
    CopyFromActualToPreviousProgress(record);
    FillCurrentProgress(*record.ProgressDiff);
    record.GameplayData->AttemptNumber += 1;
}

} // namespace CrocoQuestProgressUtils

} // namespace Corvane::Tallyrun::Events::CrocoQuest
