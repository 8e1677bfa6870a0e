/*
 * Ties one tutorial to the life of a game scene. Initialize creates and starts it only for a
 * tutorial game, then listens for its completion; otherwise the pointer stays null and Dispose
 * does nothing. Completion ends the listening and clears the tutorial, but the object itself is
 * kept until the controller is destroyed.
 */
#include "game_ui/board/tutorial/TutorialController.h"

#include "base/Exceptions.h"
#include "game_ui/board/tutorial/TutorialIntro.h"
#include "records/api/IGameModelManager.h"
#include "session/api/GameType.h"

namespace Corvane::Tallyrun::GameUi {

TutorialController::TutorialController(
    std::shared_ptr<Gameplay::IGameStartSetup> gameController,
    std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance, Utils::IUpdateProvider& updateProvider,
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplayReceiver,
    TutorialServices services)
    : _gameController(std::move(gameController)), _boardAllowance(std::move(boardAllowance)),
      _updateProvider(&updateProvider), _signalsToGameplayReceiver(std::move(signalsToGameplayReceiver)),
      _services(std::move(services)) {
    if (!_gameController) {
        throw Base::ArgumentNullException("gameController");
    }
    if (!_boardAllowance) {
        throw Base::ArgumentNullException("boardAllowance");
    }
    if (!_signalsToGameplayReceiver) {
        throw Base::ArgumentNullException("signalsToGameplayReceiver");
    }
}

TutorialController::~TutorialController() {
    // The scene may have called Dispose already, so the tutorial's own Dispose has to bear a
    // second call.
    Dispose();
}

void TutorialController::Initialize() {
    if (!_services.GameModel || _services.GameModel->GameType() != Gameplay::GameType::Tutorial) {
        return;
    }
    _tutorial = std::make_unique<TutorialIntro>(_gameController, _boardAllowance, _signalsToGameplayReceiver,
                                                *_updateProvider, _services);
    _tutorial->Start();
    _completed =
        _tutorial->Completed().Subscribe([this](TutorialBase& tutorial) { OnTutorialCompleted(tutorial); });
}

void TutorialController::OnTutorialCompleted(TutorialBase& tutorial) {
    // Runs inside TutorialBase::Complete, which calls Clear again afterwards, so Clear must be
    // repeatable.
    _completed.Reset();
    tutorial.Clear();
}

void TutorialController::Dispose() {
    if (!_tutorial) {
        return;
    }
    // Keeps a completion in progress from reaching this controller: Complete raises Completed only
    // after OnComplete, where a skip leaves the scene.
    _completed.Reset();
    // Disposed, not dropped: a skip leaves the scene from inside the
    // tutorial's own completion, and the scene's unload comes here.
    _tutorial->Dispose();
}

} // namespace Corvane::Tallyrun::GameUi
