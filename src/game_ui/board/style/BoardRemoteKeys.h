/*
 * Keeps each remote parameter's name together with its fallback, so that callers pass both to
 * GetBoolValue from one constant and cannot disagree about the default.
 */
#pragma once

#include <string_view>

// The remote parameters of the board's look, with their built-in defaults.
namespace Corvane::Tallyrun::GameUi::BoardRemoteKeys {

struct BoolKey {
    // A view does not own its text: the keys below point at string literals, while one made from a
    // temporary string would dangle.
    std::string_view Key;
    bool Default;
};

inline constexpr BoolKey ColoredNumbers{"colored_numbers", false};
// Matters only while ColoredNumbers is on: true picks the five-colour digit table, false the
// nine-colour one.
inline constexpr BoolKey ColoredNumbersType{"colored_numbers_type", false};
// On by default, so with no remote values at all the board still gets per-cell styles.
inline constexpr BoolKey ColoredGenerationsText{"colored_generations_text", true};
inline constexpr BoolKey ColoredGenerationsBack{"colored_generations_back", false};
inline constexpr BoolKey ForceDarkerClosedFont{"force_darker_closed_font", false};

inline constexpr BoolKey NewAddAnimation{"new_add_animation_enabled", false};
inline constexpr BoolKey NewScoreAnimation{"new_score_animation_enabled", false};
inline constexpr BoolKey HintNewAnim{"hint_new_anim_enabled", false};
inline constexpr BoolKey NewEndGameAnimation{"new_end_game_animation", false};
inline constexpr BoolKey StageAddAnimation{"stage_add_animation", false};
inline constexpr BoolKey AdaptiveUi{"adaptive_ui", false};
inline constexpr BoolKey ToolbarLocking{"toolbar_locking", false};
inline constexpr BoolKey NewSecondChance{"new_second_chance", false};
inline constexpr BoolKey MatchAnimation{"match_animation", false};
inline constexpr BoolKey ColoredMatchAnimation{"colored_match_animation", false};

} // namespace Corvane::Tallyrun::GameUi::BoardRemoteKeys
