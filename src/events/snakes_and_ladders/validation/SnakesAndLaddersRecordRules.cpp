/*
 * Checks the decoded balance, enemies and restarts records of a levels package and turns broken
 * rules into one failure text. The rules for those three records sit on top; the balance and
 * enemies ones call the rules for their parts and join the texts through AppendFailure. A list
 * rule walks its entries, collects tokens in an optional string and lets Verdict decide the
 * result, so one pass can name several problems. The rules keep no state between calls, but order
 * matters inside a balance: the mover rule fills the list of reserved cells that the reward rule
 * reads. Segment lookups and a log text for enemy throws complete the set.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersRecordRules.h"

#include "base/Format.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/StringBuilderHelper.h"

#include <algorithm>
#include <set>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Base::Format;
using Core::Records::RecordRuleReason;

// Failures here share the one reason, so only the text tells them apart.
RuleResult Invalid(std::string text) {
    return Base::Fail(RecordRuleReason::Invalid, std::move(text));
}

// Tokens each end in ","; the whole text loses its last one.
RuleResult Verdict(const std::optional<std::string>& tokens) {
    // The optional is filled by the first failing check, so an unset one means that the record
    // passed.
    if (!tokens) {
        return RuleResult::Ok();
    }
    return Invalid(StringBuilderHelper::WithoutLastSeparator(*tokens));
}

// A failing sub-rule adds its whole text and ",".
void AppendFailure(std::optional<std::string>& tokens, const RuleResult& result) {
    // The sub-rule's Verdict has already cut its last comma, so one is put back before the next
    // text follows. "a-1,b-2" is stored as "a-1,b-2,", and the caller's own Verdict cuts the comma
    // that ends the joined text. A passing result leaves the tokens as they were.
    if (!result) {
        StringBuilderHelper::CreateAndAppend(tokens, result.Error().message + ",");
    }
}

// A linear scan over at most two cells per mover.
bool Contains(std::span<const std::uint16_t> cells, std::uint16_t cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

// Once the pointer is known to be set, the checks below run one after another without an early
// return, so the text names problems from several fields at once. Inside an if/else chain only the
// first match adds its token.
RuleResult
SnakesAndLaddersEventBalanceBoardMetaExt::IsValid(const SnakesAndLaddersEventBalanceBoardMeta* meta) {
    if (meta == nullptr) {
        return Invalid("meta-is-null");
    }
    namespace Limits = Constants::Validation;
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    // The line count is worked out only when LineSize is within its limits, so a bad line size is
    // not reported a second time as a bad count. The division drops a remainder: 95 cells in lines
    // of 10 count as 9 lines. This count is also what sets the lower bound of BoardSize, which has
    // no minimum of its own.
    if (meta->LineSize < Limits::LineSizeMin) {
        add(Format("meta-line-size-small-{0},", meta->LineSize));
    } else if (meta->LineSize > Limits::LineSizeMax) {
        add(Format("meta-line-size-big-{0},", meta->LineSize));
    } else if (const int lines = meta->BoardSize / meta->LineSize; lines < Limits::LinesCountMin) {
        add(Format("meta-lines-count-small-{0},", lines));
    }
    // Stands outside the chain above, so an oversized board is reported even when the line size is
    // wrong too.
    if (meta->BoardSize > Limits::BoardSizeMax) {
        add(Format("meta-board-size-big-{0},", meta->BoardSize));
    }
    // An exact match, not a range: both fewer and more enemies fail.
    if (meta->Enemies != Limits::Enemies) {
        add(Format("meta-wrong-enemies-count-{0},", meta->Enemies));
    }
    // Zero initial dices pass, unlike zero median dices in the next check, which have a token of
    // their own.
    if (meta->InitialDices > Limits::InitialDicesMax) {
        add(Format("meta-initial-dices-big-{0},", meta->InitialDices));
    }
    if (meta->MedianDices == 0) {
        add("meta-median-dices-zero,");
    } else if (meta->MedianDices > Limits::MedianDicesMax) {
        add(Format("meta-median-dices-big-{0},", meta->MedianDices));
    }
    if (meta->FinishMultiplierPercent == 0) {
        add("meta-finish-multiplier-zero,");
    } else if (meta->FinishMultiplierPercent > Limits::FinishMultiplierPercentMax) {
        add(Format("meta-finish-multiplier-big-{0},", meta->FinishMultiplierPercent));
    }
    // The four mode fields are compared by number, because a value read from data need not match a
    // named enumerator. Only 0 and 1 pass, so a new enumerator would be refused until the bound
    // for its field is raised.
    if (static_cast<std::uint8_t>(meta->RewardMode) > 1) {
        add("meta-reward-mode-wrong,");
    }
    if (static_cast<std::uint8_t>(meta->RewardedMode) > 1) {
        add("meta-rewarded-mode-wrong,");
    }
    if (static_cast<std::uint8_t>(meta->RollsPattern) > 1) {
        add("meta-rolls-pattern-wrong,");
    }
    if (static_cast<std::uint8_t>(meta->BotMoves) > 1) {
        add("meta-bot-moves-wrong,");
    }
    return Verdict(tokens);
}

// Checks range, sharing of cells and direction for each mover, and hands back the cells they
// occupy. Tokens name a mover by its index in the list, counted from 0.
RuleResult
SnakesAndLaddersEventBoardMoverExt::IsValid(std::span<const SnakesAndLaddersEventBoardMover> movers,
                                            std::uint16_t boardSize,
                                            std::vector<std::uint16_t>& reservedCells) {
    // Cleared before any return, so the caller never goes on with cells left from an earlier call.
    // With no movers, or too many, the list comes back empty.
    reservedCells.clear();
    if (movers.empty()) {
        return RuleResult::Ok();
    }
    // Each mover takes two cells of its own: more than the board holds is
    // one failure, not a token per mover.
    if (movers.size() > boardSize) {
        return Invalid(Format("movers-too-many-{0}", movers.size()));
    }
    reservedCells.reserve(movers.size() * 2);
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    // Returns false when the cell is already taken and adds it otherwise, so a cell appears in the
    // list once. The reward rule depends on this list.
    const auto reserve = [&](std::uint16_t cell) {
        if (Contains(reservedCells, cell)) {
            return false;
        }
        reservedCells.push_back(cell);
        return true;
    };
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const SnakesAndLaddersEventBoardMover& mover = movers[i];
        // Both ends must lie from 2 to boardSize - 1, which keeps movers off the first and the
        // last cell. On a board of 100, cells 2 to 99 pass, while 1 and 100 fail.
        if (mover.From < 2) {
            add(Format("mover-{0}-from-small-{1},", i, mover.From));
        } else if (mover.From >= boardSize) {
            add(Format("mover-{0}-from-big-{1},", i, mover.From));
        }
        if (mover.To < 2) {
            add(Format("mover-{0}-to-small-{1},", i, mover.To));
        } else if (mover.To >= boardSize) {
            add(Format("mover-{0}-to-big-{1},", i, mover.To));
        }
        // Cells are reserved even when they are out of range. The start goes first, so in a clash
        // between two movers the later one in the list gets the token.
        if (!reserve(mover.From)) {
            add(Format("mover-{0}-from-reserved-{1},", i, mover.From));
        }
        if (!reserve(mover.To)) {
            add(Format("mover-{0}-to-reserved-{1},", i, mover.To));
        }
        const auto type = static_cast<std::uint8_t>(mover.MoverType);
        // A rope must lead to a higher cell and a portal to a lower one: a rope from 5 to 20
        // passes, a portal from 5 to 20 gets the wrong-order token. The type is tested first
        // because an unknown one has no direction to check. A mover with equal ends gets
        // from-eq-to here and also to-reserved above, as its own start has just taken the cell.
        if (mover.MoverType != SnakesAndLaddersMoverType::Portal &&
            mover.MoverType != SnakesAndLaddersMoverType::Rope) {
            add(Format("mover-{0}-unknown-{1},", i, type));
        } else if (mover.From == mover.To) {
            add(Format("mover-{0}-from-eq-to-{1},", i, mover.From));
        } else if (mover.MoverType == SnakesAndLaddersMoverType::Rope && mover.To < mover.From) {
            add(Format("mover-{0}-rope-wrong-order,", i));
        } else if (mover.MoverType == SnakesAndLaddersMoverType::Portal && mover.From < mover.To) {
            add(Format("mover-{0}-portal-wrong-order,", i));
        }
    }
    return Verdict(tokens);
}

// An empty list passes, since a board may have no rewards. `reservedCells` must come from the
// mover rule run on the same balance, otherwise clashes with movers go unseen.
RuleResult SnakesAndLaddersEventRewardExt::IsValid(std::span<const SnakesAndLaddersEventReward> rewards,
                                                   std::uint16_t boardSize,
                                                   std::span<const std::uint16_t> reservedCells) {
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const SnakesAndLaddersEventReward& reward = rewards[i];
        // The cell checks are independent, so one reward can collect several tokens. With a mover
        // on cell 1, a reward on cell 1 is reported both as using a reserved cell and as too
        // small.
        if (Contains(reservedCells, reward.Cell)) {
            add(Format("reward-{0}-use-reserved-cell-{1},", i, reward.Cell));
        }
        if (reward.Cell < 2) {
            add(Format("reward-{0}-cell-small-{1},", i, reward.Cell));
        }
        if (reward.Cell >= boardSize) {
            add(Format("reward-{0}-cell-big-{1},", i, reward.Cell));
        }
        // Amounts from 1 up to and including RewardAmountMax pass.
        if (reward.Amount == 0) {
            add(Format("reward-{0}-amount-is-zero,", i));
        } else if (reward.Amount > Constants::Validation::RewardAmountMax) {
            add(Format("reward-{0}-amount-big-{1},", i, reward.Amount));
        }
    }
    return Verdict(tokens);
}

// Unlike rewards, segments are required: an empty list fails. Tokens carry the segment's id, not
// its index, so two segments with one id produce tokens with the same prefix.
RuleResult SnakesAndLaddersEventSegmentExt::IsValid(std::span<const SnakesAndLaddersEventSegment> segments,
                                                    SnakesAndLaddersRewardMode rewardMode,
                                                    SnakesAndLaddersRewardedMode rewardedMode) {
    if (segments.empty()) {
        return Invalid("segments-are-null");
    }
    // The two checks at the end of the loop apply only in Balance mode; in the other mode those
    // fields may stay empty.
    const bool byBalance = rewardMode == SnakesAndLaddersRewardMode::Balance;
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    std::set<std::uint8_t> seen;
    for (const SnakesAndLaddersEventSegment& segment : segments) {
        const std::uint8_t id = segment.SegmentId;
        // insert reports false in `second` when the id is already present, so the first holder of
        // an id passes and each later one is reported. Lookups by id return the first match, which
        // would hide the later segments.
        if (!seen.insert(id).second) {
            add(Format("segment-{0}-duplicate-id,", id));
        }
        // Equal bounds pass as a range of one value. The zero checks further down are separate:
        // From 5 with To 0 gives both the wrong-order and the to-is-zero token, while 0 and 0
        // gives only the two zero tokens.
        if (segment.ExtraFinishRewardTo < segment.ExtraFinishRewardFrom) {
            add(Format("segment-{0}-extra-wrong-order,", id));
        }
        if (segment.MedianFinishes > Constants::Validation::MedianFinishesMax) {
            add(Format("segment-{0}-median-finishes-big-{1},", id, segment.MedianFinishes));
        }
        if (segment.ExtraFinishRewardFrom == 0) {
            add(Format("segment-{0}-extra-from-is-zero,", id));
        }
        if (segment.ExtraFinishRewardTo == 0) {
            add(Format("segment-{0}-extra-to-is-zero,", id));
        }
        // A zero Rewarded value matters only when the rewarded mode is enabled as well.
        if (byBalance && rewardedMode == SnakesAndLaddersRewardedMode::Enabled && segment.Rewarded == 0) {
            add(Format("segment-{0}-rewarded-is-zero,", id));
        }
        if (byBalance && segment.RewardsForDifficulty.Count() == 0) {
            add(Format("segment-{0}-rewards-for-difficulty-are-null,", id));
        }
    }
    return Verdict(tokens);
}

// Checks only the rolls; the ids and game indexes need the whole list and are compared in the list
// rule.
RuleResult SnakesAndLaddersEventRollsPatternExt::IsValid(const SnakesAndLaddersEventRollsPattern& pattern) {
    if (pattern.DiceRolls.empty()) {
        return Invalid(Format("pattern-{0}-dice-rolls-are-null", pattern.PatternId));
    }
    std::optional<std::string> tokens;
    for (std::size_t i = 0; i < pattern.DiceRolls.size(); ++i) {
        // The token gives the position of the roll, not its value: rolls 3, 7, 2 in pattern 4 give
        // "pattern-4-dice-roll-1-invalid".
        if (pattern.DiceRolls[i] < 1 || pattern.DiceRolls[i] > 6) {
            StringBuilderHelper::CreateAndAppend(
                tokens, Format("pattern-{0}-dice-roll-{1}-invalid,", pattern.PatternId, i));
        }
    }
    return Verdict(tokens);
}

// Looks for clashes between patterns and asks that at least one of them has usable rolls.
RuleResult
SnakesAndLaddersEventRollsPatternsExt::IsValid(std::span<const SnakesAndLaddersEventRollsPattern> patterns,
                                               SnakesAndLaddersRollsPatternMode mode) {
    // Comes first, so with the mode disabled the list may be empty or hold anything.
    if (mode == SnakesAndLaddersRollsPatternMode::Disabled) {
        return RuleResult::Ok();
    }
    if (patterns.empty()) {
        return Invalid("patterns-are-null");
    }
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    std::set<std::uint32_t> ids;
    std::set<std::uint32_t> gameIndexes;
    bool anyPlayable = false;
    for (const SnakesAndLaddersEventRollsPattern& pattern : patterns) {
        if (pattern.PatternId == 0) {
            add("pattern-0-is-null,");
        }
        // Ids and game indexes are tracked in separate sets, since each must be unique by itself.
        // Two patterns with id 0 get the null token twice and the duplicate token once.
        if (!ids.insert(pattern.PatternId).second) {
            add(Format("pattern-{0}-duplicate,", pattern.PatternId));
        }
        if (!gameIndexes.insert(pattern.GameIndex).second) {
            add(Format("pattern-{0}-game-index-{1}-duplicate,", pattern.PatternId, pattern.GameIndex));
        }
        // The result of the single-pattern rule is used only as yes or no and its text is dropped,
        // so a pattern with bad rolls does not fail the list while another one passes. After the
        // first good pattern the short circuit skips the rolls of the rest.
        anyPlayable =
            anyPlayable || static_cast<bool>(SnakesAndLaddersEventRollsPatternExt::IsValid(pattern));
    }
    if (!anyPlayable) {
        add("no-valid-patterns,");
    }
    return Verdict(tokens);
}

// The sub-rules after the meta all run, so their failures are reported together.
RuleResult SnakesAndLaddersEventBalanceDataExt::IsValid(const SnakesAndLaddersEventBalanceData* balance) {
    if (balance == nullptr) {
        return Invalid("balance-is-null");
    }
    const SnakesAndLaddersEventBalanceBoardMeta* meta = balance->Meta.get();
    // Has to return here: the calls below read BoardSize and the modes through `meta`, which may
    // be null, and bad limits would only cause follow-up tokens.
    if (RuleResult metaResult = SnakesAndLaddersEventBalanceBoardMetaExt::IsValid(meta); !metaResult) {
        return metaResult;
    }
    std::optional<std::string> tokens;
    // Filled by the mover call and read by the reward call, so those two must stay in this order.
    std::vector<std::uint16_t> reserved;
    AppendFailure(tokens,
                  SnakesAndLaddersEventBoardMoverExt::IsValid(balance->Movers, meta->BoardSize, reserved));
    AppendFailure(tokens,
                  SnakesAndLaddersEventRewardExt::IsValid(balance->Rewards, meta->BoardSize, reserved));
    AppendFailure(tokens, SnakesAndLaddersEventSegmentExt::IsValid(balance->Segments, meta->RewardMode,
                                                                   meta->RewardedMode));
    AppendFailure(tokens,
                  SnakesAndLaddersEventRollsPatternsExt::IsValid(balance->RollsPatterns, meta->RollsPattern));
    return Verdict(tokens);
}

// The pointer refers to an element inside `balance`, so it is valid only while that record lives
// and its segments are unchanged. Null means that no segment has the id.
const SnakesAndLaddersEventSegment*
SnakesAndLaddersEventBalanceDataExt::GetSegmentData(const SnakesAndLaddersEventBalanceData& balance,
                                                    std::uint8_t segment) {
    const auto found =
        std::find_if(balance.Segments.begin(), balance.Segments.end(),
                     [&](const SnakesAndLaddersEventSegment& s) { return s.SegmentId == segment; });
    return found == balance.Segments.end() ? nullptr : &*found;
}

bool SnakesAndLaddersEventBalanceDataExt::IsSegmentExists(const SnakesAndLaddersEventBalanceData& balance,
                                                          std::uint8_t segment) {
    return GetSegmentData(balance, segment) != nullptr;
}

// The segment rule does not forbid id 0, so a 0 from here does not by itself prove that the list
// is empty.
std::uint8_t
SnakesAndLaddersEventBalanceDataExt::GetFirstSegmentId(const SnakesAndLaddersEventBalanceData& balance) {
    return balance.Segments.empty() ? 0 : balance.Segments.front().SegmentId;
}

// Tokens are keyed by DifficultyId, and each id may appear once.
RuleResult SnakesAndLaddersEventEnemyDifficultyExt::IsValid(
    std::span<const SnakesAndLaddersEventEnemyDifficulty> difficulties) {
    if (difficulties.empty()) {
        return Invalid("enemies-difficulties-are-null");
    }
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    std::set<std::uint8_t> seen;
    for (const SnakesAndLaddersEventEnemyDifficulty& difficulty : difficulties) {
        const std::uint8_t id = difficulty.DifficultyId;
        if (!seen.insert(id).second) {
            add(Format("enemy-difficulty-{0}-duplicate-id,", id));
        }
        if (difficulty.DicesPercent == 0) {
            add(Format("enemy-difficulty-{0}-percent-is-zero,", id));
        }
        // Once the order is known to be right, From is no larger than To, so testing To against
        // the limit covers both ends. A range in the wrong order gets only the order token,
        // whatever its size.
        if (difficulty.StartThrowTo < difficulty.StartThrowFrom) {
            add(Format("enemy-difficulty-{0}-start-throw-wrong-order,", id));
        } else if (difficulty.StartThrowTo > Constants::Validation::StartThrowMinutesMax) {
            add(Format("enemy-difficulty-{0}-start-throw-big-{1},", id, difficulty.StartThrowTo));
        }
    }
    return Verdict(tokens);
}

// Works as the difficulty rule does: a required list, unique ids and an ordered, limited range.
RuleResult SnakesAndLaddersEventEnemyPatternThrowExt::IsValid(
    std::span<const SnakesAndLaddersEventEnemyPatternThrow> patterns) {
    if (patterns.empty()) {
        return Invalid("enemies-throws-patterns-are-null");
    }
    std::optional<std::string> tokens;
    std::set<std::uint8_t> seen;
    for (const SnakesAndLaddersEventEnemyPatternThrow& pattern : patterns) {
        if (!seen.insert(pattern.PatternId).second) {
            StringBuilderHelper::CreateAndAppend(
                tokens, Format("enemy-throw-pattern-{0}-duplicate-id,", pattern.PatternId));
        }
        // Equal delays pass as a fixed delay. As with start throws, checking DelayTo alone is
        // enough for the limit.
        if (pattern.DelayTo < pattern.DelayFrom) {
            StringBuilderHelper::CreateAndAppend(
                tokens, Format("enemy-throw-pattern-{0}-wrong-order,", pattern.PatternId));
        } else if (pattern.DelayTo > Constants::Validation::ThrowDelaySecondsMax) {
            StringBuilderHelper::CreateAndAppend(
                tokens, Format("enemy-throw-pattern-{0}-delay-big-{1},", pattern.PatternId, pattern.DelayTo));
        }
    }
    return Verdict(tokens);
}

// Periods carry no id, so tokens name them by index behind `intro`, which says whose periods they
// are.
RuleResult SnakesAndLaddersEventEnemyPatternSessionPeriodExt::IsValid(
    std::span<const SnakesAndLaddersEventEnemyPatternSessionPeriod> periods, std::string_view intro) {
    if (periods.empty()) {
        return Invalid(std::string(intro) + "-sessions-are-null");
    }
    // Returns before the loop, so an oversized list gives one short token rather than a long text.
    if (periods.size() > Constants::Validation::SessionsPerPatternMax) {
        return Invalid(Format("{0}-sessions-too-many-{1}", intro, periods.size()));
    }
    std::optional<std::string> tokens;
    const auto add = [&](std::string token) { StringBuilderHelper::CreateAndAppend(tokens, token); };
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const SnakesAndLaddersEventEnemyPatternSessionPeriod& period = periods[i];
        // A period must end on a later hour of the same day. 22 to 2 is refused as wrong order;
        // the same span passes as 22 to 24 and 0 to 2.
        if (period.ToHour == period.FromHour) {
            add(Format("{0}-session-{1}-from-eq-to,", intro, i));
        } else if (period.ToHour < period.FromHour) {
            add(Format("{0}-session-{1}-wrong-order,", intro, i));
        }
        // The start may be 0 to 23 but the end goes up to 24, so that a period can run to
        // midnight.
        if (period.FromHour > 23) {
            add(Format("{0}-session-{1}-from-big-{2},", intro, i, period.FromHour));
        }
        if (period.ToHour > 24) {
            add(Format("{0}-session-{1}-to-big-{2},", intro, i, period.ToHour));
        }
    }
    return Verdict(tokens);
}

// Checks ids itself and leaves the hours of each pattern to the period rule.
RuleResult SnakesAndLaddersEventEnemyPatternSessionExt::IsValid(
    std::span<const SnakesAndLaddersEventEnemyPatternSession> patterns) {
    if (patterns.empty()) {
        return Invalid("enemies-sessions-patterns-are-null");
    }
    std::optional<std::string> tokens;
    std::set<std::uint8_t> seen;
    for (const SnakesAndLaddersEventEnemyPatternSession& pattern : patterns) {
        if (!seen.insert(pattern.PatternId).second) {
            StringBuilderHelper::CreateAndAppend(
                tokens, Format("enemy-session-pattern-{0}-duplicate-id,", pattern.PatternId));
        }
        // The id becomes part of the prefix, so tokens stay readable after joining: period 0 of
        // pattern 3 with equal hours gives "enemy-session-pattern-3-session-0-from-eq-to". A
        // pattern with a duplicate id still has its periods checked.
        const std::string intro = Format("enemy-session-pattern-{0}", pattern.PatternId);
        AppendFailure(tokens,
                      SnakesAndLaddersEventEnemyPatternSessionPeriodExt::IsValid(pattern.Sessions, intro));
    }
    return Verdict(tokens);
}

// The three lists are checked independently, so a failure in one does not hide those in the
// others.
RuleResult
SnakesAndLaddersEventBalanceEnemiesDataExt::IsValid(const SnakesAndLaddersEventBalanceEnemiesData* enemies) {
    if (enemies == nullptr) {
        return Invalid("balance-enemies-is-null");
    }
    std::optional<std::string> tokens;
    AppendFailure(tokens, SnakesAndLaddersEventEnemyDifficultyExt::IsValid(enemies->Difficulties));
    AppendFailure(tokens, SnakesAndLaddersEventEnemyPatternThrowExt::IsValid(enemies->PatternsThrow));
    AppendFailure(tokens, SnakesAndLaddersEventEnemyPatternSessionExt::IsValid(enemies->PatternsSession));
    return Verdict(tokens);
}

// The table maps restart days to a variant number, and the levels validator reads variant 0 from
// the default files.
RuleResult SnakesAndLaddersEventBalanceRestartsDataExt::IsValid(
    const SnakesAndLaddersEventBalanceRestartsData* restarts) {
    if (restarts == nullptr) {
        return Invalid("balance-restarts-is-null");
    }
    if (!restarts->IsReccuring) {
        return RuleResult::Ok();
    }
    std::optional<std::string> tokens;
    if (restarts->RestartVariantsTable.Count() == 0) {
        StringBuilderHelper::CreateAndAppend(tokens, "balance-restarts-variants-table-is-empty,");
    }
    const auto& table = restarts->RestartVariantsTable;
    // At least one entry must lead to variant 0. none_of is true for an empty range, so an empty
    // table adds this token as well as the one above.
    if (std::none_of(table.begin(), table.end(), [](const auto& pair) { return pair.second == 0; })) {
        StringBuilderHelper::CreateAndAppend(tokens, "balance-restarts-variants-table-no-default-balance,");
    }
    return Verdict(tokens);
}

// Only the position after a throw is stored, so the start of each line is carried over from the
// line before. The throws must therefore be in playing order.
std::string SnakesAndLaddersEventEnemyThrowDataExt::GetLogString(
    std::span<const SnakesAndLaddersEventEnemyThrowData> throws) {
    std::string text;
    // The first throw is taken to start on cell 1.
    std::uint32_t from = 1;
    for (const SnakesAndLaddersEventEnemyThrowData& oneThrow : throws) {
        const auto date = Core::Records::DateTimeExt::FromUnixTimestamp(oneThrow.Date);
        // The break goes before every line but the first, so the text does not end in one; no
        // throws give an empty string.
        if (!text.empty()) {
            text += '\n';
        }
        text += Format("{0:00}.{1:00}.{2:00}-{3:00}:{4:00}:{5:00} ({6}) {7}->{8}", date.Day(), date.Month(),
                       date.Year() % 100, date.Hour(), date.Minute(), date.Second(), oneThrow.DiceValue, from,
                       oneThrow.MiddlePosition);
        // A die of 3 from cell 1 with middle 4 and final 9 reads "1->4->9"; without a mover it
        // stops at "1->4".
        if (oneThrow.MiddlePosition != oneThrow.FinalPosition) {
            text += Format("->{0}", oneThrow.FinalPosition);
        }
        // The next line starts from the final cell, so after the example above it begins with
        // "9->".
        from = oneThrow.FinalPosition;
    }
    return text;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
