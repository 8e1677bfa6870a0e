#pragma once

#include "core/runtime/DateTime.h"
#include "engine/Vector2.h"

#include <array>
#include <functional>

namespace Corvane::Tallyrun::DailyChallenge {

// What the calendar hands the cup window: the completed month, where its
// own cup is on screen and what to do as the window takes it over and
// gives it back.
struct DailyChallengeCupWindowSettings {
    DailyChallengeCupWindowSettings() = default;
    DailyChallengeCupWindowSettings(Core::DateTime month, std::array<Engine::Vector2, 2> cupRectCorners,
                                    std::function<void()> onHideCup, std::function<void()> onCloseWindow)
        : Month(month), CupRectCorners(cupRectCorners), OnHideCup(std::move(onHideCup)),
          OnCloseWindow(std::move(onCloseWindow)) {}

    // Any day of the month; the calendar passes its first.
    Core::DateTime Month;
    // Lower-left and upper-right, normalised to the screen (0 to 1), already
    // mirrored by the opener in right-to-left languages.
    std::array<Engine::Vector2, 2> CupRectCorners{};
    // The window's cup shows: the opener hides its own.
    std::function<void()> OnHideCup;
    // The window hides: the opener shows its cup again.
    std::function<void()> OnCloseWindow;
    float CupShowCupMovingDuration = 0.6f;
    float CupShowBackFadeDuration = 0.4f;
    float CupShowScreenElementsMovingDelay = 0.4f;
    float CupShowScreenElementsMovingDuration = 0.6f;
};

} // namespace Corvane::Tallyrun::DailyChallenge
