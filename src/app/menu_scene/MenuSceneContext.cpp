/*
 * Sets up the windows of two scenes over the same frame helpers. The menu scene fills one services
 * record and passes it through its list of parts twice, first to collect windows, then to bind.
 * The bootstrap scene needs no parts: it adds the splash to fresh settings and opens it.
 */
#include "app/menu_scene/MenuSceneContext.h"

#include "app/menu_scene/MenuSceneSetup.h"
#include "app/menu_scene/parts/MenuSceneFrame.h"
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "engine/GameObject.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SplashWindowController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun {

void MenuSceneContext::InitContainer() {
    using namespace MenuScene;
    MenuSceneServices services = FindMenuSceneServices();
    services.Context = InternalContext().get();
    services.Assets = _assets;

    MenuSceneFrame::RegisterTemplates(services.Assets, services.Settings != nullptr);
    services.Windows = MenuSceneFrame::MakeWindows();
    auto windows = std::make_shared<VaneUI::UiSceneSettings>();
    // Each part may leave out either step. With parts A and B the order is A's windows, B's
    // windows, start, A's bind, B's bind, so binding begins only after the windows have been
    // started.
    for (const MenuScenePart* part : MenuSceneParts) {
        if (part->AddWindows) {
            part->AddWindows(services, *windows);
        }
    }
    // `windows` is given away here and must not be used by the second loop.
    MenuSceneFrame::StartWindows(services, std::move(windows));
    for (const MenuScenePart* part : MenuSceneParts) {
        if (part->Bind) {
            part->Bind(services);
        }
    }
}

void BuildMenuScene(const std::filesystem::path& assets) {
    Engine::GameObject::Create("SceneContext")->AddComponent<MenuSceneContext>(assets);
}

void BuildBootstrapScene(const std::filesystem::path& assets) {
    MenuScene::MenuSceneFrame::RegisterTemplates(assets, Menus::SettingsServices::Find() != nullptr);
    VaneUI::WindowsManager* manager = MenuScene::MenuSceneFrame::MakeWindows();
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    Menus::MenuWindowsTemplates::AddSplashTo(*settings);
    // The settings must hold the splash before this call, and `Open` must follow it.
    manager->Initialize(settings, nullptr);
    manager->Open<Menus::SplashWindowController>();
}

} // namespace Corvane::Tallyrun
