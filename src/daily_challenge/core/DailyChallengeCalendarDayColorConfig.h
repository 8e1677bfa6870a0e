#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

// The colours of the calendar's day cells: one set shared by every month and
// day entry of the calendar data, read again from the theme on every date or
// theme change.
class DailyChallengeCalendarDayColorConfig {
public:
    // Channels 0 to 1, as the theme stores them.
    struct Color {
        float r = 1;
        float g = 1;
        float b = 1;
        float a = 1;
        friend bool operator==(const Color&, const Color&) = default;
    };
    // The current theme's colour of a key of the module's theme setting
    // ("DailyChallenge"); none when the theme has none, and the colour stays.
    using ColorSource = std::function<std::optional<Color>(std::string_view key)>;

    // The theme key of each colour, in the order of the members below.
    static constexpr std::array<std::string_view, 9> Keys = {"calendar_day_progress_bar_back_selected",
                                                             "calendar_day_progress_bar_back_default",
                                                             "calendar_day_progress_bar_select",
                                                             "calendar_day_progress_bar_default",
                                                             "text_calendar_day_selected",
                                                             "text_calendar_day_locked",
                                                             "text_calendar_day_unlocked",
                                                             "back_calendar_month",
                                                             "text_calendar_day_short"};

    Color ColorProgressBarBackSelected;
    Color ColorProgressBarBackDefault;
    Color ColorProgressBarSelected;
    Color ColorProgressBarDefault;
    Color ColorDaySelected;
    Color ColorDayLocked;
    Color ColorDayUnlocked;
    Color ColorCalendarBackground;
    Color TextCalendarDayShort;

    // Reads every colour by its key; an empty source changes nothing.
    void UpdateColors(const ColorSource& source);
};

} // namespace Corvane::Tallyrun::DailyChallenge
