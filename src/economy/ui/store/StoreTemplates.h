#pragma once

#include "economy/ui/store/StoreServices.h"

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The store's screens, drawn in code: the store window, its purchase
// popup, and the store's page that the player's screen shows.
namespace Corvane::Tallyrun::Economy::StoreTemplates {

struct Sprites {
    std::shared_ptr<Engine::Sprite> Coin;  // may be null
    std::shared_ptr<Engine::Sprite> Panel; // sliced; may be null
    std::shared_ptr<Engine::Sprite> Back;  // the back arrow, pointing left; may be null
    std::shared_ptr<Engine::Sprite> Check; // the applied card's badge, a tick cut from a disc; may be null
};

// The store's page (a StoreWindowContent) over the whole of `parent`,
// with its services; its host drives it.
Engine::GameObject* BuildContent(Engine::Transform* parent, const Sprites& sprites,
                                 const StoreServices& services);

// Registers the window and the popup (StoreWindowView::TemplateName,
// StorePurchasePopupView::TemplateName) over `services`.
void Register(Sprites sprites, StoreServices services);
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::Economy::StoreTemplates
