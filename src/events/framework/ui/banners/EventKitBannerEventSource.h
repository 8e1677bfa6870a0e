#pragma once

#include "base/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

class EventsTimerBehaviour;
class SubControllerLocalization;
class SubControllerThemes;

// A running event of the module's root `Controller` as its menu banner sees
// it through the module's banner face `Face`: what every module answers
// alike from its `Event` (general state, finish date, state changes, banner
// analytics and the banner's state steps) and its controller (timers,
// texts, looks). Holds the event while the banner uses it; the controller outlives
// both. Both types need be complete only where the source is made.
template <class Face, class Controller, class Event> class EventKitBannerEventSource : public Face {
public:
    EventKitBannerEventSource(Controller& controller, std::shared_ptr<Event> ev)
        : _controller(controller), _event(std::move(ev)) {}

    bool IsActive() const override {
        return _event->GeneralState() == decltype(_event->GeneralState())::Active;
    }
    bool IsFinished() const override {
        return _event->GeneralState() == decltype(_event->GeneralState())::Finished;
    }
    std::uint32_t FinishDate() const override { return _event->FinishDate(); }
    Base::Event<>& StateChanged() override { return _event->EventStateChanged(); }
    EventsTimerBehaviour* Timers() override { return _controller.Timers(); }
    SubControllerLocalization* Texts() override { return _controller.Localization(); }
    std::weak_ptr<SubControllerThemes> Themes() override { return _controller.ThemesHandle(); }
    void BannerConfigured(const std::string& bannerType) override {
        _event->BannerAnalytics().SetBannerState("ready");
        _event->BannerAnalytics().SetBannerType(bannerType);
    }
    void BannerFocusChanged(bool isFocus) override { _event->BannerAnalytics().OnFocusChanged(isFocus); }
    void BannerShown(const std::string& /*bannerType*/) override { _event->States().OnBannerShown(); }
    void BannerHidden() override { _event->States().OnBannerHide(); }

protected:
    Controller& _controller;
    std::shared_ptr<Event> _event;
};

// The banners' lookup of events by id (`Source::Find`) over a controller
// they must not keep alive: once it has gone every id finds none.
template <class Source, class Controller>
auto EventKitBannerEvents(const std::shared_ptr<Controller>& controller) {
    std::weak_ptr<Controller> held = controller;
    return [held](std::uint32_t eventId) {
        const auto live = held.lock();
        return live ? Source::Find(*live, eventId) : nullptr;
    };
}

} // namespace Corvane::Tallyrun::Events::Core
