#pragma once

#include "base/Subscription.h"
#include "game_ui/board/tutorial/TutorialServices.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class IBoardAllowance;
class IGameStartSetup;
class ISignalsToGameplayReceiver;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

class TutorialBase;

// The tutorial of one game scene: made for every game right after the game
// controller, it starts the intro tutorial for a tutorial game and nothing
// otherwise. The game scene disposes it when it unloads. The update
// provider must outlive it.
class TutorialController {
public:
    // A missing game controller, allowance or receiver throws
    // ArgumentNullException naming it; the services are checked when a
    // tutorial starts.
    TutorialController(std::shared_ptr<Gameplay::IGameStartSetup> gameController,
                       std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance,
                       Utils::IUpdateProvider& updateProvider,
                       std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplayReceiver,
                       TutorialServices services);
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;
    ~TutorialController();

    // Starts the intro tutorial when the current game is a tutorial game;
    // before the game starts, so that its first board is the tutorial's.
    void Initialize();
    // Stops the tutorial following the game; it stays until the controller
    // goes, so a completion that unloads the scene returns safely.
    void Dispose();

    // The running, finished or disposed tutorial; null when none started.
    TutorialBase* Tutorial() const { return _tutorial.get(); }

private:
    void OnTutorialCompleted(TutorialBase& tutorial);

    std::shared_ptr<Gameplay::IGameStartSetup> _gameController;
    std::shared_ptr<Gameplay::IBoardAllowance> _boardAllowance;
    Utils::IUpdateProvider* _updateProvider;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> _signalsToGameplayReceiver;
    TutorialServices _services;
    std::unique_ptr<TutorialBase> _tutorial;
    Base::Subscription _completed;
};

} // namespace Corvane::Tallyrun::GameUi
