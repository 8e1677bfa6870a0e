// The gallery's table of the built-in screens' pages: each library with pages
// has one line here (and is in tallyrun-uigallery's DEPS beside it). A module
// that plugs in (an event module) registers its pages from its own folder
// through the generated RegisterModuleGalleryPages instead.

#include "ui/gallery/main/GalleryPages.h"

#include "app/debug/DebugGalleryPages.h"
#include "app/screens/AppScreensGalleryPages.h"
#include "awards/ui/gallery/AwardsGalleryPages.h"
#include "economy/ui/views/extra_challenge/CoinBetGalleryPages.h"
#include "events/framework/ui/gallery/EventsGalleryPages.h"
#include "game_ui/window/bonus/BonusGalleryPages.h"
#include "menus/banners/gallery/BannersGalleryPages.h"
#include "platform/ui/rewarded/RewardedGalleryPages.h"
#include "session/bonus/BonusModificatorCatalogJson.h"
#include "ui/gallery/UiKitGalleryPages.h"
#include "ui/gallery/main/ModuleGalleryPages.h"

namespace Corvane::Gallery {

namespace Bonus = Corvane::Tallyrun::Gameplay::ChooseBonus;

GalleryPageRegistry GalleryPages() {
    GalleryPageRegistry pages;
    RegisterUiKitGalleryPages(pages);
    Tallyrun::RegisterAppScreensGalleryPages(pages);
    Bonus::RegisterBonusGalleryPages(pages, Bonus::ReadShippedBonusCatalog);
    Tallyrun::UI::Banners::Gallery::RegisterBannersGalleryPages(pages);
    Platform::RegisterRewardedGalleryPages(pages);
    Awards::UI::Gallery::RegisterAwardsGalleryPages(pages);
    Tallyrun::Events::Core::Gallery::RegisterEventsGalleryPages(pages);
    Tallyrun::ExtraChallenge::RegisterCoinBetGalleryPages(pages);
    Tallyrun::RegisterDebugGalleryPages(pages);
    RegisterModuleGalleryPages(pages);
    return pages;
}

} // namespace Corvane::Gallery
