#pragma once

#include "engine/core/SceneContextComponent.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

class GameScene;
class GameSceneController;

// The game scene's own context: finds the project's services once, builds
// the scene's parts in the order of their list (parts/GameSceneParts.h) and
// takes them down when the scene goes.
class GameSceneContext final : public Core::DI::SceneContextComponent {
public:
    // Before the object is made (its Awake binds).
    static void SetAssets(std::filesystem::path assets);
    // Hands the scene's services and parts to the controller.
    void ConfigureController(GameSceneController& controller);

protected:
    void InitContainer() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GameScene> _scene;
};

} // namespace Corvane::Tallyrun::GameUi
