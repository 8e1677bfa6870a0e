#pragma once

#include "base/Event.h"
#include "engine/Color.h"
#include "events/framework/ui/banners/IEventKitBannerEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Events::WaterSort {

// The pictures of the event's banner settings; a null one keeps the
// template's own.
struct WaterSortBannerSprites {
    std::shared_ptr<Engine::Sprite> BackgroundShadow;
    std::shared_ptr<Engine::Sprite> BottomBackgroundImage;
    std::shared_ptr<Engine::Sprite> PlantIcon;
    std::shared_ptr<Engine::Sprite> CurrencyIcon;
    std::shared_ptr<Engine::Sprite> CircleImage;
    std::shared_ptr<Engine::Sprite> TimerIcon;
};

// What the menu banner reads of its event besides the common banner face:
// its moves and pictures. WasBannerShown reads the flag BannerShown; a tap
// (BannerClicked) on an active event's card notes the onboarding, plays the
// click sound, opens the event's screen, then reports the click. Main thread.
class IWaterSortBannerEvent : public Core::IEventKitBannerEvent {
public:
    // The Terminated flag of the event's record.
    virtual bool IsTerminated() const = 0;
    // The moves as the module's counters write them, without a plus sign.
    virtual std::string FormattedMoves() const = 0;
    // None when the event's banner settings are missing: the banner hides.
    virtual std::optional<WaterSortBannerSprites> BannerData() = 0;
    // Null before the event's progress exists.
    virtual Base::Event<>* MovesChanged() = 0;
    // A themed colour of the event: from the banner's theme part, or its own
    // themes; none when not found.
    virtual std::optional<Engine::Color> ThemeColor(std::string_view key, bool fromBannerThemes) const = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
