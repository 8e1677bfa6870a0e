#pragma once

#include "base/Event.h"

#include <cstdint>

namespace Corvane::Tallyrun::Tournaments {

// What the game tells the module about play, and the play it is asked for.
class ITournamentsAppStateSender {
public:
    virtual ~ITournamentsAppStateSender() = default;
    // Below 1: the game has no score group. Read for every request.
    virtual std::int32_t ScoreGroup() const = 0;
    // Raised once per finished game that counts, with its final score.
    virtual Base::Event<std::int32_t>& OnLevelCompleted() = 0;
    // The player pressed Play on a tournament screen; the button's rectangle
    // in screen units.
    virtual void PlayLevelRequested(float x, float y, float width, float height) = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
