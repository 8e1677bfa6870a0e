#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventFinishConditions.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/water_sort/event/IWaterSortEventStateHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The time-out timer and the watch on the progress's completion.
using WaterSortEventFinishConditions = Core::CommonEventFinishConditions<WaterSortFinishReason>;

// StartDate + Duration, saturated at the last 32-bit date: a duration near
// 2^32 must not wrap into an end already past.
std::uint32_t WaterSortFinishDate(const WaterSortEventMetaDataModel& meta);

// Why the event screen may not open now, the first failing test in the
// order the screen opener reports them; none when it may.
std::optional<std::string_view> WaterSortScreenRefusal(const WaterSortEventMetaDataModel& meta,
                                                       bool isTerminated, bool isCanShowFullUi);

// One event's life: waiting for its start conditions, launching once its
// packages are registered, finishing by time-out or completion, and the
// termination, which runs once whatever asks for it. Main thread.
class WaterSortEventStateController {
public:
    struct Deps {
        IWaterSortEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        WaterSortEventFinishConditions& FinishConditions;
    };

    explicit WaterSortEventStateController(Deps deps) : _deps(deps) {}

    void Initialize(std::function<void()> onStateChanged);
    // Each time a package registers.
    void TryLaunch();
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }
    void OnBannerShown();
    void OnBannerHide();
    void OnFinishPopupOpenFromStartScreen();
    void OnFinishPopupOpenFromWinScreen();
    void OnFinishPopupOpenFromEventScreen();
    void OnFinishPopupClosedFromStartScreen();
    void OnFinishPopupClosedFromWinScreen();
    void OnFinishPopupClosedFromEventScreen() {}

    bool IsOpen() const { return _isOpen; }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }
    bool IsTerminated() const { return _isTerminated; }
    // Clears the screen mark after the termination closed the screen.
    void ClearOpenState() { _isOpen = false; }

private:
    WaterSortEventMetaDataModel& Meta() { return _deps.Host.Meta(); }
    void InitializeIdle();
    void AfterConditionsReached(bool isOnInitialize);
    void InitializeFinished();
    void OnConditionsReached();
    void OnFinishReached(WaterSortFinishReason reason);
    void OnTerminated();
    void SetFinished(WaterSortFinishReason reason);
    void FinishWithoutUi();
    void TerminateInternal();
    void StartCheckComplete();
    void StateChanged() const {
        if (_onStateChanged) {
            _onStateChanged();
        }
    }

    Deps _deps;
    std::function<void()> _onStateChanged;
    Base::Subscription _conditionsReached;
    bool _isOpen = false;
    bool _isOpenFinishPopup = false;
    bool _isTerminated = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
