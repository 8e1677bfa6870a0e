#pragma once

#include "engine/Vector4.h"

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
class WindowsManager;
} // namespace Corvane::VaneUI

namespace Corvane::Tallyrun::MenuScene {

struct MenuSceneServices;

// What the menu and bootstrap scenes' windows stand on.
namespace MenuSceneFrame {

// The menus' own templates, the settings' ones when `withSettings` (the
// start-up bound their services), and the continue-or-restart sheet's.
void RegisterTemplates(const std::filesystem::path& assets, bool withSettings);
// A windows manager over its own canvas, drawn for the phone layout; not
// started.
VaneUI::WindowsManager* MakeWindows();
// Between the parts' two rounds: the scene's windows manager starts over the
// windows the parts added, with the back key and a navigation stack.
void StartWindows(MenuSceneServices& services, std::shared_ptr<VaneUI::UiSceneSettings> windows);

// A picture of `assets`/sprites; a missing or broken file is logged and
// shows the placeholder.
std::shared_ptr<Engine::Sprite> Sprite(const std::filesystem::path& assets, const char* name,
                                       Engine::Vector4 border = {});
// The rounded panel, sliced outside its corners.
std::shared_ptr<Engine::Sprite> PanelSprite(const std::filesystem::path& assets);

} // namespace MenuSceneFrame

} // namespace Corvane::Tallyrun::MenuScene
