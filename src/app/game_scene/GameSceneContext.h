#pragma once

#include "app/game_scene/IGameSceneParts.h"
#include "core/engine/SceneContextComponent.h"
#include "game_ui/window/api/ISecondChanceController.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

class GameSceneController;

// The game scene's own context: binds the scene's services in the order the
// scene's objects look them up, and takes them down when the scene goes.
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
    struct Scene;
    SecondChanceControllerFactory MakeSecondChanceFactory();
    std::shared_ptr<Scene> _scene;
};

} // namespace Corvane::Tallyrun::GameUi
