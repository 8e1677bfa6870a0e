#pragma once

#include "session/api/tournaments/TournamentEvent.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsController;

class ITournamentsWrapper {
public:
    virtual ~ITournamentsWrapper() = default;

    // The module asked for a popup while the main menu could not show it.
    virtual bool HasPendingPopup() const { return false; }
    // Opens the tournament's pending popup over the main menu, when one is due.
    virtual bool TryShowPendingPopup() = 0;
    // Forwards a finished game's score to the tournament's listener, if any.
    virtual void OnLevelCompleted(std::int32_t score) = 0;
    // The module's root; null without the module.
    virtual ITournamentsController* Controller() { return nullptr; }
    // The current tournament, if the module has one.
    virtual std::optional<TournamentEvent> CurrentTournament() const { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Tournaments
