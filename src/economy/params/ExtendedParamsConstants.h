/*
 * Describes the table-driven remote parameters at compile time. A Param value is also the index of
 * its row in Table, so Entry finds the key, check and default with one array access. The row's
 * ParamCheck decides which of the provider's reads accepts the parameter and which range applies,
 * and its default replaces a rejected value. A new parameter needs an enumerator and a row at the
 * same position, or the static_assert stops the build.
 */
#pragma once

#include "economy/api/InteractionParams.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Economy {

// How a parameter is read and which values it accepts; a value that fails
// the check gives the default.
enum class ParamCheck : std::uint8_t {
    // Configured as an integer. Any other number is reported and gives the row's default: 2 for
    // "coins_enabled" reads as false, 2 for "show_emojis_once" as true.
    Bool,           // 0 false, 1 true
    // For "second_chance_adds" a 0 is kept, while -1 is reported and gives 5.
    NonNegative,    // 0 or more
    // For "random_plus_fixed_count" both 0 and -1 are reported and give 20.
    Positive,       // 1 or more
    // ReadInt turns this into one of the two checks above at each read. A "hammer_coins_price" of
    // 0 stays 0 while coins are off, but is reported and gives 3 while they are on.
    CoinsDependent, // Positive while "coins_enabled" is on, NonNegative while off
    // No range applies, so a negative number reaches the caller as configured.
    Int,            // any integer
    // Differs from Int in the source of the value, not in its range.
    CachedInt,      // any integer, through the cached configuration: the first value of the run stays
    // Falls back to TextDefault and ignores Default. Text isn't validated here.
    Text,           // any text; a configured null reads as none
    // Refused by the bool, integer and text reads; GetInteractionParamsSlow fetches it as a JSON
    // object. It falls back as a whole: a record that isn't valid gives up all its fields for the
    // default ones.
    Record,         // the slow-player InteractionParams
};

// Every remote parameter the provider reads; the value indexes Table.
enum class Param : std::size_t {
    // Starts at 0, and no enumerator sets its own value, so inserting one shifts those after it
    // and the rows must shift with them. The configuration is addressed by key, so such a shift
    // doesn't affect it.
    IsInteractionClearOn,
    DelayInteractionClear,
    IsInteractionAddOn,
    DelayInteractionAdd,
    IsInteractionRowOn,
    DelayInteractionRow,
    IsInteractionMatchOn,
    // Unlike the other three interaction delays this is an Int: -5 comes through here, while
    // "delay_interaction_clear" would turn it into 60.
    DelayInteractionMatch,
    // The Default of 0 in its row goes unused; the fallback is DefaultInteractionParams.
    InteractionSlow,
    SegmentationMatchEnabled,
    CountClearsSegmentation,
    ThresholdSecondsSegmentation,

    // Also sets the accepted range of the six CoinsDependent parameters. They look it up at each
    // read, so a change takes effect on their next read.
    CoinsEnabled,
    CoinsStartCount,
    CoinsGameViewEnabled,
    CoinsBoxGamesCount,
    CoinsBoxCountMin,
    CoinsBoxCountMax,
    CoinsAdMultiplier,
    HintCoinsPrice,
    HammerCoinsPrice,
    BoostersForCoins,
    // GetHintsInstallCount gives this count or 0, depending on whether boosters can be bought for
    // coins.
    HintsStartCount,
    HintsGameStartBonus,
    HammerEnabled,
    HammersStartCount,
    HammerReward,
    StoreEnabled,
    StoreBoostersForCoins,
    StoreConfig,
    StoreOnboardingFinishes,

    IsHapticOnByDefault,
    ShowEmojisOnce,
    StageClearEmojiEnabled,
    HighScoreEmojiEnabled,
    RowClearEmojiEnabled,
    DiagonalMatchEmojiEnabled,
    RowToRowEmojiEnabled,
    LongMatchEmojiEnabled,
    AddEmojiEnabled,
    DigitEmojiEnabled,
    // An Int in spite of its name, so values other than 0 and 1 are accepted.
    HintEmotionEnabled,
    NewHintButtonType,
    NewAddAnimationEnabled,
    NewScoreAnimationEnabled,
    HintNewAnimEnabled,
    NewEndGameAnimation,
    StageAddAnimation,
    AdaptiveUi,
    ToolbarLocking,
    MatchAnimation,
    ColoredMatchAnimation,
    FastAddAnimationEnabled,
    ColoredNumbers,
    // A Bool in spite of its name: 2 is reported and reads as false.
    ColoredNumbersType,
    ColoredGenerationsText,
    ColoredGenerationsBack,
    ForceDarkerClosedFont,
    DragSelectEnabled,
    DragLineSnapDelay,
    ScrollRowsCount,
    DigitGameViewPanelEnabled,
    // Taken from the cached configuration, like the days below. The panel's switch above is a
    // plain Bool from the other configuration, so it can change during a run while these two stay.
    DigitGameViewPanelGamesRequired,
    DigitGameViewPanelDaysRequired,
    NewSecondChance,
    SecondChanceAdds,
    PfhTostEnabled,

