#pragma once

#include "engine/Color.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/holiday/ui/EventPreparationBanner.h"
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"

#include <functional>
#include <memory>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The holiday's views, registered by name so that its packages' data objects
// can name them: the menu banner (phone and tablet) and the event's screen.
namespace Corvane::Tallyrun::Events::Preparation {
class EventPreparationController;
}

namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates {

// The holiday's own colours: a winter evening and its lights.
inline constexpr Engine::Color Night = Engine::Color::FromBytes(0x1F, 0x3B, 0x6E);
inline constexpr Engine::Color Lights = Engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
inline constexpr Engine::Color Snow = Engine::Color::FromBytes(0xF4, 0xF6, 0xFA);

inline constexpr const char* BannerPhone = "EventPreparation/BannerPhone";
inline constexpr const char* BannerTablet = "EventPreparation/BannerTablet";
// The popups' middles: the default promo's, the gradient promo's middle and
// background, the finish-win popup's and the time-up popup's. A Resources
// data path naming a registered view takes that view instead.
inline constexpr const char* PromoContent = "EventPreparation/PromoContent";
inline constexpr const char* PromoWithGradientContent = "EventPreparation/PromoWithGradientContent";
inline constexpr const char* PromoWithGradientBackground = "EventPreparation/PromoWithGradientBackground";
inline constexpr const char* FinishContentWin = "EventPreparation/FinishContentWin";
inline constexpr const char* FinishContentTimeUp = "EventPreparation/FinishContentTimeUp";
// A tutorial page with the app icon of the event's popups.
inline constexpr const char* TutorialPageWithAppIcon = "EventPreparation/TutorialPageWithAppIcon";

// Registers every view (again replaces them); the banners reach their
// events through `module`; the screen's steps show `stepGift` (null: a disc).
void Register(const EventPreparationBanner::Module& module,
              std::shared_ptr<Engine::Sprite> stepGift = nullptr);
// The same over the module's controller: a banner made after the controller
// has gone shows nothing of an event and opens nothing. The finish-win
// popup's award turns `looks`' spinner while it loads and shows its
// no-internet drawing when it cannot be had. The default promo shows
// `promoPicture` (the game's drawn winter town) over its sky; null leaves
// the sky alone. The result card draws `cardPictures`, the screen's steps
// `stepGift`.
void Register(std::weak_ptr<EventPreparationController> controller, const Core::AwardLookSprites& looks = {},
              std::shared_ptr<Engine::Sprite> promoPicture = nullptr,
              const HolidayWidgetTemplates::Pictures& cardPictures = {},
              std::shared_ptr<Engine::Sprite> stepGift = nullptr);
// The framework's looks as the module's views ask for them at each use;
// empty before the controller is initialised and once it has gone.
std::function<std::weak_ptr<Core::SubControllerThemes>()>
ThemesOf(std::weak_ptr<EventPreparationController> controller);
// The tutorial pages over the module's controller (Register calls it).
void RegisterTutorialPages(std::weak_ptr<EventPreparationController> controller);
// The popups' middles over the module's controller (Register calls it).
void RegisterPopupContents(std::weak_ptr<EventPreparationController> controller,
                           const Core::AwardLookSprites& looks = {},
                           std::shared_ptr<Engine::Sprite> promoPicture = nullptr);
// The content component a registered template's prototype carries; null
// when the template is unknown or has none.
template <typename T> const T* ContentPrototype(const char* view);
// The windows the holiday opens over the game's managers: its screen; null
// before Register.
std::shared_ptr<VaneUI::UiSceneSettings> ScreenSceneSettings();

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTemplates
