/*
 * Fills the host's scene table. Each scene goes in under its enum number and name, together with a
 * function that makes its objects; registering only stores these functions, and none is called
 * here. The caller's builders are moved into the table.
 */
#include "app/scenes/ProjectSceneSetup.h"

#include "app/context/TallyrunProjectContext.h"
#include "app/scenes/BootstrapSceneController.h"
#include "app/scenes/GdprSceneContext.h"
#include "app/scenes/MenuSceneController.h"
#include "app/scenes/placeholders/GamePlaceholderView.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "ui/runtime/ProjectScenes.h"

namespace Corvane::Tallyrun {

namespace {

// The scene's own objects first (`build` may be empty), then its controller.
template <class T>
void Scene(Engine::Gamehost& host, ProjectScenes scene, const char* objectName,
           std::function<void()> build = {}) {
    // The stored lambda outlives this call. It owns a copy of `build` but only the pointer
    // `objectName`, so pass a string literal.
    host.RegisterScene(static_cast<int>(scene), std::string(Base::NameOf(scene)), [objectName, build] {
        // Calling an empty std::function would throw, hence the test.
        if (build) {
            build();
        }
        Engine::GameObject::Create(objectName)->AddComponent<T>();
    });
}

} // namespace

void RegisterProjectScenes(Engine::Gamehost& host, std::function<void()> buildGameScene,
                           MenuSceneBuilders menus) {
    TallyrunProjectContext::RegisterTemplate();
    Scene<GdprSceneContext>(host, ProjectScenes::Gdpr, "SceneContext");
    Scene<BootstrapSceneController>(host, ProjectScenes::Bootstrap, "BootstrapSceneController",
                                    std::move(menus.Bootstrap));
    Scene<MenuSceneController>(host, ProjectScenes::Menu, "MenuSceneController", std::move(menus.Menu));
    // A given builder must also make the scene's controller, because this branch adds no component
    // of its own.
    if (buildGameScene) {
        host.RegisterScene(static_cast<int>(ProjectScenes::Game),
                           std::string(Base::NameOf(ProjectScenes::Game)), std::move(buildGameScene));
    } else {
        Scene<Placeholders::GamePlaceholderView>(host, ProjectScenes::Game, "GameSceneController");
    }
}

} // namespace Corvane::Tallyrun
