#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindowSettings.h"
#include "engine/Vector2.h"

#include <array>
#include <optional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeController;

// How the calendar is opened: every entry point goes through here.
namespace DailyChallengeCalendarOpener {

struct OpenRequest {
    // Open on this month (the awards screen's cup).
    std::optional<Core::DateTime> Month = std::nullopt;
    // Open on the latest month with an open day up to today.
    bool ResetSelectedMonth = false;
    // Where the player opened it from, reported with the pack's state.
    ShowCalendarPlacement Placement = ShowCalendarPlacement::start_screen;
    // Press play once the window takes input (a day whose pack is missing).
    bool AutoClickPlay = false;
    // The viewport corners of the star the calendar's star flies from (the
    // result screen's); none: no flight.
    std::optional<std::array<Engine::Vector2, 2>> StarCorners = std::nullopt;
};

// False when the module is not initialised or the window cannot open.
// Without a RequestLevelStartError the window's error popups open on
// `windows`, their first button closing them.
bool OpenCalendar(VaneUI::IWindowsManager& windows, DailyChallengeController& root,
                  DailyChallengeCalendarWindowSettings settings, OpenRequest request = {});

} // namespace DailyChallengeCalendarOpener

} // namespace Corvane::Tallyrun::DailyChallenge
