/*
 * Builds the board's objects when the scene is put together, and implements the game scene's calls
 * for the board view, touch input and hint lines. BindBoard fills the shared GameSceneServices
 * step by step, each step using what earlier ones stored, and ends with the board view controller.
 * The GameScene methods then work on those stored objects, so BindBoard must run before
 * InitBoardView or MakeInputs. Callbacks that look up cells hold the controller weakly and return
 * null once it is gone.
 */
#include "app/context/ProjectServices.h"
#include "app/game_scene/ChooseBonusHooks.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "base/Random.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreRepository.h"
#include "economy/ui/views/stars/CellsStarAnimationFactoryGrouped.h"
#include "economy/ui/views/stars/StarsTemplates.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/RawImage.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/drag/BoardViewDragLine.h"
#include "game_ui/board/drag/BoardViewDragLineView.h"
#include "game_ui/board/input/BoardViewInputDraggingSelect.h"
#include "game_ui/board/input/BoardViewInputScrollRectBinder.h"
#include "game_ui/board/input/BoardViewInputSimpleSelect.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "game_ui/window/hint_lines/HintLineUIView.h"
#include "game_ui/window/hint_lines/HintLineView.h"
#include "records/game/GameModelManager.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/TouchTypeInfo.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/input/BoardAllowance.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The touch side as made by the scene, taken down step by step.
class Inputs final : public IGameSceneInputs {
public:
    // Members are destroyed in reverse order, so the provider goes last. The select input and the
    // binder were constructed from a reference to it, so keep it declared first.
    std::unique_ptr<InputProvider> Provider;
    std::unique_ptr<IBoardViewInput> Select;
    std::unique_ptr<BoardViewInputScrollRectBinder> Binder;
    std::unique_ptr<BoardViewDragLine> DragLine;

    // The dispose methods leave the objects allocated; memory is released only with this holder.
    // Each one tolerates a member that was not made.
    void DisposeScrollBinder() override {
        if (Binder) {
            Binder->Dispose();
        }
    }
    void DisposeInputProvider() override {
        if (Provider) {
            Provider->Dispose();
        }
    }
    void DisposeDragLine() override {
        if (DragLine) {
            DragLine->Dispose();
        }
    }
    void UnsubscribeSelectInput() override {
        if (Select) {
            Select->Unsubscribe();
        }
    }
};

// The store once it is bound (coins on), else the unconfigured one.
std::shared_ptr<IThemedStyleStore> ThemedStyleStore(const GameSceneServices& s) {
    if (s.Store) {
        return s.Store;
    }
    return std::make_shared<UnconfiguredThemedStyleStore>();
}

// The board's sparkles, over cells under the scroll content; nothing asks
// for one yet. The shape of each comes from the base generator.
void BindStars(GameSceneServices& s) {
    const auto star = SceneSprite(s.Assets, "star");
    // The generator is shared because the lambda is copied into both factories; they draw from one
    // sequence, and it lives as long as either copy.
    const auto shapes = std::make_shared<Base::Random>();
    const auto shape = [shapes] { return shapes->Next(1, 5); };
    // The inactive holder keeps the templates under it from being shown.
    auto* templates = Engine::GameObject::Create("StarTemplates", s.Tree.Canvas->transform());
    templates->SetActive(false);
    BindService<Boosters::ICellsStarAnimationFactory>(
        *s.Context, std::make_shared<Boosters::CellsStarAnimationFactory>(
                        Boosters::StarsTemplates::BuildAnimators(templates->transform(), star),
                        s.Tree.ScrollCellsContent, shape));
    BindService<Boosters::CellsStarAnimationFactoryGrouped>(
        *s.Context, std::make_shared<Boosters::CellsStarAnimationFactoryGrouped>(
                        Boosters::StarsTemplates::BuildViews(templates->transform(), star),
                        s.Tree.ScrollCellsContent, shape));
}

BoardViewControllerViews ControllerViews(const BoardSceneTree& tree) {
    BoardViewControllerViews views;
    views.Canvas = tree.Canvas;
    views.CanvasGroup = tree.CanvasGroup;
    views.ScrollContent = tree.ScrollContent;
    views.Borders = tree.Borders;
    views.Background = tree.Background;
    views.Grid = tree.Grid;
    views.CustomBackground = tree.CustomBackground;
    views.WinWhite = tree.WinWhite;
    views.WinRays = tree.WinRays;
    return views;
}

