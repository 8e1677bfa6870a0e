#pragma once

#include "engine/Gamehost.h"

#include <string>

namespace Corvane::Engine {

// The current host's scenes.
namespace SceneManager {

void LoadScene(int buildIndex);
void LoadScene(const std::string& name);
Scene GetActiveScene();
Base::Event<Scene, LoadSceneMode>& sceneLoaded();
Base::Event<Scene>& sceneUnloaded();

} // namespace SceneManager

} // namespace Corvane::Engine
