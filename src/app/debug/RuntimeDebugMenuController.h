#pragma once

#include "base/Random.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
class HighScoresFacade;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Gameplay {
class GameController;
class ISignalsToGameplaySender;
class ISignalsToViewSender;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun {

class RuntimeDebugMenuView;

// The in-game developer menu: cheat buttons over the game window that win,
// skip to the next stage, play a move, leave one winning pair, set a best
// score, change the adds and lose. Main thread only. Destroying the controller
// disposes it.
class RuntimeDebugMenuController {
public:
    struct Game {
        std::shared_ptr<Gameplay::GameController> Controller;
        std::shared_ptr<Gameplay::ISignalsToGameplaySender> SignalsToGameplay;
        std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsToView;
        // True while the game still runs asynchronous steps; empty: never.
        std::function<bool()> HasTasksInProgress;
        // Shows a score in the open score view's label; may be empty.
        std::function<void(std::int32_t)> UpdateScoreText;
        // Runs before the win button's won game over: the daily challenge's
        // mode completes its day there; may be empty.
        std::function<void()> BeforeWin;
        // The win button's game scores as a won game would: the points of
        // clearing the field from where it stands (the default game, whose
        // score the tournaments count); otherwise its score stays.
        bool ScoresTheClear = false;
    };

    // The menu under `parent`, or null: when neither the remote
    // "runtime_debug_menu" nor the developer profile allows it, outside the
    // Game scene, while an active menu exists, or without a parent (logged
    // as "Parent not found"). A missing GameProfileManager, GameModelManager
    // or HighScoresFacade in the project context is an ArgumentNullException
    // naming it.
    static std::unique_ptr<RuntimeDebugMenuController> TryCreate(Game game, Engine::Transform* parent);
    // Whether the remote "runtime_debug_menu" or the developer profile
    // allows the developer tools of a game (this menu, the settings debug
    // page, the pairs overlay).
    static bool IsAllowed();

    RuntimeDebugMenuController(const RuntimeDebugMenuController&) = delete;
    RuntimeDebugMenuController& operator=(const RuntimeDebugMenuController&) = delete;
    ~RuntimeDebugMenuController();

    // Disconnects the buttons and destroys the view; nothing once it went.
    void Dispose();
    // Shows or hides an existing menu of the Game scene.
    static void OnEnabledChanged(bool isOn);

    // The eight entries, as the buttons call them.
    void OnWin();
    void OnNextStage();
    void OnMakeMove();
    void OnOneToWin();
    void OnNewHighScore();
    void OnAddPlus();
    void OnRemovePlus();
    void OnLose();

    // Null once the view went.
    RuntimeDebugMenuView* View() const { return _view.Get(); }

private:
    RuntimeDebugMenuController(Game game, Engine::Transform* parent);
    bool IsBusy() const;
    void ChangeAddsUsed(std::int32_t by);
    // The points clearing the field from where it stands brings: each two
    // open cells as a touching pair, each row holding them, the field's
    // clear, at the stage's multiplier.
    std::int32_t ClearScore() const;

    std::shared_ptr<Data::HighScoresFacade> _highScoresFacade;
    std::shared_ptr<Data::GameProfileManager> _gameProfileManager;
    std::shared_ptr<Data::GameModelManager> _gameModelManager;
    Game _game;
    Engine::Handle<RuntimeDebugMenuView> _view;
    Base::Random _random;
};

} // namespace Corvane::Tallyrun
