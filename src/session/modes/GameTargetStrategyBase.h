#pragma once

#include "records/api/IGameProfileManager.h"
#include "session/modes/IGameTargetStrategy.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// A target read from the selected game's profile at each call.
class GameTargetStrategyBase : public IGameTargetStrategy {
protected:
    // A null manager throws ArgumentNullException("gameProfileManager").
    explicit GameTargetStrategyBase(std::shared_ptr<const Data::IGameProfileManager> gameProfileManager);

    const Data::IGameProfileManager& Profile() const { return *_gameProfileManager; }

private:
    std::shared_ptr<const Data::IGameProfileManager> _gameProfileManager;
};

} // namespace Corvane::Tallyrun::Gameplay
