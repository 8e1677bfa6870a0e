#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/ui/DailyChallengeVanePopupData.h"
#include "engine/Vector2.h"
#include "ui/elements/TabBarButtonType.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// The calendar window's opening argument.
struct DailyChallengeCalendarWindowSettings {
    // Called after the window hid itself for another tab.
    std::function<void(UiElements::TabBarButtonType)> OnTabBarClick;
    std::function<void()> OnBackEscape;
    // The viewport corners (bottom-left, top-right) of the star on the
    // screen the player comes from; none: no star flight, the window fades in.
    std::optional<std::array<Engine::Vector2, 2>> StarCorners;
    // Press play once, two frames after the window takes input.
    bool AutoClickPlay = false;
    // The tab bar's buttons (the game's main tabs).
    std::vector<UiElements::TabBarButtonType> TabBarButtons;
    // A day could not start: show the popup (whose buttons have no actions yet).
    std::function<void(const Core::DateTime& day, DailyChallengeVanePopupData popup)> RequestLevelStartError;
};

} // namespace Corvane::Tallyrun::DailyChallenge
