#pragma once

#include "events/framework/binding/EventsCoreWrapper.h"
#include "game_ui/window/win/IWinScreenEvents.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// The result window's side of the events framework, through the game's
// binding: finished events are this run's, popups the framework's.
class EventsWinScreen final : public IWinScreenEvents {
public:
    // `events` is required.
    explicit EventsWinScreen(std::shared_ptr<Events::Binding::EventsCoreWrapper> events)
        : _events(std::move(events)) {}

    bool IsEventFinished(std::uint32_t eventId) const override {
        return _events->FinishedEvents().contains(eventId);
    }
    bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) override {
        if (!onPopupClosed) {
            onPopupClosed = [] {};
        }
        return _events->Controller().PublicApi().Ui().TryShowPopupOnWinScreen(onPopupClosed);
    }
    Base::Event<>& ShowPopupRequest() override {
        return _events->Controller().PublicApi().Ui().ShowPopupRequest();
    }
    Base::Event<const VaneUI::Widgets::VaneWidgetId&>& TerminateWidgetRequest() override {
        return _events->Controller().PublicApi().Ui().TerminateWidgetRequest();
    }

private:
    std::shared_ptr<Events::Binding::EventsCoreWrapper> _events;
};

} // namespace Corvane::Tallyrun::GameUi
