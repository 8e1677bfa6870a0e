#pragma once

#include "base/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

class EventsTimerBehaviour;
class SubControllerLocalization;
class SubControllerThemes;

// What every module's menu banner reads of its event and tells it (a
// module's banner face adds what its card shows besides). The banner asks
// for it afresh at each use, as an ended event goes while its banner plays
// its hide. Main thread.
class IEventKitBannerEvent {
public:
    virtual ~IEventKitBannerEvent() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    // Unix seconds of the local clock.
    virtual std::uint32_t FinishDate() const = 0;
    // False until the banner has been shown once.
    virtual bool WasBannerShown() const = 0;
    virtual Base::Event<>& StateChanged() = 0;
    // Null: nothing hides the countdown at the finish date.
    virtual EventsTimerBehaviour* Timers() = 0;
    // Null without the framework's texts.
    virtual SubControllerLocalization* Texts() = 0;
    // The framework's looks; empty or gone: the banner keeps its template's.
    virtual std::weak_ptr<SubControllerThemes> Themes() = 0;

    // The banner's analytics: configured as `bannerType`, focus changes.
    virtual void BannerConfigured(const std::string& bannerType) = 0;
    virtual void BannerFocusChanged(bool isFocus) = 0;
    // The event's own rules for a shown and a hidden banner (either may end
    // the event).
    virtual void BannerShown(const std::string& bannerType) = 0;
    virtual void BannerHidden() = 0;
    // The card was tapped; the module says what follows.
    virtual void BannerClicked(const std::string& bannerType) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
