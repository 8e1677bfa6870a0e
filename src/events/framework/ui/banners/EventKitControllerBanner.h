#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/banners/EventKitBanner.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// A banner card that reaches its event through the module's root
// `Controller` (its Processor().GetEvent(id)), asked for at each use; the
// event learns of a finished hide through OnBannerHide. The controller's
// type need be complete only where Event and HideThenTellEvent are used.
// Main thread.
template <class Controller> class EventKitControllerBanner : public EventKitBanner {
public:
    static void DescribeCopy(Engine::CopyDescription<EventKitControllerBanner>& d) {
        d.template Base<EventKitBanner>().Field(&EventKitControllerBanner::_controller);
    }

    // The module, asked at each use; null: the banner shows its texts only.
    std::function<Controller*()> _controller;

protected:
    Controller* ModuleController() const { return _controller ? _controller() : nullptr; }
    // Null once the event has gone.
    auto Event() const {
        Controller* controller = ModuleController();
        return controller ? controller->Processor().GetEvent(EventId()) : nullptr;
    }
    // The holder's hide animation; once it is over `whenHidden` runs, the
    // event (if it is still there) learns of the hide, and `onDone` runs.
    void HideThenTellEvent(std::function<void()> whenHidden, std::function<void()> onDone) {
        const std::uint32_t eventId = EventId();
        EventBannerBase::Hide([controller = _controller, eventId, whenHidden = std::move(whenHidden),
                               onDone = std::move(onDone)] {
            if (whenHidden) {
                whenHidden();
            }
            Controller* module = controller ? controller() : nullptr;
            if (const auto hidden = module ? module->Processor().GetEvent(eventId) : nullptr) {
                hidden->OnBannerHide();
            }
            if (onDone) {
                onDone();
            }
        });
    }
};

} // namespace Corvane::Tallyrun::Events::Core
