/*
 * Decides from the saved finish time, state and flags whether an event is over and what its finish
 * popups do. SetFinishedState starts auto-finish tracking and may request a popup; the TryShow
 * methods then open one or hide the event. The Opened and Closed methods apply the after-effects
 * by strategy type: opening can hide the banner, closing can hide the event.
 */
#include "events/holiday/strategies/FinishEventStrategy.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/event/IHolidayEventTrackers.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
constexpr std::string_view StartScreen = "g_startscreen";
}

std::uint32_t FinishEventStrategy::FinishTime() const {
    return _event.Data().FinishTime();
}

bool FinishEventStrategy::IsFinishedByTime() const {
    const auto finish = FinishTime();
    // Without the zero test, an event that has not started would count as finished, as 0 is below
    // the current time. The finish second itself already counts.
    return finish != 0 && finish <= Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

Corvane::Core::DateTime FinishEventStrategy::AutoFinishDateTime() const {
    const auto finish = FinishTime();
    if (finish == 0) {
        return {};
    }
    // 2880 minutes times 60 is 172800 seconds, so the limit lies two days after the finish time.
    return Core::Records::DateTimeExt::FromUnixTimestamp(finish).AddSeconds(SkipFinishPopUpAfterMinutes *
                                                                            60.0);
}

bool FinishEventStrategy::IsAutoFinishedByTime() const {
    // The zero test is needed because the zero date-time lies before now. The comparison is
    // strict: at the exact limit the event is not yet over for good.
    return FinishTime() != 0 && AutoFinishDateTime() < Corvane::Core::CTime::Now();
}

void FinishEventStrategy::ResetState() {
    _trackers.RemoveTrackAutoFinish(_event);
}

void FinishEventStrategy::UpdateState() {
    if (_event.SavedState() == PreparationEventState::Finished) {
        _trackers.TrackAutoFinish(_event);
    }
}

// Tracking starts in both cases, but the popup is requested only when the state changes outside
// initialization.
void FinishEventStrategy::SetFinishedState(bool onInit) {
    _trackers.TrackAutoFinish(_event);
    if (!onInit) {
        _windows.RequestShowPopup(_event);
    }
}

bool FinishEventStrategy::TryShowFinishWinPopup(std::function<void()> onPopupClosed) {
    auto& data = _event.Data();
    if (!data.IsWin()) {
        return false;
    }
    // The avatar popup is the fallback when the win popup is to be skipped or does not open; it is
    // not given the close callback.
    const bool opened =
        (!data.NeedSkipFinishPopup() && _windows.OpenFinishWinPopup(_event, std::move(onPopupClosed))) ||
        _windows.TryOpenRewardAvatarPopup(_event, StartScreen);
    // Only ByTimeAndWin hides a won event when nothing opened; the other types leave it in place.
    if (!opened && _type == FinishEventStrategyType::ByTimeAndWin) {
        _event.HideEvent(false);
    }
    return opened;
}

bool FinishEventStrategy::TryShowFinishLosePopup(std::function<void()> onPopupClosed) {
    if (_event.SavedState() != PreparationEventState::Finished) {
        return false;
    }
    auto& data = _event.Data();
    const bool seen = data.IsBannerShown() || data.IsEventScreenShown() || data.IsWidgetShown();
    // The popup needs a player who saw the banner, screen or widget, and a time between the finish
    // and the two-day limit. The callback is moved only once all earlier tests hold.
    if (!data.NeedSkipFinishPopup() && IsFinishedByTime() && !IsAutoFinishedByTime() && seen &&
        _windows.OpenFinishLosePopup(_event, std::move(onPopupClosed))) {
        return true;
    }
    // Whichever condition failed, a Finished event is hidden here, for every strategy type.
    _event.HideEvent(false);
    return false;
}

void FinishEventStrategy::FinishWinPopupOpened() {
    if (_type == FinishEventStrategyType::ByTimeAndWin) {
        HideBannerForGood();
    }
}

void FinishEventStrategy::FinishWinPopupClosed() {
    if (_type == FinishEventStrategyType::ByTimeAndWin) {
        _event.HideEvent(false);
    }
}

void FinishEventStrategy::FinishLosePopupOpened() {
    // Wider than the win rule: ByTime hides the banner here too, and only Dummy does nothing.
    if (_type != FinishEventStrategyType::Dummy) {
        HideBannerForGood();
    }
}

void FinishEventStrategy::FinishLosePopupClosed() {
    if (_type != FinishEventStrategyType::Dummy) {
        _event.HideEvent(false);
    }
}

void FinishEventStrategy::HideBannerForGood() {
    // Saved at once, so the flag does not depend on a later save.
    _event.Data().SetIsBannerHidden(true);
    _event.Data().Save();
}

} // namespace Corvane::Tallyrun::Events::Preparation
