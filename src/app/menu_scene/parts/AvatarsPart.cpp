/*
 * Puts the avatars module's two screens into the scene during the round that runs before the
 * windows manager starts, and adds nothing when the controller is null or disabled. Each screen is
 * registered with its data first and then added to the windows. There is no second round: the Me
 * screen's part asks the shared controller itself whether avatars are on.
 */
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsScreen.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "menus/me/MeTemplates.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The new-avatar reward screen and the avatars screen, while the module is
// on.
void AddAvatarsWindows(MenuSceneServices& s, VaneUI::UiSceneSettings& windows) {
    namespace Templates = Corvane::Avatars::AvatarsTemplates;
    const auto& avatars = s.Avatars;
    if (!avatars || !avatars->IsEnabled()) {
        return;
    }
    // Loaded once and handed to both registrations below.
    const Templates::PictureSprites pictures = Templates::LoadPictureSprites(s.Assets);
    Templates::RegisterRewardScreen(
        avatars.get(), Templates::LoadDefaultAvatar(s.Assets, avatars->Settings().DefaultAvatarPath),
        pictures);
    Templates::AddRewardScreenTo(windows);
    // The phone screen's bar is the Me window's; Main goes back to the menu.
    Corvane::Avatars::AvatarsTabBarSetup tabBar;
    tabBar.Template = Engine::TemplateReference::ByName(ModulesImplementation::MeTemplates::TabBar);
    tabBar.Buttons = {UiElements::TabBarButtonType::Main, UiElements::TabBarButtonType::Me};
    // The manager is looked up at each click, so a click that finds none does nothing. Me is on
    // the bar but has no action here.
    tabBar.Click =
        [handle = Engine::Handle<VaneUI::WindowsManager>(s.Windows)](UiElements::TabBarButtonType type) {
            if (VaneUI::WindowsManager* manager = handle.Get();
                manager != nullptr && type == UiElements::TabBarButtonType::Main) {
                UI::WindowsManagerExtensions::OpenMainMenu(*manager, nullptr);
            }
        };
    // The bar is moved away here, so its template, buttons and click must be set before this call.
    Templates::RegisterAvatarsScreen(
        avatars.get(), Templates::LoadDefaultAvatar(s.Assets, avatars->Settings().DefaultAvatarPath),
        std::move(tabBar), pictures);
    Templates::AddAvatarsScreenTo(windows);
}

} // namespace

const MenuScenePart AvatarsPart{AddAvatarsWindows, nullptr};

} // namespace Corvane::Tallyrun::MenuScene
