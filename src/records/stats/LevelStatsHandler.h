#pragma once

#include "base/Subscription.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
}

namespace Corvane::Tallyrun::Data {

class IGameModelManager;
class LevelStatsManager;

// Counts every finished game but the tutorial into the level statistics.
class LevelStatsHandler {
public:
    // None may be null.
    LevelStatsHandler(std::shared_ptr<LevelStatsManager> levelStatsManager,
                      std::shared_ptr<Gameplay::IGameEvents> gameEvents,
                      std::shared_ptr<const IGameModelManager> gameModelManager);

    // Subscribes to the games' finishing; called once at binding.
    void Initialize();

private:
    const std::shared_ptr<LevelStatsManager> _levelStatsManager;
    const std::shared_ptr<Gameplay::IGameEvents> _gameEvents;
    const std::shared_ptr<const IGameModelManager> _gameModelManager;
    Base::Subscription _finishing;
};

} // namespace Corvane::Tallyrun::Data
