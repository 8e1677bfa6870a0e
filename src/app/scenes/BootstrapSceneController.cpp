/*
 * Takes the player out of the start-up scene once the project context is initialised. The routine
 * waits for that first, because it then looks up services through the context. It asks for
 * notification access, checks the services it cannot do without, and loads either the menu or the
 * tutorial's game.
 */
#include "app/scenes/BootstrapSceneController.h"

#include "app/context/ProjectServices.h"
#include "app/context/TallyrunProjectContext.h"
#include "app/notifications/LocalNotificationsPlanner.h"
#include "platform/api/ICrossPromoController.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun {

Engine::Routine BootstrapSceneController::StartRoutine() {
    co_yield BaseSceneController::StartRoutine();
    co_yield Engine::WaitUntil{[] { return TallyrunProjectContext::IsInitialized(); }};
    // Asked once a start, once start-up is over.
    if (const auto notifications = FindService<Notifications::LocalNotificationsPlanner>()) {
        notifications->RequestAccess();
    }
    const auto gameManager = FindService<Gameplay::GameManager>();
    const auto user = FindService<Data::UserProfileManager>();
    const auto profile = FindService<Data::GameProfileManager>();
    // The message names the first one missing in this order: with both user and profile absent it
    // says UserProfileManager.
    if (!gameManager || !user || !profile) {
        throw Base::ArgumentNullException(!gameManager ? "GameManager"
                                          : !user      ? "UserProfileManager"
                                                       : "GameProfileManager");
    }
    if (user->Profile().IsTutorialComplete) {
        if (const auto crossPromo = FindService<Platform::ICrossPromoController>()) {
            crossPromo->ShowCrossPromo();
        }
        // MenuSceneController reads these args as it starts, so they are set before the scene is
        // asked for. Their type is not Daily, so no calendar opens over the main menu.
        profile->SetMainWindowArgs(
            std::make_shared<Data::MainWindowArgs>(Gameplay::GameType::Default, false, nullptr));
        SceneHelper::LoadScene(ProjectScenes::Menu);
    } else {
        // A new player starts in the intro tutorial.
        gameManager->PrepareTutorial();
        SceneHelper::LoadScene(ProjectScenes::Game);
    }
}

} // namespace Corvane::Tallyrun
