#pragma once

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;

// The processor's two timers per event: its finish time, and its disappear
// time two days later. A time already past is handled at once. Main thread.
class IBookEventTrackers {
public:
    virtual ~IBookEventTrackers() = default;
    virtual void AddTrackEventFinish(BookStoryEvent& event) = 0;
    virtual void RemoveTrackEventFinish(BookStoryEvent& event) = 0;
    virtual void AddTrackEventDisappear(BookStoryEvent& event) = 0;
    virtual void RemoveTrackEventDisappear(BookStoryEvent& event) = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
