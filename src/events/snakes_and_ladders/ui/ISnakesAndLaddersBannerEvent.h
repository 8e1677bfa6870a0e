#pragma once

#include "base/Event.h"
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class EventsTimerBehaviour;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

// What a menu banner reads of its event and tells it. The banner asks for
// it afresh at each use, as an ended event goes while its banner plays its
// hide. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersBannerEvent {
public:
    virtual ~ISnakesAndLaddersBannerEvent() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    // Unix seconds of the local clock.
    virtual std::uint32_t FinishDate() const = 0;
    virtual std::uint32_t Dices() const = 0;
    virtual std::uint32_t LeaderboardPosition() const = 0;
    // Null when the event's bundle has no palette.
    virtual const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const = 0;
    // False until the banner has been shown once.
    virtual bool WasBannerShown() const = 0;
    virtual Base::Event<>& StateChanged() = 0;
    // Null before the event's board is laid.
    virtual Base::Event<std::uint32_t>* PositionChanged() = 0;
    // Null: nothing hides the countdown and the dice at the finish date.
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
    // True, and the event marked terminated, once its termination time has passed.
    virtual bool IsPastTermination() = 0;
    // The card was tapped: the click sound, the onboarding's and analytics'
    // notes, then the event's screen.
    virtual void BannerClicked(const std::string& bannerType) = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
