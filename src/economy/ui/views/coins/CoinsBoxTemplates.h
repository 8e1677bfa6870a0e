#pragma once

#include "economy/ui/views/coins/CoinsRewardPopupView.h"

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}
namespace Corvane::Tallyrun::Coins {
class CoinsBoxWidget;
}

// The coin box card and popup as drawn object trees: the box, its lid and
// shadow, the glow, nine decorations as simple shapes and ten coins.
namespace Corvane::Tallyrun::Coins::CoinsBoxTemplates {

struct Sprites {
    std::shared_ptr<Engine::Sprite> Coin;  // a gold disc; may be null
    std::shared_ptr<Engine::Sprite> Panel; // the card and buttons, sliced; may be null
};

inline constexpr int CoinImages = 10;

// The card under `parent`, inactive, for the win screen to copy.
Coins::CoinsBoxWidget* BuildCard(Engine::Transform* parent, const Sprites& sprites);

// The popup's template under its name; its copies take `services`.
void RegisterPopup(Sprites sprites, CoinsRewardPopupServices services);
// Adds the popup to the phone and tablet registries.
void AddPopupTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::Coins::CoinsBoxTemplates