// The pictures, the sparkles, scrolling, the cell factory, the style, the
// view and its controller, in this order.
void BindBoard(GameSceneServices& s) {
    const BoardSprites sprites = BoardTemplates::LoadSprites(s.Assets);
    // Kept for MakeInputs, which builds the drag line's view from this sprite.
    s.CellSprite = sprites.Cell;
    BindStars(s);
    // This local copy is captured by the tutorial check below, which asks for the game type each
    // time it is called; with null models the answer is not a tutorial.
    const auto models = s.Models;
    s.Scroll = std::make_shared<BoardScrollController>(s.Tree.ScrollViews(), models, s.ViewReceiver,
                                                       s.ViewSender, s.Events);
    s.Factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(s.Tree.Canvas->transform(), sprites, s.Tree.ScrollCellsContent));
    auto style = ScriptableBoardStyle::Load(s.Assets / "settings/board_style.json", s.Assets / "board");
    s.Styles = std::make_shared<BoardStyleProviderCreator>(
        std::make_shared<AbScriptableBoardStyle>(std::move(style)), s.Params, ThemedStyleStore(s),
        [models] { return models && models->GameType() == Gameplay::GameType::Tutorial; }, s.Crashlytics);
    s.Improvements = std::make_shared<ScreenImprovementsWrapper>(s.Params);
    // The view is given the style creator and the improvements by dereferencing, so both must have
    // been made by now.
    s.View = std::make_shared<BoardView>(s.Factory, *s.Styles, *s.Improvements, s.Params, models);
    BoardViewControllerServices controllerServices;
    controllerServices.SignalsReceiver = s.ViewReceiver;
    controllerServices.SignalsSender = s.ViewSender;
    controllerServices.GameEvents = s.Events;
    // A raw pointer: the scroll controller is owned by the services and must outlive the board
    // controller's use of it.
    controllerServices.ScrollController = s.Scroll.get();
    controllerServices.ExtendedParamsProvider = s.Params;
    controllerServices.GameModelManager = models;
    controllerServices.StyleProviderCreator = s.Styles;
    controllerServices.ScreenImprovements = s.Improvements;
    // When the hooks are not enabled, the field keeps its default and the board controller gets no
    // bonus controller.
    if (ChooseBonusHooks::IsEnabled(s.ChooseBonus.get(), s.Windows, s.Params.get())) {
        controllerServices.ChooseBonusController = s.ChooseBonus;
    }
    if (s.Tree.CustomBackground) {
        s.Tree.CustomBackground->SetReports(s.Errors, s.Crashlytics);
    }
    s.Controller = std::make_shared<BoardViewController>(ControllerViews(s.Tree), s.View, controllerServices);
}

} // namespace

const GameScenePart BoardPart{nullptr, BindBoard};

// The root passed in is ignored; the board always starts on the canvas of the scene tree.
void GameScene::InitBoardView(Engine::GameObject*) {
    Services.Controller->Init(Services.Tree.Canvas);
}

void GameScene::DestroyBoardView() {
    // The controller asks the engine to destroy the grid texture and drops
    // its own reference at once; the engine's destroy queue reaches the
    // texture only at the end of the frame, so it is held until then.
    if (Services.Tree.Grid && Services.Tree.Grid->texture()) {
        // shared_from_this joins the existing ownership, so the texture must already be held by a
        // shared pointer. Taking it has to precede Destroyed, which drops the controller's
        // reference.
        _gridTexture = Services.Tree.Grid->texture()->shared_from_this();
    }
    Services.Controller->Destroyed();
}

Engine::GameObject* GameScene::BoardViewRoot() const {
    return Services.Controller->Root();
}

std::shared_ptr<IBoardTouchTargets> GameScene::BoardTouchTargets() {
    return Services.View;
}

