#pragma once

#include "engine/Vector2.h"

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {

class CanvasScalerUtil;
class WindowsManager;

// The canvas takes the window system's reference sizes by device kind and
// orientation, so a tablet is laid out in its own units; a phone keeps its
// upright units in a window made wide. Applied at once and again by the
// manager at each turn.
CanvasScalerUtil* FollowDeviceReference(Engine::GameObject* canvas);

// A scene's screen-space canvas for its windows, scaled from
// `referenceSize` and following the device's reference sizes, with a
// windows manager and the back key on it. The manager is still to be
// initialised.
WindowsManager* CreateWindowsCanvas(const char* name, Engine::Vector2 referenceSize, int sortingOrder);

} // namespace Corvane::VaneUI