    StagesDb,
    SeedGen,
    NewField,
    // The one text with a built-in default. Its row spells out a 0 for Default just to reach
    // TextDefault, the member after it.
    NewFieldBalance,
    SeedGenDc,
    SeedGenLo,
    DcLoType,
    CustomDc,
    VscEnabled,
    VscConfig,
    RestartEnabled,
    SmartSeedsEnabled,
    SmartSeedsType,
    SmartSeedsBalance,
    NumberGeneratorType,
    RandomPlusFixedCountEnabled,
    RandomPlusFixedCount,
    LoSegmentationEnabled,
    BookStorySegmentationEnabled,
    FirstSessionEnabled,
    FirstSessionField,
    ChooseBonusEnabled,
    ChooseBonusFinishes,
    ChooseBonusStartHoursDelay,
    ChooseBonusBalance,
    ChooseBonusShowCommonTagEnabled,
    ChooseBonusAnimationEnabled,
    RuntimeDebugMenu,
    NewBalanceDcLo,
    CustomLo,

    // The value 1 selects the ASAP mode in ExtraChallengeParameters; any other integer, such as 0,
    // 2 or -1, leaves it off.
    ExtraChallengeType,
    ExtraChallengeAfterGames,
    ExtraChallengeAfterDays,
    ExtraChallengeMinCoins,
    ExtraChallengeMaxBet,
    ExtraChallengeDenialsForBlock,
    // The bet's three float factors have no enumerator, since ParamEntry holds integer and text
    // defaults. The provider reads them by literal key, with the default beside it.
    ExtraChallengeRestartEnabled,

    // Not a parameter but the number of those before it, which sizes Table. It has to stay last,
    // and Entry must not be called with it: the index would be one past the end.
    Count
};

// One parameter: its key, its check and its built-in default (bools as 0 or
// 1; texts in TextDefault, null for none; the record's default is
// ExtendedParamsConstants::DefaultInteractionParams).
struct ParamEntry {
    // Repeats the row's position so that IsTableInOrder can compare the two; lookups go by index
    // and don't read it.
    Param Id;
    // Views a string literal, so it stays valid for the whole run. It must not be empty, which the
    // order check enforces.
    std::string_view Key;
    ParamCheck Check;
    // Handed to the configuration as the fallback and also returned for a rejected value. It isn't
    // checked itself, so a new row needs a default its readers can take.
    std::int32_t Default = 0;
    // Null makes an unconfigured text read as none instead of as an empty string.
    const char* TextDefault = nullptr;
};

