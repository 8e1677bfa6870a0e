#pragma once

#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Migration {

// What a game that kept its own tournament data hands the module once
// (MigrateToTournamentModuleCommand). This game has none to hand over.
struct TournamentsHandOverData {
    bool IsTutorialPopUpShown = false;
    TournamentsSavedGameResultsData SavedGames;
    std::string SavedUserToken;
    std::string SavedTournament;
    std::shared_ptr<TournamentsEventProgressData> SavedTournamentProgress;
};

} // namespace Corvane::Tallyrun::Tournaments::Migration
