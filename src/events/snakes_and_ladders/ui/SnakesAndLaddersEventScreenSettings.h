#pragma once

#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;
class SubControllerUi;

// What one opening of the event screen is told. The event is named by id:
// the screen looks it up at each use, so an event let go while the screen
// shows is simply not found. The controller and the UI sub-controller
// outlive the screen; null: the screen shows nothing and does nothing.
struct SnakesAndLaddersEventScreenSettings {
    SnakesAndLaddersController* Controller = nullptr;
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    SnakesAndLaddersEventScreenSettingsScriptable Scriptable;
    std::string Placement;
    bool WithFade = false;
    bool IsFromWinScreen = false;
    bool IsOpenWithRoll = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
