#pragma once

#include "events/croco_quest/race/IRaceRandom.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The rules of the elimination race, as functions over one event's progress
// record. Counts are unsigned; single-precision arithmetic where the rules
// round, so that a share gives the same count on every machine.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// How many figures stand for the bots (at most 10).
inline constexpr std::uint32_t EnemiesVisualsCount = 10;

namespace CrocoQuestEnemiesUtils {
using Enemies = Serialization::Dictionary<std::uint32_t, std::string>;

// Keys 1..min(count, 26), each a distinct capital letter drawn from those
// left, one draw per key.
Enemies CreateEnemies(IRaceRandom& random, std::uint32_t count);
// min(count, 26) distinct letters in the order drawn.
std::vector<std::string> GenerateNames(IRaceRandom& random, std::uint32_t count);
// A share in [from, to] percent, as a fraction.
float CalculateRandomPartFromPercents(IRaceRandom& random, float from, float to);
// alive × part, rounded to the nearest with ties to even. Throws
// Base::InvalidOperationException outside the 32-bit range.
std::uint32_t CalculateEnemiesEliminationCount(float part, std::uint32_t enemiesAliveCount);
// Figures that stand for `enemies` of `totalEnemies` bots: 0 for none, else
// truncate(enemies / total × 10) + 1, at most 10. 0 without any bots.
std::uint32_t CalculateEnemiesMarksCount(std::uint32_t enemies, std::uint32_t totalEnemies);
std::uint32_t CalculateEnemiesVisualFailedCount(std::uint32_t activeEnemies, std::uint32_t failedEnemies,
                                                std::uint32_t totalEnemies);
// Appends `count` (at most as many as are alive) distinct keys of
// `enemiesAlive` to `enemiesFailed`, one draw each; `enemiesAlive` is left.
void SelectFailedEnemies(IRaceRandom& random, std::uint32_t count, const Enemies& enemiesAlive,
                         Serialization::List<std::uint32_t>& enemiesFailed);
} // namespace CrocoQuestEnemiesUtils

namespace CrocoQuestRewardsUtils {
using CanBeShown = std::function<bool(const CrocoQuestEventBalanceReward&)>;

// amount / players in single precision, halves away from zero, at least 1;
// 0 when either is 0.
std::uint32_t SplitRewardAmount(std::uint32_t rewardAmount, std::uint32_t playersCount);
// The player's share of each reward the game can show, in order; shares
// of 0 are left out.
std::vector<CrocoQuestEventBalanceReward> CalculateRewardsForPlayer(
    const CanBeShown& canBeShown,
    const Serialization::List<std::shared_ptr<CrocoQuestEventBalanceReward>>& originRewards,
    std::uint32_t playersCount);
} // namespace CrocoQuestRewardsUtils

// Every function needs a record whose nested records are present (the data
// provider guarantees it).
namespace CrocoQuestProgressUtils {
// A new race from the balance; `sequence` null without one.
void FillInitialProgress(CrocoQuestEventData& record, const CrocoQuestEventBalanceData& balance,
                         const CrocoQuestEventSequenceData* sequence, IRaceRandom& random);
void FillCommonFields(CrocoQuestEventData& record, const CrocoQuestEventBalanceData& balance,
                      const CrocoQuestEventSequenceData* sequence);
// Everybody alive, new letters, no level finished.
void FillActualProgress(CrocoQuestEventData& record, IRaceRandom& random);
void CopyFromActualToPreviousProgress(CrocoQuestEventData& record);
// Clears the last result and unlocks; the apply and widget marks stay.
void FillCurrentProgress(CrocoQuestEventCurrentProgressData& diff);
// Bots out and figures falling for one level result: one share draw, then
// one index per falling figure.
void CalculateEnemiesProgress(CrocoQuestEventData& record, IRaceRandom& random);
// A won level; nothing once every level is won.
void FinishLevel(CrocoQuestEventData& record, IRaceRandom& random);
// A lost level: the bots race on, the player is out and the race locks.
void LoseLevel(CrocoQuestEventData& record, IRaceRandom& random);
// Moves the last result into the standing.
void ApplyCurrentProgress(CrocoQuestEventData& record);
// A new attempt after the retry.
void ResetProgress(CrocoQuestEventData& record, IRaceRandom& random);
} // namespace CrocoQuestProgressUtils

} // namespace Corvane::Tallyrun::Events::CrocoQuest
