#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI
namespace Corvane::Awards::UI {
class AwardsAdapterChallenges;
class AwardsAdapterSounds;
class AwardsWrapper;
} // namespace Corvane::Awards::UI

namespace Corvane::Tallyrun {

// What the menu scene binds for the awards screen.
struct AwardsScreenBinding {
    std::shared_ptr<Awards::UI::AwardsAdapterSounds> Sounds;
    std::shared_ptr<Awards::UI::AwardsAdapterChallenges> Challenges;
    std::shared_ptr<Awards::UI::AwardsWrapper> Wrapper;
};

// The awards screen of the menu scene, over the project's awards manager:
// its sounds and calendar adapters, its templates (added to `settings`) and
// the wrapper that opens it through `windows`; its rows' named pictures
// (crowns, the no-connection icon, placeholders) come from `loadSprite`. None
// when the project has no initialised awards manager.
std::optional<AwardsScreenBinding> BindAwardsScreen(
    VaneUI::UiSceneSettings& settings, std::function<VaneUI::IWindowsManager*()> windows,
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& name, Engine::Vector4 border)> loadSprite);

} // namespace Corvane::Tallyrun
