#pragma once

#include "engine/Object.h"
#include "engine/Vector2.h"
#include "game_ui/board/view/BoardSceneTree.h"
#include "game_ui/board/view/BoardTemplates.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Gamehost;
}

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::Gameplay {
class IBoardAllowance;
namespace Headless {
class HeadlessGame;
}
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardScrollController;
class BoardView;
class BoardViewController;
class BoardViewDragLine;
class BoardViewInputScrollRectBinder;
class CellViewFactory;
class IBoardStyleProviderCreator;
class IBoardViewInput;
class InputProvider;
class ScreenImprovementsWrapper;
struct TouchTypeInfo;

// Registers an empty game scene with `host` (in place of any other) and
// makes it the active one now: the board's game reactions run only there.
void EnterEmptyGameScene(Engine::Gamehost& host);

struct BoardSceneOptions {
    // The dragging select; else the simple one, which selects on press.
    bool DragSelect = false;
    Engine::Vector2 ReferenceSize{375, 667};
    float TopInset = 64;
    float BottomInset = 40;
};

// The board's objects of a game scene over a running game, built in the
// scene start's order: the scroll controller first (it must hear InitModel
// before anything else), the cell view factory, the style creator, the
// board view and its controller, the input provider, the input allowance,
// the select input, the drag line (with the dragging select) and the
// binder that hands drags to the scroll view. Start then starts the game.
// The destructor takes them down in the scene unload's order. Must be made
// in the active game scene (see EnterEmptyGameScene), before the game
// starts, and go before `game`. Main thread only.
class BoardSceneObjects {
public:
    // `styles` may not be null.
    BoardSceneObjects(Gameplay::Headless::HeadlessGame& game,
                      std::shared_ptr<IBoardStyleProviderCreator> styles, const BoardSprites& sprites,
                      const BoardSceneOptions& options);
    ~BoardSceneObjects();
    BoardSceneObjects(const BoardSceneObjects&) = delete;
    BoardSceneObjects& operator=(const BoardSceneObjects&) = delete;

    // Starts a new default game: see HeadlessGame::StartDefaultGame. Run a
    // frame first: the cell side comes from the width of the cells
    // rectangle, which the canvas lays out in a frame.
    void Start(const std::string& seedText, const std::optional<std::string>& boardBase64 = std::nullopt);

    const BoardSceneTree& Tree() const { return _tree; }
    BoardScrollController& Scroll() const { return *_scroll; }
    const std::shared_ptr<BoardViewController>& ViewController() const { return _viewController; }
    const std::shared_ptr<GameUi::BoardView>& BoardView() const { return _boardView; }
    const std::shared_ptr<CellViewFactory>& Factory() const { return _factory; }
    const std::shared_ptr<IBoardStyleProviderCreator>& Styles() const { return _styles; }
    const std::shared_ptr<TouchTypeInfo>& TouchTypes() const { return _touchTypes; }
    const std::shared_ptr<const Gameplay::IBoardAllowance>& Allowance() const { return _allowance; }
    // Null with the simple select.
    BoardViewDragLine* DragLine() const { return _dragLine.get(); }

private:
    Gameplay::Headless::HeadlessGame& _game;
    std::shared_ptr<Economy::ExtendedParamsProvider> _params;
    std::shared_ptr<ScreenImprovementsWrapper> _improvements;
    std::shared_ptr<TouchTypeInfo> _touchTypes;
    BoardSceneTree _tree;
    Engine::Handle<Engine::GameObject> _canvas;
    std::unique_ptr<BoardScrollController> _scroll;
    std::shared_ptr<CellViewFactory> _factory;
    std::shared_ptr<IBoardStyleProviderCreator> _styles;
    std::shared_ptr<GameUi::BoardView> _boardView;
    std::shared_ptr<BoardViewController> _viewController;
    std::unique_ptr<InputProvider> _inputProvider;
    std::shared_ptr<const Gameplay::IBoardAllowance> _allowance;
    std::unique_ptr<IBoardViewInput> _selectInput;
    std::unique_ptr<BoardViewDragLine> _dragLine;
    std::unique_ptr<BoardViewInputScrollRectBinder> _binder;
};

} // namespace Corvane::Tallyrun::GameUi
