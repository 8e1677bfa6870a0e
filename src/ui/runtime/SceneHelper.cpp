/*
 * Changes scenes in a fixed order: the current controller unloads, the start placement is stored
 * if the game is next, and then the engine is asked to load. The placement lives in the runtime,
 * so it can be read after the scene that set it is gone.
 */
#include "ui/runtime/SceneHelper.h"

#include "core/api/IncorrectSceneException.h"
#include "core/runtime/Runtime.h"
#include "engine/SceneManager.h"
#include "ui/runtime/BaseSceneController.h"

#include <string>

namespace Corvane::Tallyrun::SceneHelper {

namespace {

struct NextGame {
    std::optional<GameStartPlacement> Placement;
};
// The current runtime's.
std::optional<GameStartPlacement>& Placement() {
    return Core::Runtime::Current().GetOrCreate<NextGame>().Placement;
}

int ActiveIndex() {
    return Engine::SceneManager::GetActiveScene().buildIndex;
}

void UnloadActualController() {
    // Null when no controller has started or the last one was destroyed; there is then nothing to
    // unload.
    if (BaseSceneController* controller = BaseSceneController::ActualSceneController()) {
        controller->OnUnload();
    }
}

} // namespace

bool IsGameScene() {
    return ActiveIndex() == static_cast<int>(ProjectScenes::Game);
}
bool IsMenuScene() {
    return ActiveIndex() == static_cast<int>(ProjectScenes::Menu);
}

void LoadScene(ProjectScenes scene, std::optional<GameStartPlacement> placement) {
    UnloadActualController();
    if (scene == ProjectScenes::Game) {
        // Assigned even when empty, so starting a game without a placement erases the one left by
        // an earlier game.
        Placement() = placement;
    }
    Engine::SceneManager::LoadScene(static_cast<int>(scene));
}

void ReloadLoadScene() {
    UnloadActualController();
    // The placement is left alone here, so a reloaded game still reports where it was first
    // started from.
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().name);
}

std::optional<GameStartPlacement> GameScenePlacement() {
    return Placement();
}

void ThrowIfNotGameScene(std::string_view callerName) {
    const int active = ActiveIndex();
    if (active != static_cast<int>(ProjectScenes::Game)) {
        throw IncorrectSceneException("Idx is " + std::to_string(active) + ", must be " +
                                      std::to_string(static_cast<int>(ProjectScenes::Game)) + " (" +
                                      std::string(callerName) + "())");
    }
}

} // namespace Corvane::Tallyrun::SceneHelper
