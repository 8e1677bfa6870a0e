/*
 * Starts the project with its real splash and menu scenes and a saved profile past the tutorial,
 * then lets a test look at the windows shown. The constructor hands the scene builders and the
 * profile writer to the project run, and the window queries search that run's host afresh on each
 * call, so they follow scene changes.
 */
#include "MenuSceneRun.h"

#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/ProjectSceneSetup.h"
#include "app_run/SavedProfiles.h"
#include "engine/GameObject.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::Testing {

MenuSceneRun::MenuSceneRun(int width, int height, const std::function<void()>& beforeStart,
                           const std::function<void(TallyrunProjectContext::Setup&)>& adjustSetup)
    : _run(
          width, height,
          [](Engine::Gamehost& host) {
              RegisterProjectScenes(
                  host, {},
                  {[] { BuildBootstrapScene(TALLYRUN_ASSETS); }, [] { BuildMenuScene(TALLYRUN_ASSETS); }});
          },
          // A player past the tutorial, whose start-up ends in the menu.
          [](Fakes::ScriptedNativeHost& device) { SaveProfileAfterTheTutorial(device.PersistentFolder()); },
          {}, adjustSetup) {
    // Runs after _run is built, so the callback finds the project context. Calling an empty
    // std::function would throw, hence the check.
    if (beforeStart) {
        beforeStart();
    }
}

VaneUI::WindowsManager* MenuSceneRun::Windows() const {
    for (Engine::GameObject* root : _run.Host().GetRootGameObjects()) {
        if (auto* manager = root->GetComponent<VaneUI::WindowsManager>()) {
            return manager;
        }
    }
    return nullptr;
}

std::string MenuSceneRun::Top() const {
    const VaneUI::WindowsManager* manager = Windows();
    const auto top = manager ? manager->GetTop() : nullptr;
    return top ? top->ScreenId() : std::string();
}

} // namespace Corvane::Tallyrun::Testing
