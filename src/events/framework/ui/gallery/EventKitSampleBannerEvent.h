#pragma once

#include "base/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {
class EventsTimerBehaviour;
class SubControllerLocalization;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Core::EventKit {

// A banner page's sample event as a module's banner reads it, `I` being the
// module's banner event (an IEventKitBannerEvent): active until finished,
// shown before, with no timers, texts or looks of the framework (the
// countdown runs on its own; nothing waits for the finish date); a tap is
// printed, whatever else the banner tells it is dropped. The module adds
// what its card shows besides, its finish date among them.
template <class I> class SampleBannerEvent : public I {
public:
    SampleBannerEvent(std::string name, bool finished, std::function<void(const std::string&)> print)
        : _finished(finished), _name(std::move(name)), _print(std::move(print)) {}

    bool IsActive() const override { return !_finished; }
    bool IsFinished() const override { return _finished; }
    bool WasBannerShown() const override { return true; }
    Base::Event<>& StateChanged() override { return _changed; }
    EventsTimerBehaviour* Timers() override { return nullptr; }
    SubControllerLocalization* Texts() override { return nullptr; }
    std::weak_ptr<SubControllerThemes> Themes() override { return {}; }
    void BannerConfigured(const std::string&) override {}
    void BannerFocusChanged(bool) override {}
    void BannerShown(const std::string&) override {}
    void BannerHidden() override {}
    void BannerClicked(const std::string&) override { _print(_name + " banner: play"); }

protected:
    const bool _finished;

private:
    std::string _name;
    std::function<void(const std::string&)> _print;
    Base::Event<> _changed;
};

} // namespace Corvane::Tallyrun::Events::Core::EventKit
