#pragma once

#include "engine/Vector2.h"
#include "game_ui/board/scroll/BoardScrollController.h"

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class BoardViewBackground;
class InputListener;

// The board's part of a game scene: a canvas scaled from `referenceSize`,
// and in it the board area, `topInset` units below the top and
// `bottomInset` above the bottom, holding the vertical scroll view. Its
// touch area (masked; it carries the input listener) holds the scroll
// content, centred and as wide as the board, and in that the cells
// rectangle with the frame, the plain background, the grid, the mesh
// background and the cell views' parent.
// The objects belong to the scene; every pointer is valid until the canvas
// is destroyed.
struct BoardSceneTree {
    Engine::GameObject* Canvas = nullptr;
    Engine::CanvasGroup* CanvasGroup = nullptr;
    Engine::GameObject* BoardArea = nullptr;
    Engine::ScrollRect* ScrollRect = nullptr;
    InputListener* Listener = nullptr;
    Engine::RectTransform* ScrollContent = nullptr;
    Engine::RectTransform* ScrollCellsContent = nullptr;
    Engine::RectTransform* CellFactoryRoot = nullptr;
    Engine::Image* Borders = nullptr;
    Engine::Image* Background = nullptr;
    Engine::RawImage* Grid = nullptr;
    BoardViewBackground* CustomBackground = nullptr;
    Engine::CanvasGroup* WinWhite = nullptr;
    Engine::RectTransform* WinRays = nullptr;

    BoardScrollViews ScrollViews() const;
};

BoardSceneTree BuildBoardSceneTree(Engine::Vector2 referenceSize, float topInset, float bottomInset);

} // namespace Corvane::Tallyrun::GameUi
