#pragma once

#include "events/framework/binding/EventsBindingServices.h"

#include <memory>

namespace Corvane::Platform {
class IGameAnalyticsSender;
}
namespace Corvane::Tallyrun {
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
class IGameModelManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Gameplay {
class IGamePreparation;
}

namespace Corvane::Tallyrun::Events {

struct EventsLevelStartDeps {
    // Weak: the game manager's modes hold the wrapper that holds the level
    // start. Gone or null: nothing is prepared or deleted.
    std::weak_ptr<Gameplay::IGamePreparation> Games;
    // Null: the started game's id is not set.
    std::shared_ptr<IGlobalParametersController> GlobalParameters;
    // The restart's stage and game finish go out through it. Required.
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    // Required.
    std::shared_ptr<Data::IGameModelManager> GameModel;
    // Required.
    std::shared_ptr<Data::GameProfileManager> GameProfile;
};

// Sets the ways to start a game that the shell knows in `start`, beside what
// the screens set there: the game scene opens at once, as no game-start
// interstitial shows on the desktop host.
void AddLevelStart(Binding::EventsLevelStart& start, const EventsLevelStartDeps& deps);

} // namespace Corvane::Tallyrun::Events
