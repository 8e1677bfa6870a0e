#pragma once

#include "tournaments/core/TournamentsEnums.h"

namespace Corvane::Tallyrun::Tournaments {

// Every button of the module's screens asks for the click through this.
class ITournamentsSoundsAdapter {
public:
    virtual ~ITournamentsSoundsAdapter() = default;
    virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
