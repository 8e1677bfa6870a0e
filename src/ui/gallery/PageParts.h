#pragma once

#include <initializer_list>

#include "engine/Vector2.h"

namespace Corvane::Engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class WindowsManager;
}

// Pieces the gallery's pages share.
namespace Corvane::Gallery {

// A rectangle under `parent` with the given anchors and offsets.
Engine::RectTransform* Box(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax);

// A window view's root: full screen, its own canvas and a raycaster that
// the window switches with its input.
Engine::GameObject* ViewRootObject(const char* name, Engine::Transform* parent);

// A scaled canvas named `name` with a windows manager (and the back key)
// whose phone set holds the registered templates `windows`, initialised and
// with nothing open yet.
VaneUI::WindowsManager* StartWindowsManager(const char* name, std::initializer_list<const char*> windows);

} // namespace Corvane::Gallery
