#include "game_ui/board/view/BoardSceneTree.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "game_ui/board/input/InputListener.h"
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/window/background/BoardViewBackground.h"

namespace Corvane::Tallyrun::GameUi {

using Engine::GameObject;
using Engine::RectTransform;

namespace {

RectTransform* Stretched(const char* name, Engine::Transform* parent) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->Stretch();
    return rect;
}

// Its top edge on its parent's, between the horizontal anchors `left` and
// `right` (0 and 1: as wide as the parent; both 0.5: centred, as wide as
// set); as tall as the scroll controller makes it.
RectTransform* OnTopEdge(const char* name, Engine::Transform* parent, float left, float right) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin({left, 1});
    rect->SetAnchorMax({right, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// Stretched within the frame of the cells rectangle.
void InsideTheFrame(RectTransform* rect) {
    rect->SetOffsetMin({BoardScrollGeometry::BordersSize, BoardScrollGeometry::BordersSize});
    rect->SetOffsetMax({-BoardScrollGeometry::BordersSize, -BoardScrollGeometry::BordersSize});
}

// Drawn, but never the object a press lands on.
template <typename T> T* Decoration(const char* name, Engine::Transform* parent) {
    auto* graphic = Stretched(name, parent)->gameObject()->AddComponent<T>();
    graphic->SetRaycastTarget(false);
    return graphic;
}

} // namespace

BoardScrollViews BoardSceneTree::ScrollViews() const {
    BoardScrollViews views;
    views.BoardUiRoot = BoardArea;
    views.ScrollRect = ScrollRect;
    views.ScrollContent = ScrollContent;
    views.ScrollCellsContent = ScrollCellsContent;
    views.Grid = Grid;
    views.CustomBackground = CustomBackground;
    return views;
}

BoardSceneTree BuildBoardSceneTree(Engine::Vector2 referenceSize, float topInset, float bottomInset) {
    BoardSceneTree tree;
    tree.Canvas = GameObject::Create("BoardCanvas");
    tree.Canvas->AddComponent<Engine::Canvas>();
    auto* scaler = tree.Canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceSize);
    tree.CanvasGroup = tree.Canvas->AddComponent<Engine::CanvasGroup>();

    RectTransform* area = Stretched("BoardArea", tree.Canvas->transform());
    area->SetOffsetMin({0, bottomInset});
    area->SetOffsetMax({0, -topInset});
    tree.BoardArea = area->gameObject();
    tree.ScrollRect = tree.BoardArea->AddComponent<Engine::ScrollRect>();
    tree.ScrollRect->SetHorizontal(false);
    tree.ScrollRect->SetVertical(true);
    tree.ScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    RectTransform* touchArea = Stretched("TouchArea", area);
    // Transparent, so presses between and below the cells still reach the
    // listener (and scroll the board).
    touchArea->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
    touchArea->gameObject()->AddComponent<Engine::RectMask2D>();
    tree.Listener = touchArea->gameObject()->AddComponent<InputListener>();
    tree.ScrollRect->SetViewport(touchArea);

    // The scroll controller gives it the board's width.
    tree.ScrollContent = OnTopEdge("ScrollContent", touchArea, 0.5f, 0.5f);
    tree.ScrollRect->SetContent(tree.ScrollContent);
    tree.ScrollCellsContent = OnTopEdge("ScrollCellsContent", tree.ScrollContent, 0, 1);
    tree.Borders = Decoration<Engine::Image>("Borders", tree.ScrollCellsContent);
    RectTransform* inside = Stretched("CellsContainerAreaWithoutBorders", tree.ScrollCellsContent);
    InsideTheFrame(inside);
    tree.Background = inside->gameObject()->AddComponent<Engine::Image>();
    tree.Background->SetRaycastTarget(false);
    tree.Grid = Decoration<Engine::RawImage>("Grid", tree.ScrollCellsContent);
    // Inside the frame, as the cells are: one copy of the grid texture per
    // cell and its gap puts each line in a gap between cells.
    InsideTheFrame(tree.Grid->rectTransform());
    tree.CustomBackground = Decoration<BoardViewBackground>("CustomBackground", tree.ScrollCellsContent);
    // Its mesh is laid out from the cells rectangle's top-left corner.
    tree.CustomBackground->rectTransform()->SetPivot({0, 1});
    tree.CellFactoryRoot = Stretched("CellFactoryRoot", tree.ScrollCellsContent);

    tree.WinWhite = Stretched("WinWhite", area)->gameObject()->AddComponent<Engine::CanvasGroup>();
    tree.WinWhite->SetAlpha(0);
    tree.WinWhite->SetBlocksRaycasts(false);
    tree.WinRays = Stretched("WinRays", area);
    tree.WinRays->gameObject()->SetActive(false);
    return tree;
}

} // namespace Corvane::Tallyrun::GameUi
