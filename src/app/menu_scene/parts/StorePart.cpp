/*
 * Adds the theme store to the menu scene in two forms, a popup and a page of the player's screen,
 * both built from the same services and sprites. The popup goes into the scene's window settings
 * first, and its result decides whether the page's template is registered. The page is built
 * later, when the registry runs the stored builder.
 */
#include "app/context/StoreComposition.h"
#include "app/menu_scene/parts/MenuSceneFrame.h"
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "economy/ui/store/MeStoreWindowContent.h"
#include "economy/ui/store/StoreWindowContent.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "menus/me/MeContentOffset.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The store's page of the player's screen: the store's own page under the
// screen's header, which has the back button and the title.
void RegisterStoreMePage(const Economy::StoreServices& services,
                         const Economy::StoreTemplates::Sprites& sprites) {
    // The builder outlives this call, so it captures the services and sprites by copy; capturing
    // the references would leave them dangling once AddStorePartWindows returns.
    Engine::TemplateRegistry::Register<Economy::MeStoreWindowContent>(
        Economy::MeStoreWindowContent::TemplateName, [services, sprites](Engine::Transform* parent) {
            Engine::GameObject* root = Engine::GameObject::Create("MeStorePage", parent);
            root->rectTransform()->Stretch();
            root->AddComponent<ModulesImplementation::MeContentOffset>();
            auto* page = root->AddComponent<Economy::MeStoreWindowContent>();
            Engine::GameObject* content =
                Economy::StoreTemplates::BuildContent(root->transform(), sprites, services);
            page->Store = content->GetComponent<Economy::StoreWindowContent>();
            // Only these two children are hidden, because the screen's header already shows them;
            // the rest of the bar stays. A missing bar or child is skipped.
            if (Engine::Transform* bar = content->transform()->Find("TopBar")) {
                for (const char* part : {"Back", "Title"}) {
                    if (Engine::Transform* child = bar->Find(part))
                        child->gameObject()->SetActive(false);
                }
            }
            return root;
        });
}

// The theme store: its popup, and its page of the player's screen.
void AddStorePartWindows(MenuSceneServices& s, VaneUI::UiSceneSettings& windows) {
    // The store gets a function instead of a pointer, so the manager is looked up through the
    // handle at the time of use.
    const Economy::StoreServices store = MakeStoreServices(
        s.Assets, [handle = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]() -> VaneUI::IWindowsManager* {
            return handle.Get();
        });
    // The sprites are matched by position: coin, panel, back, check.
    const Economy::StoreTemplates::Sprites sprites{
        MenuSceneFrame::Sprite(s.Assets, "coin"), MenuSceneFrame::PanelSprite(s.Assets),
        MenuSceneFrame::Sprite(s.Assets, "menu/back"), MenuSceneFrame::Sprite(s.Assets, "menu/check")};
    if (AddStoreWindows(windows, store, sprites)) {
        RegisterStoreMePage(store, sprites);
    }
}

} // namespace

const MenuScenePart StorePart{AddStorePartWindows, nullptr};

} // namespace Corvane::Tallyrun::MenuScene
