#pragma once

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
// screen's, the action sheet's): its theme key, the short name a report of
// missing colours gives it, and the field it fills.
template <class Data> struct ThemeColour {
    const char* Key;
    const char* ShortName;
    EventWinScreenData::Rgba Data::*Field;
};

// Every colour of `colours` from the event's own theme (no fallback). The
// missing ones are reported once, together ("<what>. has no values for:
// a,b"), and give none; without `themes` every colour is missing.
template <class Data, std::size_t N>
std::optional<Data> ReadThemeColours(const CommonEventThemesController* themes, std::uint32_t eventId,
                                     const ThemeColour<Data> (&colours)[N], std::string_view what,
                                     const std::function<void(std::string_view)>& report) {
    Data data;
    std::string missing;
    for (const ThemeColour<Data>& colour : colours) {
        const auto found = themes ? themes->GetColor(eventId, colour.Key, false, false) : std::nullopt;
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
