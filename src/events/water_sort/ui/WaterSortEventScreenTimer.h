#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/timer/EventKitScreenTimer.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortScreenTimerEvent;

// The event screen's countdown to the event's end: days and hours above a
// day, hours and minutes above an hour, else minutes and seconds. It stops
// and hides at the finish time and when the event ends by time-out; an
// event that completed its sequence keeps it until ManualHide. Main thread.
class WaterSortEventScreenTimer final : public Core::EventKitScreenTimer {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenTimer>& d);

    Engine::Handle<Engine::RectTransform> _root;

    // The event outlives the screen's use of the timer.
    void Initialize(std::shared_ptr<IWaterSortScreenTimerEvent> ev);
    void OnShow();

private:
    std::shared_ptr<IWaterSortScreenTimerEvent> _event;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
