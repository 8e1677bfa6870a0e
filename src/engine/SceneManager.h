#pragma once

#include <string>

#include "engine/Gamehost.h"

namespace Corvane::Engine {

// The current host's scenes.
class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static Base::Event<Scene, LoadSceneMode>& sceneLoaded();
    static Base::Event<Scene>& sceneUnloaded();
};

} // namespace Corvane::Engine
