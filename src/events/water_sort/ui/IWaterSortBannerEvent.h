#pragma once

#include "base/Event.h"
#include "engine/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::Tallyrun::Events::Core {
class EventsTimerBehaviour;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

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

// What the menu banner reads of its event and tells it. The banner asks
// for it afresh at each use, as an ended event goes while its banner plays
// its hide. Main thread.
class IWaterSortBannerEvent {
public:
    virtual ~IWaterSortBannerEvent() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    // The Terminated flag of the event's record.
    virtual bool IsTerminated() const = 0;
    // Unix seconds of the local clock.
    virtual std::uint32_t FinishDate() const = 0;
    // The moves as the module's counters write them, without a plus sign.
    virtual std::string FormattedMoves() const = 0;
    // False until the banner has been shown once (flag BannerShown).
    virtual bool WasBannerShown() const = 0;
    // None when the event's banner settings are missing: the banner hides.
    virtual std::optional<WaterSortBannerSprites> BannerData() = 0;
    virtual Base::Event<>& StateChanged() = 0;
    // Null before the event's progress exists.
    virtual Base::Event<>* MovesChanged() = 0;
    // A themed colour of the event: from the banner's theme part, or its own
    // themes; none when not found.
    virtual std::optional<Engine::Color> ThemeColor(std::string_view key, bool fromBannerThemes) const = 0;
    // Null: nothing hides the countdown at the finish time.
    virtual Core::EventsTimerBehaviour* Timers() = 0;
    // Null without the framework's texts.
    virtual Core::SubControllerLocalization* Texts() = 0;
    // The framework's looks; empty or gone: the banner keeps its template's.
    virtual std::weak_ptr<Core::SubControllerThemes> Themes() = 0;

    // The banner's analytics: configured as `bannerType`, focus changes.
    virtual void BannerConfigured(const std::string& bannerType) = 0;
    virtual void BannerFocusChanged(bool isFocus) = 0;
    // The event's own rules for a shown and a hidden banner (either may end
    // the event).
    virtual void BannerShown(const std::string& bannerType) = 0;
    virtual void BannerHidden() = 0;
    // An active event's card was tapped: the onboarding's note, the click
    // sound, the event's screen, then the click's report.
    virtual void BannerClicked(const std::string& bannerType) = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
