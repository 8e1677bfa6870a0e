#pragma once

#include "tournaments/api/TournamentEvent.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsWrapper {
public:
    virtual ~ITournamentsWrapper() = default;

    // Forwards a finished game's score to the tournament's listener, if any.
    virtual void OnLevelCompleted(std::int32_t score) = 0;
    // Opens the tournament's pending popup over the main menu, when one is due.
    virtual bool TryShowPendingPopup() = 0;
    // The current tournament, if the module has one.
    virtual std::optional<TournamentEvent> CurrentTournament() const { return std::nullopt; }
};

} // namespace Corvane::Tallyrun::Tournaments
