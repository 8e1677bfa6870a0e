#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Preparation {

class IHolidayEventTrackers;
class IHolidayWindows;
class PreparationEvent;

enum class FinishEventStrategyType : std::uint8_t { Dummy = 0, ByTimeAndWin = 1, ByTime = 2 };

// When an event counts as finished by time or over for good, which finish
// popup it may show and what opening or closing one does. The kinds differ
// only in the popup rules, so one class answers by its type. The event,
// windows and trackers outlive it. Main thread.
class FinishEventStrategy {
public:
    // Past the finish time, no finish popup is offered any more.
    static constexpr std::uint32_t SkipFinishPopUpAfterMinutes = 2880;

    FinishEventStrategy(FinishEventStrategyType type, PreparationEvent& event, IHolidayWindows& windows,
                        IHolidayEventTrackers& trackers)
        : _type(type), _event(event), _windows(windows), _trackers(trackers) {}

    FinishEventStrategyType Type() const { return _type; }

    // 0 until the event has started.
    std::uint32_t FinishTime() const;
    bool IsFinishedByTime() const;
    // The zero date-time until the event has started.
    Corvane::Core::DateTime AutoFinishDateTime() const;
    bool IsAutoFinishedByTime() const;

    void ResetState();
    // Re-arms the auto-finish tracking of a Finished event.
    void UpdateState();
    void SetFinishedState(bool onInit);

    bool TryShowFinishWinPopup(std::function<void()> onPopupClosed);
    bool TryShowFinishLosePopup(std::function<void()> onPopupClosed);
    void FinishWinPopupOpened();
    void FinishWinPopupClosed();
    void FinishLosePopupOpened();
    void FinishLosePopupClosed();

private:
    void HideBannerForGood();

    FinishEventStrategyType _type;
    PreparationEvent& _event;
    IHolidayWindows& _windows;
    IHolidayEventTrackers& _trackers;
};

} // namespace Corvane::Tallyrun::Events::Preparation