// The provider comes first because the select input and the binder take it by reference. The
// allowance is used only for dragging: the drag line receives it, while the simple select has no
// use for it.
std::shared_ptr<IGameSceneInputs>
GameScene::MakeInputs(bool draggingSelect, const std::shared_ptr<Gameplay::BoardAllowance>& allowance,
                      const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) {
    const GameSceneServices& s = Services;
    auto inputs = std::make_shared<Inputs>();
    inputs->Provider = std::make_unique<InputProvider>(*s.Tree.Listener, s.ViewReceiver);
    if (draggingSelect) {
        inputs->Select = std::make_unique<BoardViewInputDraggingSelect>(gameplay, *s.Scroll,
                                                                        *inputs->Provider, s.Models, s.Touch);
        inputs->DragLine = std::make_unique<BoardViewDragLine>(
            *s.Tree.Listener, gameplay, s.Tree.ScrollCellsContent, s.Controller,
            [cell = s.CellSprite](Engine::Transform* parent) {
                return BoardViewDragLineView::Create(parent, cell);
            },
            allowance, s.Events, s.Params, s.Models);
    } else {
        // The simple select finds a cell's controller by id through the weak pointer. DragLine
        // stays null in this branch.
        inputs->Select = std::make_unique<BoardViewInputSimpleSelect>(
            gameplay, *inputs->Provider,
            [controller = std::weak_ptr(s.Controller)](Gameplay::CellId id) -> CellController* {
                const auto board = controller.lock();
                return board ? board->GetView(id) : nullptr;
            });
    }
    // Subscribing before the binder is made puts the select input's touch handlers ahead of the
    // binder's; swapping the two lines would change that order.
    inputs->Select->Subscribe();
    inputs->Binder = std::make_unique<BoardViewInputScrollRectBinder>(*inputs->Provider, *s.Scroll);
    // The scene keeps a second reference, so the inputs survive the caller dropping the returned
    // pointer.
    _inputs = inputs;
    return inputs;
}

void GameScene::InitializeHintLines() {
    // A repeated call keeps the existing hint lines instead of building a second set.
    if (_hintLines.Get()) {
        return;
    }
    const GameSceneServices& s = Services;
    Engine::RectTransform* parent = s.Tree.ScrollCellsContent;
    // The component's object hangs on the canvas, while the cells' content is passed to Initialize
    // as the parent for the lines.
    auto* hintLines =
        Engine::GameObject::Create("HintLines", s.Tree.Canvas->transform())->AddComponent<HintLineUIView>();
    _hintLines = hintLines;
    HintLineView* lineTemplate =
        HintLineView::CreateTemplate(hintLines->transform(), Engine::Color(0.18f, 0.525f, 0.93f, 0.8f), 4);
    HintLineUIView::Services services;
    services.UseBoosterAnimations = [improvements = s.Improvements] {
        return improvements->UseBoosterAnimations();
    };
    services.GameModel = s.Models;
    services.SignalsReceiver = s.ViewReceiver;
    services.GameEvents = s.Events;
    services.Crashlytics = s.Crashlytics;
    // Three things can be missing: the board controller, the cell for this id, or the cell's view.
    // Each gives null, so the user of this callback must expect it.
    services.FindCellView = [controller =
                                 std::weak_ptr(s.Controller)](Gameplay::CellId id) -> Engine::RectTransform* {
        const auto board = controller.lock();
        CellController* cell = board ? board->GetView(id) : nullptr;
        return cell && cell->View() ? cell->View()->RectTransform : nullptr;
    };
    // Converts the screen's right edge into the parent's space and measures it from the parent's
    // left edge. With a local x of 300 and an xMin of -500 the result is 800.
    services.ScreenRightInParent = [parent] {
        const Engine::Vector3 local =
            parent->InverseTransformPoint({static_cast<float>(Engine::Screen::width()), 0, 0});
        return local.x - parent->rect().xMin();
    };
    // Evaluated at each call, so it follows rotation. On a tablet 2048 by 1536 is landscape, while
    // 1536 by 2048 and an exact square are not.
    services.IsTabletLandscape = [] {
        return Corvane::Utils::ScreenUtils::IsTablet() && Engine::Screen::width() > Engine::Screen::height();
    };
    // Comes last because the filled services are moved away here and must not be read afterwards.
    hintLines->Initialize(std::move(services), parent, lineTemplate);
}

void GameScene::HintLinesOnOrientationChanged() {
    if (HintLineUIView* hintLines = _hintLines.Get()) {
        hintLines->OnOrientationChanged();
    }
}

void GameScene::RelayoutBoard() {
    // The cells are laid out again only if the scroll controller reports true from its own
    // relayout, which therefore has to run first.
    if (Services.Scroll && Services.Scroll->Relayout() && Services.Controller) {
        Services.Controller->RelayoutCells();
    }
    // This runs whatever the scroll controller reported, but only with a game window view open.
    if (GameWindowView* view = OpenGameWindowView()) {
        view->UpdateBoardPos();
        // The header's panels stand as wide as the board.
        view->SetScoresPanelToBoardLayout(Services.Tree.ScrollContent);
    }
}

// Does nothing if the hint lines were not made, so the take-down may call it regardless.
void GameScene::UnsubscribeHintLines() {
    if (HintLineUIView* hintLines = _hintLines.Get()) {
        hintLines->Unsubscribe();
    }
}

} // namespace Corvane::Tallyrun::GameUi
