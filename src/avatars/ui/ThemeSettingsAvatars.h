/*
 * Defines the vocabulary of the module's theme colours and the setting that carries them. The enum
 * gives each colour a number, EnumNames ties that number to the text used in theme data, and
 * ThemeSettingsAvatars checks incoming keys against the enum before it is built. Enum and table
 * are written out separately, so a change to one has to be repeated in the other. The setting adds
 * no storage of its own: its constructors are inherited from the enum-based base class, and Make
 * passes the colours and sprites on to them.
 */
#pragma once

#include "base/EnumNames.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemeSettingEnumBased.h"

#include <array>
#include <memory>
#include <string>

namespace Corvane::Avatars {

// The avatars module's theme colour keys; a key's name is the text under
// which a theme stores its colour and by which the templates ask for it.
enum class AvatarsThemeColorsKey {
    // Values run from 0 to 56 without a gap, and the rows of EnumNames follow the same order: this
    // key is row 0 and um_avatars_line, value 3, is row 3.
    um_avatars_bg = 0,
    um_avatars_header_bg = 1,
    um_avatars_tabs_bg = 2,
    um_avatars_line = 3,
    um_avatars_back_btn = 4,
    um_avatars_back_btn_empty_bg = 5,
    um_avatars_title = 6,
    // The keys from here to um_avatars_icon_progress_bg, values 7 to 22, share the
    // um_avatars_icon_ prefix.
    um_avatars_icon_bg = 7,
    um_avatars_icon_bg_disabled = 8,
    um_avatars_icon_outline = 9,
    um_avatars_icon_default = 10,
    // Easy to confuse with um_avatars_no_internet_icon, value 25, which is a separate key. Both
    // texts are valid, so a theme that swaps them still passes the check in Make and only the
    // colours come out wrong.
    um_avatars_icon_no_internet = 11,
    um_avatars_icon_no_internet_small = 12,
    um_avatars_icon_lock = 13,
    um_avatars_icon_selection = 14,
    um_avatars_icon_selection_checkmark = 15,
    um_avatars_icon_skeleton = 16,
    um_avatars_icon_skeleton_info = 17,
    um_avatars_icon_skeleton_shine = 18,
    um_avatars_icon_title = 19,
    um_avatars_icon_text = 20,
    um_avatars_icon_progress = 21,
    um_avatars_icon_progress_bg = 22,
    um_avatars_loader_icon = 23,
    um_avatars_loader_text = 24,
    // Make checks that the given keys are known, not that all of them are given, so a theme
    // without this or another key is still accepted.
    um_avatars_no_internet_icon = 25,
    um_avatars_no_internet_title = 26,
    um_avatars_no_internet_text = 27,
    um_avatars_no_internet_btn_bg = 28,
    um_avatars_no_internet_btn_text = 29,
    um_avatars_no_avatars_icon = 30,
    um_avatars_no_avatars_icon_bg = 31,
    um_avatars_no_avatars_title = 32,
    um_avatars_no_avatars_text = 33,
    um_avatars_tooltip_bg = 34,
    um_avatars_tooltip_shadow = 35,
    um_avatars_tooltip_text = 36,
    // The um_avatars_widget_ keys, values 37 to 42, are separate from the icon keys: progress,
    // title and text colours exist in both groups and are set independently.
    um_avatars_widget_bg = 37,
    um_avatars_widget_progress = 38,
    um_avatars_widget_progress_bg = 39,
    um_avatars_widget_icon_outline = 40,
    um_avatars_widget_title = 41,
    um_avatars_widget_text = 42,
    um_avatars_reward_screen_title = 43,
    um_avatars_reward_screen_text = 44,
    um_avatars_reward_screen_icon_outline = 45,
    um_avatars_reward_screen_icon_shadow = 46,
    um_avatars_reward_screen_rays = 47,
    um_avatars_reward_screen_btn_bg = 48,
    um_avatars_reward_screen_btn_shadow = 49,
    um_avatars_reward_screen_btn_text = 50,
    // The two btn_empty keys stand beside btn_bg and btn_text as a second pair, so setting one
    // pair leaves the other untouched.
    um_avatars_reward_screen_btn_empty_bg = 51,
    um_avatars_reward_screen_btn_empty_text = 52,
    um_avatars_reward_screen_bg = 53,
    // Separate from the three gradient keys below; each of the four is stored under its own name.
    um_avatars_reward_screen_bg_gradient_top = 54,
    um_avatars_reward_screen_bg_gradient_middle = 55,
    // The last value. A further key would take 57, need its own row in EnumNames and raise the
    // array size there to 58.
    um_avatars_reward_screen_bg_gradient_bottom = 56,
};

// The parameter is unnamed because its value is not used; its type alone selects this overload for
// the enum. The size must equal the number of keys: with more rows than 57 the code does not
// compile, but with fewer it still does, and the rows left over are value-initialised entries
// instead of real names.
constexpr std::array<Base::EnumName<AvatarsThemeColorsKey>, 57> EnumNames(AvatarsThemeColorsKey) {
    using K = AvatarsThemeColorsKey;
    // The texts are plain literals, so renaming an enumerator does not rename the key that themes
    // use. Changing a text here means existing theme data with the old text no longer matches.
    return {{
        {K::um_avatars_bg, "um_avatars_bg"},
        {K::um_avatars_header_bg, "um_avatars_header_bg"},
        {K::um_avatars_tabs_bg, "um_avatars_tabs_bg"},
        {K::um_avatars_line, "um_avatars_line"},
        {K::um_avatars_back_btn, "um_avatars_back_btn"},
        {K::um_avatars_back_btn_empty_bg, "um_avatars_back_btn_empty_bg"},
        {K::um_avatars_title, "um_avatars_title"},
        {K::um_avatars_icon_bg, "um_avatars_icon_bg"},
        {K::um_avatars_icon_bg_disabled, "um_avatars_icon_bg_disabled"},
        {K::um_avatars_icon_outline, "um_avatars_icon_outline"},
        {K::um_avatars_icon_default, "um_avatars_icon_default"},
        {K::um_avatars_icon_no_internet, "um_avatars_icon_no_internet"},
        {K::um_avatars_icon_no_internet_small, "um_avatars_icon_no_internet_small"},
        {K::um_avatars_icon_lock, "um_avatars_icon_lock"},
        {K::um_avatars_icon_selection, "um_avatars_icon_selection"},
        {K::um_avatars_icon_selection_checkmark, "um_avatars_icon_selection_checkmark"},
        {K::um_avatars_icon_skeleton, "um_avatars_icon_skeleton"},
        {K::um_avatars_icon_skeleton_info, "um_avatars_icon_skeleton_info"},
        {K::um_avatars_icon_skeleton_shine, "um_avatars_icon_skeleton_shine"},
        {K::um_avatars_icon_title, "um_avatars_icon_title"},
        {K::um_avatars_icon_text, "um_avatars_icon_text"},
        {K::um_avatars_icon_progress, "um_avatars_icon_progress"},
        {K::um_avatars_icon_progress_bg, "um_avatars_icon_progress_bg"},
        {K::um_avatars_loader_icon, "um_avatars_loader_icon"},
        {K::um_avatars_loader_text, "um_avatars_loader_text"},
        {K::um_avatars_no_internet_icon, "um_avatars_no_internet_icon"},
        {K::um_avatars_no_internet_title, "um_avatars_no_internet_title"},
        {K::um_avatars_no_internet_text, "um_avatars_no_internet_text"},
        {K::um_avatars_no_internet_btn_bg, "um_avatars_no_internet_btn_bg"},
        {K::um_avatars_no_internet_btn_text, "um_avatars_no_internet_btn_text"},
        {K::um_avatars_no_avatars_icon, "um_avatars_no_avatars_icon"},
        {K::um_avatars_no_avatars_icon_bg, "um_avatars_no_avatars_icon_bg"},
        {K::um_avatars_no_avatars_title, "um_avatars_no_avatars_title"},
        {K::um_avatars_no_avatars_text, "um_avatars_no_avatars_text"},
        {K::um_avatars_tooltip_bg, "um_avatars_tooltip_bg"},
        {K::um_avatars_tooltip_shadow, "um_avatars_tooltip_shadow"},
        {K::um_avatars_tooltip_text, "um_avatars_tooltip_text"},
        {K::um_avatars_widget_bg, "um_avatars_widget_bg"},
        {K::um_avatars_widget_progress, "um_avatars_widget_progress"},
        {K::um_avatars_widget_progress_bg, "um_avatars_widget_progress_bg"},
        {K::um_avatars_widget_icon_outline, "um_avatars_widget_icon_outline"},
        {K::um_avatars_widget_title, "um_avatars_widget_title"},
        {K::um_avatars_widget_text, "um_avatars_widget_text"},
        {K::um_avatars_reward_screen_title, "um_avatars_reward_screen_title"},
        {K::um_avatars_reward_screen_text, "um_avatars_reward_screen_text"},
        {K::um_avatars_reward_screen_icon_outline, "um_avatars_reward_screen_icon_outline"},
        {K::um_avatars_reward_screen_icon_shadow, "um_avatars_reward_screen_icon_shadow"},
        {K::um_avatars_reward_screen_rays, "um_avatars_reward_screen_rays"},
        {K::um_avatars_reward_screen_btn_bg, "um_avatars_reward_screen_btn_bg"},
        {K::um_avatars_reward_screen_btn_shadow, "um_avatars_reward_screen_btn_shadow"},
        {K::um_avatars_reward_screen_btn_text, "um_avatars_reward_screen_btn_text"},
        {K::um_avatars_reward_screen_btn_empty_bg, "um_avatars_reward_screen_btn_empty_bg"},
        {K::um_avatars_reward_screen_btn_empty_text, "um_avatars_reward_screen_btn_empty_text"},
        {K::um_avatars_reward_screen_bg, "um_avatars_reward_screen_bg"},
        {K::um_avatars_reward_screen_bg_gradient_top, "um_avatars_reward_screen_bg_gradient_top"},
        {K::um_avatars_reward_screen_bg_gradient_middle, "um_avatars_reward_screen_bg_gradient_middle"},
        {K::um_avatars_reward_screen_bg_gradient_bottom, "um_avatars_reward_screen_bg_gradient_bottom"},
    }};
}

// The module's part of a theme ("Avatars"): colours only, keyed by
// AvatarsThemeColorsKey names.
class ThemeSettingsAvatars final : public Localization::ThemeSettingEnumBased {
public:
    // Serves both as the key under which Makers registers Make and as the result of SettingName,
    // so the two cannot drift apart.
    static constexpr const char* Name = "Avatars";
    using ThemeSettingEnumBased::ThemeSettingEnumBased;
    std::string SettingName() const override { return Name; }

    // Makes the setting from a theme file's "Avatars" entry; a key that is
    // not one of the module's, a sprite or a state fails.
    static Base::Result<std::shared_ptr<Localization::AbstractThemeSettingBase>,
                        Localization::ThemeAssetsError>
    Make(Localization::ThemeAssets::SettingSource source);
    // The theme file maker of the module's setting.
    static Localization::ThemeAssets::SettingMakers Makers();
};

} // namespace Corvane::Avatars
