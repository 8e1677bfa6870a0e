#pragma once

namespace Corvane::Engine {
class Camera;
class CanvasGroup;
class EventSystem;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// The game scene's references, set when the scene is built and shared by
// the scene controller, the scene UI controller and the board's parts. The
// objects belong to the scene; every pointer is valid while the scene is
// loaded. Templates and overlays are the board parts' own.
struct GameSceneUiData {
    Engine::Camera* MainCamera = nullptr;
    // The board scroll view's content: the game window's board transform;
    // its width sets the side borders.
    Engine::RectTransform* ScrollContent = nullptr;
    Engine::RectTransform* ScrollTopContent = nullptr;
    // Holds the cells; parent of the drag line, hint lines and overlays.
    Engine::RectTransform* ScrollCellsContent = nullptr;
    Engine::RectTransform* CellFactoryRoot = nullptr;
    Engine::Image* Borders = nullptr;
    // The cells area inside the frame: what the end-of-game picture captures.
    Engine::RectTransform* CellsContainerAreaWithoutBorders = nullptr;
    // The root of the board's canvas.
    Engine::GameObject* Canvas = nullptr;
    Engine::GameObject* WhiteHider = nullptr;
    Engine::CanvasGroup* WinWhite = nullptr;
    Engine::RectTransform* WinRays = nullptr;
    // The board's touch area.
    Engine::RectTransform* InputListener = nullptr;
    Engine::EventSystem* EventSystem = nullptr;
    Engine::ScrollRect* ScrollRect = nullptr;
    Engine::CanvasGroup* CanvasGroup = nullptr;
    Engine::RectTransform* LeftBorder = nullptr;
    Engine::RectTransform* RightBorder = nullptr;
};

} // namespace Corvane::Tallyrun::GameUi
