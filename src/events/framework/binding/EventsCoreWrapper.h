#pragma once

#include "base/Subscription.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/controller/EventsController.h"
#include "session/api/events/IEventsCoreWrapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Corvane::Tallyrun::Events::Binding {

class EventsAdapterLevels;
class EventsAdapterUi;
class EventsAdapterTutorial;

// The game's hold on the events framework: it builds the controller with
// the game's six adapters and turns the game's moments (a game won or lost,
// a chance for a popup, an event finished) into framework calls. Built once
// at start-up; lives for the whole run. Main thread.
class EventsCoreWrapper final : public IEventsCoreWrapper {
public:
    // `managers` carries the shell's part (types, settings, app, config, AB,
    // utils, network, support desk, awards, widget rules); the wrapper adds
    // its adapters, no avatars and no restriction lists, and initialises the
    // controller. Throws what a rewards adapter without its services throws.
    EventsCoreWrapper(EventsBindingServices services, Core::EventsControllerInitializationManagers managers);
    ~EventsCoreWrapper() override;

    Core::EventsController& Controller() { return *_controller; }
    // The events that finished during this run.
    const std::set<std::uint32_t>& FinishedEvents() const { return _finishedEvents; }
    EventsAdapterLevels& Levels() { return *_levels; }
    EventsAdapterUi& Ui() { return *_ui; }

    void EventLevelStarted(const EventPlayRequest& request) override;
    void EventsLevelProgressChanged(const EventPlayRequest& request, float progress) override;
    void EventLevelCompleted(const EventPlayRequest& request, float levelTimeSeconds,
                             const std::map<std::string, std::string>& boosters) override;
    void EventLevelLose(const EventPlayRequest& request, float levelTimeSeconds,
                        const std::map<std::string, std::string>& boosters) override;
    // The last good title when the framework answers none or fails.
    std::string GetEventTitle(const EventPlayRequest& request) override;
    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(bool useAdditionalData) override;
    void AnyLevelLose(bool useAdditionalData) override;
    void CheckTimers() override;
    // The main menu (on top, able to show one) first, then the win screen.
    bool TryToShowPopup();
    void OnEventFinished(std::uint32_t eventType, std::uint32_t eventId);

private:
    void ReportLevelEnd(bool completed);

    EventsBindingServices _services;
    std::optional<std::string> _cachedEventTitle;
    std::unique_ptr<Core::EventsController> _controller;
    std::set<std::uint32_t> _finishedEvents;
    std::shared_ptr<EventsAdapterLevels> _levels;
    std::shared_ptr<EventsAdapterUi> _ui;
    std::shared_ptr<EventsAdapterTutorial> _tutorial;
    Base::Subscription _showPopupRequest;
    Base::Subscription _eventFinished;
};

} // namespace Corvane::Tallyrun::Events::Binding
