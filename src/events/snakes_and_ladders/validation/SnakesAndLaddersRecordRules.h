#pragma once

#include "events/framework/records/RecordRuleResult.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules a levels package's records must pass before an event uses them.
// A failure's message is a list of kebab-case tokens joined by ","
// ("mover-0-from-small-1,mover-0-to-small-0"); a whole list or record that
// is missing gives one bare token ("segments-are-null"). An empty list reads
// back as a missing one, so it takes the missing token. The text goes into
// the handled-exception report, never to the player. Null pointers are the
// missing records the rules name.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::Records::RuleResult;

namespace SnakesAndLaddersEventBalanceDataExt {
// The meta first (its failure is the whole text), then movers, rewards,
// segments and rolls patterns.
RuleResult IsValid(const SnakesAndLaddersEventBalanceData* balance);
const SnakesAndLaddersEventSegment* GetSegmentData(const SnakesAndLaddersEventBalanceData& balance,
                                                   std::uint8_t segment);
bool IsSegmentExists(const SnakesAndLaddersEventBalanceData& balance, std::uint8_t segment);
// The first segment's id; 0 without segments.
std::uint8_t GetFirstSegmentId(const SnakesAndLaddersEventBalanceData& balance);
} // namespace SnakesAndLaddersEventBalanceDataExt

namespace SnakesAndLaddersEventBalanceBoardMetaExt {
RuleResult IsValid(const SnakesAndLaddersEventBalanceBoardMeta* meta);
} // namespace SnakesAndLaddersEventBalanceBoardMetaExt

namespace SnakesAndLaddersEventBoardMoverExt {
// `reservedCells` receives every cell a mover starts or ends on.
RuleResult IsValid(std::span<const SnakesAndLaddersEventBoardMover> movers, std::uint16_t boardSize,
                   std::vector<std::uint16_t>& reservedCells);
} // namespace SnakesAndLaddersEventBoardMoverExt

namespace SnakesAndLaddersEventRewardExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventReward> rewards, std::uint16_t boardSize,
                   std::span<const std::uint16_t> reservedCells);
} // namespace SnakesAndLaddersEventRewardExt

namespace SnakesAndLaddersEventSegmentExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventSegment> segments,
                   SnakesAndLaddersRewardMode rewardMode, SnakesAndLaddersRewardedMode rewardedMode);
} // namespace SnakesAndLaddersEventSegmentExt

namespace SnakesAndLaddersEventRollsPatternsExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventRollsPattern> patterns,
                   SnakesAndLaddersRollsPatternMode mode);
} // namespace SnakesAndLaddersEventRollsPatternsExt

namespace SnakesAndLaddersEventRollsPatternExt {
// Its rolls: present, each 1 to 6.
RuleResult IsValid(const SnakesAndLaddersEventRollsPattern& pattern);
} // namespace SnakesAndLaddersEventRollsPatternExt

namespace SnakesAndLaddersEventBalanceEnemiesDataExt {
// Difficulties, throw patterns, then session patterns.
RuleResult IsValid(const SnakesAndLaddersEventBalanceEnemiesData* enemies);
} // namespace SnakesAndLaddersEventBalanceEnemiesDataExt

namespace SnakesAndLaddersEventEnemyDifficultyExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventEnemyDifficulty> difficulties);
} // namespace SnakesAndLaddersEventEnemyDifficultyExt

namespace SnakesAndLaddersEventEnemyPatternThrowExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventEnemyPatternThrow> patterns);
} // namespace SnakesAndLaddersEventEnemyPatternThrowExt

namespace SnakesAndLaddersEventEnemyPatternSessionExt {
RuleResult IsValid(std::span<const SnakesAndLaddersEventEnemyPatternSession> patterns);
} // namespace SnakesAndLaddersEventEnemyPatternSessionExt

namespace SnakesAndLaddersEventEnemyPatternSessionPeriodExt {
// Tokens begin with `intro` ("enemy-session-pattern-3").
RuleResult IsValid(std::span<const SnakesAndLaddersEventEnemyPatternSessionPeriod> periods,
                   std::string_view intro);
} // namespace SnakesAndLaddersEventEnemyPatternSessionPeriodExt

namespace SnakesAndLaddersEventBalanceRestartsDataExt {
// A record that is not recurring passes whatever its table holds.
RuleResult IsValid(const SnakesAndLaddersEventBalanceRestartsData* restarts);
} // namespace SnakesAndLaddersEventBalanceRestartsDataExt

namespace SnakesAndLaddersEventEnemyThrowDataExt {
// One line per throw, "dd.MM.yy-HH:mm:ss (die) from->middle", with
// "->final" when a mover moved the piece on; for diagnostics.
std::string GetLogString(std::span<const SnakesAndLaddersEventEnemyThrowData> throws);
} // namespace SnakesAndLaddersEventEnemyThrowDataExt

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
