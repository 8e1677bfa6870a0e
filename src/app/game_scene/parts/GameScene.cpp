/*
 * Defines the constructor and destructor where PairsView and TutorialController are complete
 * types, as the unique_ptr members require.
 */
#include "app/game_scene/parts/GameScene.h"

#include "game_ui/board/debug/PairsView.h"
#include "game_ui/board/tutorial/TutorialController.h"

namespace Corvane::Tallyrun::GameUi {

GameScene::GameScene(GameSceneServices services) : Services(std::move(services)) {}

GameScene::~GameScene() = default;

} // namespace Corvane::Tallyrun::GameUi
