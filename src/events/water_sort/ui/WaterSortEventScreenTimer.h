#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/timer/EventKitScreenCountdown.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
}

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortScreenTimerEvent;

// The event screen's countdown to the event's end: days and hours above a
// day, hours and minutes above an hour, else minutes and seconds. It stops
// and hides at the finish time and when the event ends by time-out; an
// event that completed its sequence keeps it until ManualHide. Main thread.
class WaterSortEventScreenTimer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenTimer>& d);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Core::CommonUiTimer> _timer;

    // The event outlives the screen's use of the timer.
    void Initialize(std::shared_ptr<IWaterSortScreenTimerEvent> ev);
    void OnShow();
    // Stops without hiding.
    void OnHide();
    void ManualHide();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IWaterSortScreenTimerEvent> _event;
    Core::EventKitScreenCountdown _countdown;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
