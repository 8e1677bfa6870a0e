/*
 * Supplies what the scene's windows rest on: pictures from the assets folder, the templates drawn
 * with them, and a windows manager that is made first and started later. The result of MakeWindows
 * has to be in s.Windows before the parts' first round, whose click handlers take a handle to it,
 * and StartWindows then starts that same manager.
 */
#include "app/menu_scene/parts/MenuSceneFrame.h"

#include "app/menu_scene/parts/MenuSceneServices.h"
#include "app/screens/ActionSheetTemplates.h"
#include "engine/core/IDeviceTypeProvider.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "l10n/api/ILocalizationListener.h"
#include "menus/main_menu/MainMenuTemplate.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "menus/windows/SettingsWindowsTemplates.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <string>

namespace Corvane::Tallyrun::MenuScene::MenuSceneFrame {

namespace {

// The phone layout the menus are drawn for.
constexpr Engine::Vector2 ReferenceSize{375, 667};

} // namespace

// The name is given without folder or extension: "coin" reads sprites/coin.png under the assets.
// Nothing is kept between calls, so a caller that shows a picture often should hold on to the
// result.
std::shared_ptr<Engine::Sprite> Sprite(const std::filesystem::path& assets, const char* name,
                                       Engine::Vector4 border) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / (std::string(name) + ".png")).string()),
        name, 100, border);
}

std::shared_ptr<Engine::Sprite> PanelSprite(const std::filesystem::path& assets) {
    return Sprite(assets, "panel_rounded", {16, 16, 16, 16});
}

void RegisterTemplates(const std::filesystem::path& assets, bool withSettings) {
    // The panel and the icon are loaded once and shared by the main menu's and the popups'
    // templates.
    const auto panel = PanelSprite(assets);
    const auto icon = Sprite(assets, "app_icon");
    Menus::MainMenuTemplate::Register(
        {Sprite(assets, "coin"), Sprite(assets, "best_score_trophy"), icon, panel});
    Menus::MenuWindowsTemplates::Register({panel, Sprite(assets, "loader_spinner"), icon});
    if (withSettings)
        Menus::SettingsWindowsTemplates::Register();
    ActionSheetTemplates::Register();
}

VaneUI::WindowsManager* MakeWindows() {
    return VaneUI::CreateWindowsCanvas("WindowsCanvas", ReferenceSize, 1);
}

void StartWindows(MenuSceneServices& s, std::shared_ptr<VaneUI::UiSceneSettings> windows) {
    // The scene's own windows come first in the list, and the events' registries follow when that
    // module is present.
    auto registries =
        std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{std::move(windows)});
    if (s.EventsScenes) {
        registries->insert(registries->end(), s.EventsScenes->Registries.begin(),
                           s.EventsScenes->Registries.end());
    }
    s.Windows->Initialize(registries, s.DeviceType, s.LocalizationListener, s.Windows->MakeStack());
}

} // namespace Corvane::Tallyrun::MenuScene::MenuSceneFrame
