#pragma once

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;

// The module's popups as its running events ask for them: the reward popup
// after completion, the time-over popup after a time-out, and a popup turn
// from the game. The presentation side implements it (the install hands it
// to the type controller). `placement` is the framework's placement name;
// `onOpen` and `onClosed` may be empty. True when the popup opened. Main
// thread.
class IWaterSortPopups {
public:
    virtual ~IWaterSortPopups() = default;

    virtual bool OpenRewardPopup(IWaterSortEvent& ev, const std::string& placement,
                                 std::function<void()> onOpen, std::function<void()> onClosed,
                                 bool animated) = 0;
    virtual bool OpenFinishPopupLose(IWaterSortEvent& ev, const std::string& placement,
                                     std::function<void()> onOpen, std::function<void()> onClosed,
                                     bool animated) = 0;
    // The game gives the events a popup turn soon.
    virtual void RequestShowPopup() = 0;
    // The time-over and reward popups close (their closing actions run).
    virtual void CloseFinishPopup() = 0;
    // The event screen closes and the game's start screen opens.
    virtual void CloseEventScreenToStartScreen() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