namespace ExtendedParamsConstants {

// Takes its values from the member defaults of InteractionParams, so changing those changes the
// fallback too.
inline constexpr InteractionParams DefaultInteractionParams{};

using enum ParamCheck;
// In the order of Param, which the static_assert below holds.
inline constexpr std::array<ParamEntry, static_cast<std::size_t>(Param::Count)> Table{{
    {Param::IsInteractionClearOn, "is_interaction_clear_on", Bool, 1},
    {Param::DelayInteractionClear, "delay_interaction_clear", NonNegative, 60},
    {Param::IsInteractionAddOn, "is_interaction_add_on", Bool, 0},
    {Param::DelayInteractionAdd, "delay_interaction_add", NonNegative, 180},
    {Param::IsInteractionRowOn, "is_interaction_row_on", Bool, 0},
    {Param::DelayInteractionRow, "delay_interaction_row", NonNegative, 300},
    {Param::IsInteractionMatchOn, "is_interaction_match_on", Bool, 0},
    {Param::DelayInteractionMatch, "delay_interaction_match", Int, 200},
    {Param::InteractionSlow, "interaction_slow", Record},
    {Param::SegmentationMatchEnabled, "segmentation_match_enabled", Bool, 0},
    {Param::CountClearsSegmentation, "count_clears_segmentation", Int, 3},
    {Param::ThresholdSecondsSegmentation, "threshold_seconds_segmentation", Int, 12},

    {Param::CoinsEnabled, "coins_enabled", Bool, 0},
    {Param::CoinsStartCount, "coins_start_count", NonNegative, 0},
    {Param::CoinsGameViewEnabled, "coins_gameview_enabled", Bool, 1},
    {Param::CoinsBoxGamesCount, "coins_box_games_count", CoinsDependent, 0},
    {Param::CoinsBoxCountMin, "coins_box_count_min", CoinsDependent, 0},
    {Param::CoinsBoxCountMax, "coins_box_count_max", CoinsDependent, 0},
    {Param::CoinsAdMultiplier, "coins_ad_multiplier", CoinsDependent, 0},
    {Param::HintCoinsPrice, "hint_coins_price", CoinsDependent, 0},
    {Param::HammerCoinsPrice, "hammer_coins_price", CoinsDependent, 3},
    {Param::BoostersForCoins, "boosters_for_coins", Bool, 1},
    {Param::HintsStartCount, "hints_start_count", NonNegative, 3},
    {Param::HintsGameStartBonus, "hints_game_start_bonus", Int, 0},
    {Param::HammerEnabled, "hammer_enabled", Bool, 0},
    {Param::HammersStartCount, "hammers_start_count", NonNegative, 2},
    {Param::HammerReward, "hammer_reward", NonNegative, 1},
    {Param::StoreEnabled, "store_enabled", Bool, 0},
    {Param::StoreBoostersForCoins, "store_boosters_for_coins", Bool, 0},
    {Param::StoreConfig, "store_config", Text},
    {Param::StoreOnboardingFinishes, "store_onboarding_finishes", Int, 2},

    {Param::IsHapticOnByDefault, "is_haptic_on_by_default", Bool, 0},
    {Param::ShowEmojisOnce, "show_emojis_once", Bool, 1},
    {Param::StageClearEmojiEnabled, "stage_clear_emoji_enabled", Bool, 1},
    {Param::HighScoreEmojiEnabled, "highscore_emoji_enabled", Bool, 1},
    {Param::RowClearEmojiEnabled, "row_clear_emoji_enabled", Bool, 1},
    {Param::DiagonalMatchEmojiEnabled, "diagonal_match_emoji_enabled", Bool, 1},
    {Param::RowToRowEmojiEnabled, "row_to_row_emoji_enabled", Bool, 1},
    {Param::LongMatchEmojiEnabled, "long_match_emoji_enabled", Bool, 1},
    {Param::AddEmojiEnabled, "add_emoji_enabled", Bool, 0},
    {Param::DigitEmojiEnabled, "digit_emoji_enabled", Bool, 1},
    {Param::HintEmotionEnabled, "hint_emotion_enabled", Int, 0},
    {Param::NewHintButtonType, "new_hint_button_type", Int, 0},
    {Param::NewAddAnimationEnabled, "new_add_animation_enabled", Bool, 0},
    {Param::NewScoreAnimationEnabled, "new_score_animation_enabled", Bool, 0},
    {Param::HintNewAnimEnabled, "hint_new_anim_enabled", Bool, 0},
    {Param::NewEndGameAnimation, "new_end_game_animation", Bool, 0},
    {Param::StageAddAnimation, "stage_add_animation", Bool, 0},
    {Param::AdaptiveUi, "adaptive_ui", Bool, 0},
    {Param::ToolbarLocking, "toolbar_locking", Bool, 0},
    {Param::MatchAnimation, "match_animation", Bool, 0},
    {Param::ColoredMatchAnimation, "colored_match_animation", Bool, 0},
    {Param::FastAddAnimationEnabled, "fast_add_animation_enabled", Bool, 0},
    {Param::ColoredNumbers, "colored_numbers", Bool, 0},
    {Param::ColoredNumbersType, "colored_numbers_type", Bool, 0},
    {Param::ColoredGenerationsText, "colored_generations_text", Bool, 1},
    {Param::ColoredGenerationsBack, "colored_generations_back", Bool, 0},
    {Param::ForceDarkerClosedFont, "force_darker_closed_font", Bool, 0},
    {Param::DragSelectEnabled, "drag_select_enabled", Bool, 0},
    {Param::DragLineSnapDelay, "drag_line_snap_delay", Int, 0},
    {Param::ScrollRowsCount, "scroll_rows_count", Int, 6},
    {Param::DigitGameViewPanelEnabled, "digit_gameview_panel_enabled", Bool, 1},
    {Param::DigitGameViewPanelGamesRequired, "digit_gameview_panel_games_required", CachedInt, 3},
    {Param::DigitGameViewPanelDaysRequired, "digit_gameview_panel_days_required", CachedInt, 0},
    {Param::NewSecondChance, "new_second_chance", Bool, 0},
    {Param::SecondChanceAdds, "second_chance_adds", NonNegative, 5},
    {Param::PfhTostEnabled, "pfh_tost_enabled", Bool, 0},

    {Param::StagesDb, "stages_db", Text},
    {Param::SeedGen, "seed_gen", Bool, 0},
    {Param::NewField, "newfield", Bool, 0},
    {Param::NewFieldBalance, "newfield_balance", Text, 0, "newfield_balance.cvr"},
    {Param::SeedGenDc, "seed_gen_dc", Bool, 0},
    {Param::SeedGenLo, "seed_gen_lo", Bool, 0},
    {Param::DcLoType, "dclo_type", Bool, 0},
    {Param::CustomDc, "customdc", Bool, 0},
    {Param::VscEnabled, "vsc_enabled", Bool, 0},
    {Param::VscConfig, "vsc_config", Text},
    {Param::RestartEnabled, "restart_enabled", Bool, 0},
    {Param::SmartSeedsEnabled, "smart_seeds_enabled", Bool, 0},
    {Param::SmartSeedsType, "smart_seeds_type", Int, 0},
    {Param::SmartSeedsBalance, "smart_seeds_balance", Text},
    {Param::NumberGeneratorType, "number_generator_type", Int, 0},
    {Param::RandomPlusFixedCountEnabled, "random_plus_fixed_count_enabled", Bool, 0},
    {Param::RandomPlusFixedCount, "random_plus_fixed_count", Positive, 20},
    {Param::LoSegmentationEnabled, "lo_segmentation_enabled", Bool, 0},
    {Param::BookStorySegmentationEnabled, "bookstory_segmentation_enabled", Bool, 1},
    {Param::FirstSessionEnabled, "first_session_enabled", Bool, 0},
    {Param::FirstSessionField, "first_session_field", Text},
    {Param::ChooseBonusEnabled, "choose_bonus_enabled", Bool, 0},
    {Param::ChooseBonusFinishes, "choose_bonus_finishes", Int, 0},
    {Param::ChooseBonusStartHoursDelay, "choose_bonus_start_hours_delay", Int, 0},
    {Param::ChooseBonusBalance, "choose_bonus_balance", Text},
    {Param::ChooseBonusShowCommonTagEnabled, "choose_bonus_show_common_tag_enabled", Bool, 0},
    {Param::ChooseBonusAnimationEnabled, "choose_bonus_animation_enabled", Bool, 0},
    {Param::RuntimeDebugMenu, "runtime_debug_menu", Bool, 0},
    {Param::NewBalanceDcLo, "newbalancedclo", Bool, 0},
    {Param::CustomLo, "customlo", Bool, 0},

    // The coin bet takes its integers as configured; only the restart switch is a 0/1 bool.
    {Param::ExtraChallengeType, "extra_challenge_type", Int, 0},
    {Param::ExtraChallengeAfterGames, "extra_challenge_after_games", Int, 3},
    {Param::ExtraChallengeAfterDays, "extra_challenge_after_days", Int, 0},
    {Param::ExtraChallengeMinCoins, "extra_challenge_min_coins", Int, 5},
    {Param::ExtraChallengeMaxBet, "extra_challenge_max_bet", Int, 50},
    {Param::ExtraChallengeDenialsForBlock, "extra_challenge_denials_for_block", Int, 99999},
    {Param::ExtraChallengeRestartEnabled, "extra_challenge_restart_enabled", Bool, 0},
}};

// Casts the enumerator to an index without a bounds check: CoinsEnabled is 12 and gives Table[12].
// The reference points into a constant with static lifetime, so callers may keep it.
constexpr const ParamEntry& Entry(Param id) {
    return Table[static_cast<std::size_t>(id)];
}

// Walks the rows and compares each Id with its index. Two swapped rows fail at the first of them.
// A forgotten row fails as well: later rows move up by one, and the array's last element is
// value-initialised with Id 0 and an empty key.
constexpr bool IsTableInOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].Id) != i || Table[i].Key.empty()) {
            return false;
        }
    }
    return true;
}
// Evaluated while compiling, so Entry can rely on the order without a check at run time.
static_assert(IsTableInOrder(), "every Param has its row, in the order of the enumeration");

} // namespace ExtendedParamsConstants

} // namespace Corvane::Tallyrun::Economy
