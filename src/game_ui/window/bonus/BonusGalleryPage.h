#pragma once

#include "base/Subscription.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "session/api/BonusModificatorCatalog.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The gallery's "bonus" page: six cards on a 375 x 667 canvas that spin
// their wheels in, then settle into their looks: a Score card in
// ReadyChoose, Chosen, Rewarded (enhanced to x3) and NoRewarded, a Remove
// card in ReadyChoose and a Coins card in Rewarded without enhancement. The
// cards' taps are written to `out` ("card 0 OnBodyButtonClick"). The page
// must outlive its cards' objects.
struct BonusGalleryPage {
    BonusModificatorVisuals Visuals;
    BonusModificatorCatalog Catalog;
    Engine::GameObject* Root = nullptr;
    std::vector<Base::Subscription> Taps;
};

// Builds the page into `page` (kept where it is: the cards point into it)
// over the shipped `catalog`, which the caller reads.
void BuildBonusGalleryPage(BonusGalleryPage& page, BonusModificatorCatalog catalog,
                           const std::filesystem::path& assets,
                           const Localization::ILocalizationController& l10n, std::ostream& out);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
