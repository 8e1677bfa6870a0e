#pragma once

#include "core/api/GameStartPlacement.h"
#include "ui/runtime/ProjectScenes.h"

#include <optional>
#include <string_view>

namespace Corvane::Tallyrun {

// The one way the program changes scene and the one place that says which
// scene is active. Main thread only; a load takes effect after the frame.
namespace SceneHelper {

bool IsGameScene();
bool IsMenuScene();

// Unloads the current scene controller, stores `placement` (possibly none)
// when `scene` is Game, then asks the engine to load `scene`. Loading Menu
// or Bootstrap keeps the stored placement.
void LoadScene(ProjectScenes scene, std::optional<GameStartPlacement> placement = std::nullopt);
// The same unload, then the active scene again.
void ReloadLoadScene();

// Where the current game was started from.
std::optional<GameStartPlacement> GameScenePlacement();

// IncorrectSceneException "Idx is {active}, must be 3 ({callerName}())"
// unless the Game scene is active.
void ThrowIfNotGameScene(std::string_view callerName);

} // namespace SceneHelper

} // namespace Corvane::Tallyrun
