#pragma once

#include "app/debug/RuntimeDebugMenuController.h"
#include "app/game_scene/GameSceneControllerServices.h"
#include "app/game_scene/GameSceneUiController.h"
#include "app/game_scene/IGameSceneParts.h"
#include "base/Subscription.h"
#include "session/api/GameEventData.h"
#include "ui/runtime/BaseSceneController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// The behaviour of the game scene. Its start builds the running game over
// the board (inputs, game controller, tutorial), opens the game window (or
// the tutorial window) and starts the game; each frame it turns elapsed time
// into whole seconds of play and of board time; at unload it takes
// everything down in a fixed order; at the game's end it records the result
// and opens the win screen.
//
// Configure before the first frame: the services, the parts and the scene
// UI controller must outlive the scene's unload.
class GameSceneController final : public BaseSceneController {
public:
    struct Setup {
        GameSceneControllerServices Services;
        std::shared_ptr<IGameSceneParts> Parts;
        std::shared_ptr<GameSceneUiController> UiController;
    };
    void Configure(Setup setup);

    const GameSceneUiData& UiData() const { return _ui->Data(); }
    const std::shared_ptr<Gameplay::GameController>& Game() const { return _gameController; }
    // True once the start has run its second step.
    bool IsStarted() const { return _isStarted; }

    void OnUnload() override;
    VaneUI::IWindowsManager* WindowsManager() const override { return _services.WindowsManager; }
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation);
    // Each side border gets half of what the canvas is wider than the board.
    void UpdateBorders();

    // The handlers of the game's end (subscribed by the start).
    void OnGameFinished(const Gameplay::GameFinishedData& data);
    void OnTutorialFinished();
    void ShowAdOrWinScreen(bool isWin);
    void OnGameOverDefault(bool isWin);
    // The board's cells as they stand, without the developer menu or a
    // reaction over them; null without a board.
    std::shared_ptr<Engine::Sprite> TakeBoardPicture();
    // The result sound of a game end shown through the advert gate.
    static const char* ResultSound(Gameplay::GameType gameType, bool isWin);
    std::vector<WinScreenCard> SelectWidgetsForWinScreenLegacy(Gameplay::GameType gameType) const;
    EventCardPlace CardPlaceOf(std::uint32_t eventTypeId) const;
    // The wallet card first, when there is one, then the event modules' cards.
    std::vector<WinScreenCard> SelectWidgetsForWinScreen(Gameplay::GameType gameType) const;
    // The event wallets' card; none without wallets.
    std::optional<WinScreenCard> AddWalletWidgets(Gameplay::GameType gameType) const;

protected:
    Engine::Routine StartRoutine() override;
    void Update() override;

private:
    // A resized screen lays the board out anew, a frame later.
    void FollowScreenSize();
    void StartStepOne();
    void StartStepTwo();
    void CreateDebugMenu();
    bool IsDraggingSelect() const;
    Gameplay::GameType GameType() const;

    GameSceneControllerServices _services;
    std::shared_ptr<IGameSceneParts> _parts;
    std::shared_ptr<GameSceneUiController> _ui;
    std::shared_ptr<Gameplay::BoardAllowance> _allowance;
    std::shared_ptr<IGameSceneInputs> _inputs;
    std::shared_ptr<Gameplay::GameController> _gameController;
    float _timeHolder = 0;
    float _timeHolderBoard = 0;
    std::optional<float> _lastUpdateTime; // the game time of the last Update
    // The screen's size at the last Update, and whether the board waits for
    // a frame to lay itself out after a change.
    std::optional<std::pair<int, int>> _screenSize;
    bool _relayoutPending = false;
    bool _isStarted = false;
    bool _isUnloaded = false;
    bool _hasTutorial = false;
    Base::Subscription _orientationChanged;
    Base::Subscription _gameFinished;
    // The coin bet follows the play.
    Base::Subscription _betMatch;
    Base::Subscription _betFieldCleanedUi;
    // Only where the developer menu is allowed.
    std::unique_ptr<RuntimeDebugMenuController> _debugMenu;
};

} // namespace Corvane::Tallyrun::GameUi
