/*
 * Declares the colour and sprite keys of the module's theme setting and pairs each key with its
 * text name at compile time. The enums give the keys their values, and the EnumNames overloads
 * return the matching tables of value and name. A key therefore stands in two places, its enum and
 * its table, and both have to be changed together.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

// The module's part of a colour theme: the setting "Tournaments" of every
// theme file gives a colour for each colour key and a sprite for each
// sprite key. The values order the keys in the themes' tables.
namespace Corvane::Tallyrun::Tournaments {

// Has to match the setting's name in the theme files exactly; a change here needs the same change
// in every theme.
inline constexpr std::string_view TournamentsThemeSettingName = "Tournaments";

// No enumerator sets its own value, so they run from 0 without gaps: tn_title is 0, tn_description
// is 1 and the last, tn_award_avatar_page_shadow, is 43. A key inserted in the middle moves all
// later values up by one. The spelling matters as well, since the table below turns each
// identifier into its text name.
enum class TournamentsThemeColorsKey : std::int32_t {
    tn_title,
    tn_description,
    tn_window_bg,
    tn_popup_bg,
    tn_main,
    tn_btn_ok_shadow,
    tn_pagination_on,
    tn_pagination_off,
    tn_player_selector,
    tn_player_divider,
    tn_callout,
    tn_header_color,
    tn_widget_asc,
    tn_widget_desc,
    tn_loader_color,
    tn_player,
    tn_player_highlighted,
    tn_player_widget,
    tn_player_highlighted_widget,
    tn_player_selector_widget,
    tn_player_divider_widget,
    tn_segmented_controls_bg,
    tn_segmented_controls_deselect_text,
    tn_segmented_controls_counter_bg,
    tn_segmented_controls_counter_text,
    tn_segmented_controls_separator,
    tn_player_avatar_background,
    tn_player_avatar_inner_background,
    tn_player_empty_avatar_inner_background,
    tn_player_empty_avatar,
    tn_player_avatar,
    tn_segmented_controls_avatars_bg,
    tn_segmented_controls_deselect_avatars_text,
    tn_segmented_controls_select_avatars_text,
    tn_segmented_controls_select_avatars_background,
    tn_player_entry_gift_avatar_shadow,
    tn_player_entry_gift_avatar_popover_background,
    tn_player_entry_gift_avatar_popover_shadow,
    tn_player_entry_gift_avatar_popover_avatar_shadow,
    tn_player_entry_loader,
    tn_button_empty_color,
    tn_promotion_avatar_shadow,
    tn_promotion_background,
    tn_award_avatar_page_shadow,
};

// Being scoped enums, the two can share the name tn_popup_bg: it is 0 here and 3 among the
// colours. The types keep the keys apart, so one cannot be passed for the other without a cast.
enum class TournamentsThemeSpritesKey : std::int32_t { tn_popup_bg };

// Makes one table row from a bare enumerator; the # operator turns the identifier into its text,
// so tn_main becomes the value TournamentsThemeColorsKey::tn_main with the name "tn_main". Value
// and name cannot drift apart, and a misspelled key does not compile. The macro is undefined after
// the table, so it does not leak into files that include this header.
#define TOURNAMENTS_COLOR(name)                                                                              \
    { TournamentsThemeColorsKey::name, #name }
// The parameter is unnamed because only its type matters: it selects the overload, and the
// function sits in the enum's namespace so that argument-dependent lookup can find it.
// std::to_array takes the length from the list, now 44 rows for 44 keys, so a forgotten row still
// compiles and just leaves that key without a name.
constexpr auto EnumNames(TournamentsThemeColorsKey) {
    return std::to_array<Base::EnumName<TournamentsThemeColorsKey>>({
        TOURNAMENTS_COLOR(tn_title),
        TOURNAMENTS_COLOR(tn_description),
        TOURNAMENTS_COLOR(tn_window_bg),
        TOURNAMENTS_COLOR(tn_popup_bg),
        TOURNAMENTS_COLOR(tn_main),
        TOURNAMENTS_COLOR(tn_btn_ok_shadow),
        TOURNAMENTS_COLOR(tn_pagination_on),
        TOURNAMENTS_COLOR(tn_pagination_off),
        TOURNAMENTS_COLOR(tn_player_selector),
        TOURNAMENTS_COLOR(tn_player_divider),
        TOURNAMENTS_COLOR(tn_callout),
        TOURNAMENTS_COLOR(tn_header_color),
        TOURNAMENTS_COLOR(tn_widget_asc),
        TOURNAMENTS_COLOR(tn_widget_desc),
        TOURNAMENTS_COLOR(tn_loader_color),
        TOURNAMENTS_COLOR(tn_player),
        TOURNAMENTS_COLOR(tn_player_highlighted),
        TOURNAMENTS_COLOR(tn_player_widget),
        TOURNAMENTS_COLOR(tn_player_highlighted_widget),
        TOURNAMENTS_COLOR(tn_player_selector_widget),
        TOURNAMENTS_COLOR(tn_player_divider_widget),
        TOURNAMENTS_COLOR(tn_segmented_controls_bg),
        TOURNAMENTS_COLOR(tn_segmented_controls_deselect_text),
        TOURNAMENTS_COLOR(tn_segmented_controls_counter_bg),
        TOURNAMENTS_COLOR(tn_segmented_controls_counter_text),
        TOURNAMENTS_COLOR(tn_segmented_controls_separator),
        TOURNAMENTS_COLOR(tn_player_avatar_background),
        TOURNAMENTS_COLOR(tn_player_avatar_inner_background),
        TOURNAMENTS_COLOR(tn_player_empty_avatar_inner_background),
        TOURNAMENTS_COLOR(tn_player_empty_avatar),
        TOURNAMENTS_COLOR(tn_player_avatar),
        TOURNAMENTS_COLOR(tn_segmented_controls_avatars_bg),
        TOURNAMENTS_COLOR(tn_segmented_controls_deselect_avatars_text),
        TOURNAMENTS_COLOR(tn_segmented_controls_select_avatars_text),
        TOURNAMENTS_COLOR(tn_segmented_controls_select_avatars_background),
        TOURNAMENTS_COLOR(tn_player_entry_gift_avatar_shadow),
        TOURNAMENTS_COLOR(tn_player_entry_gift_avatar_popover_background),
        TOURNAMENTS_COLOR(tn_player_entry_gift_avatar_popover_shadow),
        TOURNAMENTS_COLOR(tn_player_entry_gift_avatar_popover_avatar_shadow),
        TOURNAMENTS_COLOR(tn_player_entry_loader),
        TOURNAMENTS_COLOR(tn_button_empty_color),
        TOURNAMENTS_COLOR(tn_promotion_avatar_shadow),
        TOURNAMENTS_COLOR(tn_promotion_background),
        TOURNAMENTS_COLOR(tn_award_avatar_page_shadow),
    });
}
#undef TOURNAMENTS_COLOR

// The macro builds colour rows only, so this single row is written out and its text must be kept
// equal to the enumerator by hand.
constexpr auto EnumNames(TournamentsThemeSpritesKey) {
    return std::to_array<Base::EnumName<TournamentsThemeSpritesKey>>(
        {{TournamentsThemeSpritesKey::tn_popup_bg, "tn_popup_bg"}});
}

} // namespace Corvane::Tallyrun::Tournaments
