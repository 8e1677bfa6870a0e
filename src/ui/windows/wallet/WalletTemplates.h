#pragma once

#include <memory>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::VaneUI::Wallet {

class VaneRewardBadgeBehaviour;
class VaneWalletChipsBehaviour;
class VaneWalletsCollectScreenView;
class VaneWalletsWidgetController;

// The wallet kit's object trees. Texts use the shipped fonts, Arabic ones
// when `arabic`.
namespace WalletTemplates {

// The card, 335 wide, as high as its rows of chips (three to a row).
VaneWalletsWidgetController* Card(Engine::Transform* parent);
// A chip: a pill with the icon on the left and the balance; Medium and Large.
VaneWalletChipsBehaviour* Chip(Engine::Transform* parent, bool arabic = false);
// A badge: a tile with the icon, a "+N" plate under it and an advert badge
// on its top corner; Small and Large.
VaneRewardBadgeBehaviour* Badge(Engine::Transform* parent, bool arabic = false);
// The collect screen's view ("ui.wallets_collect"): a dimmed screen, the
// badges' area and the collect button ("wallet_collect" of `localization`,
// empty without one) under it, laid out for its language.
VaneWalletsCollectScreenView* CollectScreen(Engine::Transform* parent,
                                            const Localization::ILocalizationController* localization);

// Registers the collect screen's view template once per runtime (its texts
// in the language of `localization` when a view is made).
void RegisterCollectScreen(std::weak_ptr<const Localization::ILocalizationController> localization);
// RegisterCollectScreen, and names the template in `settings`
// for phones and tablets.
void AddCollectScreenTo(UiSceneSettings& settings,
                        std::weak_ptr<const Localization::ILocalizationController> localization);

} // namespace WalletTemplates

} // namespace Corvane::VaneUI::Wallet
