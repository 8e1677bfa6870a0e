#pragma once

#include "base/Event.h"
#include "events/framework/ui/banners/IEventKitBannerEvent.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"

#include <cstdint>

// What a menu banner reads of its event besides the common banner face:
// its dice and place. A tap (BannerClicked) plays the click sound, notes
// the onboarding and analytics, then opens the event's screen. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersBannerEvent : public Core::IEventKitBannerEvent {
public:
    virtual std::uint32_t Dices() const = 0;
    virtual std::uint32_t LeaderboardPosition() const = 0;
    // Null when the event's bundle has no palette.
    virtual const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const = 0;
    // Null before the event's board is laid; the timers (Timers) hide the
    // dice as well as the countdown at the finish date.
    virtual Base::Event<std::uint32_t>* PositionChanged() = 0;
    // True, and the event marked terminated, once its termination time has passed.
    virtual bool IsPastTermination() = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
