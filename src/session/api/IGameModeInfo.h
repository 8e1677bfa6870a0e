#pragma once

#include "session/api/GameTitleColor.h"
#include "session/api/ScoreMode.h"

#include <string>

namespace Corvane::Tallyrun::Gameplay {

// What the screens show of the prepared game's mode (the default game, a
// daily-challenge day, an event level). Before any game is prepared it
// answers as the default game does. Main thread only.
class IGameModeInfo {
public:
    virtual ~IGameModeInfo() = default;

    virtual ScoreMode GetScoreMode() const = 0;
    // The game's name for the window's title; empty without a text.
    virtual std::string GetGameTitleLocalization() const = 0;
    // The colour the title is shown in.
    virtual GameTitleColor GetGameTitleColor() const = 0;
    // Whether the end of the game shows the board before the win screen.
    virtual bool IsBoardPreviewEnabled(bool isWin) const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
