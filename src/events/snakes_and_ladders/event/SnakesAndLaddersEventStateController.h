#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventFinishConditions.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/snakes_and_ladders/event/ISnakesAndLaddersEventStateHost.h"

#include <functional>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The time-out timer and the watch on the board's completion.
using SnakesAndLaddersEventFinishConditions = Core::CommonEventFinishConditions<SnakesAndLaddersFinishReason>;

// One event's life: waiting for its start conditions, launching once its
// four packages are registered, finishing by time-out or by the player
// reaching the last cell, a restart's new run, and the end, which runs once
// whatever asks for it. The rules on the record are
// SnakesAndLaddersEventMetaDataExt's. Main thread.
class SnakesAndLaddersEventStateController {
public:
    struct Deps {
        ISnakesAndLaddersEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        SnakesAndLaddersEventFinishConditions& FinishConditions;
        // Unix seconds of the local clock.
        std::function<std::uint32_t()> Now;
    };

    explicit SnakesAndLaddersEventStateController(Deps deps) : _deps(std::move(deps)) {}

    void Initialize(std::function<void()> onStateChanged);
    // After each package registration.
    void TryLaunch();
    void OnBannerShown();
    void OnBannerHide();
    void OnWidgetShown();
    void OnFinishPopupOpenFromEventScreen() { OnFinishPopupOpen(); }
    void OnFinishPopupOpenFromStartScreen() {
        _isOpenFinishPopup = true;
        OnFinishPopupOpen();
    }
    void OnFinishPopupClosedFromEventScreen() {}
    void OnFinishPopupClosedFromStartScreen();
    void OnRestartPopupOpen();
    void OnRestartPopupClosed() { _isOpenRestartPopup = false; }
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }

    bool IsOpen() const { return _isOpen; }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }
    bool IsOpenRestartPopup() const { return _isOpenRestartPopup; }
    bool IsTerminated() const { return _isTerminated; }
    // After the end closed the popups and the screen.
    void ClearOpenState() {
        _isOpen = false;
        _isOpenFinishPopup = false;
        _isOpenRestartPopup = false;
    }

private:
    SnakesAndLaddersEventMetaData& Meta() { return _deps.Host.Meta(); }
    bool Has(SnakesAndLaddersEventFlags flag) {
        return (Meta().Flags & static_cast<std::uint64_t>(flag)) != 0;
    }
    void Set(SnakesAndLaddersEventFlags flag) { Meta().Flags |= static_cast<std::uint64_t>(flag); }
    void InitializeIdle();
    void InitializeFinished();
    void InitializeRestarted();
    void OnConditionsReached();
    void AfterConditionsReached(bool isOnInitialize);
    void OnFinishReached(SnakesAndLaddersFinishReason reason);
    void OnTerminated();
    void SetFinished(SnakesAndLaddersFinishReason reason);
    void OnFinishPopupOpen();
    // Ends the event with no popup: unwatched, or its packages are missing.
    void FinishWithoutUi();
    void ShowPopupOrFinish();
    void TerminateOrRestartInternal();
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
    bool _isOpenRestartPopup = false;
    bool _isTerminated = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
