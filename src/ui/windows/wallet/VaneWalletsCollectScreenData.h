#pragma once

#include "engine/Object.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI::Wallet {

class VaneWalletChipsBehaviour;

// What the wallet card hands its collect screen. Badge k belongs to chip k.
struct VaneWalletsCollectScreenData {
    std::shared_ptr<VaneWalletsWidgetData> Data;
    // The card's root, over which the badges gather.
    Engine::Handle<Engine::RectTransform> WidgetRect;
    // The card's own list: a termination on the card shows here at once.
    std::shared_ptr<const std::vector<Engine::Handle<VaneWalletChipsBehaviour>>> ChipsList;
    std::function<void()> ClickSound;
    // Re-places the card's chips; run on every frame of the hide.
    std::function<void()> UpdateRowsLayout;
    // The card's completion step; the screen runs it exactly once per opening.
    std::function<void()> OnAnimationComplete;
    VaneWalletsWidgetData::ButtonsFade HideWinScreenButtons;
    VaneWalletsWidgetData::ButtonsFade ShowWinScreenButtons;
};

} // namespace Corvane::VaneUI::Wallet
