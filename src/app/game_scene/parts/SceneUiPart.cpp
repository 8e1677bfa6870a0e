#include "app/game_scene/GameSceneUiController.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/RawImage.h"
#include "game_ui/window/GameWindowView.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The scene's UI controller over the board's objects: it follows a
// tablet's turns.
void BindSceneUi(GameSceneServices& s) {
    GameSceneUiData data;
    data.ScrollContent = s.Tree.ScrollContent;
    data.ScrollCellsContent = s.Tree.ScrollCellsContent;
    data.CellFactoryRoot = s.Tree.CellFactoryRoot;
    data.Borders = s.Tree.Borders;
    data.CellsContainerAreaWithoutBorders =
        s.Tree.Background ? s.Tree.Background->gameObject()->rectTransform() : nullptr;
    data.Canvas = s.Tree.Canvas;
    data.WinWhite = s.Tree.WinWhite;
    data.WinRays = s.Tree.WinRays;
    data.ScrollRect = s.Tree.ScrollRect;
    data.CanvasGroup = s.Tree.CanvasGroup;
    // A tablet turned: the board's canvas takes the new orientation's units
    // and its area clears the new bottom bar.
    Engine::RectTransform* boardArea = s.Tree.BoardArea->rectTransform();
    s.Ui = std::make_shared<GameSceneUiController>(
        data, s.Windows, GameSceneUiController::Layouts{}, Corvane::Utils::ScreenUtils::IsTablet(),
        [boardScaler = s.BoardScaler, boardArea] {
            boardScaler->ApplyReferenceResolution();
            boardArea->SetOffsetMin({boardArea->offsetMin().x, GameWindowView::BottomBarHeight()});
        });
}

} // namespace

const GameScenePart SceneUiPart{nullptr, BindSceneUi};

} // namespace Corvane::Tallyrun::GameUi
