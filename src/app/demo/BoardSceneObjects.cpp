/*
 * Builds the board's scene objects over a headless game, joins them to each other and takes them
 * down again. The constructor takes its services from the game, builds the canvas tree and then
 * hands every new part the ones made before it: the scroll controller and the board view go to the
 * view controller, and that goes to the input. The parts listen to the game through its View() and
 * Events(), so the game must outlive them. Several links are plain pointers or references into
 * members, which makes the order of construction and of the destructor part of the contract.
 */
#include "app/demo/BoardSceneObjects.h"

#include "base/Exceptions.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/drag/BoardViewDragLine.h"
#include "game_ui/board/drag/BoardViewDragLineView.h"
#include "game_ui/board/input/BoardViewInputDraggingSelect.h"
#include "game_ui/board/input/BoardViewInputScrollRectBinder.h"
#include "game_ui/board/input/BoardViewInputSimpleSelect.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/IBoardStyleProvider.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "records/game/GameModelManager.h"
#include "session/api/TouchTypeInfo.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/headless/HeadlessGame.h"
#include "session/input/BoardAllowance.h"
#include "ui/runtime/ProjectScenes.h"

namespace Corvane::Tallyrun::GameUi {

// The scene's builder is an empty function, so the loaded scene holds no objects until
// BoardSceneObjects creates its own in it.
void EnterEmptyGameScene(Engine::Gamehost& host) {
    constexpr int game = static_cast<int>(ProjectScenes::Game);
    host.RegisterScene(game, "Game", [] {});
    host.LoadSceneNow(game);
}

BoardSceneObjects::BoardSceneObjects(Gameplay::Headless::HeadlessGame& game,
                                     std::shared_ptr<IBoardStyleProviderCreator> styles,
                                     const BoardSprites& sprites, const BoardSceneOptions& options)
    : _game(game), _styles(std::move(styles)) {
    // The member is tested, not the parameter: `styles` has been moved from by now and would be
    // null even for a good argument.
    if (!_styles) {
        throw Base::ArgumentNullException("styles");
    }
    auto& services = _game.Services();
    // The cast yields null both for a missing service and for a provider of another type, so the
    // one check below covers both cases.
    _params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(services.ExtendedParamsProvider);
    if (!_params) {
        throw Base::InvalidOperationException("The game has no remote parameters");
    }
    _improvements = std::make_shared<ScreenImprovementsWrapper>(_params);
    // The selection reads the kind of touch the dragging select writes.
    _touchTypes = std::make_shared<TouchTypeInfo>();
    // The game's services and the dragging select below share this one object; with separate
    // instances a written touch kind would never reach the reader.
    services.TouchTypeInfo = _touchTypes;
    _tree = BuildBoardSceneTree(options.ReferenceSize, options.TopInset, options.BottomInset);
    _canvas = _tree.Canvas;

    _scroll = std::make_unique<BoardScrollController>(_tree.ScrollViews(), services.GameModelManager,
                                                      _game.View(), _game.View(), _game.Events());
    _factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(_tree.Canvas->transform(), sprites, _tree.ScrollCellsContent));
    // The view gets the style creator and the improvements by reference, without a share in their
    // ownership. Both members are declared before _boardView, so they are destroyed after this
    // object's hold on the view ends.
    _boardView = std::make_shared<GameUi::BoardView>(_factory, *_styles, *_improvements, _params,
                                                     services.GameModelManager);
    BoardViewControllerViews views;
    views.Canvas = _tree.Canvas;
    views.CanvasGroup = _tree.CanvasGroup;
    views.ScrollContent = _tree.ScrollContent;
    views.Borders = _tree.Borders;
    views.Background = _tree.Background;
    views.Grid = _tree.Grid;
    views.CustomBackground = _tree.CustomBackground;
    views.WinWhite = _tree.WinWhite;
    views.WinRays = _tree.WinRays;
    BoardViewControllerServices controllerServices;
    controllerServices.SignalsReceiver = _game.View();
    controllerServices.SignalsSender = _game.View();
    controllerServices.GameEvents = _game.Events();
    // A plain pointer: _scroll keeps the ownership and is declared before _viewController, so it
    // outlasts this object's share in the controller.
    controllerServices.ScrollController = _scroll.get();
    controllerServices.ChooseBonusController = services.ChooseBonusController;
    controllerServices.ExtendedParamsProvider = _params;
    controllerServices.GameModelManager = services.GameModelManager;
    controllerServices.StyleProviderCreator = _styles;
    controllerServices.ScreenImprovements = _improvements;
    _viewController = std::make_shared<BoardViewController>(views, _boardView, controllerServices);
    _viewController->Init(_tree.Canvas);

    // From here on the order fixes the order of the touch handlers.
    _inputProvider = std::make_unique<InputProvider>(*_tree.Listener, _game.View());
    // Made for both kinds of select, so Allowance() is never null, though just the drag line below
    // takes it.
    _allowance = std::make_shared<Gameplay::BoardAllowance>();
    if (options.DragSelect) {
        _selectInput = std::make_unique<BoardViewInputDraggingSelect>(
            _game.Gameplay(), *_scroll, *_inputProvider, services.GameModelManager, _touchTypes);
        // The lambda copies the cell sprite because `sprites` is a reference to the caller's
        // object, which may be gone when a line view is created later.
        _dragLine = std::make_unique<BoardViewDragLine>(
            *_tree.Listener, _game.Gameplay(), _tree.ScrollCellsContent, _viewController,
            [cell = sprites.Cell](Engine::Transform* parent) {
                return BoardViewDragLineView::Create(parent, cell);
            },
            _allowance, _game.Events(), _params, services.GameModelManager);
    } else {
        // This lookup holds a plain pointer to the view controller. It stays valid because the
        // destructor unsubscribes the input before this object gives up its share in the
        // controller.
        _selectInput = std::make_unique<BoardViewInputSimpleSelect>(
            _game.Gameplay(), *_inputProvider,
            [controller = _viewController.get()](Gameplay::CellId id) { return controller->GetView(id); });
    }
    _selectInput->Subscribe();
    _binder = std::make_unique<BoardViewInputScrollRectBinder>(*_inputProvider, *_scroll);
}

// Input goes first, then the controller, then the canvas, so no touch is passed on to a controller
// that has already been told it is destroyed.
BoardSceneObjects::~BoardSceneObjects() {
    _binder->Dispose();
    _inputProvider->Dispose();
    if (_dragLine) {
        _dragLine->Dispose();
    }
    _selectInput->Unsubscribe();
    _viewController->Destroyed();
    // A caller may have destroyed the board's canvas already.
    if (Engine::GameObject* canvas = _canvas.Get()) {
        // The members' own destructors run after this body, in reverse order of declaration, when
        // the canvas is already gone. Work that needs the canvas's objects belongs in the calls
        // above.
        Engine::Object::DestroyImmediate(canvas);
    }
}

// The constructor has already made the parts that listen to the game, so they hear the events of
// this start from the first one on.
void BoardSceneObjects::Start(const std::string& seedText, const std::optional<std::string>& boardBase64) {
    _game.StartDefaultGame(seedText, boardBase64);
}

} // namespace Corvane::Tallyrun::GameUi
