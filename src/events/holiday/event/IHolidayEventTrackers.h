#pragma once

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;

// The processor's two timer trackers, shared by all events: one ends an
// event at its finish time, the other closes a finished event for good at
// its auto-finish time. A time already past is handled at once. Main thread.
class IHolidayEventTrackers {
public:
    virtual ~IHolidayEventTrackers() = default;
    virtual void TrackFinish(PreparationEvent& event) = 0;
    virtual void RemoveTrackFinish(PreparationEvent& event) = 0;
    virtual void TrackAutoFinish(PreparationEvent& event) = 0;
    virtual void RemoveTrackAutoFinish(PreparationEvent& event) = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
