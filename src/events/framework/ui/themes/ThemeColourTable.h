#pragma once

#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "session/api/events/EventWinScreenData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// One colour of a record the game draws in an event's colours (the win
// screen's, the action sheet's): its theme key after the module's prefix,
// the short name a report of missing colours gives it, and the field it
// fills.
template <class Data> struct ThemeColour {
    const char* Key;
    const char* ShortName;
    EventWinScreenData::Rgba Data::*Field;
};

// The win screen's and the action sheet's colours, the same keys in every
// module's theme but for its prefix ("um_ev_croco_" + "winscreen_shadow").
inline constexpr ThemeColour<EventWinScreenData> WinScreenColours[] = {
    {"winscreen_gradient_top", "gradient_top", &EventWinScreenData::GradientTop},
    {"winscreen_gradient_center", "gradient_center", &EventWinScreenData::GradientCenter},
    {"winscreen_gradient_bottom", "gradient_bottom", &EventWinScreenData::GradientBottom},
    {"winscreen_overlay_top", "overlay_top", &EventWinScreenData::OverlayTop},
    {"winscreen_overlay_bottom", "overlay_bottom", &EventWinScreenData::OverlayBottom},
    {"winscreen_shadow", "shadow", &EventWinScreenData::Shadow},
    {"winscreen_button", "button_fill", &EventWinScreenData::ButtonFill},
};
inline constexpr ThemeColour<EventActionSheetData> ActionSheetColours[] = {
    {"action_sheet_text", "text_default", &EventActionSheetData::TextDefault},
    {"action_sheet_text_disabled", "text_disabled", &EventActionSheetData::TextDisabled},
    {"action_sheet_background", "sheet_bg", &EventActionSheetData::SheetBackground},
    {"action_sheet_pressed", "bg_pressed", &EventActionSheetData::BackgroundPressed},
    {"action_sheet_separator", "separator", &EventActionSheetData::Separator},
};

// Every colour of `colours` from the event's own theme (no fallback), each
// under `prefix` and its key. The missing ones are reported once, together
// ("<what>. has no values for: a,b"), and give none; without `themes` every
// colour is missing.
template <class Data, std::size_t N>
std::optional<Data> ReadThemeColours(const CommonEventThemesController* themes, std::uint32_t eventId,
                                     std::string_view prefix, const ThemeColour<Data> (&colours)[N],
                                     std::string_view what,
                                     const std::function<void(std::string_view)>& report) {
    Data data;
    std::string missing;
    for (const ThemeColour<Data>& colour : colours) {
        const std::string key = std::string(prefix) + colour.Key;
        const auto found = themes ? themes->GetColor(eventId, key, false, false) : std::nullopt;
        if (found) {
            data.*colour.Field = EventWinScreenData::Rgba{found->r, found->g, found->b, found->a};
        } else {
            missing += (missing.empty() ? "" : ",") + std::string(colour.ShortName);
        }
    }
    if (!missing.empty()) {
        if (report) {
            report(std::string(what) + ". has no values for: " + missing);
        }
        return std::nullopt;
    }
    return data;
}

} // namespace Corvane::Tallyrun::Events::Core
